#include "googleHelper.h"

#include "platform/NetworkAccess.h"
#include "platform/OAuthSignIn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

googleHelper::googleHelper(QObject* parent) : QObject(parent), m_clientId(ProviderSettings::googleClientId()) {}

googleHelper::~googleHelper() = default;

void googleHelper::signIn()
{
    if (m_started)
        return; // this helper's one sign-in; a new attempt makes a new helper
    m_started = true;
    OAuthSignIn::Config c;
    c.authorizeUrl = ProviderSettings::url(ProviderSettings::GoogleAuthorizeUrl);
    c.tokenUrl = ProviderSettings::url(ProviderSettings::GoogleTokenUrl);
    c.clientId = m_clientId;
    c.scope = QStringLiteral("openid email profile");
    m_signIn = new OAuthSignIn(c, this);
    connect(m_signIn, &OAuthSignIn::granted, this, &googleHelper::readProfile);
    connect(m_signIn, &OAuthSignIn::failed, this, &googleHelper::fail);
    m_signIn->start();
}

void googleHelper::readProfile(const QString& token)
{
    QNetworkRequest req(ProviderSettings::url(ProviderSettings::GoogleProfileUrl));
    req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply* reply = NetworkAccess::get(req);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
        const QJsonObject o = doc.object();
        if (o.contains(QStringLiteral("error"))) {
            const QJsonValue e = o.value(QStringLiteral("error"));
            return fail(e.isObject() ? e.toObject().value(QStringLiteral("message")).toString() : e.toString());
        }
        if (reply->error() != QNetworkReply::NoError)
            return fail(reply->errorString());
        if (!doc.isObject())
            return fail(QStringLiteral("profile answer is not JSON"));
        UserObj u;
        u.email = o.value(QStringLiteral("email")).toString();
        u.user = o.value(QStringLiteral("given_name")).toString() + QLatin1Char(' ')
            + o.value(QStringLiteral("family_name")).toString();
        u.usercode = o.value(QStringLiteral("id")).toVariant().toString();
        u.usertype = QStringLiteral("gg");
        if (u.usercode.isEmpty())
            return fail(QStringLiteral("profile without an account id"));
        if (m_done)
            return;
        m_done = true;
        m_user = u;
        m_error.clear();
        emit success();
    });
}

void googleHelper::fail(const QString& why)
{
    if (m_done)
        return;
    m_done = true;
    m_error = why.isEmpty() ? QStringLiteral("sign-in failed") : why;
    qWarning().noquote() << "Google sign-in failed:" << m_error;
    emit error();
}
