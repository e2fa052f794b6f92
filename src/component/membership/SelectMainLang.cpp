#include "SelectMainLang.h"

#include "OnboardingLinks.h"
#include "views/uyelik.h"

SelectMainLang::SelectMainLang(QQuickItem* parent) : SelectLangPage(parent) {}

bool SelectMainLang::wantsTurkish() const { return OnboardingLinks::deviceLang() == QLatin1String("tr"); }

void SelectMainLang::chosen(langObje* lang)
{
    uyelik* s = screen();
    if (!s || s->isLeft())
        return;
    s->user().mainlang = lang->id();
    emit s->userChanged();
    s->goTo(QStringLiteral("SelectLearningLang"));
}

void SelectMainLang::back()
{
    if (uyelik* s = screen())
        s->returnToStart();
}
