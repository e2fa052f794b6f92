/*
 * Tests the uyelik screen and the onboarding pages that slide through it, from the social page
 * over the two language lists to the registration form. init() sets up a test device and a storage
 * with a database, on which most tests start an OnboardingApp; one goes through the real start
 * view instead. Tests change pages with goTo() or by choosing tiles, wait for settled() before
 * using the new page, and read the choices from the OnboardingFlow that the screen and its pages
 * share. Locale, resource chain and timer scale outlive a test, so cleanup() sets them back.
 */
#include "OnboardingFixture.h"

#include "Alerts/bekleyin.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"

#include <QLocale>
#include <QSignalSpy>

using namespace TestSupport;

namespace {
// Searches in two steps, because the header has an item called title as well: langId 2 first finds
// lang_2, then the title inside it. A missing tile or title gives a marker text, so the comparison
// fails with a readable message instead of a null access.
QString tileTitle(QQuickItem* page, int langId)
{
    QQuickItem* tile = findItem(page, QStringLiteral("lang_%1").arg(langId));
    QQuickItem* title = tile ? findItem(tile, QStringLiteral("title")) : nullptr;
    return title ? title->property("text").toString() : QStringLiteral("<none>");
}
// Starts from the header so that a tile's title is not picked up by mistake.
QString headerTitle(QQuickItem* page)
{
    QQuickItem* title = findItem(findItem(page, QStringLiteral("header")), QStringLiteral("title"));
    return title ? title->property("text").toString() : QStringLiteral("<none>");
}
} // namespace

class tst_uyelik : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDevice> device;
    // Both members are rebuilt for every test. The device is made before the storage and released
    // after it, so it is there for the storage's whole life.
    std::unique_ptr<TestStorage> storage;

private slots:
    void init()
    {
        // The scale is shared by the whole process and stays in force until cleanup() puts 1.0
        // back.
        Timers::setScale(0.05);
        device = std::make_unique<TestDevice>();
        storage = std::make_unique<TestStorage>();
        storage->installDatabase();
    }
    void cleanup()
    {
        // Releases in the reverse order of init(). The locale resets below matter because several
        // tests set no locale themselves and would otherwise run in the language of the last data
        // row.
        storage.reset();
        device.reset();
        Timers::setScale(1.0);
        QLocale::setDefault(QLocale::c());
        ResourceManager::instance()->setLocaleChain({QStringLiteral("en_US")});
    }

    void opensWithTheSocialPage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("tr_TR") << "tr_TR";
    }
    void opensWithTheSocialPage()
    {
        QFETCH(QString, locale);
        // The device lists languages with a hyphen, while QLocale and the resource chain get the
        // underscore form: tr_TR becomes tr-TR here only.
        device->languages = {QString(locale).replace(QLatin1Char('_'), QLatin1Char('-'))};
        QLocale::setDefault(QLocale(locale));
        ResourceManager::instance()->setLocaleChain({locale});
        QmlWarningGuard guard;
        OnboardingApp a;
        QVERIFY(a.start());
        QCOMPARE(a.screen->property("title").toString(), QStringLiteral("MemberShip"));
        QQuickItem* first = a.page(QStringLiteral("loginMain"));
        QVERIFY(first);
        QCOMPARE(first->property("flow").value<OnboardingFlow*>(), a.screen->flow());
        // The page takes 70% of the width and half the height. In the 405 x 720 view that is 283.5
        // x 360, centred across at x = 60.75, with its middle at 60% of the height, y = 432.
        QCOMPARE(first->size(), QSizeF(405 * 0.7, 720 * 0.5));
        QCOMPARE(first->mapToScene(QPointF()).x(), (405 - 405 * 0.7) / 2);
        QCOMPARE(first->mapToScene(QPointF()).y() + first->height() / 2, 720 * 0.6);
        // Nothing has been chosen yet, so the flow must still hold a default user.
        QCOMPARE(a.screen->flow()->user(), UserObj{});
        QVERIFY(findItem(a.screen, QStringLiteral("infoPanel"))->isVisible());
        QCOMPARE(findItem(first, QStringLiteral("btnSignInWithGoogle"))->property("text").toString(),
                 ResourceManager::instance()->getString("buttons", "SIGN_IN_WITH_GOOGLE"));
        screenshot(a.window(), QStringLiteral("uyelik_first_page_") + locale);
        // A tablet-sized window: the page keeps its share of the view.
        a.window()->resize(800, 1200);
        // The resize reaches the screen through the event loop, hence the wait. The same shares
        // now give 560 x 600 with the middle at y = 720.
        QTRY_COMPARE(a.screen->width(), 800.0);
        QCOMPARE(first->size(), QSizeF(800 * 0.7, 1200 * 0.5));
        QCOMPARE(first->mapToScene(QPointF()).y() + first->height() / 2, 1200 * 0.6);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void slidesToANewPageAndDropsTheOldOne()
    {
        QmlWarningGuard guard;
        OnboardingApp a;
        QVERIFY(a.start());
        // A QPointer turns null when its object is deleted, which is how the test sees that the
        // old page is really gone and not merely hidden.
        QPointer<QQuickItem> social = a.page(QStringLiteral("loginMain"));
        QQuickItem* first = a.screen->goTo(QStringLiteral("SelectMainLang"));
        QVERIFY(first);
        QCOMPARE(a.screen->currentPage(), first);
        QCOMPARE(first->property("flow").value<OnboardingFlow*>(), a.screen->flow());
        QCOMPARE(first->size(), a.screen->size());
        // Checked before the event loop runs again: the new page is still parked off the left
        // edge, and the slide has not moved it yet.
        QCOMPARE(first->mapToScene(QPointF()).x(), -3000.0);
        QVERIFY(!findItem(a.screen, QStringLiteral("logo"))->isVisible());
        QVERIFY(a.settled(QStringLiteral("SelectMainLang")));
        QTRY_VERIFY(social.isNull());
        QVERIFY(!findItem(a.screen, QStringLiteral("infoPanel"))->isVisible());
        QCOMPARE(findItem(a.screen, QStringLiteral("infoPanel"))->x(), -3000.0);

        // The second goTo() names the page already shown. It must still build a new object and
        // delete the old one, not return the existing page.
        QPointer<QQuickItem> old = first;
        QQuickItem* second = a.screen->goTo(QStringLiteral("SelectMainLang"));
        QVERIFY(second && second != first);
        QVERIFY(a.settled(QStringLiteral("SelectMainLang")));
        QTRY_VERIFY(old.isNull());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The start view routes a device without a learner here, with its navigation object.
    void startViewOpensTheScreen()
    {
        QmlWarningGuard guard;
        storage->makeContentTree();
        auto app = startApp();
        QVERIFY(app);
        // The start view hands over by itself after startup, so the active screen is polled; the
        // cast stays null for any other kind of screen.
        QTRY_VERIFY(qobject_cast<uyelik*>(app->activeScreen()));
        auto* screen = qobject_cast<uyelik*>(app->activeScreen());
        QVERIFY(screen->viewData());
        QCOMPARE(screen->viewData()->mainFolder(), QStringLiteral("videvirazo"));
        QVERIFY(screen->currentPage());
        QCOMPARE(screen->currentPage()->objectName(), QStringLiteral("loginMain"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Back key: popups without id go, the navigator returns to its first screen.
    void backKeyReturnsToTheStart()
    {
        QmlWarningGuard guard;
        OnboardingApp a;
        QVERIFY(a.start());
        // Two popups of the same type, differing only in the id set below, so the id alone decides
        // which one survives the back key.
        QPointer<PopupDialog> wait = PopupDialog::open<bekleyin>();
        QPointer<PopupDialog> kept = PopupDialog::open<bekleyin>(QString(), [&](bekleyin& c) {
            c.setPopupId(QStringLiteral("kept"));
        });
        QPointer<uyelik> screen = a.screen;
        a.app->backPressed();
        QVERIFY(screen->flow()->isLeft());
        // The popup without an id may be deleted already or just closed; both count as gone.
        QVERIFY(!wait || !wait->isOpen());
        QVERIFY(kept && kept->isOpen());
        // Once the flow is left, goTo() must refuse with null, so no page is built on a screen
        // that is going away.
        QCOMPARE(screen->goTo(QStringLiteral("SelectMainLang")), nullptr);
        QTRY_COMPARE(a.active()->objectName(), QStringLiteral("start"));
        QCOMPARE(a.app->depth(), 1);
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
        // The last two columns are the expected names of language 2 on each page. In the tr-CY row
        // the main page goes by the preferred tr and shows the Turkish name, while the learning
        // page compares the whole code tr-CY, which is not tr, and shows English.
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
        device->languages = {preferred};
        device->systemCode = system;
        // The texts follow the preferred language alone, so in the mixed rows the learning page's
        // header and its tile names are in different languages.
        const QString locale = preferred.startsWith(QLatin1String("tr")) ? "tr_TR" : "en_US";
        QLocale::setDefault(QLocale(locale));
        ResourceManager::instance()->setLocaleChain({locale});
        QmlWarningGuard guard;
        OnboardingApp a;
        QVERIFY(a.start());
        a.screen->goTo(QStringLiteral("SelectMainLang"));
        QQuickItem* mainPage = a.settled(QStringLiteral("SelectMainLang"));
        QVERIFY(mainPage);
        QQuickItem* mainList = findItem(mainPage, QStringLiteral("lstMainLang"));
        QTRY_COMPARE(mainList->property("count").toInt(), 20);
        QCOMPARE(tileTitle(mainPage, 2), mainName);
        QCOMPARE(headerTitle(mainPage), ResourceManager::instance()->getString("buttons", "TITLE_CHOOSE_MAIN_LANGUAGE"));
        // The row name goes into the screenshot's file name, so its spaces become underscores.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        screenshot(a.window(), QStringLiteral("SelectMainLang_") + tag);

        click(findItem(mainPage, QStringLiteral("lang_1")));
        QCOMPARE(a.screen->flow()->user().mainlang, 1);
        // The list is disabled by the click itself, so a second tap during the slide cannot choose
        // again.
        QVERIFY(!mainList->isEnabled());
        QQuickItem* learnPage = a.settled(QStringLiteral("SelectLearningLang"));
        QVERIFY(learnPage);
        QQuickItem* learnList = findItem(learnPage, QStringLiteral("lstLearningLang"));
        // One fewer than the 20 main languages: the language just chosen as main is left out, as
        // the next check confirms by name.
        QTRY_COMPARE(learnList->property("count").toInt(), 19);
        QVERIFY(!findItem(learnList, QStringLiteral("lang_1")));
        QCOMPARE(tileTitle(learnPage, 2), learningName);
        QCOMPARE(headerTitle(learnPage), ResourceManager::instance()->getString("buttons", "TITLE_CHOOSE_LEARNING_LANGUAGE"));
        screenshot(a.window(), QStringLiteral("SelectLearningLang_") + tag);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The language grid works from the keyboard: it starts on the first tile,
    // an arrow moves on, Enter chooses; tiles carry their names.
    void languageGridByKeyboard()
    {
        QmlWarningGuard guard;
        OnboardingApp a;
        QVERIFY(a.start());
        a.screen->goTo(QStringLiteral("SelectMainLang"));
        QQuickItem* page = a.settled(QStringLiteral("SelectMainLang"));
        QVERIFY(page);
        QQuickItem* grid = findItem(page, QStringLiteral("lstMainLang"));
        QTRY_VERIFY(grid->property("count").toInt() > 2);
        // Keys are sent to the window and go to the item with focus, so the grid must have it
        // before the first key press.
        QTRY_VERIFY(grid->hasActiveFocus());
        const QList<QObject*> langs = page->property("langs").value<QList<QObject*>>();
        QCOMPARE(grid->property("currentIndex").toInt(), 0);
        QTest::keyClick(a.window(), Qt::Key_Right);
        QCOMPARE(grid->property("currentIndex").toInt(), 1);
        // The id is read from the page's own list, because a tile's position need not equal its
        // language id.
        const int second = langs.at(1)->property("id").toInt();
        QQuickItem* tile = findItem(page, QStringLiteral("lang_%1").arg(second));
        QVERIFY(tile);
        QObject* acc = nullptr;
        // The accessibility data hangs on the tile as a plain QObject child, not as a visual item,
        // and its class is private to Qt Quick, so it is found by class name.
        for (QObject* o : tile->children())
            if (QLatin1String(o->metaObject()->className()) == QLatin1String("QQuickAccessibleAttached"))
                acc = o;
        QVERIFY(acc);
        QCOMPARE(acc->property("name").toString(), tileTitle(page, second));
        QTest::keyClick(a.window(), Qt::Key_Return);
        QCOMPARE(a.screen->flow()->user().mainlang, second);
        QVERIFY(a.settled(QStringLiteral("SelectLearningLang")));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A selection change without a row: the page's text in the OK alert, list disabled.
    void noSelectionShowsTheAlert_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("key");
        QTest::newRow("main") << "SelectMainLang" << "SELECT_MAIN_LANG_ERROR";
        QTest::newRow("learning") << "SelectLearningLang" << "SELECT_LEARNING_LANG_ERROR";
    }
    void noSelectionShowsTheAlert()
    {
        QFETCH(QString, pageName);
        QFETCH(QString, key);
        QmlWarningGuard guard;
        OnboardingApp a;
        QVERIFY(a.start());
        a.screen->goTo(pageName);
        QQuickItem* page = a.settled(pageName);
        QVERIFY(page);
        // A click on a tile always brings a row, so the case of no selection, -1, is reached by
        // calling the page's select method directly.
        QMetaObject::invokeMethod(page, "select", Q_ARG(int, -1));
        QCOMPARE(OnboardingApp::openMessage("tamam"), ResourceManager::instance()->getString("alerts", key));
        QVERIFY(!page->property("listEnabled").toBool());
        // The alert must not move the flow on: the same page object stays current.
        QCOMPARE(a.screen->currentPage(), page);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The e-mail road: no request here, the registration form follows.
    void emailRoadGoesOnToRegistration()
    {
        QmlWarningGuard guard;
        OnboardingApp a;
        QVERIFY(a.start());
        a.screen->goTo(QStringLiteral("SelectMainLang"));
        // Picks two different ids, 4 and then 2, so the checks below would notice if main and
        // learning language were swapped.
        QVERIFY(a.pick(QStringLiteral("SelectMainLang"), 4));
        QVERIFY(a.pick(QStringLiteral("SelectLearningLang"), 2));
        QQuickItem* form = a.settled(QStringLiteral("CreateUserForm"));
        QVERIFY(form);
        QCOMPARE(form->property("flow").value<OnboardingFlow*>(), a.screen->flow());
        QCOMPARE(a.screen->flow()->user().mainlang, 4);
        QCOMPARE(a.screen->flow()->user().learninglang, 2);
        QCOMPARE(a.screen->flow()->completion(), OnboardingFlow::NotStarted);
        SqLiteService db;
        // Choosing languages only fills the user in the flow; no active member may be in the
        // database when the form appears.
        QVERIFY(!db.activeMemberExists());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void backButtonsOfTheLanguagePages()
    {
        QmlWarningGuard guard;
        OnboardingApp a;
        QVERIFY(a.start());
        a.screen->goTo(QStringLiteral("SelectMainLang"));
        // Kept for the pointer comparison alone; the page may be deleted once the flow moves on,
        // so it must not be used after that.
        QQuickItem* mainPage = a.settled(QStringLiteral("SelectMainLang"));
        QVERIFY(a.pick(QStringLiteral("SelectMainLang"), 3));
        QQuickItem* learnPage = a.settled(QStringLiteral("SelectLearningLang"));
        QVERIFY(learnPage);
        click(findItem(learnPage, QStringLiteral("btnback")));
        QQuickItem* again = a.settled(QStringLiteral("SelectMainLang"));
        QVERIFY(again && again != mainPage);
        // The pick disabled the list of the earlier page; the page built on the way back must
        // start with a usable one.
        QVERIFY(findItem(again, QStringLiteral("lstMainLang"))->isEnabled());
        // Back on the learning page only changes the page inside uyelik. Back on the main-language
        // page, below, leaves the screen and returns to start as the single screen on the stack.
        QCOMPARE(a.active(), a.screen);
        click(findItem(again, QStringLiteral("btnback")));
        QTRY_COMPARE(a.active()->objectName(), QStringLiteral("start"));
        QCOMPARE(a.app->depth(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_uyelik)
#include "tst_uyelik.moc"
