/*
 * Decides where a learner goes before the course. Once shown, it asks the service for a stored
 * placement result while both choices stay open. A tap, a positive reply or a missing network all
 * end in go(), which drops the request and leaves.
 */
#include "startorsts.h"

#include "component/membership/OnboardingFlow.h"
#include "main/services/Login.h"
#include "main/yardim/general.h"
#include "platform/NetworkState.h"

startorsts::startorsts(QQuickItem* parent) : Screen(parent) {}

QString startorsts::langName() const
{
    const langObje* l = viewData() ? viewData()->learnl() : nullptr;
    return l ? general().langName(*l) : QString();
}

void startorsts::shown()
{
    if (!NetworkState::online())
        return go(QStringLiteral("konu_listesi"));
    const UserObj& user = viewData()->user();
    const int userId = user.id;
    // Without a language object in ViewData, the id kept in the user record is used.
    const int langId = viewData()->learnl() ? viewData()->learnl()->id() : user.learninglang;
    // A failed or negative reply does nothing: the choice simply stays on the screen.
    m_check = OnboardingFlow::send(this, [=](Login& l) { l.getStsResult(userId, langId); },
                                   [this](const ServiceReply& reply) {
                                       // A result stored for the account: no second test.
                                       if (reply.answered() && reply.data().value(QStringLiteral("status")).toBool())
                                           go(QStringLiteral("konu_listesi"));
                                   });
}

void startorsts::pushedOver()
{
    if (m_check)
        m_check->deleteLater();
    markLeft();
}

void startorsts::begin() { go(QStringLiteral("konu_listesi")); }

void startorsts::startTest() { go(QStringLiteral("seviye_tespit")); }

void startorsts::go(const QString& screen)
{
    if (m_check)
        m_check->deleteLater();
    leaveTo(screen);
}
