#pragma once

#include "PopupDialog.h"
#include "vuk/UserObj.h"
#include "vuk/langObje.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class SqLiteService;
struct ServiceReply;

// The learning-language chooser: lists the languages the caller gives, or in
// add mode those without a class (adding the tapped one to the account), and
// ends with one close event whose data is the chosen langObje.
//
// A close with a choice leaves the screen hidden for the caller that goes on
// to another page or screen; a listener that goes on calls proceed() while it
// handles the event, otherwise the screen comes back.
class dilsec : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Dilsec)
    QML_UNCREATABLE("made by the caller in C++")
    Q_PROPERTY(QList<QObject*> shownLangs READ shownLangs NOTIFY listChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY userChanged)
    Q_PROPERTY(bool addMode READ addMode NOTIFY listChanged)
    Q_PROPERTY(QString title READ title NOTIFY listChanged)
    Q_PROPERTY(QString toggleLabel READ toggleLabel NOTIFY listChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    ~dilsec() override;

    // Opens a chooser over the navigator's active screen (null when none).
    // onClose gets the commit flag and the chosen row (valid during the call)
    // and returns true when the choice led on to another page or screen.
    static dilsec* choose(const QList<langObje*>& langs, const std::optional<UserObj>& user,
                          std::function<bool(bool commit, langObje* chosen)> onClose);

    // Set before show(): the languages listed first (owned by the caller).
    QList<langObje*> langList;
    void setLangList(const QList<langObje*>& langs);
    // Set before show() for add mode: the account that gets the language.
    void setUser(const UserObj& user);
    UserObj user() const { return m_user.value_or(UserObj{}); }

    QList<QObject*> shownLangs() const;
    // Add mode needs the account: without one the toggle does nothing.
    bool canAdd() const { return m_user.has_value() && m_user->id != 0; }
    bool addMode() const { return m_addMode; }
    QString title() const;
    QString toggleLabel() const;
    bool busy() const { return m_request != nullptr; }
    langObje* lastTapped() const { return m_last; }

    // addnewlang
    Q_INVOKABLE void toggle();
    // A tap on the row at index of the shown list.
    Q_INVOKABLE void tap(int index);
    // btnclose
    Q_INVOKABLE void closePicture();
    Q_INVOKABLE void proceed() { m_proceeded = true; }

signals:
    void listChanged();
    void userChanged();
    void busyChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/dilsec.qml")); }
    void beforeOpen() override { setScreenOpacity(1); }
    void afterOpen() override { setScreenOpacity(0); }
    void dispose() override;

private:
    friend class PopupDialog;
    dilsec();
    void choose(langObje* lang);
    void addReply(langObje* lang, const ServiceReply& reply);

    QList<langObje*> m_unregistered;
    std::optional<UserObj> m_user;
    QPointer<langObje> m_last;
    QPointer<QObject> m_request;
    SqLiteService* m_db = nullptr;
    bool m_addMode = false;
    bool m_proceeded = false;
    bool m_done = false;
};
