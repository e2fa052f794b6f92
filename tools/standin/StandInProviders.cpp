#include "StandInProviders.h"

#include "StandInContent.h"
#include "StandInServer.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using Status = QHttpServerResponder::StatusCode;

namespace {
QString param(const QUrlQuery& q, const char* name)
{
    // Form encoders send blanks as "+"; percent-encoded "+" is already decoded to "%2B" -> "+" after.
    QString v = q.queryItemValue(QString::fromLatin1(name), QUrl::PrettyDecoded);
    v.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(v.toUtf8());
}

QString logLine(const QHttpServerRequest& req)
{
    // As sent (percent-encoded), with the translation key masked.
    QStringList items = req.url().query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (QString& i : items)
        if (i.startsWith(QLatin1String("key=")))
            i = QStringLiteral("key=***");
    const char* m = req.method() == QHttpServerRequest::Method::Post ? "POST " : "GET ";
    return QString::fromLatin1(m) + req.url().path() + (items.isEmpty() ? QString() : QLatin1Char('?') + items.join(QLatin1Char('&')));
}

QString bearer(const QHttpServerRequest& req)
{
    const QByteArray h = req.value("Authorization");
    return h.startsWith("Bearer ") ? QString::fromUtf8(h.mid(7)) : QString();
}

QHttpServerResponse json(const QJsonObject& o, Status s = Status::Ok) { return QHttpServerResponse(o, s); }

QHttpServerResponse raw(const QByteArray& body, int status)
{
    const bool isJson = QJsonDocument::fromJson(body).isObject();
    return QHttpServerResponse(isJson ? QByteArray("application/json") : QByteArray("text/plain"), body,
                               Status(status));
}

// The authorize page: signs the demo account in at once and sends the
// browser back to the app's loopback address with a code.
QHttpServerResponse authorize(StandInProviders* s, const QHttpServerRequest& req, const QString& prefix)
{
    s->log << logLine(req);
    const QUrlQuery q(req.url());
    QUrl back(param(q, "redirect_uri"));
    if (!back.isValid() || back.host() != QLatin1String("127.0.0.1") || param(q, "client_id").isEmpty())
        return json({{"error", "invalid_request"}}, Status::BadRequest);
    QUrlQuery answer;
    if (s->denyAuthorize) {
        answer.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
        answer.addQueryItem(QStringLiteral("error_description"), QStringLiteral("The user denied the request"));
    } else {
        answer.addQueryItem(QStringLiteral("code"), prefix + QStringLiteral("-code"));
    }
    answer.addQueryItem(QStringLiteral("state"), QString::fromUtf8(QUrl::toPercentEncoding(param(q, "state"))));
    back.setQuery(answer);
    QHttpServerResponse r(Status::Found);
    r.setHeader("Location", back.toEncoded());
    return r;
}

QHttpServerResponse token(StandInProviders* s, const QHttpServerRequest& req, const QString& prefix)
{
    s->log << logLine(req) + QStringLiteral(" ") + QString::fromUtf8(req.body());
    if (!s->tokenError.isEmpty())
        return json(s->tokenError, Status::BadRequest);
    const QUrlQuery form(QString::fromUtf8(req.body()));
    if (param(form, "code") != prefix + QStringLiteral("-code")
        || param(form, "grant_type") != QLatin1String("authorization_code"))
        return json({{"error", "invalid_grant"}, {"error_description", "unknown code"}}, Status::BadRequest);
    return json({{"access_token", prefix + QStringLiteral("-token")}, {"token_type", "bearer"}, {"expires_in", 3600}});
}

// The translation call's answer to a request of this address.
QPair<QJsonObject, Status> translation(StandInProviders* s, const QUrl& url)
{
    const QUrlQuery q(url);
    if (param(q, "key") != s->translateKey)
        return {{{"code", 401}, {"message", "API key is invalid"}}, Status::Forbidden};
    const QString lang = param(q, "lang");
    const QStringList pair = lang.split(QLatin1Char('-'));
    if (pair.size() != 2 || pair[0].size() != 2 || pair[1].size() != 2)
        return {{{"code", 501}, {"message", "The specified translation direction is not supported"}}, Status::BadRequest};
    const QString text = param(q, "text");
    const QStringList several = s->senses.value(lang).value(text.toLower());
    if (!several.isEmpty())
        return {{{"code", 200}, {"lang", lang}, {"text", QJsonArray::fromStringList(several)}}, Status::Ok};
    QString out = s->dictionary.value(lang).value(text.toLower());
    if (out.isEmpty())
        out = s->fromWordLists(text, pair[0], pair[1]);
    if (out.isEmpty())
        out = text;
    return {{{"code", 200}, {"lang", lang}, {"text", QJsonArray{out}}}, Status::Ok};
}

}

StandInProviders::StandInProviders(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("standInProviders"));
    facebookAccount = {{"id", "104857600123456"},
                       {"name", QStringLiteral("Ayşe Gül Öztürk")},
                       {"email", "ayse.ozturk@example.com"},
                       {"picture", QJsonObject{{"data", QJsonObject{{"url", "https://example.com/p.jpg"}}}}}};
    googleAccount = {{"id", "117234567890123456789"},
                     {"email", "mehmet.sahin@example.com"},
                     {"given_name", QStringLiteral("Mehmet")},
                     {"family_name", QStringLiteral("Şahin")},
                     {"name", QStringLiteral("Mehmet Şahin")}};
    dictionary[QStringLiteral("tr-en")] = {{QStringLiteral("elma"), QStringLiteral("apple")},
                                           {QStringLiteral("kırmızı elma"), QStringLiteral("red apple")},
                                           {QStringLiteral("günaydın"), QStringLiteral("good morning")},
                                           {QStringLiteral("kitap"), QStringLiteral("book")}};
    dictionary[QStringLiteral("en-tr")] = {{QStringLiteral("apple"), QStringLiteral("elma")},
                                           {QStringLiteral("red apple"), QStringLiteral("kırmızı elma")},
                                           {QStringLiteral("good morning"), QStringLiteral("günaydın")},
                                           {QStringLiteral("book"), QStringLiteral("kitap")}};
    // A few words for the languages whose rows carry other codes than the service's.
    const QList<QPair<QString, QStringList>> words{
        {QStringLiteral("ru"), {QStringLiteral("яблоко"), QStringLiteral("книга"), QStringLiteral("доброе утро")}},
        {QStringLiteral("nl"), {QStringLiteral("appel"), QStringLiteral("boek"), QStringLiteral("goedemorgen")}},
        {QStringLiteral("pl"), {QStringLiteral("jabłko"), QStringLiteral("książka"), QStringLiteral("dzień dobry")}},
    };
    const QStringList turkish{QStringLiteral("elma"), QStringLiteral("kitap"), QStringLiteral("günaydın")};
    const QStringList english{QStringLiteral("apple"), QStringLiteral("book"), QStringLiteral("good morning")};
    for (const auto& [code, list] : words)
        for (qsizetype i = 0; i < list.size(); ++i) {
            dictionary[QStringLiteral("tr-") + code][turkish.at(i)] = list.at(i);
            dictionary[code + QStringLiteral("-tr")][list.at(i)] = turkish.at(i);
            dictionary[QStringLiteral("en-") + code][english.at(i)] = list.at(i);
            dictionary[code + QStringLiteral("-en")][list.at(i)] = english.at(i);
        }
    // A word of several meanings.
    senses[QStringLiteral("tr-en")][QStringLiteral("yüz")]
        = {QStringLiteral("face"), QStringLiteral("hundred"), QStringLiteral("swim")};
}

namespace {
// The languages' folder words by their two-letter codes, as in the shipped database.
const QHash<QString, QString>& hamByCode()
{
    static const QHash<QString, QString> h{
        {"tr", "turkce"},   {"en", "ingilizce"}, {"dt", "felemenkce"},{"fr", "fransizca"}, {"es", "ispanyolca"},
        {"it", "italyanca"}, {"rs", "rusca"},    {"ar", "arapca"},   {"iw", "ibranice"},  {"kr", "korece"},
        {"ja", "japonca"},  {"zh", "cince"},     {"pt", "portekizce"}, {"nl", "hollandaca"}, {"lh", "lehce"},
        {"el", "yunanca"},  {"sv", "isvecce"},   {"hi", "hintce"},   {"az", "azerice"},  {"de", "almanca"}};
    return h;
}
}

const QHash<int, QStringList>& StandInProviders::lists(const QString& ham)
{
    const QString folder = contentFolder ? contentFolder() : QString();
    if (folder != m_listsFolder) {
        m_lists.clear();
        m_listsFolder = folder;
    }
    auto it = m_lists.find(ham);
    if (it != m_lists.end())
        return *it;
    QHash<int, QStringList>& out = m_lists[ham];
    if (folder.isEmpty())
        return out;
    QuaZip zip(folder + QStringLiteral("/mobile/textler/") + ham + QStringLiteral(".zip"));
    if (!zip.open(QuaZip::mdUnzip))
        return out;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName(); // "<ham>/<level>.txt"
        bool ok = false;
        const int level = name.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).toInt(&ok);
        QuaZipFile f(&zip);
        if (!ok || !f.open(QIODevice::ReadOnly))
            continue;
        const QUrlQuery vars(QString::fromUtf8(f.readAll()));
        QString v = vars.queryItemValue(QStringLiteral("yabanci"), QUrl::PrettyDecoded);
        v.replace(QLatin1Char('+'), QLatin1Char(' '));
        out.insert(level, QUrl::fromPercentEncoding(v.toUtf8()).split(QLatin1Char('@')));
    }
    return out;
}

QString StandInProviders::fromWordLists(const QString& text, const QString& from, const QString& to)
{
    const QString fromHam = hamByCode().value(from), toHam = hamByCode().value(to);
    if (fromHam.isEmpty() || toHam.isEmpty())
        return {};
    const auto& source = lists(fromHam);
    const auto& target = lists(toHam);
    const QString wanted = text.trimmed().toLower();
    for (auto it = source.begin(); it != source.end(); ++it) {
        for (qsizetype i = 0; i < it->size(); ++i) {
            if (it->at(i).trimmed().toLower() != wanted)
                continue;
            const QStringList other = target.value(it.key());
            if (i < other.size() && !other.at(i).isEmpty())
                return other.at(i);
        }
    }
    return {};
}

void StandInProviders::holdTranslation(const QUrl& url, QHttpServerResponder&& responder)
{
    m_heldTranslations.append({url, std::make_shared<QHttpServerResponder>(std::move(responder))});
}

int StandInProviders::releaseHeldTranslations()
{
    const QList<HeldTranslation> held = std::exchange(m_heldTranslations, {});
    for (const HeldTranslation& h : held) {
        const auto [body, status] = translation(this, h.url);
        h.responder->write(QJsonDocument(body), status);
    }
    return int(held.size());
}

StandInProviders* StandInProviders::of(QObject* server)
{
    return server ? server->findChild<StandInProviders*>(QStringLiteral("standInProviders")) : nullptr;
}

StandInProviders* installProviderRoutes(QHttpServer& http, QObject* owner)
{
    QPointer<StandInProviders> s = new StandInProviders(owner);
    auto gone = [] { return QHttpServerResponse(Status::ServiceUnavailable); };

    http.route("/facebook/dialog/oauth", [s, gone](const QHttpServerRequest& req) {
        return s ? authorize(s, req, QStringLiteral("fb")) : gone();
    });
    http.route("/facebook/oauth/access_token", [s, gone](const QHttpServerRequest& req) {
        return s ? token(s, req, QStringLiteral("fb")) : gone();
    });
    http.route("/facebook/me", [s, gone](const QHttpServerRequest& req) {
        if (!s)
            return gone();
        s->log << logLine(req);
        if (!s->graphBody.isEmpty())
            return raw(s->graphBody, s->graphStatus);
        const QUrlQuery q(req.url());
        if (bearer(req) != QLatin1String("fb-token"))
            return json({{"error", QJsonObject{{"message", "Invalid OAuth access token."}, {"code", 190}}}},
                        Status::BadRequest);
        // Only the fields asked for.
        QJsonObject me{{"id", s->facebookAccount.value("id")}};
        for (const QString& f : param(q, "fields").split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (s->facebookAccount.contains(f))
                me.insert(f, s->facebookAccount.value(f));
        return json(me);
    });
    http.route("/google/auth", [s, gone](const QHttpServerRequest& req) {
        return s ? authorize(s, req, QStringLiteral("gg")) : gone();
    });
    http.route("/google/token", [s, gone](const QHttpServerRequest& req) {
        return s ? token(s, req, QStringLiteral("gg")) : gone();
    });
    http.route("/google/userinfo", [s, gone](const QHttpServerRequest& req) {
        if (!s)
            return gone();
        s->log << logLine(req);
        if (!s->profileBody.isEmpty())
            return raw(s->profileBody, s->profileStatus);
        if (bearer(req) != QLatin1String("gg-token"))
            return json({{"error", QJsonObject{{"code", 401}, {"message", "Invalid Credentials"}}}},
                        Status::Unauthorized);
        return json(s->googleAccount);
    });
    http.route("/api/v1.5/tr.json/translate", [s](const QHttpServerRequest& req, QHttpServerResponder&& responder) {
        if (!s) {
            responder.write(Status::ServiceUnavailable);
            return;
        }
        s->log << logLine(req);
        if (s->holdTexts.contains(param(QUrlQuery(req.url()), "text")))
            return s->holdTranslation(req.url(), std::move(responder));
        const auto [body, status] = translation(s, req.url());
        responder.write(QJsonDocument(body), status);
    });
    http.route("/reach/empty", [s, gone](const QHttpServerRequest& req) {
        if (!s)
            return gone();
        s->log << logLine(req);
        return QHttpServerResponse(QByteArray("text/html"), QByteArray(), Status::Ok);
    });
    http.route("/reach/", [s, gone](const QHttpServerRequest& req) {
        if (!s)
            return gone();
        s->log << logLine(req);
        return QHttpServerResponse(QByteArray("text/html"), s->reachPage, Status(s->reachStatus));
    });
    return s;
}

StandInProviders* installProviderRoutes(StandInServer& server)
{
    StandInProviders* s = installProviderRoutes(server.http(), &server);
    // The translation reads the word lists the content routes serve.
    QPointer<StandInServer> srv(&server);
    s->contentFolder = [srv] {
        StandInContent* c = srv ? contentRoutesOf(*srv) : nullptr;
        return c ? c->contentFolder() : StandInContent::defaultContentFolder();
    };
    return s;
}

StandInProviders* providerRoutesOf(StandInServer& server) { return StandInProviders::of(&server); }
