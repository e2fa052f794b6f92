#include "MenuFixture.h"
#include "SoruDriver.h"

#include "Alerts/evethayir.h"
#include "main/yardim/RandomSource.h"
#include "platform/Timers.h"
#include "views/Alistirma.h"
#include "views/basarili.h"

#include <QRegularExpression>

using TestSupport::MenuApp;
using TestSupport::click;
using TestSupport::findItem;

// The listening, reading and writing practice, driven through their views
// with the pacing clock moved by hand.
class tst_alistirma : public QObject
{
    Q_OBJECT

    // One practice screen on a level whose counter for it is `counter`.
    struct Practice
    {
        // Stands before the fixture, so it is there before the application is built and is
        // destroyed after it.
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        Alistirma* screen = nullptr;
        QString name;
        QString column;

        // The counter doubles as the index of the next item: with 12 stored, the screen opens on
        // word 13. With words other than 40, the level gets default texts and zero scores instead.
        Practice(const QString& screenName, const QString& counterColumn, int counter, int words = 40)
            : name(screenName), column(counterColumn)
        {
            f.addLearner();
            f.setLevel({{"isdownloaded", 1}, {"kesfet", 40}, {"konus", 40}, {counterColumn, counter},
                        {"levelpoint", 40}, {"wordstatics", QString(40, QLatin1Char('1'))}});
            QStringList learning;
            for (int n = 1; n <= 40; ++n)
                learning << QStringLiteral("word %1").arg(n);
            // Index 12 is word 13. It is the only learning text without a space, which makes the
            // writing practice build it as a "word" where the others are a "sentence".
            learning[12] = QStringLiteral("book"); // one item without a blank
            if (words == 40)
                f.addWords(QString(40, QLatin1Char('1')), learning);
            else
                addSomeWords(words);
            f.addPictures();
        }
        void addSomeWords(int count)
        {
            f.addWords();
            // addWords() always writes 40 rows, so the surplus is removed afterwards: a count of
            // 39 leaves words 1 to 39.
            f.exec(QStringLiteral("DELETE FROM words WHERE wordID > %1").arg(count));
        }
        // The real success screen; a plain stand-in for the exercise menu.
        bool open()
        {
            if (!f.start())
                return false;
            // Possible only after start(), which creates the application, and needed before a test
            // leaves the practice for the menu.
            f.app->setScreenUrl(QStringLiteral("egzersizler"), f.views.screen(QStringLiteral("egzersizler")));
            // Switched on before the push, so the pauses of the practice screen run on the clock
            // the test moves.
            Timers::setManual(true);
            screen = f.push<Alistirma>(name);
            return screen != nullptr;
        }
        QString label() const { return findItem(screen, "lblpart")->property("text").toString(); }
        // Read from the database, not from the screen, so it shows what would survive a restart.
        int stored() { return f.levelValue(column).toInt(); }
        int uploads() const { return f.server.requestCount(QStringLiteral("updatelevel")); }
        QString skill() const { return MenuApp::text("alerts", qPrintable(skillKey(name))); }
        // Names the text keys in the "alerts" bundle. Whatever is neither "dinleme" nor "okuma"
        // counts as writing, so a fourth screen needs its own branch.
        static QString skillKey(const QString& screen)
        {
            return screen == "dinleme" ? "LISTENING" : screen == "okuma" ? "READING" : "WRITING";
        }
        // Answers right and lets the pause run out.
        bool next()
        {
            // Returns false without moving the clock when the answer could not be given. After
            // true the pause has run out, and the next item or the success screen is due.
            if (!SoruDriver::answerRight(screen))
                return false;
            Timers::advance(Alistirma::PauseMs);
            return true;
        }
        // What the navigator does not know: the words' scores and the learner's points.
        QString scores() { return f.value(QStringLiteral("SELECT group_concat(successpoint, '') FROM words")).toString(); }
        // The id is MenuApp's default userId, and addLearner() gave that learner 7 points.
        int puan() { return f.value(QStringLiteral("SELECT puan FROM users WHERE id = 42")).toInt(); }
    };

    // One row per practice: the screen name, the userlevels column of its counter, the class of
    // its question widget and the game name it sets in the navigation object.
    static void screens()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("game");
        QTest::newRow("listening") << "dinleme" << "dinle" << "touchcomp" << "image";
        QTest::newRow("reading") << "okuma" << "oku" << "PopQuiz" << "popquiz";
        QTest::newRow("writing") << "yazma" << "yaz" << "makeSentence" << "writing";
    }

private slots:
    // A fixed seed makes the random choices the same in each run, so a failure can be repeated.
    void init() { RandomSource::seed(3); }
    // Clock mode, random source and locale belong to the process, not to a test. Resetting them
    // here also covers a test that stopped at a failed check.
    void cleanup()
    {
        Timers::setManual(false);
        RandomSource::reset();
        ResourceManager::instance()->setLocaleChain({"en_US"});
    }

    // From a stored counter of 12 to the end: item 12 first at %30, a wrong
    // answer changes nothing, each right answer stores the counter and the
    // next item comes 2000 ms later; the 40th stores 40 and the success
    // screen follows with the step's code and message. Scores, points and
    // the web service are left alone on the way.
    void walk_data() { screens(); }
    void walk()
    {
        QFETCH(QString, screen);
        QFETCH(QString, column);
        QFETCH(QString, widget);
        QFETCH(QString, game);
        Practice p(screen, column, 12);
        QVERIFY(p.open());
        // Kept because the same object is examined again at the end, when the success screen has
        // taken over.
        ViewData* data = p.screen->viewData();
        QCOMPARE(data->game(), game);
        // 12 of 40 items is 12 * 100 / 40 = 30.
        QCOMPARE(p.label(), p.skill() + " %30");
        // The question widget may appear only after the event loop has run, so this check retries
        // where the label is compared at once.
        QTRY_COMPARE(SoruDriver::kind(p.screen), widget);
        QCOMPARE(SoruDriver::asked(p.screen), QStringLiteral("book"));
        if (widget == "makeSentence")
            QCOMPARE(SoruDriver::widget(p.screen)->property("tur").toString(), QStringLiteral("word"));

        // A QPointer turns null if the widget is deleted. Comparing it later tells whether the
        // same question is still standing or a new one was made.
        QPointer<QQuickItem> first = SoruDriver::widget(p.screen);
        QVERIFY(SoruDriver::answerWrong(p.screen));
        // A full pause passes, so a wrong answer that had started the timer would show up as a
        // changed widget in the next check.
        Timers::advance(Alistirma::PauseMs);
        QCOMPARE(SoruDriver::widget(p.screen), first.data());
        QCOMPARE(p.stored(), 12);
        QCOMPARE(p.label(), p.skill() + " %30");

        QVERIFY(SoruDriver::answerRight(p.screen));
        QCOMPARE(p.stored(), 13);
        // The percentage is cut, not rounded: 13 * 100 / 40 is 32.5 and shows as 32.
        QCOMPARE(p.label(), p.skill() + " %32");
        // During the pause a second right answer counts nothing.
        SoruDriver::answerRight(p.screen);
        QCOMPARE(p.stored(), 13);
        // Stopping 1 ms short and then adding that millisecond pins the length of the pause: the
        // old widget must still be there before it and be replaced after it.
        Timers::advance(Alistirma::PauseMs - 1);
        QCOMPARE(SoruDriver::widget(p.screen), first.data());
        Timers::advance(1);
        QTRY_VERIFY(SoruDriver::widget(p.screen) && SoruDriver::widget(p.screen) != first.data());
        QCOMPARE(SoruDriver::asked(p.screen), QStringLiteral("word 14"));
        if (widget == "makeSentence")
            QCOMPARE(SoruDriver::widget(p.screen)->property("tur").toString(), QStringLiteral("sentence"));
        if (widget == "PopQuiz")
            TestSupport::screenshot(p.f.window(), "okuma-item14");

        // Starts with word 14 on screen and 13 stored. The last pass, n = 38, stores 39 and leaves
        // word 40 as the question.
        for (int n = 13; n < 39; ++n) {
            QVERIFY2(p.next(), qPrintable(QString::number(n)));
            QCOMPARE(p.stored(), n + 1);
            // In " %%1" only %1 is the marker and the first percent sign stays, so n = 13 gives "
            // %35".
            QCOMPARE(p.label(), p.skill() + QStringLiteral(" %%1").arg((n + 1) * 100 / 40));
        }
        QCOMPARE(SoruDriver::asked(p.screen), QStringLiteral("word 40"));
        QVERIFY(SoruDriver::answerRight(p.screen));
        QCOMPARE(p.stored(), 40);
        QCOMPARE(p.label(), p.skill() + " %100");
        // Past the last word, replaying plays nothing.
        const qsizetype started = p.f.sounds.log.filter(QRegularExpression("^start ")).size();
        click(findItem(p.screen, "playagain"));
        QCOMPARE(p.f.sounds.log.filter(QRegularExpression("^start ")).size(), started);
        // The last pause has the same length as the others, but ends in a change of screen instead
        // of a new question.
        Timers::advance(Alistirma::PauseMs - 1);
        QCOMPARE(p.f.activeName(), screen);
        Timers::advance(1);
        QCOMPARE(p.f.activeName(), QStringLiteral("basarili"));
        QCOMPARE(data->game(), game);
        auto* success = qobject_cast<basarili*>(p.f.active());
        QVERIFY(success);
        // Only the beginning is compared, which leaves room for further text after the step's
        // message.
        QVERIFY(success->mesaj().startsWith(MenuApp::text("alerts", qPrintable("COMPLATE_" + Practice::skillKey(screen)))));
        QCOMPARE(data->activity(), QString());
        // Still the forty ones written by the setup. As all digits are equal, the order in which
        // the rows are joined does not matter.
        QCOMPARE(p.scores(), QString(40, QLatin1Char('1')));
        QCOMPARE(p.puan(), 7);
        // Only the success screen sends the level.
        QTRY_COMPARE(p.uploads(), 1);
        QCOMPARE(p.f.server.lastRequest("updatelevel")->value(column), QStringLiteral("40"));
        DORV_VERIFY_NO_QML_WARNINGS(p.guard);
    }

    // Five right answers from 0, then back: the on-screen button keeps the
    // stored 5 and sends nothing; the device's back key also sends the level.
    // The pause under way when the screen is left never runs.
    void leaving_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("backKey");
        // The first pair is spelled out so that the type of the whole list can be deduced from it.
        for (const auto& [screen, column] : {std::pair{"dinleme", "dinle"}, {"okuma", "oku"}, {"yazma", "yaz"}}) {
            QTest::addRow("%s, back button", screen) << screen << column << false;
            QTest::addRow("%s, back key", screen) << screen << column << true;
        }
    }
    void leaving()
    {
        QFETCH(QString, screen);
        QFETCH(QString, column);
        QFETCH(bool, backKey);
        Practice p(screen, column, 0);
        QVERIFY(p.open());
        QCOMPARE(p.label(), p.skill() + " %0");
        QTRY_VERIFY(SoruDriver::widget(p.screen));
        QCOMPARE(SoruDriver::asked(p.screen), QStringLiteral("word 1"));
        // Four answers with their pauses, then a fifth whose pause is left running. That gives the
        // stored 5 and a timer still pending when the screen is left.
        for (int n = 0; n < 4; ++n)
            QVERIFY(p.next());
        QVERIFY(SoruDriver::answerRight(p.screen));
        QCOMPARE(p.stored(), 5);
        QVERIFY(p.screen->pausing());
        if (backKey)
            p.f.app->backPressed();
        else
            click(findItem(p.screen, "back"));
        QCOMPARE(p.f.activeName(), QStringLiteral("egzersizler"));
        QVERIFY(!p.screen->pausing());
        // The timer has to be gone, not merely without effect. Advancing by two pauses below then
        // confirms that nothing moves the learner off the menu.
        QCOMPARE(Timers::pending(), 0);
        Timers::advance(Alistirma::PauseMs * 2);
        QCOMPARE(p.f.activeName(), QStringLiteral("egzersizler"));
        QCOMPARE(p.stored(), 5);
        if (backKey) {
            QTRY_COMPARE(p.uploads(), 1);
            // The request may be dereferenced here because the line above has waited for it to
            // arrive.
            const StandInRequest sent = *p.f.server.lastRequest("updatelevel");
            QCOMPARE(sent.value(column), QStringLiteral("5"));
            // The value from the setup: five right answers have not changed the level's points.
            QCOMPARE(sent.value("levelpoint"), QStringLiteral("40"));
        } else {
            // That nothing is sent can only be shown by letting real time pass, because the manual
            // clock does not drive the network.
            QTest::qWait(100);
            QCOMPARE(p.uploads(), 0);
        }
        DORV_VERIFY_NO_QML_WARNINGS(p.guard);
    }

    // A finished practice asks first. Yes: 40 items from the first with the
    // label at 100 and the stored 40 kept, then the success screen. No: the menu.
    void repeatRun_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("again");
        for (const auto& [screen, column] : {std::pair{"dinleme", "dinle"}, {"okuma", "oku"}, {"yazma", "yaz"}}) {
            QTest::addRow("%s, yes", screen) << screen << column << true;
            QTest::addRow("%s, no", screen) << screen << column << false;
        }
    }
    void repeatRun()
    {
        QFETCH(QString, screen);
        QFETCH(QString, column);
        QFETCH(bool, again);
        // A counter of 40 marks the practice as finished, which is what brings up the question
        // instead of the first item.
        Practice p(screen, column, 40);
        QVERIFY(p.open());
        QCOMPARE(p.label(), p.skill() + " %100");
        QCOMPARE(MenuApp::openMessage(),
                 ResourceManager::fill(MenuApp::text("alerts", "ALERT_COMPLATE_PRACTICE"), {p.skill()}));
        // No question may stand behind the dialog before the learner has chosen.
        QVERIFY(!SoruDriver::widget(p.screen));
        auto* ask = qobject_cast<evethayir*>(PopupDialog::openPopups().last());
        QVERIFY(ask);
        if (!again) {
            // The dialog's answer is triggered directly, without a tap on its button.
            ask->noPressed();
            QCOMPARE(p.f.activeName(), QStringLiteral("egzersizler"));
            return;
        }
        ask->yesPressed();
        QTRY_VERIFY(SoruDriver::widget(p.screen));
        QCOMPARE(SoruDriver::asked(p.screen), QStringLiteral("word 1"));
        for (int n = 0; n < 39; ++n) {
            QVERIFY(p.next());
            QCOMPARE(p.label(), p.skill() + " %100");
        }
        // Checked after 39 answers as well as after the fortieth: a repeat that stored its own
        // position would read 39 here and 40 again at the end.
        QCOMPARE(p.stored(), 40);
        QVERIFY(p.next());
        QCOMPARE(p.stored(), 40);
        QCOMPARE(p.f.activeName(), QStringLiteral("basarili"));
        DORV_VERIFY_NO_QML_WARNINGS(p.guard);
    }

    // A level with fewer than 40 word rows: the learner is told and is back in the menu.
    void missingWords_data() { screens(); }
    void missingWords()
    {
        QFETCH(QString, screen);
        QFETCH(QString, column);
        // One row short of 40. The counter of 3 is nonzero so that a reset to 0 would be noticed
        // below.
        Practice p(screen, column, 3, 39);
        QVERIFY(p.open());
        QTRY_COMPARE(p.f.activeName(), QStringLiteral("egzersizler"));
        QTRY_COMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "WORDS_NOT_READY"));
        QCOMPARE(p.stored(), 3);
        // Being sent back to the menu must not leave a timer of the practice behind.
        QCOMPARE(Timers::pending(), 0);
    }

    // Replay plays the asked word's sound again.
    void playagain()
    {
        // A counter of 7 puts word 8 on screen, whose sound path ends in "/8.mp3".
        Practice p("okuma", "oku", 7);
        QVERIFY(p.open());
        QTRY_VERIFY(SoruDriver::widget(p.screen));
        // Emptied so that only sounds caused by the tap can satisfy the check.
        p.f.sounds.log.clear();
        click(findItem(p.screen, "playagain"));
        // The slash is part of the match, so "18.mp3" or "28.mp3" would not pass for word 8.
        QVERIFY2(p.f.sounds.log.join(' ').contains("/8.mp3"), qPrintable(p.f.sounds.log.join(' ')));
    }

    void pictures_data() { TestSupport::localeRows(); }
    void pictures()
    {
        QFETCH(QString, locale);
        // Set before the screen is built, so its texts are looked up in this locale from the
        // beginning.
        ResourceManager::instance()->setLocaleChain({locale});
        for (const auto& [screen, column] : {std::pair{"dinleme", "dinle"}, {"okuma", "oku"}, {"yazma", "yaz"}}) {
            // Built anew in each pass, so each screen gets its own database and application. With
            // a counter of 21 the picture shows 21 * 100 / 40, cut to 52 percent.
            Practice p(screen, column, 21);
            QVERIFY(p.open());
            QTRY_VERIFY(SoruDriver::widget(p.screen));
            QTest::qWait(150);
            TestSupport::screenshot(p.f.window(), QStringLiteral("%1-%2").arg(screen, locale));
            DORV_VERIFY_NO_QML_WARNINGS(p.guard);
        }
    }
};

// The class declares Q_OBJECT in a source file, so its generated moc code has to be included
// below, after the class definition.
DORV_TEST_MAIN(tst_alistirma)
#include "tst_alistirma.moc"
