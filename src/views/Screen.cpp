#include "Screen.h"

#include "ScreenPush.h"

Screen::Screen(QQuickItem* parent) : QQuickItem(parent) {}

void Screen::setViewData(ViewData* data)
{
    if (data == m_data)
        return;
    m_data = data;
    emit viewDataChanged();
    if (isComponentComplete())
        startOnce();
}

void Screen::componentComplete()
{
    QQuickItem::componentComplete();
    startOnce();
}

void Screen::startOnce()
{
    if (m_started || m_left || !m_data)
        return;
    m_started = true;
    start();
}

bool Screen::markLeft()
{
    if (m_left)
        return false;
    m_left = true;
    emit leftChanged();
    return true;
}

bool Screen::leaveTo(const QString& screen)
{
    if (m_left || !ScreenPush::to(screen, m_data))
        return false;
    return markLeft();
}
