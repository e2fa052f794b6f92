#pragma once

#include "UserObj.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class OAuthSignIn;

// Google sign-in (e-mail, profile and id). Each helper reports only the
// sign-in its own signIn() started, and at most once; make a new one per attempt.
class googleHelper : public QObject
{
    Q_OBJECT
public:
    static inline const QString EVENT_SUCCESS = QStringLiteral("success");
    static inline const QString EVENT_ERROR = QStringLiteral("error");

    explicit googleHelper(QObject* parent = nullptr);
    ~googleHelper() override;

    void signIn();
    std::optional<UserObj> getUser() const { return m_user; }
    // The text of the last failure; empty when none.
    QString getError() const { return m_error; }

    QString clientId() const { return m_clientId; }

signals:
    void success();
    void error();

private:
    void fail(const QString& why);
    void readProfile(const QString& token);
    QString m_clientId;
    QPointer<OAuthSignIn> m_signIn;
    std::optional<UserObj> m_user;
    QString m_error;
    bool m_started = false;
    bool m_done = false;
};
