#pragma once

#include <QColor>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Base of every skin: the control it draws and the skin's state. The view
// that loads the skin binds the control's state into the skin's properties
// (SkinLoader does, from the control's enabled/down/hovered...); the skin
// picks its state from them.
class SkinItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(bool controlEnabled READ controlEnabled WRITE setControlEnabled NOTIFY controlEnabledChanged)
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)

public:
    explicit SkinItem(QQuickItem* parent = nullptr);

    QObject* control() const { return m_control; }
    void setControl(QObject* control);
    bool controlEnabled() const { return m_controlEnabled; }
    void setControlEnabled(bool enabled);
    QString skinState() const { return m_skinState; }

signals:
    void controlChanged();
    void controlEnabledChanged();
    void skinStateChanged();

protected:
    // The state from the bound inputs.
    virtual void refresh() {}
    void setSkinState(const QString& state);
    // Sets a bound input; on a change emits changed and refreshes the state.
    template <class T, class Owner>
    void setInput(T& field, const T& value, void (Owner::*changed)())
    {
        if (field == value)
            return;
        field = value;
        emit(static_cast<Owner*>(this)->*changed)();
        refresh();
    }

private:
    QPointer<QObject> m_control;
    bool m_controlEnabled = true;
    QString m_skinState;
};

// Skins of buttons: up at rest, over under a pointer, down while pressed,
// disabled while the button is disabled (that one wins over the others).
class ButtonSkin : public SkinItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool down READ down WRITE setDown NOTIFY downChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)

public:
    explicit ButtonSkin(QQuickItem* parent = nullptr);
    bool down() const { return m_down; }
    void setDown(bool v) { setInput(m_down, v, &ButtonSkin::downChanged); }
    bool hovered() const { return m_hovered; }
    void setHovered(bool v) { setInput(m_hovered, v, &ButtonSkin::hoveredChanged); }
    QString text() const { return m_text; }
    void setText(const QString& v) { setInput(m_text, v, &ButtonSkin::textChanged); }
    QUrl iconSource() const { return m_iconSource; }
    void setIconSource(const QUrl& v) { setInput(m_iconSource, v, &ButtonSkin::iconSourceChanged); }

    static QString chooseState(bool enabled, bool down, bool hovered);

signals:
    void downChanged();
    void hoveredChanged();
    void textChanged();
    void iconSourceChanged();

protected:
    void refresh() override;

private:
    bool m_down = false;
    bool m_hovered = false;
    QString m_text;
    QUrl m_iconSource;
};

// Skins of containers: normal and disabled, which look the same.
class ContainerSkin : public SkinItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ContainerSkin(QQuickItem* parent = nullptr);

protected:
    void refresh() override;
};

// Skin of an image control. The state follows the bitmap's load status
// (bound from the skin's own Image) and the control's enabled flag.
class ImageSkin : public SkinItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int imageStatus READ imageStatus WRITE setImageStatus NOTIFY imageStatusChanged)

public:
    explicit ImageSkin(QQuickItem* parent = nullptr);
    int imageStatus() const { return m_imageStatus; }
    void setImageStatus(int status) { setInput(m_imageStatus, status, &ImageSkin::imageStatusChanged); }

signals:
    void imageStatusChanged();

protected:
    void refresh() override;

private:
    int m_imageStatus = 0; // Image.Null
};

// Skin of the message dialogs. States normal, disabled, closed and
// disabledAndClosed; the loader closes the skin when the popup is about to
// hide and opens it again when it is about to show. The background follows
// the dialog's style properties backgroundColor (unset: no box) and
// backgroundAlpha, bound into the skin and applied at the next layout.
class PopupSkin : public SkinItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool closed READ closed WRITE setClosed NOTIFY closedChanged)
    Q_PROPERTY(QVariant backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY styleChanged)
    Q_PROPERTY(qreal backgroundAlpha READ backgroundAlpha WRITE setBackgroundAlpha NOTIFY styleChanged)
    Q_PROPERTY(bool backgroundShown READ backgroundShown NOTIFY backgroundChanged)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY backgroundChanged)
    Q_PROPERTY(qreal fillOpacity READ fillOpacity NOTIFY backgroundChanged)

public:
    explicit PopupSkin(QQuickItem* parent = nullptr);

    bool closed() const { return m_closed; }
    void setClosed(bool closed) { setInput(m_closed, closed, &PopupSkin::closedChanged); }
    QVariant backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QVariant& colour);
    qreal backgroundAlpha() const { return m_backgroundAlpha; }
    void setBackgroundAlpha(qreal alpha) { setInput(m_backgroundAlpha, alpha, &PopupSkin::styleChanged); }
    bool backgroundShown() const { return m_backgroundShown; }
    QColor fillColor() const { return m_fillColor; }
    qreal fillOpacity() const { return m_fillOpacity; }

signals:
    void closedChanged();
    void styleChanged();
    void backgroundChanged();

protected:
    void refresh() override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    bool m_closed = false;
    QVariant m_backgroundColor;
    qreal m_backgroundAlpha = 1.0;
    bool m_backgroundShown = false;
    QColor m_fillColor;
    qreal m_fillOpacity = 1.0;
};
