#include "CreateUserForm.h"

#include "MembershipLinks.h"

#include <QJsonObject>

namespace L = MembershipLinks;

CreateUserForm::CreateUserForm(QQuickItem* parent) : MembershipPage(parent) {}

void CreateUserForm::componentComplete()
{
    MembershipPage::componentComplete();
    m_facebook = L::makeFacebook(this);
    QPointer<CreateUserForm> self(this);
    L::checkReachable(this, [self](bool online) {
        if (!self)
            return;
        self->m_online = online;
        emit self->onlineChanged();
    });
}

void CreateUserForm::createNewUser(const QString& email, const QString& password)
{
    if (!m_online) {
        L::showTamam(this, L::buttons(QStringLiteral("NETWORK_ERROR")));
        return;
    }
    if (email.isEmpty()) {
        L::showBilgi(this, L::alerts(QStringLiteral("EMPTY_EMAIL")));
        return;
    }
    if (password.isEmpty() || password.size() < 4 || password.size() > 11) {
        L::showBilgi(this, L::alerts(QStringLiteral("EMPTY_PASSWORD")));
        return;
    }
    if (m_underWay || m_handedOver)
        return;
    m_underWay = true;
    openWait(L::alerts(QStringLiteral("WAIT_PLS")));
    const UserObj user = L::user(mainPage());
    QPointer<CreateUserForm> self(this);
    L::registerUser(this, email, password, user.learninglang, user.mainlang,
                    [self, email](const QByteArray& body) { if (self) self->replied(email, body); },
                    [self] {
                        if (!self)
                            return;
                        self->m_underWay = false;
                        self->closeWait();
                    });
}

void CreateUserForm::replied(const QString& email, const QByteArray& body)
{
    m_underWay = false;
    closeWait();
    QJsonObject reply;
    if (!parseObject(body, reply))
        return;

    if (reply.value(QStringLiteral("status")).toBool()) {
        UserObj user = L::user(mainPage());
        user.email = email;
        user.status = number(reply.value(QStringLiteral("classid")));
        user.usertype = QStringLiteral("form");
        user.id = number(reply.value(QStringLiteral("userid")));
        const QJsonValue code = reply.value(QStringLiteral("usercode"));
        user.usercode = code.isDouble() ? QString::number(code.toInteger()) : code.toString();
        user.langcoin = 200;
        user.password.clear();
        // A reply without an account id makes no learner.
        if (user.id == 0) {
            tellAccountError();
            return;
        }
        L::setUser(mainPage(), user);
        try {
            db()->createUser(user);
        } catch (const DbError& e) {
            qWarning("registration: storing the learner failed: %s", e.what());
            tellAccountError();
            return;
        }
        L::logAppEvent(m_facebook, QStringLiteral("fb_mobile_complete_registration"), 1,
                       {{QStringLiteral("fb_registration_method"), QStringLiteral("Email")}});
        m_handedOver = true;
        L::goToNextPage(mainPage());
        return;
    }

    QPointer<CreateUserForm> self(this);
    switch (number(reply.value(QStringLiteral("message")))) {
    case 1:
        L::showEvetHayir(this, L::alerts(QStringLiteral("USER_EXISTS")), [self](bool yes) {
            if (self && yes)
                L::goTo(self->mainPage(), QStringLiteral("forget"));
        });
        break;
    case 2:
    case 3:
        L::showBilgi(this, L::alerts(QStringLiteral("EMAIL_CONFIRM")));
        break;
    default:
        break;
    }
}

void CreateUserForm::back()
{
    if (!m_handedOver)
        L::goTo(mainPage(), QStringLiteral("SignInManuel"));
}
