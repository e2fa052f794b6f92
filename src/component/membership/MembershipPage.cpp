#include "MembershipPage.h"

#include "MembershipLinks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <memory>

namespace L = MembershipLinks;

MembershipPage::MembershipPage(QQuickItem* parent) : QQuickItem(parent), m_db(new SqLiteService(this)) {}

void MembershipPage::setMainPage(QQuickItem* page)
{
    if (m_main == page)
        return;
    m_main = page;
    emit mainPageChanged();
}

bool MembershipPage::parseObject(const QByteArray& body, QJsonObject& out)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    out = doc.object();
    return true;
}

int MembershipPage::number(const QJsonValue& v)
{
    if (v.isDouble())
        return v.toInt();
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return 0;
}

QList<AccountClass> MembershipPage::classesOf(const QJsonObject& data)
{
    QList<AccountClass> out;
    const QJsonArray list = data.value(QStringLiteral("classes")).toArray();
    for (const QJsonValue& v : list) {
        const QJsonObject c = v.toObject();
        out.append({number(c.value(QStringLiteral("SinifID"))), number(c.value(QStringLiteral("ogrenimDili")))});
    }
    return out;
}

void MembershipPage::fillFromCustomer(UserObj& user, const QJsonObject& c)
{
    user.email = c.value(QStringLiteral("Email")).toString();
    user.sex = QStringLiteral("E");
    user.user = c.value(QStringLiteral("Adi")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("Soyadi")).toString();
    const QJsonValue code = c.value(QStringLiteral("TCKimlikNo"));
    user.usercode = code.isDouble() ? QString::number(code.toInteger()) : code.toString();
    user.id = number(c.value(QStringLiteral("OgrenciID")));
    user.puan = number(c.value(QStringLiteral("puan")));
    user.langcoin = number(c.value(QStringLiteral("langcoin")));
}

void MembershipPage::openWait(const QString& message)
{
    closeWait();
    m_wait = L::showWait(this, message);
    emit waitingChanged();
}

void MembershipPage::closeWait()
{
    if (m_wait.isNull())
        return;
    L::removeWait(m_wait);
    m_wait.clear();
    emit waitingChanged();
}

void MembershipPage::tellAccountError()
{
    closeWait();
    L::showBilgi(this, L::alerts(QStringLiteral("ACCOUNT_ERROR")));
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
    if (!lang || user.id == 0) {
        tellAccountError();
        return false;
    }
    user.learninglang = cls.ogrenimDili;
    try {
        lang->setClass_id(cls.sinifId);
        db()->updateLangs(*lang);
        db()->createUser(user);
        db()->changeActiveLanguage(lang->id());
    } catch (const DbError& e) {
        qWarning("sign-in: storing the account failed: %s", e.what());
        tellAccountError();
        return false;
    }
    L::setUser(mainPage(), user);
    m_handedOver = true;
    L::goToNextPage(mainPage());
    return true;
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
    L::openChooser(this, list, [self](bool commit, langObje* chosen) {
        return self && self->chooserAnswered(commit, chosen ? chosen->id() : 0);
    });
    return true;
}

bool MembershipPage::chooserAnswered(bool commit, int langId)
{
    if (!commit || m_handedOver)
        return false;
    for (const AccountClass& c : std::as_const(m_classes)) {
        if (c.ogrenimDili != langId)
            continue;
        UserObj user = L::user(mainPage());
        user.learninglang = c.ogrenimDili;
        if (user.id == 0) {
            tellAccountError();
            return false;
        }
        try {
            db()->createUser(user);
            db()->changeActiveLanguage(langId);
        } catch (const DbError& e) {
            qWarning("sign-in: storing the account failed: %s", e.what());
            tellAccountError();
            return false;
        }
        L::setUser(mainPage(), user);
        m_handedOver = true;
        L::goToNextPage(mainPage());
        return true;
    }
    return false;
}
