/*
 * Runs the shared life of a screen: one start, one leaving. Setting the navigation object and
 * completing the view both lead to startOnce(), so whichever comes last triggers start(). Leaving
 * sets a flag that blocks a later start, a later leaveTo() and a later shown().
 */
#include "Screen.h"

#include "ScreenPush.h"
#include "dorv.h"
#include "main/veritabani/SqLiteService.h"
#include "vuk/LevelObj.h"

#include <QDebug>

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
    // Set before start(), so a navigation object replaced from within start() cannot start the
    // screen again.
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
    // The push comes first: if it fails, the screen is not marked left here and may try again.
    if (m_left || !ScreenPush::to(screen, m_data))
        return false;
    return markLeft();
}

void Screen::waitUntilShown()
{
    dorv* app = dorv::instance();
    if (!app) {
        // Without a navigator no push is announced, so shown() is queued and runs after the caller
        // has returned.
        QMetaObject::invokeMethod(this, [this] {
            if (!m_shown && !m_left) {
                m_shown = true;
                shown();
            }
        }, Qt::QueuedConnection);
        return;
    }
    connect(app, &dorv::screenPushed, this, [this](QQuickItem* screen) {
        if (screen != this) {
            pushedOver();
        } else if (!m_shown && !m_left) {
            m_shown = true;
            shown();
        }
    });
}

void Screen::readLevelAndWords(QPointer<LevelObj>& level, QList<vukObject>& words)
{
    try {
        SqLiteService db;
        // The level is assigned before the words are read, so a failure on the words keeps the
        // level.
        if (viewData()->levelobje())
            level = db.getLevel(*viewData()->levelobje(), this);
        words = db.getWordsResult(*viewData());
    } catch (const DbError& e) {
        qWarning().noquote() << metaObject()->className() << "level not read:" << e.message();
    }
}
