#pragma once

#include "MembershipPage.h"

// E-mail and password sign-in (server command login2).
class SignInManuel : public MembershipPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SignInManuelPage)

public:
    explicit SignInManuel(QQuickItem* parent = nullptr);

    // btnSignIn: the two texts as typed; the password only goes into the request.
    Q_INVOKABLE void signIn(const QString& email, const QString& password);
    // The link to the forgotten-password page.
    Q_INVOKABLE void openForget();
    // gerigit: back to the navigator's first screen.
    Q_INVOKABLE void back();

private:
    void replied(const ServiceReply& reply);

    bool m_underWay = false;
};
