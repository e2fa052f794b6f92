#pragma once

#include "vuk/UserObj.h"
#include "vuk/langObje.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class SqLiteService;

// The learning-language chooser: lists the languages the caller gives, or in
// add mode those without a class (adding the tapped one to the account), and
// ends with one close event.
class dilsec : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Dilsec)
    Q_PROPERTY(QList<QObject*> langList READ langListObjects NOTIFY langListChanged)
    Q_PROPERTY(QList<QObject*> shownLangs READ shownLangs NOTIFY listChanged)
    Q_PROPERTY(UserObj user READ user WRITE setUser NOTIFY userChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY userChanged)
    Q_PROPERTY(bool addMode READ addMode NOTIFY listChanged)
    Q_PROPERTY(QString title READ title NOTIFY listChanged)
    Q_PROPERTY(QString toggleLabel READ toggleLabel NOTIFY listChanged)
    Q_PROPERTY(QString message READ message NOTIFY openedChanged)
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QQuickItem* activeView READ activeView NOTIFY openedChanged)
    Q_PROPERTY(QRectF area READ area NOTIFY openedChanged)

public:
    explicit dilsec(QQuickItem* parent = nullptr);

    static QUrl viewUrl();
    // A new chooser from its view, in the QML engine of context.
    static dilsec* make(QQuickItem* context);
    // Makes, fills and shows a chooser over the navigator's active view.
    // onClose returns true when the choice led on to another page or screen;
    // a choice that leads nowhere brings the view back.
    static dilsec* choose(QQuickItem* context, const QList<langObje*>& langs, const std::optional<UserObj>& user,
                          std::function<bool(bool commit, langObje* chosen)> onClose);

    const QList<langObje*>& langList() const { return m_langList; }
    void setLangList(const QList<langObje*>& langs);
    QList<QObject*> langListObjects() const;
    QList<QObject*> shownLangs() const;
    UserObj user() const { return m_user.value_or(UserObj{}); }
    void setUser(const UserObj& user);
    // Add mode needs the account: without it the toggle does nothing.
    bool canAdd() const { return m_user.has_value() && m_user->id != 0; }
    bool addMode() const { return m_addMode; }
    QString title() const;
    QString toggleLabel() const;
    QString message() const { return m_message; }
    bool opened() const { return m_opened; }
    bool busy() const { return m_request != nullptr; }
    QQuickItem* activeView() const { return m_view; }
    QRectF area() const { return m_area; }
    langObje* lastTapped() const { return m_last; }

    Q_INVOKABLE void show(const QString& message = QString());
    // addnewlang
    Q_INVOKABLE void toggle();
    // A tap on the row at index of the shown list.
    Q_INVOKABLE void tap(int index);
    // btnclose
    Q_INVOKABLE void closePicture();
    // Called by a close listener whose choice goes on; otherwise the view comes back.
    Q_INVOKABLE void proceed() { m_proceeded = true; }

signals:
    // The close event: commit and the chosen language (valid during the call).
    void closed(bool commit, langObje* data);
    void langListChanged();
    void listChanged();
    void userChanged();
    void openedChanged();
    void busyChanged();

private:
    void center();
    void finish(bool commit, langObje* data);
    void addReply(langObje* lang, bool ok, const QString& body);

    QList<langObje*> m_langList;
    QList<langObje*> m_unregistered;
    std::optional<UserObj> m_user;
    QPointer<langObje> m_last;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_context; // where the caller made it: finds the navigator
    QPointer<QObject> m_request;
    SqLiteService* m_db = nullptr;
    QString m_message;
    QRectF m_area;
    bool m_addMode = false;
    bool m_opened = false;
    bool m_closed = false;
    bool m_proceeded = false;
};
