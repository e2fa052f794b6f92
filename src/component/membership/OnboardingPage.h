#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

class OnboardingFlow;
class SqLiteService;

// An onboarding page: the screen hands it the visit's flow before the page is
// complete; the page keeps its own database object. Its QML view lays it out
// and forwards the learner's input to its invokables.
class OnboardingPage : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(OnboardingFlow* flow READ flow WRITE setFlow NOTIFY flowChanged)

public:
    explicit OnboardingPage(QQuickItem* parent = nullptr);
    ~OnboardingPage() override;

    OnboardingFlow* flow() const { return m_flow; }
    void setFlow(OnboardingFlow* flow);

signals:
    void flowChanged();

protected:
    SqLiteService* db() const { return m_db; }
    // True while the page may still act: a flow, the screen not left, no completion under way.
    bool canAct() const;
    // Runs go when the reachability page answers (a fresh check each time),
    // else offline.
    void whenOnline(std::function<void()> go, std::function<void()> offline);

private:
    QPointer<OnboardingFlow> m_flow;
    SqLiteService* m_db = nullptr;
};
