#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

// A modal dialog over the navigator's active screen, and the one bridge
// between the dialogs' C++ state and their QML views.
//
// The one way to open a dialog is open<D>(): it makes the dialog, lets the
// caller fill its public fields, shows it and returns it (null when no screen
// can take it; nothing is left behind then). The dialog is owned by the
// screen it opens over and deletes itself once it is closed or removed; keep
// a QPointer. When the answer matters, connect to closed() right away: the
// close event cannot arrive before the learner presses a button.
//
// The C++ class holds the state (the screen's size at show, the texts, the
// flags); the QML view lays itself out from it by bindings.
class PopupDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(QQuickItem* activeView READ activeView NOTIFY shownChanged)
    Q_PROPERTY(QString message READ message NOTIFY shownChanged)
    // The active screen's size when the dialog was shown: the view measures
    // itself against it, once (a later resize leaves the dialog as it is).
    Q_PROPERTY(QSizeF screenSize READ screenSize NOTIFY shownChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY shownChanged)
    Q_PROPERTY(QString popupId READ popupId WRITE setPopupId NOTIFY popupIdChanged)

public:
    ~PopupDialog() override;

    // Makes a D, runs setup on it (public fields, before show) and shows it
    // with the message. Null when there is no active screen to show it over.
    template <class D>
    static D* open(const QString& message = QString(), const std::function<void(D&)>& setup = {})
    {
        D* dialog = new D;
        if (setup)
            setup(*dialog);
        if (!dialog->show(message)) {
            delete dialog;
            return nullptr;
        }
        return dialog;
    }
    // As open(), and answer(commit) runs once when a button closes it, unless
    // context is gone by then.
    template <class D>
    static D* ask(QObject* context, const QString& message, std::function<void(bool commit)> answer,
                  const std::function<void(D&)>& setup = {})
    {
        D* dialog = open<D>(message, setup);
        if (dialog && answer)
            connect(dialog, &PopupDialog::closed, context,
                    [answer = std::move(answer)](bool commit, const QVariant&) { answer(commit); });
        return dialog;
    }

    // Closes the popup: one close event with the flag.
    Q_INVOKABLE void close(bool commit = false, const QVariant& data = QVariant());
    // Takes the popup away: no close event, the screen's opacity stays.
    void remove();

    QQuickItem* activeView() const { return m_activeView; }
    QString message() const { return m_message; }
    QSizeF screenSize() const { return m_screenSize; }
    bool isOpen() const { return m_open; }
    // A popup with an id survives closeAllPopups.
    QString popupId() const { return m_popupId; }
    void setPopupId(const QString& id);
    // The Popup of the view while open (for tests that look at it).
    QObject* view() const { return m_view; }

    // The open dialogs, in opening order (the last lies on top).
    static QList<PopupDialog*> openPopups();

signals:
    // The close event.
    void closed(bool commit, const QVariant& data);
    void shownChanged();
    void popupIdChanged();

protected:
    explicit PopupDialog(QObject* parent = nullptr);

    virtual QUrl viewUrl() const = 0;
    // Before the active screen is taken (texts from the bundles).
    virtual void prepare() {}
    virtual void beforeOpen() {}
    virtual void afterOpen() {}
    // When the popup goes, whichever way.
    virtual void dispose() {}

    void setScreenOpacity(qreal opacity);
    // A button's close: the flag, then the screen's opacity back to 1 when asked.
    void finish(bool commit, const QVariant& data, bool restoreOpacity);
    // Tells the learner in an information dialog, then closes this one with
    // the flag (screen opacity back to 1) once that is closed; at once when it cannot open.
    void finishAfterTelling(const QString& message, bool commit);
    // The whole application window's content item while open.
    QQuickItem* stage() const;

private:
    // Opens over the active screen; false when there is none or the view fails.
    bool show(const QString& message);
    void takeDown();

    QPointer<QQuickItem> m_activeView;
    QPointer<QObject> m_view;
    QString m_message;
    QSizeF m_screenSize;
    QString m_popupId;
    bool m_open = false;
};
