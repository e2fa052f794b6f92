/*
 * Runs one browser sign-in from start() to a single granted or failed signal. start() opens a
 * loopback listener, wires Qt's authorization-code flow to it and to the shared network manager,
 * and begins the grant; the browser's answer comes back to the listener and the token request
 * follows. Several signals can report the same outcome, so m_done lets only the first through.
 */
#include "OAuthSignIn.h"

#include "AppSettings.h"
#include "NetworkAccess.h"

#include <QDesktopServices>
#include <QHash>
#include <QHostAddress>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>

namespace {
class SystemBrowser : public BrowserOpener
{
public:
    void open(const QUrl& url) override
    {
        if (!QDesktopServices::openUrl(url))
            qWarning() << "could not open the browser for sign-in";
    }
};
BrowserOpener* g_opener = nullptr;
}

BrowserOpener* BrowserOpener::instance()
{
    static SystemBrowser system;
    return g_opener ? g_opener : &system;
}

void BrowserOpener::setInstance(BrowserOpener* opener) { g_opener = opener; }

OAuthSignIn::OAuthSignIn(const Config& config, QObject* parent) : QObject(parent), m_config(config) {}

OAuthSignIn::~OAuthSignIn() = default;

void OAuthSignIn::start()
{
    if (m_started)
        return;
    m_started = true;
    // Port 0 lets the system pick a free one, and listening on LocalHost keeps the answer on this
    // machine.
    m_handler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, this);
    if (!m_handler->isListening()) {
        // Queued, so failed is not emitted from within start() and a caller may connect after it.
        QMetaObject::invokeMethod(this, [this] { fail(QStringLiteral("no loopback port for the sign-in answer")); },
                                  Qt::QueuedConnection);
        return;
    }
    m_handler->setCallbackText(QStringLiteral("Signed in. You can return to the app."));
    m_flow = new QOAuth2AuthorizationCodeFlow(this);
    // The token request thereby follows the same rules as other commands: no redirects, and a
    // capped reply.
    m_flow->setNetworkAccessManager(NetworkAccess::manager());
    m_flow->setReplyHandler(m_handler);
    m_flow->setAuthorizationUrl(m_config.authorizeUrl);
    m_flow->setAccessTokenUrl(m_config.tokenUrl);
    m_flow->setClientIdentifier(m_config.clientId);
    m_flow->setScope(m_config.scope);

    connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this,
            [](const QUrl& url) { BrowserOpener::instance()->open(url); });
    connect(m_flow, &QAbstractOAuth::granted, this, [this] {
        if (m_done)
            return;
        m_done = true;
        // Stored before the signal, so token() already answers inside slots on granted.
        m_token = m_flow->token();
        m_handler->close();
        emit granted(m_token);
    });
    connect(m_flow, &QAbstractOAuth2::error, this,
            [this](const QString& error, const QString& description, const QUrl&) {
                fail(description.isEmpty() ? error : description);
            });
    connect(m_flow, &QAbstractOAuth::requestFailed, this,
            [this](QAbstractOAuth::Error) { fail(QStringLiteral("sign-in request failed")); });
    // The reply handler drops a failed token request and a reply without a
    // token silently; catch both here so the sign-in always ends.
    // The manager is shared: only this flow's token request counts.
    connect(NetworkAccess::manager(), &QNetworkAccessManager::finished, this, [this](QNetworkReply* reply) {
        // Query and fragment are ignored, so a token address with ?code=1 added still matches.
        // Only failures count here; a success is reported by granted.
        if (reply->url().matches(m_config.tokenUrl, QUrl::RemoveQuery | QUrl::RemoveFragment)
            && reply->error() != QNetworkReply::NoError)
            fail(reply->errorString());
    });
    connect(m_handler, &QAbstractOAuthReplyHandler::tokensReceived, this, [this](const QVariantMap& tokens) {
        // An answer carrying error is left to the error signal above. The failure is queued so the
        // other slots on this signal finish before the handler is closed.
        if (!tokens.contains(QStringLiteral("error")) && tokens.value(QStringLiteral("access_token")).toString().isEmpty())
            QMetaObject::invokeMethod(this, [this] { fail(QStringLiteral("no access token")); }, Qt::QueuedConnection);
    });
    // Last, since it starts the flow and its signals need their slots in place.
    m_flow->grant();
}

void OAuthSignIn::fail(const QString& message)
{
    if (m_done)
        return;
    // Set before closing and emitting, so a slot that leads back here finds the sign-in finished.
    m_done = true;
    if (m_handler)
        m_handler->close();
    emit failed(message);
}

namespace ProviderSettings {

QString facebookAppId() { return AppSettings::text(AppSettings::FacebookAppId, QStringLiteral("512345678901234")); }

QString googleClientId()
{
    return AppSettings::text(AppSettings::GoogleClientId, QStringLiteral("dorv-ios.apps.googleusercontent.com"));
}

QUrl url(const char* key)
{
    static const QHash<QString, QString> defaults{
        {FacebookAuthorizeUrl, QStringLiteral("https://www.facebook.com/v3.3/dialog/oauth")},
        {FacebookTokenUrl, QStringLiteral("https://graph.facebook.com/v3.3/oauth/access_token")},
        {FacebookGraphUrl, QStringLiteral("https://graph.facebook.com/v3.3/me")},
        {GoogleAuthorizeUrl, QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")},
        {GoogleTokenUrl, QStringLiteral("https://oauth2.googleapis.com/token")},
        {GoogleProfileUrl, QStringLiteral("https://www.googleapis.com/oauth2/v2/userinfo")},
    };
    // A key outside the table and without a setting gives an empty URL.
    return QUrl(AppSettings::text(key, defaults.value(QString::fromLatin1(key))));
}

} // namespace ProviderSettings
