#include "loginMain.h"

#include "MembershipLinks.h"

#include <QJsonObject>

namespace L = MembershipLinks;

loginMain::loginMain(QQuickItem* parent) : MembershipPage(parent) {}

void loginMain::componentComplete()
{
    MembershipPage::componentComplete();
    m_facebook = L::makeFacebook(this);
    L::logAppEvent(m_facebook, QStringLiteral("level_atlandi"));
}

void loginMain::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    emit busyChanged();
}

void loginMain::signInWithFacebook() { startProvider(true); }
void loginMain::signInWithGoogle() { startProvider(false); }

void loginMain::startProvider(bool facebook)
{
    // One sign-in at a time; none after onboarding has been handed over.
    if (m_busy || m_handedOver)
        return;
    setBusy(true);
    QPointer<loginMain> self(this);
    // The sign-in starts when the click has been heard, or at once when it cannot play.
    L::playClick(this, [self, facebook] {
        if (!self)
            return;
        auto ok = [self](const UserObj& user) { if (self) self->providerSignedIn(user); };
        auto fail = [self] { if (self) self->setBusy(false); };
        if (facebook)
            L::facebookLogin(self->m_facebook, ok, fail);
        else
            L::googleSignIn(self, ok, fail);
    });
}

void loginMain::providerSignedIn(const UserObj& provided)
{
    QPointer<loginMain> self(this);
    L::checkSocial(this, provided,
                   [self, provided](const QByteArray& body) { if (self) self->replied(provided, body); },
                   [self] { if (self) self->setBusy(false); });
}

void loginMain::replied(const UserObj& provided, const QByteArray& body)
{
    setBusy(false);
    QJsonObject reply;
    if (!parseObject(body, reply))
        return;
    UserObj user = provided;
    user.password.clear();

    if (reply.value(QStringLiteral("action")).toString() == QLatin1String("login")) {
        const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
        const QJsonObject customer = data.value(QStringLiteral("customer")).toObject();
        const QList<AccountClass> classes = classesOf(data);
        openWait(L::alerts(QStringLiteral("WAIT_PLS")));
        fillFromCustomer(user, customer);
        // An error reply read as success must not become a learner.
        if (user.id == 0) {
            tellAccountError();
            return;
        }
        if (classes.isEmpty()) {
            L::setUser(mainPage(), user);
            m_handedOver = true;
            L::goTo(mainPage(), QStringLiteral("SelectMainLang"));
            closeWait();
            return;
        }
        user.status = classes.first().sinifId;
        user.mainlang = number(customer.value(QStringLiteral("mainlang")));
        L::setUser(mainPage(), user);
        if (classes.size() == 1)
            completeWithClass(user, classes.first()); // the completion removes the wait
        else
            offerClasses(user, classes);
        return;
    }

    // A new account: it needs the service's id to exist at all.
    const int id = number(reply.value(QStringLiteral("userid")));
    if (id == 0) {
        tellAccountError();
        return;
    }
    user.id = id;
    const QJsonValue code = reply.value(QStringLiteral("usercode"));
    user.usercode = code.isDouble() ? QString::number(code.toInteger()) : code.toString();
    user.langcoin = 200;
    L::setUser(mainPage(), user);
    m_handedOver = true;
    L::goTo(mainPage(), QStringLiteral("SelectMainLang"));
}

void loginMain::startRegistration()
{
    if (m_busy || m_handedOver)
        return;
    L::playClick(this, {});
    m_handedOver = true;
    L::goTo(mainPage(), QStringLiteral("SelectMainLang"));
}

void loginMain::openEmailSignIn()
{
    if (m_busy || m_handedOver)
        return;
    L::playClick(this, {});
    m_handedOver = true;
    L::goTo(mainPage(), QStringLiteral("SignInManuel"));
}
