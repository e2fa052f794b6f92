/*
 * Signs a learner in with Facebook in two steps and turns the answer into a UserObj. toLogin()
 * runs the OAuth sign-in; a granted token leads to callGraph(), which ends in success() with the
 * user stored, or in fail() and error(). The application id and the latest token are file-level
 * variables shared by the helpers, so they last for the run of the program. A helper must exist
 * before toLogin(), since its constructor fills in the application id.
 */
#include "FacebookHelper.h"

#include "platform/AppEvents.h"
#include "platform/NetworkAccess.h"
#include "platform/OAuthSignIn.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {
// The in-memory Facebook session: its identifier and the current token.
int g_initialisations = 0;
QString g_appId;
QString g_currentToken;
}

FacebookHelper::FacebookHelper(QObject* parent) : QObject(parent)
{
    ++g_initialisations;
    g_appId = ProviderSettings::facebookAppId();
    // Initialisation reports later, as the platform SDK does.
    QMetaObject::invokeMethod(this, [this] {
        // Queued, so the maker can connect to initialised() first. The helper then takes over a
        // token granted to an earlier one in this run.
        _accessToken = g_currentToken;
        emit initialised();
    }, Qt::QueuedConnection);
}

FacebookHelper::~FacebookHelper() = default;

int FacebookHelper::sessionInitialisations() { return g_initialisations; }

QString FacebookHelper::sessionAppId() { return g_appId; }

void FacebookHelper::toLogin()
{
    // The flag is cleared on success and in fail(), so a later attempt can start.
    if (m_busy)
        return; // one sign-in at a time reports once
    m_busy = true;
    // Forget the previous learner, so getUser() stays empty until this attempt succeeds.
    m_user.reset();
    OAuthSignIn::Config c;
    c.authorizeUrl = ProviderSettings::url(ProviderSettings::FacebookAuthorizeUrl);
    c.tokenUrl = ProviderSettings::url(ProviderSettings::FacebookTokenUrl);
    c.clientId = g_appId;
    c.scope = QStringLiteral("email");
    m_signIn = new OAuthSignIn(c, this);
    connect(m_signIn, &OAuthSignIn::granted, this, [this](const QString& token) {
        _accessToken = token;
        // Kept for later helpers even if the Graph request then fails.
        g_currentToken = token;
        m_signIn->deleteLater();
        callGraph();
    });
    connect(m_signIn, &OAuthSignIn::failed, this, [this](const QString& why) {
        m_signIn->deleteLater();
        fail(why);
    });
    m_signIn->start();
}

void FacebookHelper::callGraph()
{
    QUrl url = ProviderSettings::url(ProviderSettings::FacebookGraphUrl);
    url.setQuery(QStringLiteral("fields=name,email,picture&metadata=0"));
    QNetworkRequest req(url);
    req.setRawHeader("Authorization", "Bearer " + _accessToken.toUtf8());
    QNetworkReply* reply = NetworkAccess::get(req);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &pe);
        // A failed request with a JSON object as its body goes on, so that the error message
        // inside it is the one reported.
        if (reply->error() != QNetworkReply::NoError && !doc.isObject())
            return fail(reply->errorString());
        if (!doc.isObject())
            return fail(QStringLiteral("Graph answer is not JSON"));
        data = doc.object();
        if (data.contains(QStringLiteral("error")))
            return fail(data.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString());
        UserObj u;
        u.email = data.value(QStringLiteral("email")).toString();
        u.user = data.value(QStringLiteral("name")).toString();
        // Through QVariant an id sent as text or as a number becomes a string; a missing one
        // becomes empty and is refused below.
        u.usercode = data.value(QStringLiteral("id")).toVariant().toString();
        u.usertype = QStringLiteral("fb");
        if (u.usercode.isEmpty())
            return fail(QStringLiteral("Graph answer without an account id"));
        // The user is stored and the flag cleared before the signal, so a slot can read getUser()
        // or sign in again.
        m_user = u;
        m_busy = false;
        emit success();
    });
}

void FacebookHelper::logEvent(const QString& name, const QVariant& value, const QVariantMap& params)
{
    AppEvents::instance()->logEvent(name, value, params);
}

void FacebookHelper::fail(const QString& why)
{
    qWarning().noquote() << "Facebook sign-in failed:" << why;
    m_busy = false;
    emit error();
}
