/*
 * Stores the chosen language in the flow's user and then splits by usertype: "fb" and "gg"
 * accounts request a class, any other type goes to the registration form. The class reply either
 * hands the completed user to the flow or opens the list again.
 */
#include "SelectLearningLang.h"

#include "OnboardingFlow.h"
#include "main/services/Login.h"
#include "platform/DeviceInfo.h"
#include "vuk/FacebookHelper.h"

SelectLearningLang::SelectLearningLang(QQuickItem* parent) : SelectLangPage(parent) {}

void SelectLearningLang::componentComplete()
{
    // Made before the base call announces the tiles, because chosen() uses it.
    m_facebook = new FacebookHelper(this);
    SelectLangPage::componentComplete();
}

QList<langObje*> SelectLearningLang::filter(const QList<langObje*>& all) const
{
    // With mainlang 3, the row with id 3 is left out. Without a flow the id compared is 0.
    const int mainLang = flow() ? flow()->user().mainlang : 0;
    QList<langObje*> out;
    for (langObje* l : all)
        if (l->id() != mainLang)
            out.append(l);
    return out;
}

bool SelectLearningLang::wantsTurkish() const
{
    return DeviceInfo::instance()->systemLanguageCode() == QLatin1String("tr");
}

void SelectLearningLang::chosen(langObje* lang)
{
    // This is a copy, so the new language reaches the flow only through setUser().
    UserObj user = flow()->user();
    user.learninglang = lang->id();
    flow()->setUser(user);

    const bool facebook = user.usertype == QLatin1String("fb");
    if (!facebook && user.usertype != QLatin1String("gg")) {
        flow()->goTo(QStringLiteral("CreateUserForm"));
        return;
    }
    requestClass();
    m_facebook->logEvent(QStringLiteral("fb_mobile_complete_registration"), 1,
                         {{QStringLiteral("fb_registration_method"),
                           facebook ? QStringLiteral("facebook") : QStringLiteral("google")}});
}

void SelectLearningLang::requestClass()
{
    setBusy(true);
    m_wait = flow()->openWait(OnboardingFlow::alerts(QStringLiteral("WAIT_PLS")));
    const UserObj user = flow()->user();
    // The reply may come after the page is gone; the guarded pointer then drops it.
    QPointer<SelectLearningLang> self(this);
    OnboardingFlow::send(this, [&](Login& l) { l.updateUserClass(user); },
                         [self](const ServiceReply& r) { if (self) self->classReply(r); });
}

void SelectLearningLang::classReply(const ServiceReply& reply)
{
    // The wait and the busy state end before the canAct() check, so they are cleared even when the
    // learner has left the screen.
    OnboardingFlow::closeWait(m_wait);
    setBusy(false);
    if (!canAct())
        return;
    if (!reply.answered()) {
        // The learner hears it and may choose again.
        flow()->tellNoAnswer();
        enableList();
        return;
    }
    UserObj user = flow()->user();
    user.status = ServiceReply::number(reply.data().value(QStringLiteral("class_id")));
    // The class id goes into the learner's record only.
    if (!flow()->handOver(user))
        enableList();
}

void SelectLearningLang::back()
{
    if (flow() && !flow()->isLeft())
        flow()->goTo(QStringLiteral("SelectMainLang"));
}
