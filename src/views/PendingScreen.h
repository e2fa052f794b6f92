#pragma once

#include "Screen.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Stands for an exercise screen that is not built yet: shows the navigation
// object it was given; its back key returns to the exercise menu, as the
// exercise screens do. Each such screen has its own view file under its name,
// so the real screen replaces the view without touching its callers.
class PendingScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString screenName READ screenName WRITE setScreenName NOTIFY screenNameChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)
    // The "buttons" key of the step's text in the exercise menu.
    Q_PROPERTY(QString stepKey READ stepKey NOTIFY screenNameChanged)

public:
    explicit PendingScreen(QQuickItem* parent = nullptr);
    QString screenName() const { return m_name; }
    void setScreenName(const QString& name);
    QString summary() const;
    QString stepKey() const;

    // The on-screen back button and the device's back key: the exercise menu.
    Q_INVOKABLE void backKey();

signals:
    void screenNameChanged();
    void summaryChanged();

private:
    QPointer<ViewData> m_watched;
    QString m_name;
};
