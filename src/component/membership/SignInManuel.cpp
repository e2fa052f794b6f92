#include "SignInManuel.h"

#include "MembershipLinks.h"

#include <QJsonObject>

namespace L = MembershipLinks;

SignInManuel::SignInManuel(QQuickItem* parent) : MembershipPage(parent) {}

void SignInManuel::signIn(const QString& email, const QString& password)
{
    if (m_underWay || m_handedOver)
        return;
    m_underWay = true;
    openWait(L::alerts(QStringLiteral("WAIT_PLS")));
    QPointer<SignInManuel> self(this);
    L::giris2(this, email, password,
              [self](const QByteArray& body) { if (self) self->replied(body); },
              [self] { if (self) self->failed(); });
}

void SignInManuel::failed()
{
    m_underWay = false;
    closeWait();
    L::showBilgi(this, L::alerts(QStringLiteral("NETWORK_ERROR")));
}

void SignInManuel::replied(const QByteArray& body)
{
    m_underWay = false;
    closeWait();
    QJsonObject reply;
    if (!parseObject(body, reply))
        return;
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();

    if (data.value(QStringLiteral("status")).toBool()) {
        const QJsonObject customer = data.value(QStringLiteral("customer")).toObject();
        const QList<AccountClass> classes = classesOf(data);
        UserObj user = L::user(mainPage());
        fillFromCustomer(user, customer);
        user.mainlang = number(customer.value(QStringLiteral("mainlang")));
        user.usertype = QStringLiteral("form");
        user.password.clear();
        // An error reply read as success must not become a learner.
        if (user.id == 0) {
            tellAccountError();
            return;
        }
        if (classes.isEmpty()) {
            // Without a class there is no learning language to take.
            L::showBilgi(this, L::alerts(QStringLiteral("NO_CLASS_ERROR")));
            return;
        }
        user.status = classes.first().sinifId;
        L::setUser(mainPage(), user);
        if (classes.size() == 1)
            completeWithClass(user, classes.first());
        else
            offerClasses(user, classes);
        return;
    }

    QPointer<SignInManuel> self(this);
    switch (number(data.value(QStringLiteral("message")))) {
    case 1:
        L::showBilgi(this, L::buttons(QStringLiteral("ERROR_NO_EMAIL")));
        break;
    case 2:
        L::showBilgi(this, L::buttons(QStringLiteral("ERROR_NO_PASSWORD")));
        break;
    case 3:
        L::showEvetHayir(this, L::buttons(QStringLiteral("ERROR_WRONG_PASSWORD")), [self](bool yes) {
            if (self && yes)
                self->openForget();
        });
        break;
    case 4:
        L::showBilgi(this, L::buttons(QStringLiteral("ERROR_WRONG_EMAIL_PASSWORD")));
        break;
    default:
        break;
    }
}

void SignInManuel::openForget()
{
    if (!m_handedOver)
        L::goTo(mainPage(), QStringLiteral("forget"));
}

void SignInManuel::back()
{
    if (!m_handedOver)
        L::returnToStart(mainPage());
}
