#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Base of every skin: follows the control it draws and picks the skin's state
// from it. The control is any object with the usual properties ("enabled",
// "down", ...): a Quick Controls button or popup, or a plain QtObject stand-in.
class SkinItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)

public:
    explicit SkinItem(QQuickItem* parent = nullptr);

    QObject* control() const { return m_control; }
    void setControl(QObject* control);
    QString skinState() const { return m_skinState; }

signals:
    void controlChanged();
    void skinStateChanged();

protected:
    // Properties of the control whose change calls refresh().
    virtual QList<QByteArray> watchedProperties() const { return {"enabled"}; }
    // Signals of the control (normalised signatures) routed to controlSignal().
    virtual QList<QByteArray> watchedSignals() const { return {}; }
    virtual void controlSignal(const QByteArray&) {}
    virtual void refresh() {}

    QVariant controlValue(const char* name, const QVariant& fallback = {}) const;
    bool controlFlag(const char* name, bool fallback) const;
    void setSkinState(const QString& state);

private slots:
    void onControlPropertyChanged();
    void onControlSignal();

private:
    QPointer<QObject> m_control;
    QList<QMetaObject::Connection> m_connections;
    QHash<int, QByteArray> m_signalNames;
    QString m_skinState;
};

// Skins of buttons: up at rest, over under a pointer, down while pressed,
// disabled while the button is disabled (that one wins over the others).
class ButtonSkin : public SkinItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY contentChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY contentChanged)

public:
    explicit ButtonSkin(QQuickItem* parent = nullptr);
    QString text() const { return m_text; }
    QUrl iconSource() const { return m_iconSource; }

    static QString chooseState(bool enabled, bool down, bool hovered);

signals:
    void contentChanged();

protected:
    QList<QByteArray> watchedProperties() const override;
    void refresh() override;

private:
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
    QList<QByteArray> watchedProperties() const override;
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
    void setImageStatus(int status);

signals:
    void imageStatusChanged();

protected:
    QList<QByteArray> watchedProperties() const override;
    void refresh() override;

private:
    int m_imageStatus = 0; // Image.Null
};

// Skin of the message dialogs. States normal, disabled, closed and
// disabledAndClosed; the popup closes the skin on "aboutToHide" and opens it
// again on "aboutToShow". The background follows the dialog's style
// properties "backgroundColor" (unset: no box) and "backgroundAlpha",
// read again at each layout.
class PopupSkin : public SkinItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool closed READ closed WRITE setClosed NOTIFY closedChanged)
    Q_PROPERTY(bool backgroundShown READ backgroundShown NOTIFY backgroundChanged)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY backgroundChanged)
    Q_PROPERTY(qreal fillOpacity READ fillOpacity NOTIFY backgroundChanged)

public:
    explicit PopupSkin(QQuickItem* parent = nullptr);

    bool closed() const { return m_closed; }
    void setClosed(bool closed);
    bool backgroundShown() const { return m_backgroundShown; }
    QColor fillColor() const { return m_fillColor; }
    qreal fillOpacity() const { return m_fillOpacity; }

signals:
    void closedChanged();
    void backgroundChanged();

protected:
    QList<QByteArray> watchedProperties() const override;
    QList<QByteArray> watchedSignals() const override;
    void controlSignal(const QByteArray& signature) override;
    void refresh() override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    bool m_closed = false;
    bool m_backgroundShown = false;
    QColor m_fillColor;
    qreal m_fillOpacity = 1.0;
};
