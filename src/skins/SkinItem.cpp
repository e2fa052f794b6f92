/*
 * Turns a control's bound inputs into the named state that a skin's view draws. A setter that
 * changes an input emits its signal and calls the virtual refresh(), where each subclass maps its
 * inputs to a state string and passes it to setSkinState(), which signals only a real change. The
 * popup skin also works out its background in the polish step, so several style changes before one
 * layout end in a single update.
 */
#include "SkinItem.h"

SkinItem::SkinItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void SkinItem::setControl(QObject* control)
{
    if (m_control == control)
        return;
    m_control = control;
    emit controlChanged();
}

void SkinItem::setControlEnabled(bool enabled) { setInput(m_controlEnabled, enabled, &SkinItem::controlEnabledChanged); }

void SkinItem::setSkinState(const QString& state)
{
    if (m_skinState == state)
        return;
    m_skinState = state;
    emit skinStateChanged();
}

// ---------------------------------------------------------------------------

ButtonSkin::ButtonSkin(QQuickItem* parent)
    : SkinItem(parent)
{
    // Set here because refresh() runs only after an input has changed; a button whose inputs keep
    // their defaults would otherwise have an empty state.
    setSkinState(QStringLiteral("up"));
}

// The order of the tests is the precedence: a pressed button under the pointer (true, true, true)
// is "down", and a disabled one is "disabled" whatever the other two say.
QString ButtonSkin::chooseState(bool enabled, bool down, bool hovered)
{
    if (!enabled)
        return QStringLiteral("disabled");
    if (down)
        return QStringLiteral("down");
    if (hovered)
        return QStringLiteral("over");
    return QStringLiteral("up");
}

void ButtonSkin::refresh() { setSkinState(chooseState(controlEnabled(), m_down, m_hovered)); }

// ---------------------------------------------------------------------------

ContainerSkin::ContainerSkin(QQuickItem* parent)
    : SkinItem(parent)
{
    setSkinState(QStringLiteral("normal"));
}

void ContainerSkin::refresh()
{
    setSkinState(controlEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled"));
}

// ---------------------------------------------------------------------------

ImageSkin::ImageSkin(QQuickItem* parent)
    : SkinItem(parent)
{
    setSkinState(QStringLiteral("uninitialized"));
}

void ImageSkin::refresh()
{
    // Only the shown state is overridden: m_imageStatus keeps following the image, so enabling the
    // control again with status 1 goes straight to "ready".
    if (!controlEnabled()) {
        setSkinState(QStringLiteral("disabled"));
        return;
    }
    // Image.Null, Ready, Loading, Error
    switch (m_imageStatus) {
    case 1: setSkinState(QStringLiteral("ready")); break;
    case 2: setSkinState(QStringLiteral("loading")); break;
    case 3: setSkinState(QStringLiteral("invalid")); break;
    default: setSkinState(QStringLiteral("uninitialized")); break;
    }
}

// ---------------------------------------------------------------------------

PopupSkin::PopupSkin(QQuickItem* parent)
    : SkinItem(parent)
{
    setSkinState(QStringLiteral("normal"));
}

void PopupSkin::setBackgroundColor(const QVariant& colour)
{
    // Compared by identity of kind and value: "" and undefined both mean none.
    if (m_backgroundColor == colour && m_backgroundColor.metaType() == colour.metaType())
        return;
    m_backgroundColor = colour;
    emit styleChanged();
    refresh();
}

void PopupSkin::refresh()
{
    const bool enabled = controlEnabled();
    if (m_closed)
        setSkinState(enabled ? QStringLiteral("closed") : QStringLiteral("disabledAndClosed"));
    else
        setSkinState(enabled ? QStringLiteral("normal") : QStringLiteral("disabled"));
    polish();
}

void PopupSkin::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    polish();
}

void PopupSkin::updatePolish()
{
    // The colour style is unset when the dialog has none, or an empty/undefined one.
    const QVariant& colour = m_backgroundColor;
    QColor fill;
    if (colour.isValid() && !colour.isNull()) {
        if (colour.metaType().id() == QMetaType::QColor)
            fill = colour.value<QColor>();
        else if (const QString s = colour.toString(); !s.isEmpty())
            fill = QColor::fromString(s);
    }
    // Text that does not parse as a colour leaves fill invalid, so it hides the box just as an
    // unset colour does.
    const bool shown = fill.isValid();
    const qreal alpha = std::clamp(m_backgroundAlpha, 0.0, 1.0);
    // One signal covers all three derived values, and none is sent when a layout leaves them
    // unchanged.
    if (shown != m_backgroundShown || fill != m_fillColor || alpha != m_fillOpacity) {
        m_backgroundShown = shown;
        m_fillColor = fill;
        m_fillOpacity = alpha;
        emit backgroundChanged();
    }
}
