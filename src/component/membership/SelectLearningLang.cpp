#include "SelectLearningLang.h"

#include "OnboardingLinks.h"
#include "main/veritabani/SqLiteService.h"
#include "views/uyelik.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace L = OnboardingLinks;

SelectLearningLang::SelectLearningLang(QQuickItem* parent) : SelectLangPage(parent) {}

void SelectLearningLang::componentComplete()
{
    m_facebook = L::makeFacebook(this);
    SelectLangPage::componentComplete();
}

QList<langObje*> SelectLearningLang::filter(const QList<langObje*>& all) const
{
    const int mainLang = screen() ? screen()->user().mainlang : 0;
    QList<langObje*> out;
    for (langObje* l : all)
        if (l->id() != mainLang)
            out.append(l);
    return out;
}

bool SelectLearningLang::wantsTurkish() const { return L::systemLanguageCode() == QLatin1String("tr"); }

void SelectLearningLang::chosen(langObje* lang)
{
    uyelik* s = screen();
    if (!s || s->isLeft())
        return;
    UserObj& user = s->user();
    user.learninglang = lang->id();
    emit s->userChanged();

    const bool facebook = user.usertype == QLatin1String("fb");
    if (!facebook && user.usertype != QLatin1String("gg")) {
        s->goTo(QStringLiteral("CreateUserForm"));
        return;
    }
    QPointer<SelectLearningLang> self(this);
    L::updateUserClass(this, user, [self](bool ok, const QString& body) {
        if (self)
            self->classReply(ok, body);
    });
    L::logAppEvent(m_facebook, QStringLiteral("fb_mobile_complete_registration"), 1,
                   {{QStringLiteral("fb_registration_method"),
                     facebook ? QStringLiteral("facebook") : QStringLiteral("google")}});
}

void SelectLearningLang::classReply(bool ok, const QString& body)
{
    uyelik* s = screen();
    // A failed request leaves the page as it is; the back button still works.
    if (!ok || !s || s->isLeft())
        return;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return;
    UserObj& user = s->user();
    user.status = doc.object().value(QStringLiteral("data")).toObject().value(QStringLiteral("class_id")).toVariant().toInt();
    emit s->userChanged();
    try {
        db()->createUser(user);
    } catch (const DbError& e) {
        L::showBilgi(uyelik::failureText(e.message()));
        return;
    }
    if (user.id != 0)
        s->goToNextPage();
}

void SelectLearningLang::back()
{
    if (uyelik* s = screen())
        s->goTo(QStringLiteral("SelectMainLang"));
}
