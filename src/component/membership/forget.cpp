/*
 * Asks the service for a new password and reports the result. A reachability check starts when the
 * page completes; send() goes straight to the request if it succeeded, else checks again first.
 * After success the learner returns to the sign-in page, while a refusal leaves the page open for
 * another try.
 */
#include "forget.h"

#include "main/services/Login.h"

forget::forget(QQuickItem* parent) : MembershipPage(parent) {}

void forget::componentComplete()
{
    MembershipPage::componentComplete();
    // Until this check answers, m_online is false and send() makes a check of its own.
    whenOnline([this] { setOnline(true); }, [this] { setOnline(false); });
}

void forget::setOnline(bool on)
{
    if (m_online == on)
        return;
    m_online = on;
    emit onlineChanged();
}

void forget::send(const QString& email)
{
    if (m_underWay || !canAct())
        return;
    if (m_online) {
        request(email);
        return;
    }
    // Offline when the page was made: look again before refusing.
    m_underWay = true;
    // m_underWay stays set during the check, so a second tap cannot start another. Each callback
    // releases it, and request() sets it again for the service call.
    whenOnline(
        [this, email] {
            m_underWay = false;
            setOnline(true);
            request(email);
        },
        [this] {
            m_underWay = false;
            flow()->tell(OnboardingFlow::buttons(QStringLiteral("NETWORK_ERROR")));
        });
}

void forget::request(const QString& email)
{
    m_underWay = true;
    openWait(OnboardingFlow::alerts(QStringLiteral("WAIT_PLS")));
    QPointer<forget> self(this);
    OnboardingFlow::send(this, [&](Login& l) { l.forget(email); },
                         [self](const ServiceReply& r) { if (self) self->replied(r); });
}

void forget::replied(const ServiceReply& reply)
{
    m_underWay = false;
    if (!takeReply(reply))
        return;
    const QJsonObject data = reply.data();
    if (data.value(QStringLiteral("status")).toBool()) {
        // The callback runs after the message, when the page or its flow may be gone, so both are
        // tested.
        QPointer<forget> self(this);
        flow()->tell(OnboardingFlow::alerts(QStringLiteral("FORGET_SUCCESS")), [self](bool) {
            if (self && self->flow())
                self->flow()->goTo(QStringLiteral("SignInManuel"));
        });
        return;
    }
    switch (ServiceReply::number(data.value(QStringLiteral("message")))) {
    case 1:
        flow()->tell(OnboardingFlow::buttons(QStringLiteral("ERROR_NO_ACCOUNT")));
        break;
    case 2:
        flow()->tell(OnboardingFlow::buttons(QStringLiteral("ERROR_NO_EMAIL")));
        break;
    default:
        break;
    }
}

void forget::back()
{
    if (canAct())
        flow()->goTo(QStringLiteral("SignInManuel"));
}
