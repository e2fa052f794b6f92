#include "MenuFixture.h"

#include "main/services/Login.h"
#include "platform/SettingsStore.h"
#include "views/egzersizler.h"

#include <QGuiApplication>
#include <QSignalSpy>

using TestSupport::MenuApp;

namespace {

// Word scores that add up to the level's points (0, 40 or 80).
QString scoresFor(const QVariantMap& level) { return QString(40, QChar('0' + level.value("levelpoint").toInt() / 40)); }

// Flattens the step list into one string, so that a single comparison covers names, order, number
// and open state. Two steps, the first open and the second closed, become "learn+ speak-".
QString openSteps(const QList<StepItem>& items)
{
    QStringList open;
    for (const StepItem& s : items)
        open << (s.name + (s.isopen ? QStringLiteral("+") : QStringLiteral("-")));
    return open.join(QLatin1Char(' '));
}

// The level with its counters full: 40 for the practice fields, 10 for lastpart and 80 for
// levelpoint. The tests use it wherever every step has to be open and the percentage has to be
// 100.
QVariantMap allDone()
{
    return {{"isdownloaded", 1}, {"kesfet", 40}, {"lastpart", 10}, {"levelpoint", 80},
            {"konus", 40},       {"dinle", 40},  {"oku", 40},      {"yaz", 40}, {"iscomplate", 1}};
}

} // namespace

// There is no init() or cleanup() here, so a test that changes something outliving its own
// MenuApp, such as the locale chain or the dictionary opener, has to put it back itself.
class tst_egzersizler : public QObject
{
    Q_OBJECT

    // The screen pushed for the learner's level; words ready when the level has them.
    static egzersizler* open(MenuApp& f)
    {
        auto* screen = f.push<egzersizler>(QStringLiteral("egzersizler"));
        // Waits until the state is neither Checking nor Building. Failed counts as settled too, so
        // a returned screen does not prove that the words are ready. A failed push is tested
        // first, which keeps the lambda from using a null screen; a timeout also gives nullptr,
        // and the callers check for it.
        const bool settled = screen && QTest::qWaitFor([&] {
            return screen->words() != egzersizler::Checking && screen->words() != egzersizler::Building;
        });
        return settled ? screen : nullptr;
    }

private slots:
    // The unlock chain and the percentage, read from the stored level and shown.
    void chainAndPercentage_data()
    {
        // The video column decides whether a video row exists. Without one the step is absent from
        // the list, not merely closed, so the expected string starts at "learn".
        QTest::addColumn<QVariantMap>("level");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("percent");
        QTest::newRow("fresh") << QVariantMap{} << true
                               << "video+ learn+ speak- image- popquiz- word- exam-" << "%0";
        QTest::newRow("fresh, no video row") << QVariantMap{} << false
                                             << "learn+ speak- image- popquiz- word- exam-" << "%0";
        // Speaking at 40 opens the listening step, while dinle is missing and so keeps "popquiz"
        // closed.
        QTest::newRow("after tutor and speaking")
            << QVariantMap{{"isdownloaded", 1}, {"kesfet", 40}, {"lastpart", 10}, {"levelpoint", 40}, {"konus", 40}}
            << true << "video+ learn+ speak+ image+ popquiz- word- exam-" << "%33";
        QTest::newRow("all done") << allDone() << true << "video+ learn+ speak+ image+ popquiz+ word+ exam+" << "%100";
        // Each practice step looks at the one before it: konus opens "image", dinle opens
        // "popquiz" and oku opens "word", although "speak" itself is closed. The exam stays shut
        // even with yaz at 40. The four counters make 160, and %66 fits 160 of 240 (66.67) with
        // the fraction dropped.
        QTest::newRow("practice done, tutor not finished")
            << QVariantMap{{"konus", 40}, {"dinle", 40}, {"oku", 40}, {"yaz", 40}} << false
            << "learn+ speak- image+ popquiz+ word+ exam-" << "%66";
        // The next step needs exactly 40, so 41 leaves "image" closed. The percentage takes the
        // counter as it is: 41 of 240 is 17.08 and shows %17, where a value capped at 40 would
        // give 16.67 and show %16. "speak" is open here with isdownloaded alone, without kesfet.
        QTest::newRow("a counter above 40 does not open the next step")
            << QVariantMap{{"isdownloaded", 1}, {"konus", 41}} << false
            << "learn+ speak+ image- popquiz- word- exam-" << "%17";
    }
    void chainAndPercentage()
    {
        QFETCH(QVariantMap, level);
        QFETCH(bool, video);
        QFETCH(QString, steps);
        QFETCH(QString, percent);
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.addLearner();
        f.setLevel(level);
        // The word scores have to agree with levelpoint, because the menu recomputes the points
        // from the words. For levelpoint 40 each of the 40 words gets '0' + 40 / 40 = '1', which
        // adds up to 40 again.
        f.addWords(scoresFor(level));
        if (video)
            f.addVideo();
        QVERIFY(f.start());
        egzersizler* screen = open(f);
        QVERIFY(screen);
        QCOMPARE(openSteps(screen->steps()->items()), steps);
        QCOMPARE(screen->steps()->rowCount(), video ? 7 : 6);
        QCOMPARE(TestSupport::findItem(screen, "levelyuzde")->property("text").toString(), percent);
        // The rows carry each step's progress.
        const StepItem learn = screen->steps()->items().at(video ? 1 : 0);
        // The tutor's progress is lastpart out of 10, not kesfet out of 40. A level without the
        // field gives an invalid QVariant, whose toInt() is 0, so the fresh rows expect 0.
        QCOMPARE(learn.oran, level.value("lastpart").toInt());
        QCOMPARE(learn.total, 10);
        QCOMPARE(screen->steps()->items().last().total, 80);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The title follows the device's system language; the icon is the level's.
    void titleByDeviceLanguage_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("title");
        QTest::newRow("tr") << "tr" << "Selamlaşma";
        // A code with a region still finds its language's title. The "fr" row shows that an
        // unlisted language gives an empty title and does not fall back to another one.
        QTest::newRow("en") << "en-GB" << "Greetings";
        QTest::newRow("de") << "de" << "Begrüßungen";
        QTest::newRow("fr: none") << "fr" << "";
    }
    void titleByDeviceLanguage()
    {
        QFETCH(QString, system);
        QFETCH(QString, title);
        MenuApp f;
        // Fixes the level that both expectations depend on: the greeting titles and the icon
        // 1.png.
        f.levelNo = 1;
        f.device.systemCode = system;
        f.addLearner();
        f.setLevel({});
        f.addWords();
        QVERIFY(f.start());
        egzersizler* screen = open(f);
        QVERIFY(screen);
        QCOMPARE(TestSupport::findItem(screen, "konu")->property("text").toString(), title);
        QVERIFY(screen->icon().toLocalFile().endsWith("assets/levelicons/1.png"));
    }

    // A tap: the screen pushed, the question type handed on and the code stored.
    void tapTable_data()
    {
        // An empty screen column means that the tap must lead nowhere. An empty soruTipi beside a
        // named screen means that the step must leave the question type as it was, as video and
        // speaking do, though they still store a code of their own.
        QTest::addColumn<QVariantMap>("level");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("soruTipi");
        QTest::addColumn<QString>("code");
        const QVariantMap open = allDone();
        QTest::newRow("video") << open << "video" << "videoizle" << "" << "l";
        QTest::newRow("learn") << QVariantMap{} << "learn" << "ogretici" << "o" << "o";
        QTest::newRow("speak") << open << "speak" << "konusma" << "" << "s";
        QTest::newRow("listening") << open << "image" << "dinleme" << "t" << "t";
        QTest::newRow("reading") << open << "popquiz" << "okuma" << "p" << "p";
        QTest::newRow("writing") << open << "word" << "yazma" << "f" << "f";
        QTest::newRow("assessment") << open << "exam" << "degerlendirme" << "r" << "r";
        // Its own rule at the tap: reading, listening and the tutor's words, not speaking.
        QTest::newRow("assessment, speaking not done")
            << QVariantMap{{"isdownloaded", 1}, {"kesfet", 40}, {"dinle", 40}, {"oku", 40}, {"konus", 12}} << "exam"
            << "degerlendirme" << "r" << "r";
        // Only kesfet falls short, by one, and that is enough to refuse the assessment. Unlike
        // other closed steps the exam answers the tap, with a message that learning has to be
        // completed.
        QTest::newRow("assessment before learning is complete")
            << QVariantMap{{"isdownloaded", 1}, {"kesfet", 39}, {"konus", 40}, {"dinle", 40}, {"oku", 40}, {"yaz", 40}}
            << "exam" << "" << "" << "";
        QTest::newRow("a closed step takes no tap") << QVariantMap{} << "speak" << "" << "" << "";
    }
    void tapTable()
    {
        QFETCH(QVariantMap, level);
        QFETCH(QString, step);
        QFETCH(QString, screen);
        QFETCH(QString, soruTipi);
        QFETCH(QString, code);
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.addLearner();
        // A marker that no step uses as its code. If it is still there after the tap, nothing was
        // written; an empty field could not show that as clearly. The "before" set as question
        // type below does the same for ViewData.
        level.insert("activegame", "x");
        f.setLevel(level);
        f.addWords();
        f.addPictures(); // the exercise screens show them at once
        f.addVideo();
        QVERIFY(f.start());
        ViewData* data = f.viewData();
        data->setSoruTipi(QStringLiteral("before"));
        // Kept as a pointer, so the later comparison checks that the very same language object is
        // still in place after the tap, not just an equal one.
        langObje* learnl = data->learnl();
        egzersizler* menu = f.push<egzersizler>(QStringLiteral("egzersizler"), data);
        QVERIFY(menu);
        // The rows ignore taps until the words are Ready, so clicking earlier would make the
        // opening cases fail and the refused ones pass for the wrong reason.
        QTRY_COMPARE(menu->words(), egzersizler::Ready);
        QQuickItem* row = TestSupport::findItem(menu, "step_" + step);
        QVERIFY(row);
        TestSupport::click(row);
        const bool refused = screen.isEmpty() && step == QLatin1String("exam");
        if (screen.isEmpty()) {
            QCOMPARE(f.activeName(), QStringLiteral("egzersizler"));
            QCOMPARE(f.levelValue("activegame").toString(), QStringLiteral("x"));
            QCOMPARE(data->soruTipi(), QStringLiteral("before"));
            QCOMPARE(MenuApp::openMessage(), refused ? MenuApp::text("alerts", "COMPLATE_LEARN") : QStringLiteral("<none>"));
        } else {
            QCOMPARE(f.activeName(), screen);
            QCOMPARE(f.levelValue("activegame").toString(), code);
            QCOMPARE(data->soruTipi(), soruTipi.isEmpty() ? QStringLiteral("before") : soruTipi);
            QCOMPARE(data->learnl(), learnl);
            // The next screen must work on the same ViewData object as the menu, since the
            // question type was handed on through it.
            QCOMPARE(f.active()->property("viewData").value<ViewData*>(), data);
            // A screen not built yet says so and leads back to the menu.
            if (f.active()->inherits("PendingScreen")) {
                QCOMPARE(TestSupport::findItem(f.active(), "pending")->property("text").toString(),
                         MenuApp::text("alerts", "EXERCISE_NOT_READY"));
                TestSupport::click(TestSupport::findItem(f.active(), "back"));
                QCOMPARE(f.activeName(), QStringLiteral("egzersizler"));
            }
        }
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // First visit: the words are built, take the stored scores, and only then
    // can a step be tapped and the level be sent, with the points read from them.
    void firstVisitBuildsWordsThenSends()
    {
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.addLearner();
        // Forty digits, 1 and 2 in turn, adding up to 20 * 1 + 20 * 2 = 60, the levelpoint below.
        // The alternation means that scores shifted by one word would be noticed, which forty
        // equal digits would hide.
        const QString scores = QString("12").repeated(20);
        f.setLevel({{"wordstatics", scores}, {"levelpoint", 60}});
        // Supplies the lists the words are made from, but no finished words. That is what puts the
        // menu into Building when it is pushed.
        f.addWordLists();
        QVERIFY(f.start());
        ViewData* data = f.viewData();
        auto* menu = f.push<egzersizler>(QStringLiteral("egzersizler"), data);
        QVERIFY(menu);
        QCOMPARE(menu->words(), egzersizler::Building);
        // Not yet: the tap is ignored while the words are made.
        menu->tapStep(QStringLiteral("learn"));
        // tapStep() was called directly, past the disabled list, so this shows that the screen
        // itself refuses the step. The next check covers the list as the learner meets it.
        QCOMPARE(f.activeName(), QStringLiteral("egzersizler"));
        QVERIFY(!TestSupport::findItem(menu, "lstgames")->isEnabled());

        QSignalSpy ready(menu, &egzersizler::wordsChanged);
        QTRY_COMPARE(menu->words(), egzersizler::Ready);
        // Reads the words back from the database instead of asking the screen, so the scores are
        // known to be stored.
        const QList<vukObject> words = SqLiteService().getWordsResult(*data);
        QCOMPARE(words.size(), 40);
        QString restored;
        for (const vukObject& w : words)
            restored += QString::number(w.successpoint);
        QCOMPARE(restored, scores);

        QTRY_COMPARE(f.server.requestCount("updatelevel"), 1);
        const StandInRequest sent = *f.server.lastRequest("updatelevel");
        QCOMPARE(sent.value("wordstatics"), scores);
        QCOMPARE(sent.value("levelpoint"), QStringLiteral("60"));
        QCOMPARE(sent.value("wordlevel"), QStringLiteral("tren3"));

        QVERIFY(TestSupport::findItem(menu, "lstgames")->isEnabled());
        TestSupport::click(TestSupport::findItem(menu, "step_learn"));
        QCOMPARE(f.activeName(), QStringLiteral("ogretici"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A later visit sends the level once, offline too (it fails quietly), with
    // its points recomputed from the stored words.
    void laterVisitSendsOnce_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void laterVisitSendsOnce()
    {
        QFETCH(bool, online);
        MenuApp f;
        // The flag does not hold the send back: in the offline row, too, the server is expected to
        // count one request.
        f.network.isConnected = online;
        f.addLearner();
        // A stale value on purpose. Forty words at 1 add up to 40, and 40 has to replace the 5
        // both in the request and in the stored level.
        f.setLevel({{"levelpoint", 5}});
        f.addWords(QString(40, '1'));
        QVERIFY(f.start());
        auto* menu = open(f);
        QVERIFY(menu);
        QCOMPARE(menu->words(), egzersizler::Ready);
        QTRY_COMPARE(f.server.requestCount("updatelevel"), 1);
        QCOMPARE(f.server.lastRequest("updatelevel")->value("levelpoint"), QStringLiteral("40"));
        QCOMPARE(f.levelValue("levelpoint").toInt(), 40);
        // A marker request after it: nothing else was on its way.
        Login marker;
        marker.forget(QStringLiteral("marker@example.com"));
        // Checking the count straight after the first updatelevel would also pass with a second
        // one still on its way. Waiting for a later request of another kind gives such a duplicate
        // time to show up.
        QTRY_COMPARE(f.server.requestCount("forget"), 1);
        QCOMPARE(f.server.requestCount("updatelevel"), 1);
    }

    // Word lists missing: the learner is told, the steps stay shut, and the
    // screen offers the level list and another try.
    void failedPackageIsShown()
    {
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        QVERIFY(f.start());
        ViewData* data = f.viewData();
        auto* menu = f.push<egzersizler>(QStringLiteral("egzersizler"), data);
        QVERIFY(menu);
        QTRY_COMPARE(menu->words(), egzersizler::Failed);
        QTRY_COMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "WORDS_NOT_READY"));
        QVERIFY(TestSupport::findItem(menu, "wordsFailed")->isVisible());
        // A level whose words could not be made must not be sent, since its scores and points are
        // read from those words.
        QCOMPARE(f.server.requestCount("updatelevel"), 0);
        menu->tapStep(QStringLiteral("learn"));
        QCOMPARE(f.activeName(), QStringLiteral("egzersizler"));
        TestSupport::screenshot(f.window(), QStringLiteral("menu-words-failed"));
        // The message is looked up from the window, as it does not belong to the menu's own items,
        // and is closed before the menu is used again.
        TestSupport::click(TestSupport::findItem(f.window(), "yes"));

        // Another try once the lists are there.
        f.addWordLists();
        // The same screen recovers from Failed to Ready without being pushed again, and only then
        // sends the level, once.
        TestSupport::click(TestSupport::findItem(menu, "retry"));
        QTRY_COMPARE(menu->words(), egzersizler::Ready);
        QCOMPARE(SqLiteService().getWordsResult(*data).size(), 40);
        QTRY_COMPARE(f.server.requestCount("updatelevel"), 1);
        QVERIFY(TestSupport::findItem(menu, "lstgames")->isEnabled());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A list that is one entry short fails the package as a whole. The 39 usable entries must not
    // be kept either, so the word count at the end is 0 and not 39.
    void failedPackageLeadsBackToTheList()
    {
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        f.addWordLists(39); // one entry short
        QVERIFY(f.start());
        auto* menu = f.push<egzersizler>(QStringLiteral("egzersizler"));
        QVERIFY(menu);
        QTRY_COMPARE(menu->words(), egzersizler::Failed);
        // The popup may open after the state has changed, so it is awaited before its button is
        // looked up.
        QTRY_VERIFY(!PopupDialog::openPopups().isEmpty());
        TestSupport::click(TestSupport::findItem(f.window(), "yes"));
        TestSupport::click(TestSupport::findItem(menu, "toLevels"));
        QCOMPARE(f.activeName(), QStringLiteral("levelList"));
        QCOMPARE(SqLiteService().getWordsResult(*f.viewData()).size(), 0);
    }

    // The view menu, the back button and the back key.
    void menuAndBack()
    {
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        f.addWords();
        f.addPictures();
        QVERIFY(f.start());
        int opened = 0;
        QString languages;
        // Replaces the real dictionary dialog with a counter and a record of the two languages,
        // main language first, which gives "tr" + "en".
        egzersizler::setDictionaryOpener([&](const langObje& main, const langObje& learning) {
            ++opened;
            languages = main.sortlang() + learning.sortlang();
        });

        auto* menu = open(f);
        QVERIFY(menu);
        // Opens the current screen's menu; its entry once shown.
        auto item = [&](const char* name) -> QQuickItem* {
            // The lambda holds menu by reference, so after each new push it works on the new
            // screen without being made again. It waits for a visible entry with a height, because
            // a click needs a place to land, and returns nullptr if the entry never gets there.
            TestSupport::click(TestSupport::findItem(menu, "anamenu"));
            QQuickItem* entry = TestSupport::findItem(menu, QString::fromLatin1(name));
            return entry && QTest::qWaitFor([&] { return entry->isVisible() && entry->height() > 0; }) ? entry : nullptr;
        };
        // Dictionary: offline the information, online the dialog with both languages.
        f.network.isConnected = false;
        TestSupport::click(item("sozluk"));
        QCOMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "DICTIONARY_INFO"));
        QCOMPARE(opened, 0);
        TestSupport::click(TestSupport::findItem(f.window(), "yes"));
        f.network.isConnected = true;
        TestSupport::click(item("sozluk"));
        QCOMPARE(opened, 1);
        QCOMPARE(languages, QStringLiteral("tren"));

        TestSupport::click(item("kesif"));
        QCOMPARE(f.activeName(), QStringLiteral("kelimeler"));

        // The previous entry left the menu, so a fresh one is pushed before the next way out is
        // tried. The same goes for the cases below.
        menu = open(f);
        TestSupport::click(item("konular"));
        QCOMPARE(f.activeName(), QStringLiteral("levelList"));

        menu = open(f);
        TestSupport::click(item("exit"));
        // The fixture's device only records the exit, so the test can go on with the remaining
        // ways back.
        QVERIFY(f.device.exited);

        menu = open(f);
        TestSupport::click(TestSupport::findItem(menu, "back"));
        QCOMPARE(f.activeName(), QStringLiteral("levelList"));

        menu = open(f);
        // The back key enters through the application and not through an item of the screen, yet
        // has to end on the same level list as the button.
        f.app->backPressed();
        QCOMPARE(f.activeName(), QStringLiteral("levelList"));
        // The opener belongs to the class and its lambda refers to local variables of this test,
        // so it has to be cleared before they go out of scope.
        egzersizler::setDictionaryOpener({});
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // "dbupdate" is set on the first menu of an installation and makes the contents table.
    void firstMenuMakesContentsTable()
    {
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        f.addWords();
        // With the table gone before the start, finding it afterwards shows that opening the menu
        // made it.
        f.exec("DROP TABLE contents");
        QVERIFY(f.start());
        QVERIFY(open(f));
        QVERIFY(SettingsStore::open()->value("dbupdate").toBool());
        // count(*) returns a row even for an empty table, so a valid value shows that the table
        // exists and says nothing about its contents.
        QVERIFY(f.value("SELECT count(*) FROM contents").isValid());
    }

    // Pictures of the menu at three stages, in both locales.
    void pictures_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("tr_TR") << "tr_TR";
    }
    void pictures()
    {
        QFETCH(QString, locale);
        ResourceManager::instance()->setLocaleChain({locale});
        const QList<QPair<QString, QVariantMap>> stages{
            {"fresh", {}},
            {"tutor-speaking", {{"isdownloaded", 1}, {"kesfet", 40}, {"lastpart", 10}, {"levelpoint", 40}, {"konus", 40}}},
            {"all-done", allDone()}};
        for (const auto& [stage, fields] : stages) {
            MenuApp f;
            // Reduces "tr_TR" to "tr", so the level title, which follows the device language,
            // matches the locale of the other texts in the picture.
            f.device.systemCode = locale.left(2);
            f.addLearner();
            f.setLevel(fields);
            f.addWords(scoresFor(fields));
            f.addVideo();
            QVERIFY(f.start());
            QVERIFY(open(f));
            QTest::qWait(50);
            TestSupport::screenshot(f.window(), QStringLiteral("menu-%1-%2").arg(stage, locale));
        }
        // The resource manager is shared by all tests of the program, so the locale is set back to
        // the one the others expect.
        ResourceManager::instance()->setLocaleChain({"en_US"});
    }
};

// The .moc file included after this line carries the generated meta-object code, which is needed
// because a class with Q_OBJECT is defined in a .cpp file.
DORV_TEST_MAIN(tst_egzersizler)
#include "tst_egzersizler.moc"
