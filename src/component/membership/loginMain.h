#pragma once

#include "MembershipPage.h"

// The first membership page: Facebook and Google sign-in (checksocial), and
// the links to e-mail registration and e-mail sign-in.
class loginMain : public MembershipPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginMain)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit loginMain(QQuickItem* parent = nullptr);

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
    void providerSignedIn(const UserObj& user);
    void replied(const UserObj& provided, const QByteArray& body);
    void setBusy(bool on);

    QObject* m_facebook = nullptr;
    bool m_busy = false;
};
