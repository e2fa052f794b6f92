#pragma once

#include "MembershipPage.h"

class FacebookHelper;

// E-mail registration, the last page of the registration road (command register).
class CreateUserForm : public MembershipPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CreateUserFormPage)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)

public:
    explicit CreateUserForm(QQuickItem* parent = nullptr);

    bool online() const { return m_online; }

    // btnCreateNewUser: checks, then registers; the password only goes into the request.
    Q_INVOKABLE void createNewUser(const QString& email, const QString& password);
    // gerigit: a new e-mail sign-in page.
    Q_INVOKABLE void back();

    void componentComplete() override;

signals:
    void onlineChanged();

private:
    void setOnline(bool on);
    void checkAndSend(const QString& email, const QString& password);
    void replied(const QString& email, const ServiceReply& reply);

    FacebookHelper* m_facebook = nullptr;
    bool m_online = false; // false until the reachability check says otherwise
    bool m_underWay = false;
};
