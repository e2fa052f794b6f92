#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A modal dialog over the navigator's active screen. The caller makes a new
// instance for every message, sets its public fields, calls show() and, when
// the answer matters, listens to closed() (the close event with its commit
// flag). The C++ object holds the state; its QML view is a Popup.
//
// A dialog deletes itself once it is closed or removed; keep a QPointer.
class PopupDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the caller in C++")
    Q_PROPERTY(QQuickItem* activeView READ activeView NOTIFY shownChanged)
    Q_PROPERTY(QString message READ message NOTIFY shownChanged)
    Q_PROPERTY(qreal x READ x NOTIFY shownChanged)
    Q_PROPERTY(qreal y READ y NOTIFY shownChanged)
    Q_PROPERTY(qreal width READ width NOTIFY shownChanged)
    Q_PROPERTY(qreal height READ height NOTIFY shownChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY shownChanged)
    Q_PROPERTY(QString popupId READ popupId WRITE setPopupId NOTIFY popupIdChanged)

public:
    explicit PopupDialog(QObject* parent = nullptr);
    ~PopupDialog() override;

    // Opens the dialog over the active screen and returns at once.
    Q_INVOKABLE void show(const QString& message = QString());
    // Closes the popup: one close event with the flag.
    Q_INVOKABLE void close(bool commit = false, const QVariant& data = QVariant());
    // Takes the popup away: no close event, the screen's opacity stays.
    void remove();

    QQuickItem* activeView() const { return m_activeView; }
    QString message() const { return m_message; }
    qreal x() const { return m_geometry.x(); }
    qreal y() const { return m_geometry.y(); }
    qreal width() const { return m_geometry.width(); }
    qreal height() const { return m_geometry.height(); }
    bool isOpen() const { return m_open; }
    // A popup with an id survives closeAllPopups.
    QString popupId() const { return m_popupId; }
    void setPopupId(const QString& id);
    // The Popup of the view while open.
    QObject* view() const { return m_view; }

    // The open dialogs, in opening order (the last lies on top).
    static QList<PopupDialog*> openPopups();

signals:
    // The close event.
    void closed(bool commit, const QVariant& data);
    void shownChanged();
    void popupIdChanged();

protected:
    virtual QUrl viewUrl() const = 0;
    // Size and place against the active screen, in window coordinates.
    virtual QRectF placeFor(const QSizeF& screen) const = 0;
    // Before the active screen is taken (texts from the bundles).
    virtual void prepare() {}
    virtual void beforeOpen() {}
    virtual void afterOpen() {}
    // When the popup goes, whichever way.
    virtual void dispose() {}

    void center();
    void setScreenOpacity(qreal opacity);
    // A button's close: the flag, then the screen's opacity back to 1 when asked.
    void finish(bool commit, const QVariant& data, bool restoreOpacity);
    QQuickItem* stage() const;

private:
    void takeDown();

    QPointer<QQuickItem> m_activeView;
    QPointer<QObject> m_view;
    QString m_message;
    QRectF m_geometry;
    QString m_popupId;
    bool m_open = false;
    bool m_shown = false;
};
