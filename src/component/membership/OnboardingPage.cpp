/*
 * Keeps the flow a page works on and gives derived pages two guards: one on acting at all, one on
 * reachability.
 */
#include "OnboardingPage.h"

#include "OnboardingFlow.h"
#include "main/ag/baglantikontrol.h"
#include "main/veritabani/SqLiteService.h"

OnboardingPage::OnboardingPage(QQuickItem* parent) : QQuickItem(parent), m_db(new SqLiteService(this)) {}

OnboardingPage::~OnboardingPage() = default;

void OnboardingPage::setFlow(OnboardingFlow* flow)
{
    if (m_flow == flow)
        return;
    m_flow = flow;
    emit flowChanged();
}

bool OnboardingPage::canAct() const { return m_flow && !m_flow->isLeft() && !m_flow->handedOver(); }

void OnboardingPage::whenOnline(std::function<void()> go, std::function<void()> offline)
{
    // A new checker serves one call. Either answer removes it with deleteLater, since it is still
    // emitting its signal at that moment.
    auto* check = new baglantikontrol(this);
    connect(check, &baglantikontrol::success, this, [check, go] {
        check->deleteLater();
        go();
    });
    connect(check, &baglantikontrol::error, this, [check, offline] {
        check->deleteLater();
        offline();
    });
    check->check();
}
