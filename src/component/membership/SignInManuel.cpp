/*
 * Signs in with e-mail and password and turns the service's reply into a user in the flow. A
 * successful reply must carry a customer id and at least one class; one class completes
 * onboarding, several are offered for choice. A refused sign-in is answered by its message code,
 * and a wrong password can lead on to the forgotten-password page.
 */
#include "SignInManuel.h"

#include "main/services/Login.h"

SignInManuel::SignInManuel(QQuickItem* parent) : MembershipPage(parent) {}

void SignInManuel::signIn(const QString& email, const QString& password)
{
    // A second tap during a request is ignored. replied() clears the flag first, so the learner
    // can try again after any outcome.
    if (m_underWay || !canAct())
        return;
    m_underWay = true;
    openWait(OnboardingFlow::alerts(QStringLiteral("WAIT_PLS")));
    QPointer<SignInManuel> self(this);
    OnboardingFlow::send(this, [&](Login& l) { l.giris2(email, password); },
                         [self](const ServiceReply& r) { if (self) self->replied(r); });
}

void SignInManuel::replied(const ServiceReply& reply)
{
    m_underWay = false;
    if (!takeReply(reply))
        return;
    const QJsonObject data = reply.data();

    if (data.value(QStringLiteral("status")).toBool()) {
        const QJsonObject customer = data.value(QStringLiteral("customer")).toObject();
        const QList<AccountClass> classes = ServiceReply::classesOf(data);
        UserObj user = flow()->user();
        ServiceReply::fillFromCustomer(user, customer);
        user.mainlang = ServiceReply::number(customer.value(QStringLiteral("mainlang")));
        user.usertype = QStringLiteral("form");
        // Cleared before the user is stored in the flow, so the password is not kept there.
        user.password.clear();
        // An error reply read as success must not become a learner.
        if (user.id == 0) {
            tellAccountError();
            return;
        }
        if (classes.isEmpty()) {
            // Without a class there is no learning language to take.
            flow()->tell(OnboardingFlow::alerts(QStringLiteral("NO_CLASS_ERROR")));
            return;
        }
        // The list is not empty here, so first() is valid. Its class is the preset: with classes 7
        // and 9, status is 7 when the choice is offered.
        user.status = classes.first().sinifId;
        flow()->setUser(user);
        if (classes.size() == 1)
            completeWithClass(user, classes.first());
        else
            offerClasses(user, classes);
        return;
    }

    // The question is answered later, perhaps after the page is gone. openForget() also checks
    // canAct() again.
    QPointer<SignInManuel> self(this);
    switch (ServiceReply::number(data.value(QStringLiteral("message")))) {
    case 1:
        flow()->tell(OnboardingFlow::buttons(QStringLiteral("ERROR_NO_EMAIL")));
        break;
    case 2:
        flow()->tell(OnboardingFlow::buttons(QStringLiteral("ERROR_NO_PASSWORD")));
        break;
    case 3:
        flow()->ask(OnboardingFlow::buttons(QStringLiteral("ERROR_WRONG_PASSWORD")), [self](bool yes) {
            if (self && yes)
                self->openForget();
        });
        break;
    case 4:
        flow()->tell(OnboardingFlow::buttons(QStringLiteral("ERROR_WRONG_EMAIL_PASSWORD")));
        break;
    default:
        break;
    }
}

void SignInManuel::openForget()
{
    if (canAct())
        flow()->goTo(QStringLiteral("forget"));
}

void SignInManuel::back()
{
    if (canAct())
        flow()->returnToStart();
}
