#include "OnboardingFlow.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/evethayir.h"
#include "Alerts/tamam.h"
#include "dorv.h"
#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/general.h"
#include "platform/ResourceManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
const QString kWaitText = QStringLiteral("Gerekli Dil Dosyaları Yükleyiniyor Lütfen Bekleyiniz");
} // namespace

ServiceReply ServiceReply::read(bool ok, const QByteArray& text)
{
    ServiceReply r;
    if (!ok)
        return r;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        r.outcome = Unreadable;
        return r;
    }
    r.outcome = Answered;
    r.body = doc.object();
    return r;
}

int ServiceReply::number(const QJsonValue& v)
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

QString ServiceReply::code(const QJsonValue& v)
{
    return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
}

QList<AccountClass> ServiceReply::classesOf(const QJsonObject& data)
{
    QList<AccountClass> out;
    const QJsonArray list = data.value(QStringLiteral("classes")).toArray();
    for (const QJsonValue& v : list) {
        const QJsonObject c = v.toObject();
        out.append({number(c.value(QStringLiteral("SinifID"))), number(c.value(QStringLiteral("ogrenimDili")))});
    }
    return out;
}

void ServiceReply::fillFromCustomer(UserObj& user, const QJsonObject& c)
{
    user.email = c.value(QStringLiteral("Email")).toString();
    user.sex = QStringLiteral("E");
    user.user = c.value(QStringLiteral("Adi")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("Soyadi")).toString();
    user.usercode = code(c.value(QStringLiteral("TCKimlikNo")));
    user.id = number(c.value(QStringLiteral("OgrenciID")));
    user.puan = number(c.value(QStringLiteral("puan")));
    user.langcoin = number(c.value(QStringLiteral("langcoin")));
}

bool ServiceReply::takeNewAccount(UserObj& user, const QJsonObject& body)
{
    const int id = number(body.value(QStringLiteral("userid")));
    if (id == 0)
        return false;
    user.id = id;
    user.usercode = code(body.value(QStringLiteral("usercode")));
    user.langcoin = OnboardingFlow::startingCoins;
    user.password.clear();
    return true;
}

OnboardingFlow::OnboardingFlow(QObject* parent) : QObject(parent), m_db(new SqLiteService(this))
{
    connect(m_db, &SqLiteService::onComplate, this, &OnboardingFlow::onLevelRowsReady);
    connect(m_db, &SqLiteService::error, this, [this](const QString& message) {
        if (m_completion == LocalWritten)
            stop(QStringLiteral("ONBOARDING_FAILED"), message);
    });
}

OnboardingFlow::~OnboardingFlow() = default;

void OnboardingFlow::setUser(const UserObj& user)
{
    m_user = user;
    emit userChanged();
}

void OnboardingFlow::goTo(const QString& page)
{
    if (!m_left)
        emit pageRequested(page);
}

void OnboardingFlow::returnToStart()
{
    leave();
    emit returnToStartRequested();
    // After the current event: going back drops the calling screen.
    if (dorv* app = dorv::instance())
        QMetaObject::invokeMethod(app, &dorv::backToFirst, Qt::QueuedConnection);
}

void OnboardingFlow::leave()
{
    if (m_left)
        return;
    m_left = true;
    delete m_levelRequest;
    emit leftChanged();
}

bool OnboardingFlow::handedOver() const
{
    return m_completion == LocalWritten || m_completion == LevelsRequested || m_completion == Finished;
}

QString OnboardingFlow::alerts(const QString& key)
{
    return ResourceManager::instance()->getString(QStringLiteral("alerts"), key);
}

QString OnboardingFlow::buttons(const QString& key)
{
    return ResourceManager::instance()->getString(QStringLiteral("buttons"), key);
}

void OnboardingFlow::tell(const QString& message, Answer onClose)
{
    PopupDialog::ask<bilgi>(this, message, std::move(onClose));
}

void OnboardingFlow::ask(const QString& message, Answer onClose)
{
    PopupDialog::ask<evethayir>(this, message, std::move(onClose));
}

void OnboardingFlow::alert(const QString& message) { PopupDialog::open<tamam>(message); }

QPointer<PopupDialog> OnboardingFlow::openWait(const QString& message) { return PopupDialog::open<bekleyin>(message); }

void OnboardingFlow::closeWait(QPointer<PopupDialog>& wait)
{
    if (wait)
        wait->remove();
    wait.clear();
}

void OnboardingFlow::tellAccountError() { tell(alerts(QStringLiteral("ACCOUNT_ERROR"))); }

void OnboardingFlow::tellNoAnswer() { tell(alerts(QStringLiteral("NETWORK_ERROR"))); }

Login* OnboardingFlow::send(QObject* ctx, const std::function<void(Login&)>& command, Reply done)
{
    auto* login = new Login(ctx);
    command(*login);
    QObject::connect(login, &Login::success, ctx, [login, done] {
        const QByteArray body = login->getData().toUtf8();
        login->deleteLater();
        if (done)
            done(ServiceReply::read(true, body));
    });
    QObject::connect(login, &Login::error, ctx, [login, done] {
        login->deleteLater();
        if (done)
            done(ServiceReply::read(false, {}));
    });
    return login;
}

bool OnboardingFlow::handOver(const UserObj& user)
{
    if (m_left || handedOver())
        return false;
    try {
        m_db->createUser(user);
        if (user.learninglang > 0)
            m_db->changeActiveLanguage(user.learninglang);
    } catch (const DbError& e) {
        qWarning("onboarding: storing the learner failed: %s", e.what());
        tellAccountError();
        return false;
    }
    setUser(user);
    if (user.id != 0)
        goToNextPage();
    return true;
}

void OnboardingFlow::setCompletion(Completion c)
{
    if (m_completion == c)
        return;
    m_completion = c;
    emit completionChanged();
}

void OnboardingFlow::stop(const QString& key, const QString& detail)
{
    // The learner reads the bundle's text; the database's own words go to the log.
    if (!detail.isEmpty())
        qWarning().noquote() << "onboarding stopped:" << detail;
    general().removeAllPopup();
    m_wait = nullptr;
    setCompletion(Stopped);
    QString text = alerts(QStringLiteral("ONBOARDING_FAILED"));
    if (key != QLatin1String("ONBOARDING_FAILED"))
        text += QLatin1Char('\n') + alerts(key);
    tell(text);
}

void OnboardingFlow::goToNextPage()
{
    if (m_left || !m_viewData)
        return;
    // One completion per visit; a page calling again while it runs changes nothing.
    if (handedOver())
        return;
    setCompletion(NotStarted);

    m_viewData->setUser(m_user);
    try {
        langObje* lang = m_db->getLangByID(m_user.learninglang);
        m_viewData->setLearnl(lang);
        m_learnLang = lang;
        m_db->changeActiveLanguage(lang->id());
    } catch (const DbError& e) {
        stop(QStringLiteral("ONBOARDING_FAILED"), e.message());
        return;
    }

    m_wait = openWait(kWaitText);

    bool needsRows = false;
    try {
        if (m_db->deactiveAlluser() == 0 || m_db->updateActiveUser(m_user.id) == 0
            || m_db->updateUser(m_user) == 0) {
            stop(QStringLiteral("LEARNER_NOT_FOUND"));
            return;
        }
        // A learner signing in again keeps the rows of the first visit.
        const QList<LevelObj*> rows = m_db->getLevels(m_user.id, m_learnLang->id());
        needsRows = rows.isEmpty();
        qDeleteAll(rows);
    } catch (const DbError& e) {
        stop(QStringLiteral("ONBOARDING_FAILED"), e.message());
        return;
    }

    setCompletion(LocalWritten);
    if (!needsRows) {
        onLevelRowsReady();
        return;
    }
    try {
        m_db->levelExecute(m_user, *m_learnLang);
    } catch (const DbError& e) {
        stop(QStringLiteral("ONBOARDING_FAILED"), e.message());
    }
}

void OnboardingFlow::onLevelRowsReady()
{
    if (m_left || m_completion != LocalWritten)
        return;
    general().removeAllPopup();
    m_wait = nullptr;
    const int userId = m_user.id;
    const int langId = m_learnLang ? m_learnLang->id() : m_user.learninglang;
    m_levelRequest = send(this, [=](Login& l) { l.getuserlevels(userId, langId); },
                          [this, langId](const ServiceReply& r) { onLevelReply(r, langId); });
    setCompletion(LevelsRequested);
}

void OnboardingFlow::onLevelReply(const ServiceReply& reply, int langId)
{
    if (m_left || m_completion != LevelsRequested)
        return;
    general().removeAllPopup();
    if (reply.answered())
        applyLevels(reply.body, langId);
    pushLevelList();
    // The list opens with the fresh rows; the learner hears why the progress is missing.
    if (!reply.answered())
        tell(alerts(QStringLiteral("LEVEL_PROGRESS_FAILED")));
}

void OnboardingFlow::applyLevels(const QJsonObject& reply, int langId)
{
    if (reply.value(QStringLiteral("status")).toBool() != true)
        return;
    const QJsonArray levels = reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("levels")).toArray();
    for (const QJsonValue& v : levels) {
        // The data layer maps the entry; one that fails its checks is skipped.
        try {
            m_db->senkronizeLevels(v.toObject(), m_user.id, langId);
        } catch (const DbError& err) {
            qWarning().noquote() << "onboarding: level not synchronised:" << err.message();
        }
    }
}

void OnboardingFlow::pushLevelList()
{
    if (m_pushed || m_left)
        return;
    m_pushed = true;
    setCompletion(Finished);
    // A new learner chooses first: the course from its start, or the
    // placement test; the choice goes on to the level list by itself when
    // the account has a placement result already, or the device is offline.
    const QUrl url = dorv::screenUrl(QStringLiteral("startorsts"));
    emit pushRequested(url);
    if (dorv* app = dorv::instance())
        app->push(url, m_viewData);
}
