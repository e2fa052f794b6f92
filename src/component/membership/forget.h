#pragma once

#include "MembershipPage.h"

// Request for a new password (server command forget).
class forget : public MembershipPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Forget)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)

public:
    explicit forget(QQuickItem* parent = nullptr);

    bool online() const { return m_online; }

    // btnCreateNewUser: sends the address as typed.
    Q_INVOKABLE void send(const QString& email);
    // gerigit: a new e-mail sign-in page.
    Q_INVOKABLE void back();

    void componentComplete() override;

signals:
    void onlineChanged();

private:
    void setOnline(bool on);
    void request(const QString& email);
    void replied(const ServiceReply& reply);

    bool m_online = false; // false until the reachability check says otherwise
    bool m_underWay = false;
};
