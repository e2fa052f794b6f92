#pragma once

#include "vuk/ViewData.h"
#include "vuk/vukObject.h"

#include <QList>

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What every screen of the navigator shares: the navigation object it is
// pushed with, one start once both that object and the view are complete, and
// one leaving, after which late replies and timers must do nothing.
class Screen : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    // Not "left": that name is the item's anchor line.
    Q_PROPERTY(bool hasLeft READ hasLeft NOTIFY leftChanged)

public:
    explicit Screen(QQuickItem* parent = nullptr);

    ViewData* viewData() const { return m_data; }
    void setViewData(ViewData* data);
    // The screen has gone on to another one (or is being removed).
    bool hasLeft() const { return m_left; }

signals:
    void viewDataChanged();
    void leftChanged();

protected:
    void componentComplete() override;
    // Runs once, when the view is complete and a navigation object is set.
    virtual void start() {}
    bool hasStarted() const { return m_started; }
    // Marks the screen left; true only for the call that left it.
    bool markLeft();
    // For a start that opens dialogs or pushes: shown() runs once the
    // navigator has made this the active screen, pushedOver() whenever
    // another screen is pushed over it (by default it leaves).
    void waitUntilShown();
    virtual void shown() {}
    virtual void pushedOver() { markLeft(); }
    // Pushes the screen named `screen` with this screen's navigation object,
    // once: later calls, and calls after leaving, do nothing.
    bool leaveTo(const QString& screen);
    // The pushed level read afresh (a child of this screen) and its words;
    // what cannot be read stays empty, and is logged.
    void readLevelAndWords(QPointer<LevelObj>& level, QList<vukObject>& words);

private:
    void startOnce();

    QPointer<ViewData> m_data;
    bool m_started = false;
    bool m_shown = false;
    bool m_left = false;
};
