/*
 * Loads a small QML scene and checks the text that ItemMap makes of it: a line for each visible
 * named item with its path, its rectangle in the window and whether it is enabled. Both tests use
 * the scene from load. The first compares the whole text, and the second checks that watch writes
 * it to the file named by an environment variable and keeps it up to date.
 */
#include "TestSupport.h"

#include "platform/ItemMap.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

// The walkthrough taps what the map says: a wrong place, a hidden control or
// a wrong order would tap the wrong thing.
class tst_ItemMap : public QObject
{
    Q_OBJECT

    static QQuickWindow* load(QQmlApplicationEngine& engine)
    {
        engine.loadData(R"(
import QtQuick
Window {
    width: 200; height: 300; visible: true
    Item {
        objectName: "page"; x: 10; y: 20; width: 100; height: 100
        Rectangle { objectName: "btnOk"; x: 5; y: 6; width: 50; height: 48; enabled: false }
        Rectangle { objectName: "hidden"; visible: false; width: 10; height: 10 }
        Rectangle { objectName: "faded"; opacity: 0; width: 10; height: 10 }
        Item {
            opacity: 0.5
            Rectangle { objectName: "unnamedParentsChild"; width: 10; height: 10 }
        }
        Item {
            clip: true; y: 80; width: 100; height: 20
            Rectangle { objectName: "halfClipped"; y: 10; width: 30; height: 40 }
            Rectangle { objectName: "clippedAway"; y: 30; width: 30; height: 40 }
        }
    }
    Rectangle { objectName: "btnOk"; z: 1; x: 150; y: 250; width: 100; height: 100 }
    Rectangle { objectName: "below"; x: 0; y: 0; width: 5; height: 5 }
}
)");
        // Null when the QML did not load; both callers check for it.
        return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    }

private slots:
    void linesForWhatCanBeSeen()
    {
        QQmlApplicationEngine engine;
        QQuickWindow* window = load(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Hidden, transparent and clipped-away items are left out; clipping
        // and the window's edge cut the rest; the higher z comes last.
        QCOMPARE(ItemMap::describe(window->contentItem()),
                 QStringLiteral("page\t10 20 100 100\tenabled\n"
                                "page/btnOk\t15 26 50 48\tdisabled\n"
                                "page/unnamedParentsChild\t10 20 10 10\tenabled\n"
                                "page/halfClipped\t10 110 30 10\tenabled\n"
                                "below\t0 0 5 5\tenabled\n"
                                "btnOk\t150 250 50 50\tenabled\n"));
    }

    // Opt-in: the file appears only with the variable, and follows the scene.
    void writtenOnlyWhenAsked()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("items");
        QQmlApplicationEngine engine;
        QQuickWindow* window = load(engine);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Cleared first, in case the surrounding environment already sets it.
        qunsetenv("DORV_ITEM_MAP");
        ItemMap::watch(window);
        window->update();
        // Gives a wrongly started writer time to produce the file.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(file));

        qputenv("DORV_ITEM_MAP", file.toUtf8());
        ItemMap::watch(window);
        // Returns an empty string while the file is absent, so the polling checks simply try
        // again.
        const auto read = [&file] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QTRY_VERIFY(read().contains(QLatin1String("page/btnOk\t15 26 50 48\tdisabled")));
        auto* below = qobject_cast<QQuickItem*>(TestSupport::findItem(window, "below"));
        QVERIFY(below);
        // Nothing calls watch again after this move; the file has to follow by itself.
        below->setX(40);
        QTRY_VERIFY(read().contains(QLatin1String("below\t40 0 5 5\tenabled")));
        qunsetenv("DORV_ITEM_MAP");
    }
};

DORV_TEST_MAIN(tst_ItemMap)
#include "tst_ItemMap.moc"
