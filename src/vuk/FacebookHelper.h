#pragma once

#include "UserObj.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class OAuthSignIn;

// Facebook sign-in and the app events. Making one initialises the Facebook
// session with the application identifier (screens make one only for that);
// toLogin() signs in (read permission "email") and reads the learner's
// name, e-mail and id from the Graph node "me".
class FacebookHelper : public QObject
{
    Q_OBJECT
public:
    static inline const QString EVENT_SUCCESS = QStringLiteral("success");
    static inline const QString EVENT_ERROR = QStringLiteral("error");

    explicit FacebookHelper(QObject* parent = nullptr);
    ~FacebookHelper() override;

    void toLogin();
    // The Graph request of the sign-in, with _accessToken.
    void callGraph();
    // The learner record; nothing before "success".
    std::optional<UserObj> getUser() const { return m_user; }
    // An app event through the Facebook session (value invalid: none).
    void logEvent(const QString& name, const QVariant& value = {}, const QVariantMap& params = {});

    QString _accessToken;
    QJsonObject data;

    // The session the helpers share while the app runs (nothing is kept on the device).
    static int sessionInitialisations();
    static QString sessionAppId();

signals:
    void initialised();
    void success();
    void error();

private:
    void fail(const QString& why);
    QPointer<OAuthSignIn> m_signIn;
    std::optional<UserObj> m_user;
    bool m_busy = false;
};
