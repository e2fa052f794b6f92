/*
 * Stores the chosen id as the user's mainlang and opens SelectLearningLang, which reads it to
 * leave that language out of its own list.
 */
#include "SelectMainLang.h"

#include "OnboardingFlow.h"
#include "main/yardim/general.h"

SelectMainLang::SelectMainLang(QQuickItem* parent) : SelectLangPage(parent) {}

bool SelectMainLang::wantsTurkish() const { return general().getDeviceLang() == QLatin1String("tr"); }

void SelectMainLang::chosen(langObje* lang)
{
    UserObj user = flow()->user();
    user.mainlang = lang->id();
    flow()->setUser(user);
    flow()->goTo(QStringLiteral("SelectLearningLang"));
}

void SelectMainLang::back()
{
    if (flow() && !flow()->isLeft())
        flow()->returnToStart();
}
