#pragma once

#include "main/veritabani/SqLiteService.h"
#include "vuk/UserObj.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// One class of an account: the class id and its learning language.
struct AccountClass
{
    int sinifId = 0;
    int ogrenimDili = 0;
};

// What the sign-in pages share: the membership screen they live on, their own
// database object, the please-wait dialog of a request, and the known-account
// road (one class straight on, several through the chooser).
class MembershipPage : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* mainPage READ mainPage WRITE setMainPage NOTIFY mainPageChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    explicit MembershipPage(QQuickItem* parent = nullptr);

    QQuickItem* mainPage() const { return m_main; }
    void setMainPage(QQuickItem* page);
    bool waiting() const { return !m_wait.isNull(); }

    // Reply helpers, shared with the tests of the pages.
    static bool parseObject(const QByteArray& body, QJsonObject& out);
    static int number(const QJsonValue& v); // JSON number or numeric text; else 0
    // The classes of data.classes, in reply order; the list is the count.
    static QList<AccountClass> classesOf(const QJsonObject& data);
    // email, sex, user, usercode, id, puan, langcoin of a customer object;
    // the account's password in it is never read.
    static void fillFromCustomer(UserObj& user, const QJsonObject& customer);

signals:
    void mainPageChanged();
    void waitingChanged();

protected:
    void openWait(const QString& message);
    void closeWait();
    // Tells the learner that the account's reply cannot be used.
    void tellAccountError();

    // One class: its language row gets the class id, the learner's row is
    // created, the language made active, onboarding completes.
    // False when it could not (the learner has been told, the wait is gone).
    bool completeWithClass(UserObj user, const AccountClass& cls);
    // Several classes: every row gets its class id in reply order, then the
    // chooser opens. False when a language is unknown (learner told).
    bool offerClasses(const UserObj& user, const QList<AccountClass>& classes);

    SqLiteService* db() { return m_db; }
    // Set once onboarding has been handed over: nothing starts again.
    bool m_handedOver = false;

private:
    // True when the choice led on to the completion.
    bool chooserAnswered(bool commit, int langId);

    QPointer<QQuickItem> m_main;
    SqLiteService* m_db = nullptr;
    QPointer<QObject> m_wait;
    QList<AccountClass> m_classes;
};
