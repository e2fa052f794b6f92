#pragma once

#include "MembershipPage.h"

#include <QTimer>

class FacebookHelper;

// The first membership page: Facebook and Google sign-in (checksocial), and
// the links to e-mail registration and e-mail sign-in.
class loginMain : public MembershipPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginMain)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit loginMain(QQuickItem* parent = nullptr);
    ~loginMain() override;

    // A provider sign-in that has not come back by then ends quietly.
    static constexpr int signInLimitMs = 120000;

    // True from a provider tap until its sign-in and checksocial have ended.
    bool busy() const { return m_busy; }

    Q_INVOKABLE void signInWithFacebook();
    Q_INVOKABLE void signInWithGoogle();
    // btnforgetPassword: the registration road (main language first).
    Q_INVOKABLE void startRegistration();
    // The text link to e-mail sign-in.
    Q_INVOKABLE void openEmailSignIn();

    void componentComplete() override;

signals:
    void busyChanged();

private:
    void startProvider(bool facebook);
    void providerSignedIn(int attempt, const UserObj& user);
    void replied(const UserObj& provided, const ServiceReply& reply);
    void endAttempt();
    void moveOn(const QString& page);

    FacebookHelper* m_facebook = nullptr;
    QPointer<QObject> m_google;
    QPointer<QObject> m_request;
    QTimer m_limit;
    int m_attempt = 0; // a newer tap makes the replies of older attempts stale
    bool m_busy = false;
    bool m_movedOn = false;
    bool m_facebookUnderWay = false; // its helper signs in once at a time
};
