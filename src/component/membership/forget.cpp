#include "forget.h"

#include "MembershipLinks.h"

#include <QJsonObject>

namespace L = MembershipLinks;

forget::forget(QQuickItem* parent) : MembershipPage(parent) {}

void forget::componentComplete()
{
    MembershipPage::componentComplete();
    QPointer<forget> self(this);
    L::checkReachable(this, [self](bool online) {
        if (!self)
            return;
        self->m_online = online;
        emit self->onlineChanged();
    });
}

void forget::send(const QString& email)
{
    if (!m_online) {
        L::showBilgi(this, L::buttons(QStringLiteral("NETWORK_ERROR")));
        return;
    }
    if (m_underWay)
        return;
    m_underWay = true;
    openWait(L::alerts(QStringLiteral("WAIT_PLS")));
    QPointer<forget> self(this);
    L::forget(this, email,
              [self](const QByteArray& body) { if (self) self->replied(body); },
              [self] {
                  if (!self)
                      return;
                  self->m_underWay = false;
                  self->closeWait();
              });
}

void forget::replied(const QByteArray& body)
{
    m_underWay = false;
    closeWait();
    QJsonObject reply;
    if (!parseObject(body, reply))
        return;
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    if (data.value(QStringLiteral("status")).toBool()) {
        QPointer<forget> self(this);
        L::showBilgi(this, L::alerts(QStringLiteral("FORGET_SUCCESS")), [self](bool) {
            if (self)
                L::goTo(self->mainPage(), QStringLiteral("SignInManuel"));
        });
        return;
    }
    switch (number(data.value(QStringLiteral("message")))) {
    case 1:
        L::showBilgi(this, L::buttons(QStringLiteral("ERROR_NO_ACCOUNT")));
        break;
    case 2:
        L::showBilgi(this, L::buttons(QStringLiteral("ERROR_NO_EMAIL")));
        break;
    default:
        break;
    }
}

void forget::back()
{
    L::goTo(mainPage(), QStringLiteral("SignInManuel"));
}
