#include "SkinItem.h"

#include <QColor>
#include <QMetaMethod>
#include <QMetaProperty>

SkinItem::SkinItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void SkinItem::setControl(QObject* control)
{
    if (m_control == control)
        return;
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_signalNames.clear();
    m_control = control;
    if (control) {
        const QMetaObject* mo = control->metaObject();
        const int propertySlot = metaObject()->indexOfSlot("onControlPropertyChanged()");
        const int signalSlot = metaObject()->indexOfSlot("onControlSignal()");
        for (const QByteArray& name : watchedProperties()) {
            const int idx = mo->indexOfProperty(name.constData());
            if (idx < 0 || !mo->property(idx).hasNotifySignal())
                continue;
            m_connections << QMetaObject::connect(control, mo->property(idx).notifySignalIndex(), this,
                                                  propertySlot);
        }
        for (const QByteArray& signature : watchedSignals()) {
            const int idx = mo->indexOfSignal(signature.constData());
            if (idx < 0)
                continue;
            m_signalNames.insert(idx, signature);
            m_connections << QMetaObject::connect(control, idx, this, signalSlot);
        }
        connect(control, &QObject::destroyed, this, [this] { setControl(nullptr); });
    }
    emit controlChanged();
    refresh();
}

QVariant SkinItem::controlValue(const char* name, const QVariant& fallback) const
{
    if (!m_control)
        return fallback;
    const QVariant v = m_control->property(name);
    return v.isValid() ? v : fallback;
}

bool SkinItem::controlFlag(const char* name, bool fallback) const
{
    return controlValue(name, fallback).toBool();
}

void SkinItem::setSkinState(const QString& state)
{
    if (m_skinState == state)
        return;
    m_skinState = state;
    emit skinStateChanged();
}

void SkinItem::onControlPropertyChanged() { refresh(); }

void SkinItem::onControlSignal()
{
    const int idx = senderSignalIndex();
    controlSignal(m_signalNames.value(idx));
}

// ---------------------------------------------------------------------------

ButtonSkin::ButtonSkin(QQuickItem* parent)
    : SkinItem(parent)
{
    setSkinState(QStringLiteral("up"));
}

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

QList<QByteArray> ButtonSkin::watchedProperties() const
{
    return {"enabled", "down", "pressed", "hovered", "text", "icon"};
}

namespace {
// The icon of a Quick Controls button is a gadget; a stand-in control may give
// a plain map or just a URL.
QUrl iconUrl(const QVariant& icon)
{
    if (!icon.isValid())
        return {};
    if (icon.metaType().id() == QMetaType::QUrl || icon.metaType().id() == QMetaType::QString)
        return icon.toUrl();
    if (const QMetaObject* mo = icon.metaType().metaObject()) {
        const int idx = mo->indexOfProperty("source");
        if (idx >= 0)
            return mo->property(idx).readOnGadget(icon.constData()).toUrl();
    }
    const QVariantMap map = icon.toMap();
    return map.value(QStringLiteral("source")).toUrl();
}
}

void ButtonSkin::refresh()
{
    const bool down = controlValue("down").isValid() ? controlFlag("down", false) : controlFlag("pressed", false);
    setSkinState(chooseState(controlFlag("enabled", true), down, controlFlag("hovered", false)));
    const QString text = controlValue("text").toString();
    const QUrl icon = iconUrl(controlValue("icon"));
    if (text != m_text || icon != m_iconSource) {
        m_text = text;
        m_iconSource = icon;
        emit contentChanged();
    }
}

// ---------------------------------------------------------------------------

ContainerSkin::ContainerSkin(QQuickItem* parent)
    : SkinItem(parent)
{
    setSkinState(QStringLiteral("normal"));
}

QList<QByteArray> ContainerSkin::watchedProperties() const { return {"enabled"}; }

void ContainerSkin::refresh()
{
    setSkinState(controlFlag("enabled", true) ? QStringLiteral("normal") : QStringLiteral("disabled"));
}

// ---------------------------------------------------------------------------

ImageSkin::ImageSkin(QQuickItem* parent)
    : SkinItem(parent)
{
    setSkinState(QStringLiteral("uninitialized"));
}

void ImageSkin::setImageStatus(int status)
{
    if (m_imageStatus == status)
        return;
    m_imageStatus = status;
    emit imageStatusChanged();
    refresh();
}

QList<QByteArray> ImageSkin::watchedProperties() const { return {"enabled"}; }

void ImageSkin::refresh()
{
    if (!controlFlag("enabled", true)) {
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

void PopupSkin::setClosed(bool closed)
{
    if (m_closed == closed)
        return;
    m_closed = closed;
    emit closedChanged();
    refresh();
}

QList<QByteArray> PopupSkin::watchedProperties() const { return {"enabled", "backgroundColor", "backgroundAlpha"}; }

QList<QByteArray> PopupSkin::watchedSignals() const { return {"aboutToShow()", "aboutToHide()"}; }

void PopupSkin::controlSignal(const QByteArray& signature)
{
    if (signature == "aboutToShow()")
        setClosed(false);
    else if (signature == "aboutToHide()")
        setClosed(true);
}

void PopupSkin::refresh()
{
    const bool enabled = controlFlag("enabled", true);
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
    const QVariant colour = controlValue("backgroundColor");
    QColor fill;
    if (colour.isValid() && !colour.isNull()) {
        if (colour.metaType().id() == QMetaType::QColor)
            fill = colour.value<QColor>();
        else if (const QString s = colour.toString(); !s.isEmpty())
            fill = QColor::fromString(s);
    }
    const bool shown = fill.isValid();
    const qreal alpha = std::clamp(controlValue("backgroundAlpha", 1.0).toReal(), 0.0, 1.0);
    if (shown != m_backgroundShown || fill != m_fillColor || alpha != m_fillOpacity) {
        m_backgroundShown = shown;
        m_fillColor = fill;
        m_fillOpacity = alpha;
        emit backgroundChanged();
    }
}
