#include "TestSupport.h"

#include "platform/Timers.h"
#include "views/uyelik.h"
#include "vuk/ViewData.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace TestSupport;

namespace {
// A phone-sized window holding the membership screen, pushed with its navigation object.
struct Screen
{
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    ViewData data;
    uyelik* screen = nullptr;

    bool load()
    {
        QQmlComponent host(&engine);
        host.setData("import QtQuick\nWindow { width: 405; height: 720; visible: true }", QUrl());
        window.reset(qobject_cast<QQuickWindow*>(host.create()));
        if (!window)
            return false;
        QQmlComponent view(&engine, QUrl(QStringLiteral("qrc:/Dorv/views/uyelik.qml")));
        QObject* obj = view.createWithInitialProperties({{QStringLiteral("viewData"), QVariant::fromValue(&data)}});
        screen = qobject_cast<uyelik*>(obj);
        if (!screen) {
            qWarning() << view.errorString();
            return false;
        }
        screen->setParentItem(window->contentItem());
        return QTest::qWaitForWindowExposed(window.get());
    }
};
} // namespace

class tst_uyelik : public QObject
{
    Q_OBJECT
private slots:
    void init() { Timers::setScale(0.05); }
    void cleanup() { Timers::setScale(1.0); }

    void slidesToANewPageAndDropsTheOldOne()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Screen s;
        QVERIFY(s.load());
        QCOMPARE(s.screen->property("title").toString(), QStringLiteral("MemberShip"));
        QVERIFY(s.screen->infoPanel()->isVisible());

        QQuickItem* first = s.screen->goTo(QStringLiteral("SelectMainLang"));
        QVERIFY(first);
        QCOMPARE(s.screen->currentPage(), first);
        QCOMPARE(first->property("mainPage").value<QQuickItem*>(), s.screen);
        QCOMPARE(first->size(), s.screen->size());
        QVERIFY(!s.screen->logo()->isVisible());
        QTRY_COMPARE(first->x(), 0.0);
        QTRY_VERIFY(!s.screen->infoPanel()->isVisible());

        QPointer<QQuickItem> old = first;
        QQuickItem* second = s.screen->goTo(QStringLiteral("SelectMainLang"));
        QVERIFY(second && second != first);
        QTRY_VERIFY(old.isNull());
        QCOMPARE(second->x(), 0.0);
        screenshot(s.window.get(), QStringLiteral("uyelik_after_slide"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void backKeyAndReturnLeaveTheScreen()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Screen s;
        QVERIFY(s.load());
        QSignalSpy toStart(s.screen, &uyelik::returnToStartRequested);
        s.screen->backKey();
        QVERIFY(s.screen->isLeft());
        // A left screen shows no more pages.
        QCOMPARE(s.screen->goTo(QStringLiteral("SelectMainLang")), nullptr);
        QCOMPARE(toStart.count(), 0);
        s.screen->returnToStart();
        QCOMPARE(toStart.count(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_uyelik)
#include "tst_uyelik.moc"
