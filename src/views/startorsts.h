#pragma once

#include "vuk/ViewData.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Login;

// The choice before the course: start from the first level, or take the
// placement test. A learner who already has a placement result, or a device
// without a network, goes on to the level list at once.
//
// It starts when the navigator has made it the active screen; once another
// screen is pushed over it, it is left and a late reply changes nothing.
class startorsts : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Startorsts)
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    // The learning language's name in the device's language.
    Q_PROPERTY(QString langName READ langName NOTIFY viewDataChanged)
    Q_PROPERTY(bool chosen READ left NOTIFY leftChanged)

public:
    explicit startorsts(QQuickItem* parent = nullptr);
    ~startorsts() override;

    ViewData* viewData() const { return m_data; }
    void setViewData(ViewData* data);
    QString langName() const;
    bool left() const { return m_left; }

    // The group `begin`: the level list.
    Q_INVOKABLE void begin();
    // The group `sts`: the placement test.
    Q_INVOKABLE void startTest();

signals:
    void viewDataChanged();
    void leftChanged();

protected:
    void componentComplete() override;

private:
    void create();
    void leave();
    void go(const QString& screen);

    QPointer<ViewData> m_data;
    QPointer<Login> m_check;
    bool m_started = false;
    bool m_left = false;
};
