#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

// Opens an address in the system browser; tests install one that follows it.
class BrowserOpener
{
public:
    virtual ~BrowserOpener() = default;
    virtual void open(const QUrl& url) = 0;

    static BrowserOpener* instance();
    // Does not take ownership; nullptr restores the system browser.
    static void setInstance(BrowserOpener* opener);
};

// One OAuth 2.0 authorization-code sign-in: the provider's page in the system
// browser, the answer on a loopback redirect, then the token request.
// Reports granted or failed exactly once.
class OAuthSignIn : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        QUrl authorizeUrl;
        QUrl tokenUrl;
        QString clientId;
        QString scope;
    };

    explicit OAuthSignIn(const Config& config, QObject* parent = nullptr);
    ~OAuthSignIn() override;
    void start();
    QString token() const { return m_token; }

signals:
    void granted(const QString& accessToken);
    void failed(const QString& message);

private:
    void fail(const QString& message);
    Config m_config;
    QOAuth2AuthorizationCodeFlow* m_flow = nullptr;
    QOAuthHttpServerReplyHandler* m_handler = nullptr;
    QString m_token;
    bool m_started = false;
    bool m_done = false;
};

// Settings keys of the identity providers; defaults are the providers' public endpoints.
namespace ProviderSettings {
inline constexpr const char* FacebookAuthorizeUrl = "facebook/authorizeUrl";
inline constexpr const char* FacebookTokenUrl = "facebook/tokenUrl";
inline constexpr const char* FacebookGraphUrl = "facebook/graphUrl";
inline constexpr const char* GoogleAuthorizeUrl = "google/authorizeUrl";
inline constexpr const char* GoogleTokenUrl = "google/tokenUrl";
inline constexpr const char* GoogleProfileUrl = "google/profileUrl";

QString facebookAppId();
QString googleClientId();
QUrl url(const char* key);
}
