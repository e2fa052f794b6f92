#pragma once

#include "Screen.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Login;

// The choice before the course: start from the first level, or take the
// placement test. A learner who already has a placement result, or a device
// without a network, goes on to the level list at once.
//
// It starts when the navigator has made it the active screen; once it has
// gone on, a late reply changes nothing.
class startorsts : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Startorsts)
    // The learning language's name in the device's language.
    Q_PROPERTY(QString langName READ langName NOTIFY viewDataChanged)
    // A road has been taken: the groups no longer answer.
    Q_PROPERTY(bool chosen READ hasLeft NOTIFY leftChanged)

public:
    explicit startorsts(QQuickItem* parent = nullptr);

    QString langName() const;

    // The group `begin`: the level list.
    Q_INVOKABLE void begin();
    // The group `sts`: the placement test.
    Q_INVOKABLE void startTest();

protected:
    void start() override { waitUntilShown(); }
    void shown() override;
    void pushedOver() override;

private:
    void go(const QString& screen);

    QPointer<Login> m_check;
};
