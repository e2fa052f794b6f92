#include "MembershipPage.h"

#include "Alerts/PopupDialog.h"
#include "Alerts/dilsec.h"
#include "main/veritabani/SqLiteService.h"

#include <memory>

MembershipPage::MembershipPage(QQuickItem* parent) : OnboardingPage(parent) {}

void MembershipPage::openWait(const QString& message)
{
    closeWait();
    if (flow())
        m_wait = flow()->openWait(message);
    emit waitingChanged();
}

void MembershipPage::closeWait()
{
    if (m_wait.isNull())
        return;
    OnboardingFlow::closeWait(m_wait);
    emit waitingChanged();
}

bool MembershipPage::takeReply(const ServiceReply& reply)
{
    closeWait();
    if (!canAct())
        return false;
    if (reply.outcome == ServiceReply::NoAnswer) {
        flow()->tellNoAnswer();
        return false;
    }
    return reply.answered();
}

void MembershipPage::tellAccountError()
{
    closeWait();
    if (flow())
        flow()->tellAccountError();
}

namespace {
// The language row of an id, or nullptr when the database has none.
std::unique_ptr<langObje> langRow(SqLiteService* db, int id)
{
    if (id <= 0)
        return nullptr;
    try {
        return std::unique_ptr<langObje>(db->getLangByID(id));
    } catch (const DbError&) {
        return nullptr;
    }
}
}

bool MembershipPage::completeWithClass(UserObj user, const AccountClass& cls)
{
    auto lang = langRow(db(), cls.ogrenimDili);
    if (!lang || user.id == 0 || !flow()) {
        tellAccountError();
        return false;
    }
    user.learninglang = cls.ogrenimDili;
    try {
        lang->setClass_id(cls.sinifId);
        db()->updateLangs(*lang);
    } catch (const DbError& e) {
        qWarning("sign-in: storing the class failed: %s", e.what());
        tellAccountError();
        return false;
    }
    if (!flow()->handOver(user)) {
        closeWait();
        return false;
    }
    return true; // the completion removes the wait
}

bool MembershipPage::offerClasses(const UserObj& user, const QList<AccountClass>& classes)
{
    // Every language must be known before anything is stored.
    std::vector<std::unique_ptr<langObje>> rows;
    for (const AccountClass& c : classes) {
        auto row = langRow(db(), c.ogrenimDili);
        if (!row || user.id == 0) {
            tellAccountError();
            return false;
        }
        rows.push_back(std::move(row));
    }
    QList<langObje*> list;
    try {
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i]->setClass_id(classes.at(int(i)).sinifId);
            db()->updateLangs(*rows[i]);
        }
    } catch (const DbError& e) {
        qWarning("sign-in: storing the classes failed: %s", e.what());
        tellAccountError();
        return false;
    }
    for (auto& r : rows) {
        r->setParent(this);
        list.append(r.release());
    }
    m_classes = classes;
    closeWait();
    QPointer<MembershipPage> self(this);
    if (!dilsec::choose(list, std::nullopt, [self](bool commit, langObje* chosen) {
            return self && self->chooserAnswered(commit, chosen ? chosen->id() : 0);
        }))
        qWarning("sign-in: the chooser could not open");
    return true;
}

bool MembershipPage::chooserAnswered(bool commit, int langId)
{
    if (!commit || !canAct())
        return false;
    for (const AccountClass& c : std::as_const(m_classes)) {
        if (c.ogrenimDili != langId)
            continue;
        UserObj user = flow()->user();
        user.learninglang = c.ogrenimDili;
        if (user.id == 0) {
            tellAccountError();
            return false;
        }
        return flow()->handOver(user);
    }
    return false;
}
