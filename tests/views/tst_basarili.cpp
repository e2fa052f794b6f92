#include "MenuFixture.h"

#include "main/services/Login.h"
#include "platform/SettingsStore.h"
#include "views/basarili.h"

#include <QGuiApplication>

using TestSupport::MenuApp;

namespace {

// The title shown can be any of these seven, so afterLearn checks membership only. contains()
// compares whole strings, so spelling and capitals have to match the title on the screen exactly.
const QStringList kPraiseEn{"You're great!",      "you're perfect!",   "You're Super!",  "You're fantastic!",
                            "You're Succesfull!", "You're Excellent!", "You're so good!"};

// A level with its five exercise counters at 40. The rows of nextStep_data lower single counters
// from here to make a chosen step the first unfinished one.
QVariantMap practised()
{
    return {{"isdownloaded", 1}, {"kesfet", 40}, {"lastpart", 10}, {"konus", 40}, {"dinle", 40}, {"oku", 40}, {"yaz", 40}};
}

} // namespace

class tst_basarili : public QObject
{
    Q_OBJECT

    // The success screen after `game`, as an exercise screen pushes it.
    static basarili* finish(MenuApp& f, const QString& game, const QString& message)
    {
        // Game, message and activity are set before the push, because the new screen works out its
        // next step and its text from them. The activity is the same for every game.
        ViewData* data = f.viewData();
        data->setGame(game);
        data->setSuccessMesage(message);
        data->setActivity(QStringLiteral("ogren"));
        return f.push<basarili>(QStringLiteral("basarili"), data);
    }
    // Waits until every request sent so far has reached the stand-in: a
    // command sent after them arrives after them.
    static bool settle(MenuApp& f)
    {
        // The count is taken before sending, so the helper can run more than once in a test: the
        // first call waits for 1, the second for 2. It returns false if the marker does not arrive
        // in time, hence the QVERIFY around each call.
        const int before = f.server.requestCount("forget");
        Login marker;
        marker.forget(QStringLiteral("marker@example.com"));
        return QTest::qWaitFor([&] { return f.server.requestCount("forget") == before + 1; });
    }

private slots:
    // After the tutor: the coins, the learn flags stored and sent, the message
    // and the next step; a double tap on Continue pushes one screen.
    void afterLearn()
    {
        // Made before the app, so that warnings raised while it starts count as well; the macro at
        // the end of the test reads the result.
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.addLearner();
        // Starts at part 6, so the 10 expected below shows that the success screen wrote the
        // value.
        f.setLevel({{"lastpart", 6}});
        // The digits add up to the expected levelpoint: forty ones give 40 here, and the forty
        // twos in afterAssessment give 80.
        f.addWords(QString(40, '1'));
        QVERIFY(f.start());
        basarili* screen = finish(f, "learn", "You learned the 40 words.");
        QVERIFY(screen);

        // The balance is held in the table, in the user object of the ViewData and in the request;
        // all have to agree on 140.
        QCOMPARE(f.value("SELECT langcoin FROM users WHERE id = 42").toInt(), 140);
        QCOMPARE(screen->viewData()->user().langcoin, 140);
        QCOMPARE(f.levelValue("kesfet").toInt(), 40);
        QCOMPARE(f.levelValue("lastpart").toInt(), 10);
        QCOMPARE(f.levelValue("isdownloaded").toInt(), 1);
        QCOMPARE(f.levelValue("levelpoint").toInt(), 40);
        QVERIFY(settle(f));
        QCOMPARE(f.server.requestCount("bakiyeguncelle"), 1);
        // The count of 1 checked just before guarantees that there is a request to dereference.
        const StandInRequest coins = *f.server.lastRequest("bakiyeguncelle");
        QCOMPARE(coins.value("userid"), QStringLiteral("42"));
        QCOMPARE(coins.value("bakiye"), QStringLiteral("140"));
        QCOMPARE(coins.value("puan"), QStringLiteral("7"));
        QCOMPARE(f.server.requestCount("updatelevel"), 1);
        const StandInRequest level = *f.server.lastRequest("updatelevel");
        QCOMPARE(level.value("is_learned"), QStringLiteral("1"));
        QCOMPARE(level.value("kesfet"), QStringLiteral("40"));
        QCOMPARE(level.value("lastpart"), QStringLiteral("10"));
        QCOMPARE(level.value("levelpoint"), QStringLiteral("40"));
        QCOMPARE(level.value("level_id"), QStringLiteral("3"));

        QCOMPARE(screen->nextGame(), QStringLiteral("speak"));
        QCOMPARE(TestSupport::findItem(screen, "mesaj")->property("text").toString(),
                 QStringLiteral("You learned the 40 words. ") + MenuApp::text("alerts", "START_SPEAKING"));
        QVERIFY(kPraiseEn.contains(TestSupport::findItem(screen, "titlemsg")->property("text").toString()));
        QVERIFY(screen->icon().toLocalFile().endsWith("assets/gameicons/learn.png"));
        QVERIFY(f.sounds.started().join(' ').contains("sesler/youwin.mp3"));

        int pushes = 0;
        // Connected after the success screen is up, so that its own push is not counted.
        connect(f.app.get(), &dorv::screenPushed, this, [&] { ++pushes; });
        QQuickItem* button = TestSupport::findItem(screen, "btnContinue");
        TestSupport::click(button);
        // The direct call bypasses the button, so the screen itself has to refuse a repeated tap.
        screen->continueTapped(); // a second tap that arrives before the screen is gone
        TestSupport::click(button);
        QCOMPARE(pushes, 1);
        QCOMPARE(f.activeName(), QStringLiteral("konusma"));
        // An exact list: a second event, for instance one sent by the repeated taps, would fail
        // it.
        QCOMPARE(f.events.names(), QStringList{"fb_mobile_level_achieved"});
        QCOMPARE(f.events.events.first().value.toInt(), 1);
        // The event carries 2 while the request above carried level_id 3, so a mix-up of the two
        // numbers shows.
        QCOMPARE(f.events.events.first().params.value("fb_level").toInt(), 2);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // After the assessment the level is complete; Continue returns to the menu,
    // once, and that menu sends the level once.
    void afterAssessment()
    {
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        f.addLearner();
        f.setLevel(practised());
        f.addWords(QString(40, '2'));
        QVERIFY(f.start());
        basarili* screen = finish(f, "degerlendirme", "Assessment passed.");
        QVERIFY(screen);
        QCOMPARE(f.levelValue("iscomplate").toInt(), 1);
        QCOMPARE(f.levelValue("levelpoint").toInt(), 80);
        QVERIFY(settle(f));
        QCOMPARE(f.server.requestCount("updatelevel"), 1);
        QCOMPARE(f.server.lastRequest("updatelevel")->value("is_complate"), QStringLiteral("1"));
        QCOMPARE(f.server.lastRequest("updatelevel")->value("levelpoint"), QStringLiteral("80"));
        QCOMPARE(screen->nextGame(), QStringLiteral("finish"));
        // The space that joins the message to the next-step text stays, although no such text
        // follows after the last step.
        QCOMPARE(screen->mesaj(), QStringLiteral("Assessment passed. "));
        QCOMPARE(f.value("SELECT langcoin FROM users WHERE id = 42").toInt(), 140);

        int menus = 0;
        // The comparison adds 1 for the menu and 0 for another screen.
        connect(f.app.get(), &dorv::screenPushed, this, [&](QQuickItem* s) { menus += s->objectName() == "egzersizler"; });
        QQuickItem* button = TestSupport::findItem(screen, "btnContinue");
        TestSupport::click(button);
        screen->continueTapped();
        QCOMPARE(menus, 1);
        QCOMPARE(f.activeName(), QStringLiteral("egzersizler"));
        QVERIFY(settle(f));
        // One request was counted before Continue; the second comes with the menu.
        QCOMPARE(f.server.requestCount("updatelevel"), 2);
        TestSupport::screenshot(f.window(), QStringLiteral("menu-after-assessment"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The next step and the screen Continue opens.
    void nextStep_data()
    {
        QTest::addColumn<QVariantMap>("level");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("screen");
        // An empty value means that Continue must leave the question type as it was.
        QTest::addColumn<QString>("soruTipi");
        QVariantMap writingDone = practised();
        QTest::newRow("writing, then the assessment") << writingDone << "writing" << "exam" << "degerlendirme" << "r";
        QTest::newRow("video, then the first unfinished") << QVariantMap{} << "video" << "learn" << "ogretici" << "";
        QVariantMap speakingShort = practised();
        // One below 40 is already enough to send the learner back to speaking.
        speakingShort.insert("konus", 39);
        QTest::newRow("assessment with speaking short") << speakingShort << "degerlendirme" << "speak" << "konusma" << "";
        // The maps build on one another: listening has 0 in the last three counters, reading fills
        // dinle, writing also fills oku. Each is a copy, so earlier rows keep their values.
        QVariantMap listening = practised();
        listening.insert("dinle", 0);
        listening.insert("oku", 0);
        listening.insert("yaz", 0);
        QTest::newRow("speaking, then listening") << listening << "speak" << "image" << "dinleme" << "";
        QVariantMap reading = listening;
        reading.insert("dinle", 40);
        QTest::newRow("listening, then reading") << reading << "image" << "popquiz" << "okuma" << "";
        QVariantMap writing = reading;
        writing.insert("oku", 40);
        QTest::newRow("reading, then writing") << writing << "popquiz" << "writing" << "yazma" << "";
    }
    void nextStep()
    {
        QFETCH(QVariantMap, level);
        QFETCH(QString, game);
        QFETCH(QString, next);
        QFETCH(QString, screen);
        QFETCH(QString, soruTipi);
        MenuApp f;
        f.addLearner();
        f.setLevel(level);
        f.addWords();
        QVERIFY(f.start());
        basarili* s = finish(f, game, "done");
        QVERIFY(s);
        // A step other than the tutor and the assessment changes no flag.
        if (game != "learn" && game != "degerlendirme")
            QCOMPARE(f.levelValue("isdownloaded").toInt(), level.value("isdownloaded").toInt());
        QCOMPARE(s->nextGame(), next);
        // A marker set after the push, so that only a change made by Continue can replace it.
        s->viewData()->setSoruTipi(QStringLiteral("before"));
        TestSupport::click(TestSupport::findItem(s, "btnContinue"));
        QCOMPARE(f.activeName(), screen);
        QCOMPARE(s->viewData()->soruTipi(), soruTipi.isEmpty() ? QStringLiteral("before") : soruTipi);
    }

    // The rating prompt is set up by the first success screen of an installation only.
    void ratingPromptOnce()
    {
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        f.addWords();
        QVERIFY(f.start());
        QVERIFY(finish(f, "video", "v"));
        QCOMPARE(f.prompts.made.size(), 1);
        QCOMPARE(f.prompts.last()->options.title, MenuApp::text("alerts", "RATE_US"));
        QCOMPARE(f.prompts.last()->options.rateButtonLabel, MenuApp::text("alerts", "RATE_NOW"));
        QCOMPARE(f.prompts.last()->started, 1);
        // The flag is stored as soon as the first screen is up, and the second screen leaves the
        // number of prompts at 1.
        QVERIFY(SettingsStore::open()->value("rate2").toBool());
        QVERIFY(finish(f, "video", "v"));
        QCOMPARE(f.prompts.made.size(), 1);
    }

    void backKeyOpensTheMenu()
    {
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        f.addWords();
        QVERIFY(f.start());
        QVERIFY(finish(f, "speak", "s"));
        f.app->backPressed();
        QCOMPARE(f.activeName(), QStringLiteral("egzersizler"));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("tr_TR") << "tr_TR";
    }
    void pictures()
    {
        QFETCH(QString, locale);
        // The resource manager is one shared instance, so the chain is set before the app is built
        // and put back to en_US at the end.
        ResourceManager::instance()->setLocaleChain({locale});
        MenuApp f;
        f.device.systemCode = locale.left(2);
        f.addLearner();
        f.setLevel({});
        f.addWords(QString(40, '1'));
        QVERIFY(f.start());
        QVERIFY(finish(f, "learn", MenuApp::text("alerts", "LEARN_MESSAGE")));
        // Gives the scene time to draw before the picture is taken.
        QTest::qWait(50);
        TestSupport::screenshot(f.window(), QStringLiteral("success-learn-%1").arg(locale));
        ResourceManager::instance()->setLocaleChain({"en_US"});
    }
};

DORV_TEST_MAIN(tst_basarili)
#include "tst_basarili.moc"
