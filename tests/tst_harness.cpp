#include "TestSupport.h"

#include "vuk/LevelObj.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

class tst_harness : public QObject
{
    Q_OBJECT
private slots:
    void observableRecordNotifiesOnChange()
    {
        LevelObj level;
        QSignalSpy spy(&level, &LevelObj::fieldChanged);
        level.setIsopen(1);
        level.setIsopen(1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("isopen"));
        QCOMPARE(spy.at(0).at(1).toInt(), 1);
    }

    void qmlWarningsAreCaught()
    {
        TestSupport::QmlWarningGuard guard;
        QQmlEngine engine;
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nItem { Component.onCompleted: console.warn('boom') }", QUrl("qrc:/t.qml"));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY(o);
        QVERIFY(!guard.clean());
    }
};

DORV_TEST_MAIN(tst_harness)
#include "tst_harness.moc"
