#include "Login.h"

#include "main/veritabani/SqLiteService.h"
#include "main/yardim/general.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/NetworkAccess.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcWeb, "dorv.web")

namespace {

QString num(int v) { return QString::number(v); }

} // namespace

QString Login::defaultConsumerBase() { return QStringLiteral("https://www.palvenzo.com/index.php?route=api/user/"); }

QString Login::defaultCorporateBase() { return QStringLiteral("https://www.palvenzo.com/kurumsal/index.php/user/"); }

Login::Login(QObject* parent) : QObject(parent)
{
    const QString base = general().getApp() == QLatin1String("l")
        ? AppSettings::text(AppSettings::ConsumerBase, defaultConsumerBase())
        : AppSettings::text(AppSettings::CorporateBase, defaultCorporateBase());
    if (NetworkAccess::isAllowed(QUrl(base)))
        m_base = base;
    else
        qCWarning(lcWeb) << "web service base refused: only https (or http to this machine) is used";
}

Login::~Login() { abandon(); }

Login* Login::detached()
{
    auto* login = new Login;
    connect(login, &Login::success, login, &QObject::deleteLater);
    connect(login, &Login::error, login, &QObject::deleteLater);
    return login;
}

void Login::abandon()
{
    ++m_sent; // a failure still queued for the earlier command is dropped
    if (m_reply) {
        QNetworkReply* r = m_reply;
        m_reply = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

void Login::failLater()
{
    QMetaObject::invokeMethod(
        this,
        [this, sent = m_sent] {
            if (sent == m_sent)
                emit error();
        },
        Qt::QueuedConnection);
}

void Login::send(const QString& command, const Fields& fields)
{
    abandon();
    m_command = command;
    if (m_base.isEmpty()) {
        failLater();
        return;
    }
    QByteArray body;
    for (const auto& f : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    }
    QNetworkRequest request(QUrl(m_base + command));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(timeout);
    // Nothing carries over between clients: no session cookie in or out.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply* reply = NetworkAccess::postCommand(request, body);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &Login::onFinished);
}

void Login::onFinished()
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError err = reply->error();
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    bool delivered = false;
    if (!NetworkAccess::refusal(reply).isEmpty()) {
        // Stopped by the network policy (a redirect, a reply over the cap).
    } else if (err == QNetworkReply::NoError) {
        delivered = true;
    } else if (status.isValid() && err >= QNetworkReply::ContentAccessDenied
               && err != QNetworkReply::ProtocolUnknownError && err != QNetworkReply::ProtocolInvalidOperationError
               && err != QNetworkReply::ProtocolFailure) {
        // An HTTP error status: the service speaks JSON even then; an error
        // page (or nothing) means the command did not get through.
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &pe);
        delivered = pe.error == QJsonParseError::NoError && !doc.isNull();
    }
    if (delivered) {
        m_data = QString::fromUtf8(body);
        emit success();
        return;
    }
    // The idle time-out shows as OperationCanceledError; we never abort a
    // reply we still listen to, so any error here is a failure of the request.
    // A connection that dropped after the service read the command is never
    // sent again (the seam refuses to): it ends here, once.
    qCInfo(lcWeb).nospace() << "command " << m_command << " failed: " << err
                            << (status.isValid() ? QStringLiteral(" (HTTP %1)").arg(status.toInt()) : QString());
    emit error();
}

// ---- commands ----------------------------------------------------------------

void Login::checkSocial(const UserObj& user)
{
    DeviceInfo* d = DeviceInfo::instance();
    send(QStringLiteral("checksocial"), {{QStringLiteral("usercode"), user.usercode},
                                         {QStringLiteral("email"), user.email},
                                         {QStringLiteral("usertype"), user.usertype},
                                         {QStringLiteral("name"), user.user},
                                         {QStringLiteral("os"), d->operatingSystem()},
                                         {QStringLiteral("device"), d->manufacturer()}});
}

void Login::giris2(const QString& email, const QString& password)
{
    send(QStringLiteral("login2"), {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}});
}

void Login::register_(const QString& email, const QString& password, int dil, int mainlang)
{
    DeviceInfo* d = DeviceInfo::instance();
    send(QStringLiteral("register"), {{QStringLiteral("email"), email},
                                      {QStringLiteral("password"), password},
                                      {QStringLiteral("os"), d->operatingSystem()},
                                      {QStringLiteral("device"), d->manufacturer()},
                                      {QStringLiteral("dil"), num(dil)},
                                      {QStringLiteral("mainlang"), num(mainlang)}});
}

void Login::forget(const QString& email) { send(QStringLiteral("forget"), {{QStringLiteral("email"), email}}); }

void Login::updateUserClass(const UserObj& user)
{
    send(QStringLiteral("updateuserclass"), {{QStringLiteral("userid"), num(user.id)},
                                             {QStringLiteral("mainlang"), num(user.mainlang)},
                                             {QStringLiteral("learninglang"), num(user.learninglang)}});
}

void Login::addNewDemo(const UserObj& user, int langId)
{
    send(QStringLiteral("addnewdemolang"),
         {{QStringLiteral("user_id"), num(user.id)}, {QStringLiteral("learning_language_id"), num(langId)}});
}

void Login::getClasses(int userId) { send(QStringLiteral("getclasses"), {{QStringLiteral("user_id"), num(userId)}}); }

void Login::getuserlevels(int userId, int langId)
{
    send(QStringLiteral("getuserlevels"), {{QStringLiteral("userid"), num(userId)}, {QStringLiteral("langid"), num(langId)}});
}

void Login::getlevels(int classId, int userId)
{
    send(QStringLiteral("getlevel"), {{QStringLiteral("class_id"), num(classId)}, {QStringLiteral("user_id"), num(userId)}});
}

void Login::updatelevel(LevelObj& level, const ViewData& data)
{
    QString wordlevel;
    try {
        SqLiteService db;
        const WordsScore score = db.getWords(data);
        wordlevel = score.wordlevel;
        // Without word rows (the words are built on the first visit of the
        // exercise menu) the record's own points and scores stand, so the
        // server's progress is not wiped. With them the record takes both the
        // points and the score text they come from.
        if (!score.statics.isEmpty()) {
            int points = 0;
            for (const QChar c : score.statics)
                points += c.digitValue() > 0 ? c.digitValue() : 0;
            level.setLevelpoint(points);
            level.setWordstatics(score.statics);
        }
        db.updatelevels(level);
    } catch (const DbError& e) {
        // Not saved here, so nothing is sent: the caller hears "error", and
        // no upload goes out without its word key.
        qCWarning(lcWeb) << "updatelevel: local save failed, nothing sent:" << e.message();
        m_localSaveFailed = true;
        abandon();
        failLater();
        return;
    }
    m_localSaveFailed = false;
    const QString statics = level.wordstatics();
    send(QStringLiteral("updatelevel"), {{QStringLiteral("customer_id"), num(level.userid())},
                                         {QStringLiteral("is_open"), num(level.isopen())},
                                         {QStringLiteral("is_active"), num(level.isactive())},
                                         {QStringLiteral("is_complate"), num(level.iscomplate())},
                                         {QStringLiteral("is_learned"), num(level.isdownloaded())},
                                         {QStringLiteral("lang_id"), num(level.learninglangid())},
                                         {QStringLiteral("lastpart"), num(level.lastpart())},
                                         {QStringLiteral("levelpoint"), num(level.levelpoint())},
                                         {QStringLiteral("level_id"), num(level.levelid())},
                                         {QStringLiteral("wordlevel"), wordlevel},
                                         {QStringLiteral("wordstatics"), statics},
                                         {QStringLiteral("video"), num(level.video())},
                                         {QStringLiteral("konus"), num(level.konus())},
                                         {QStringLiteral("oku"), num(level.oku())},
                                         {QStringLiteral("dinle"), num(level.dinle())},
                                         {QStringLiteral("yaz"), num(level.yaz())},
                                         {QStringLiteral("kesfet"), num(level.kesfet())}});
}

void Login::userUpdate(const UserObj& user)
{
    send(QStringLiteral("bakiyeguncelle"), {{QStringLiteral("userid"), num(user.id)},
                                            {QStringLiteral("bakiye"), num(user.langcoin)},
                                            {QStringLiteral("puan"), num(user.puan)}});
}

void Login::getContent(const LevelObj& level, const UserObj& user)
{
    send(QStringLiteral("getcontent"), {{QStringLiteral("main_language_id"), num(user.mainlang)},
                                        {QStringLiteral("learning_language_id"), num(level.learninglangid())},
                                        {QStringLiteral("level"), num(level.levelno())},
                                        {QStringLiteral("device"), DeviceInfo::instance()->manufacturer()}});
}

void Login::getLessonContents(const UserObj& user, const LevelObj& level)
{
    send(QStringLiteral("getlessoncontents"), {{QStringLiteral("learning_language_id"), num(level.learninglangid())},
                                               {QStringLiteral("main_language_id"), num(user.mainlang)},
                                               {QStringLiteral("level_id"), num(level.levelno())},
                                               {QStringLiteral("tur"), QStringLiteral("v")}});
}

void Login::changePassword(int userId, const QString& newpass)
{
    send(QStringLiteral("changepassword"), {{QStringLiteral("userid"), num(userId)}, {QStringLiteral("newpass"), newpass}});
}

void Login::writeUs(int userId, int langId, const QString& message)
{
    send(QStringLiteral("writeus"), {{QStringLiteral("userid"), num(userId)},
                                     {QStringLiteral("langid"), num(langId)},
                                     {QStringLiteral("message"), message}});
}

void Login::reports(const QVariantMap& report)
{
    Fields fields;
    for (const char* name : {"message", "learninglang", "level", "userid", "sira"}) {
        const QString key = QString::fromLatin1(name);
        fields.append({key, report.value(key).toString()});
    }
    send(QStringLiteral("report"), fields);
}

void Login::getStsResult(int userId, int langId)
{
    send(QStringLiteral("getstsresult"), {{QStringLiteral("userid"), num(userId)}, {QStringLiteral("langid"), num(langId)}});
}

void Login::addStsResult(int userId, int langId, int part)
{
    send(QStringLiteral("addstsresult"), {{QStringLiteral("userid"), num(userId)},
                                          {QStringLiteral("langid"), num(langId)},
                                          {QStringLiteral("part"), num(part)}});
}
