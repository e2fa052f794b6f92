#include "AppFixture.h"
#include "TestSupport.h"

#include "Alerts/PopupDialog.h"
#include "dorv.h"
#include "platform/AlertPresenter.h"
#include "vuk/ViewData.h"

#include <QFontInfo>
#include <QQmlContext>
#include <QQmlExpression>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTextLayout>

using namespace TestSupport;

class tst_dorv : public QObject
{
    Q_OBJECT
    TestViews views;

private slots:
    // The families the screens ask for by name come from the embedded files.
    void embeddedFonts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("drawnWith");
        QTest::newRow("Arabic") << "arabicFont" << QString::fromUtf8("مرحبا") << "Noto Naskh Arabic";
        QTest::newRow("Hebrew in arabicFont") << "arabicFont" << QString::fromUtf8("שלום") << "Noto Sans Hebrew";
        QTest::newRow("Korean") << "gulim" << QString::fromUtf8("안녕하세요") << "NanumGothic";
        QTest::newRow("Roboto") << "Roboto" << "Merhaba" << "Roboto";
    }
    void embeddedFonts()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(QString, drawnWith);
        QVERIFY(dorv::registerFonts());
        QTextLayout layout(text, QFont(family));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        QCOMPARE(runs.first().rawFont().familyName().toLower(), drawnWith.toLower());
    }

    void phoneSizedWindowWithNavigator()
    {
        QmlWarningGuard guard;
        auto app = startApp(views.screen(QStringLiteral("first")));
        QVERIFY(app);
        QCOMPARE(app->window()->size(), QSize(405, 720));
        QCOMPARE(app->depth(), 1);
        QCOMPARE(app->activeScreen()->objectName(), QStringLiteral("first"));
        QCOMPARE(app->window()->property("font").value<QFont>().family(), QStringLiteral("Roboto"));
        QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Roboto"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void pushHandsTheNavigationObject()
    {
        QmlWarningGuard guard;
        auto app = startApp(views.screen(QStringLiteral("first")));
        auto* data = new ViewData;
        data->setMainFolder(QStringLiteral("videvirazo"));
        QPointer<ViewData> watch(data);
        QQuickItem* second = app->push(views.screen(QStringLiteral("second")), data);
        QVERIFY(second);
        QCOMPARE(app->activeScreen(), second);
        QCOMPARE(second->property("viewData").value<ViewData*>(), data);
        QQuickItem* third = app->push(views.screen(QStringLiteral("third")), data);
        QCOMPARE(third->property("viewData").value<ViewData*>(), data);
        QCOMPARE(app->depth(), 3);

        // The back key goes to the active screen only.
        QTest::keyClick(app->window(), Qt::Key_Back);
        QCOMPARE(third->property("backKeys").toInt(), 1);
        QCOMPARE(second->property("backKeys").toInt(), 0);
        QCOMPARE(app->depth(), 3);

        // Back to the first screen: a new one, the old navigation object given up.
        QPointer<QQuickItem> firstBefore = qobject_cast<QQuickItem*>(
            app->navigator()->findChild<QQuickItem*>(QStringLiteral("first")));
        app->backToFirst();
        QCOMPARE(app->depth(), 1);
        QCOMPARE(app->activeScreen()->objectName(), QStringLiteral("first"));
        QTRY_VERIFY(!watch);
        QTRY_VERIFY(!firstBefore);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A screen that pops the navigator to its first screen gets a fresh first screen.
    void popToFirstMakesANewFirstScreen()
    {
        QmlWarningGuard guard;
        auto app = startApp(views.screen(QStringLiteral("first")));
        QPointer<QQuickItem> first = app->activeScreen();
        app->push(views.screen(QStringLiteral("second")), new ViewData);
        QQmlExpression pop(qmlContext(app->navigator()), app->navigator(), QStringLiteral("pop(null)"));
        pop.evaluate();
        QTRY_VERIFY(!first);
        QCOMPARE(app->depth(), 1);
        QCOMPARE(app->activeScreen()->objectName(), QStringLiteral("first"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void servicesSpeakThroughTheInformationDialog()
    {
        QmlWarningGuard guard;
        auto app = startApp(views.screen(QStringLiteral("first")));
        AlertPresenter::instance()->showInfo(QStringLiteral("Veritabanina bağlantı sağlanamadı!"));
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->metaObject()->className(), "bilgi");
        QCOMPARE(open.first()->message(), QStringLiteral("Veritabanina bağlantı sağlanamadı!"));
        open.first()->remove();
        app.reset();
        // Without the application the fallback only logs.
        AlertPresenter::instance()->showInfo(QStringLiteral("x"));
        QVERIFY(PopupDialog::openPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_dorv)
#include "tst_dorv.moc"
