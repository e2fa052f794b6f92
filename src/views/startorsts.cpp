#include "startorsts.h"

#include "ScreenPush.h"
#include "component/membership/OnboardingFlow.h"
#include "dorv.h"
#include "main/services/Login.h"
#include "main/yardim/general.h"
#include "platform/NetworkState.h"

startorsts::startorsts(QQuickItem* parent) : QQuickItem(parent) {}

startorsts::~startorsts() { m_left = true; }

void startorsts::setViewData(ViewData* data)
{
    if (data == m_data)
        return;
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = data;
    if (m_data)
        connect(m_data, &ViewData::learnlChanged, this, &startorsts::viewDataChanged);
    emit viewDataChanged();
}

QString startorsts::langName() const
{
    const langObje* l = m_data ? m_data->learnl() : nullptr;
    if (!l)
        return {};
    return general().langName(*l);
}

void startorsts::componentComplete()
{
    QQuickItem::componentComplete();
    if (dorv* app = dorv::instance()) {
        connect(app, &dorv::screenPushed, this, [this](QQuickItem* screen) {
            if (screen == this)
                create();
            else
                leave();
        });
    } else {
        QMetaObject::invokeMethod(this, &startorsts::create, Qt::QueuedConnection);
    }
}

void startorsts::create()
{
    if (m_started || m_left || !m_data)
        return;
    m_started = true;
    if (!NetworkState::online())
        return go(QStringLiteral("konu_listesi"));
    const langObje* learn = m_data->learnl();
    const int userId = m_data->user().id;
    const int langId = learn ? learn->id() : m_data->user().learninglang;
    m_check = OnboardingFlow::send(this, [=](Login& l) { l.getStsResult(userId, langId); },
                                   [this](const ServiceReply& reply) {
                                       // A result stored for the account: no second test.
                                       if (!m_left && reply.answered()
                                           && reply.data().value(QStringLiteral("status")).toBool())
                                           go(QStringLiteral("konu_listesi"));
                                   });
}

void startorsts::leave()
{
    if (m_left)
        return;
    m_left = true;
    if (m_check)
        m_check->deleteLater();
    emit leftChanged();
}

void startorsts::begin() { go(QStringLiteral("konu_listesi")); }

void startorsts::startTest() { go(QStringLiteral("seviye_tespit")); }

void startorsts::go(const QString& screen)
{
    if (m_left || !m_data)
        return;
    leave();
    ScreenPush::to(screen, m_data);
}
