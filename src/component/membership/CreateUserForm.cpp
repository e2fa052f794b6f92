/*
 * Registers a learner by e-mail and password. createNewUser() looks for the network again if the
 * page was offline, checkAndSend() checks the input and sends it, and replied() hands the new
 * learner to the flow or tells what went wrong. m_underWay is set while a network check or a
 * request runs, so a second press does nothing.
 */
#include "CreateUserForm.h"

#include "main/services/Login.h"
#include "vuk/FacebookHelper.h"

CreateUserForm::CreateUserForm(QQuickItem* parent) : MembershipPage(parent) {}

void CreateUserForm::componentComplete()
{
    MembershipPage::componentComplete();
    m_facebook = new FacebookHelper(this);
    whenOnline([this] { setOnline(true); }, [this] { setOnline(false); });
}

void CreateUserForm::setOnline(bool on)
{
    if (m_online == on)
        return;
    m_online = on;
    emit onlineChanged();
}

void CreateUserForm::createNewUser(const QString& email, const QString& password)
{
    if (m_underWay || !canAct())
        return;
    if (m_online) {
        checkAndSend(email, password);
        return;
    }
    // Offline when the page was made: look again before refusing.
    m_underWay = true;
    whenOnline(
        [this, email, password] {
            // Cleared before the checks, which may return early: a wrong input would otherwise
            // lock the form. checkAndSend() sets it again once it sends.
            m_underWay = false;
            setOnline(true);
            checkAndSend(email, password);
        },
        [this] {
            m_underWay = false;
            flow()->alert(OnboardingFlow::buttons(QStringLiteral("NETWORK_ERROR")));
        });
}

void CreateUserForm::checkAndSend(const QString& email, const QString& password)
{
    if (email.isEmpty()) {
        flow()->tell(OnboardingFlow::alerts(QStringLiteral("EMPTY_EMAIL")));
        return;
    }
    // Lengths 4 to 11 pass; 3 and 12 are refused alike, with the text used for an empty password.
    if (password.size() < 4 || password.size() > 11) {
        flow()->tell(OnboardingFlow::alerts(QStringLiteral("EMPTY_PASSWORD")));
        return;
    }
    m_underWay = true;
    openWait(OnboardingFlow::alerts(QStringLiteral("WAIT_PLS")));
    const UserObj user = flow()->user();
    // The page may be gone when the reply comes, so the reply handler goes through a guarded
    // pointer.
    QPointer<CreateUserForm> self(this);
    OnboardingFlow::send(this, [&](Login& l) { l.register_(email, password, user.learninglang, user.mainlang); },
                         [self, email](const ServiceReply& r) { if (self) self->replied(email, r); });
}

void CreateUserForm::replied(const QString& email, const ServiceReply& reply)
{
    m_underWay = false;
    if (!takeReply(reply))
        return;
    const QJsonObject& body = reply.body;

    if (body.value(QStringLiteral("status")).toBool()) {
        UserObj user = flow()->user();
        user.email = email;
        // The learner's status comes from classid; the reply's own status field only says whether
        // the registration worked.
        user.status = ServiceReply::number(body.value(QStringLiteral("classid")));
        user.usertype = QStringLiteral("form");
        // A reply without an account id makes no learner.
        if (!ServiceReply::takeNewAccount(user, body)) {
            tellAccountError();
            return;
        }
        m_facebook->logEvent(QStringLiteral("fb_mobile_complete_registration"), 1,
                             {{QStringLiteral("fb_registration_method"), QStringLiteral("Email")}});
        flow()->handOver(user);
        return;
    }

    QPointer<CreateUserForm> self(this);
    // 1 offers the way to the forget page, 2 and 3 share one text, and other numbers show nothing
    // and leave the form as it is.
    switch (ServiceReply::number(body.value(QStringLiteral("message")))) {
    case 1:
        // The answer comes later, when the page or its flow may be gone, so both are looked at
        // again.
        flow()->ask(OnboardingFlow::alerts(QStringLiteral("USER_EXISTS")), [self](bool yes) {
            if (self && yes && self->flow())
                self->flow()->goTo(QStringLiteral("forget"));
        });
        break;
    case 2:
    case 3:
        flow()->tell(OnboardingFlow::alerts(QStringLiteral("EMAIL_CONFIRM")));
        break;
    default:
        break;
    }
}

void CreateUserForm::back()
{
    if (canAct())
        flow()->goTo(QStringLiteral("SignInManuel"));
}
