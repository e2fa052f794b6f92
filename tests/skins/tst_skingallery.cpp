/*
 * Loads gallery.qml once per data row with a page number, waits for the window to be exposed and
 * settle, and saves a screenshot of it. A page passes when the component loads, the image file
 * exists and the guard has seen no QML warnings; the picture itself is compared with nothing.
 */
#include "TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>

// Renders every skin in every state (and a sample of the generated assets)
// on a phone-sized window, one screenshot per page.
class tst_skingallery : public QObject
{
    Q_OBJECT
private slots:
    void pages_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("buttons-1") << 0;
        QTest::newRow("buttons-2") << 1;
        QTest::newRow("buttons-3") << 2;
        QTest::newRow("popup-containers-image") << 3;
        QTest::newRow("assets") << 4;
    }

    void pages()
    {
        QFETCH(int, page);
        const QString assets = TestSupport::appFolder() + QStringLiteral("/assets");
        // Only page 4 depends on the generated assets. The other pages run without them, as
        // sampleIcon falls back to a built-in SVG.
        if (page == 4 && !QFile::exists(assets + QStringLiteral("/status/medal.png")))
            QSKIP("the assets are not generated in this build");
        const QString speak = assets + QStringLiteral("/gameicons/speak.png");
        const QUrl sampleIcon = QFile::exists(speak) ? QUrl::fromLocalFile(speak)
                                                     : QUrl(QStringLiteral("qrc:/Dorv/skins/images/true.svg"));
        // Declared before the engine, so it is already in place while gallery.qml loads.
        TestSupport::QmlWarningGuard guard;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QFINDTESTDATA("gallery.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{QStringLiteral("page"), page},
             {QStringLiteral("appFolder"), QUrl::fromLocalFile(TestSupport::appFolder())},
             {QStringLiteral("sampleIcon"), sampleIcon}}));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(300); // fades and image loads settle
        // Pages count from 0 but file names from 1: page 4 is saved as skins_gallery_5.
        const QString path = TestSupport::screenshot(window, QStringLiteral("skins_gallery_%1").arg(page + 1));
        QVERIFY(QFile::exists(path));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_skingallery)
#include "tst_skingallery.moc"
