#include "TestSupport.h"

#include "main/veritabani/SqLiteService.h"
#include "platform/DeviceInfo.h"
#include "platform/Timers.h"
#include "views/uyelik.h"
#include "vuk/ViewData.h"

#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace TestSupport;

namespace {
class FakeDevice : public DeviceInfo
{
public:
    QStringList languages{QStringLiteral("en-US")};
    QString systemCode = QStringLiteral("en");
    QStringList preferredLanguages() const override { return languages; }
    QString systemLanguageCode() const override { return systemCode; }
    QString operatingSystem() const override { return QStringLiteral("TestOS 1"); }
    QString manufacturer() const override { return QStringLiteral("TestMaker"); }
    QString applicationId() const override { return QStringLiteral("org.dorv.corporate"); }
    void keepAwake(bool) override {}
    void exitApplication() override {}
};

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
    QQuickItem* page(const QString& objectName) const
    {
        QQuickItem* p = screen->currentPage();
        return p && p->objectName() == objectName ? p : nullptr;
    }
    // Waits until the page has slid in.
    QQuickItem* settled(const QString& objectName) const
    {
        const bool in = QTest::qWaitFor([&] { return page(objectName) && page(objectName)->x() == 0.0; });
        return in ? page(objectName) : nullptr;
    }
    QString tileTitle(QQuickItem* pageItem, int langId) const
    {
        QQuickItem* tile = findItem(pageItem, QStringLiteral("lang_%1").arg(langId));
        QQuickItem* title = tile ? findItem(tile, QStringLiteral("title")) : nullptr;
        return title ? title->property("text").toString() : QStringLiteral("<none>");
    }
};
} // namespace

class tst_uyelik : public QObject
{
    Q_OBJECT
    FakeDevice device;

private slots:
    void init()
    {
        Timers::setScale(0.05);
        DeviceInfo::setInstance(&device);
    }
    void cleanup()
    {
        Timers::setScale(1.0);
        DeviceInfo::setInstance(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    void opensWithTheSocialPage()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Screen s;
        QVERIFY(s.load());
        QQuickItem* first = s.page(QStringLiteral("loginMain"));
        QVERIFY(first);
        QCOMPARE(first->property("mainPage").value<QQuickItem*>(), s.screen);
        QCOMPARE(first->size(), QSizeF(405 * 0.7, 720 * 0.5));
        QCOMPARE(first->x(), (405 - 405 * 0.7) / 2);
        QCOMPARE(first->y() + first->height() / 2, 720 * 0.6);
        QCOMPARE(s.screen->user(), UserObj{});
        screenshot(s.window.get(), QStringLiteral("uyelik_first_page"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The main-language page names languages by the first preferred language,
    // the learning-language page by the system language code as a whole.
    void languagePagesNameTheLanguages_data()
    {
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("mainName");
        QTest::addColumn<QString>("learningName");
        QTest::newRow("tr") << "tr-TR" << "tr" << QStringLiteral("İngilizce") << QStringLiteral("İngilizce");
        QTest::newRow("tr preferred, en system") << "tr-TR" << "en" << QStringLiteral("İngilizce") << "English";
        QTest::newRow("en preferred, tr system") << "en-GB" << "tr" << "English" << QStringLiteral("İngilizce");
        QTest::newRow("en") << "en-US" << "en" << "English" << "English";
        QTest::newRow("tr-CY system code") << "tr" << "tr-CY" << QStringLiteral("İngilizce") << "English";
    }
    void languagePagesNameTheLanguages()
    {
        QFETCH(QString, preferred);
        QFETCH(QString, system);
        QFETCH(QString, mainName);
        QFETCH(QString, learningName);
        device.languages = {preferred};
        device.systemCode = system;
        QLocale::setDefault(QLocale(preferred.startsWith(QLatin1String("tr")) ? "tr_TR" : "en_US"));
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Screen s;
        QVERIFY(s.load());
        s.screen->goTo(QStringLiteral("SelectMainLang"));
        QQuickItem* mainPage = s.settled(QStringLiteral("SelectMainLang"));
        QVERIFY(mainPage);
        QQuickItem* mainList = findItem(mainPage, QStringLiteral("lstMainLang"));
        QTRY_COMPARE(mainList->property("count").toInt(), 19);
        QCOMPARE(s.tileTitle(mainPage, 2), mainName);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        screenshot(s.window.get(), QStringLiteral("SelectMainLang_") + tag);

        click(findItem(mainPage, QStringLiteral("lang_1")));
        QCOMPARE(s.screen->user().mainlang, 1);
        QVERIFY(!mainList->isEnabled());
        QQuickItem* learnPage = s.settled(QStringLiteral("SelectLearningLang"));
        QVERIFY(learnPage);
        QQuickItem* learnList = findItem(learnPage, QStringLiteral("lstLearningLang"));
        QTRY_COMPARE(learnList->property("count").toInt(), 18);
        QVERIFY(!findItem(learnList, QStringLiteral("lang_1")));
        QCOMPARE(s.tileTitle(learnPage, 2), learningName);
        screenshot(s.window.get(), QStringLiteral("SelectLearningLang_") + tag);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The e-mail road: no request here, the registration form follows.
    void emailRoadGoesOnToRegistration()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Screen s;
        QVERIFY(s.load());
        s.screen->goTo(QStringLiteral("SelectMainLang"));
        QQuickItem* mainPage = s.settled(QStringLiteral("SelectMainLang"));
        QVERIFY(mainPage);
        QTRY_VERIFY(findItem(mainPage, QStringLiteral("lang_4")));
        click(findItem(mainPage, QStringLiteral("lang_4")));
        QQuickItem* learnPage = s.settled(QStringLiteral("SelectLearningLang"));
        QVERIFY(learnPage);
        QTRY_VERIFY(findItem(learnPage, QStringLiteral("lang_2")));
        click(findItem(learnPage, QStringLiteral("lang_2")));
        QQuickItem* form = s.settled(QStringLiteral("CreateUserForm"));
        QVERIFY(form);
        QCOMPARE(form->property("mainPage").value<QQuickItem*>(), s.screen);
        QCOMPARE(s.screen->user().mainlang, 4);
        QCOMPARE(s.screen->user().learninglang, 2);
        QCOMPARE(s.screen->completion(), uyelik::NotStarted);
        SqLiteService db;
        QVERIFY(!db.activeMemberExists());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void backButtonsOfTheLanguagePages()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        storage.installDatabase();
        Screen s;
        QVERIFY(s.load());
        QSignalSpy toStart(s.screen, &uyelik::returnToStartRequested);
        s.screen->goTo(QStringLiteral("SelectMainLang"));
        QQuickItem* mainPage = s.settled(QStringLiteral("SelectMainLang"));
        QVERIFY(mainPage);
        QTRY_VERIFY(findItem(mainPage, QStringLiteral("lang_3")));
        click(findItem(mainPage, QStringLiteral("lang_3")));
        QQuickItem* learnPage = s.settled(QStringLiteral("SelectLearningLang"));
        QVERIFY(learnPage);
        click(findItem(learnPage, QStringLiteral("btnback")));
        QQuickItem* again = s.settled(QStringLiteral("SelectMainLang"));
        QVERIFY(again && again != mainPage);
        QVERIFY(findItem(again, QStringLiteral("lstMainLang"))->isEnabled());
        QCOMPARE(toStart.count(), 0);
        click(findItem(again, QStringLiteral("btnback")));
        QCOMPARE(toStart.count(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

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
