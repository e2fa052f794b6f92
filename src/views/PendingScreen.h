#pragma once

#include "vuk/ViewData.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Stands for an exercise screen that is not built yet: shows the navigation
// object it was given; its back key returns to the exercise menu, as the
// exercise screens do. Each such screen has its own view file under its name,
// so the real screen replaces the view without touching its callers.
class PendingScreen : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(QString screenName READ screenName WRITE setScreenName NOTIFY screenNameChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY viewDataChanged)
    // The "buttons" key of the step's text in the exercise menu.
    Q_PROPERTY(QString stepKey READ stepKey NOTIFY screenNameChanged)

public:
    explicit PendingScreen(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ViewData* viewData() const { return m_data; }
    void setViewData(ViewData* data);
    QString screenName() const { return m_name; }
    void setScreenName(const QString& name);
    QString summary() const;
    QString stepKey() const;

    // The on-screen back button and the device's back key: the exercise menu.
    Q_INVOKABLE void backKey();

signals:
    void viewDataChanged();
    void screenNameChanged();

private:
    QPointer<ViewData> m_data;
    QString m_name;
    bool m_left = false;
};
