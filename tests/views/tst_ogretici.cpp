#include "TutorFixture.h"

#include "kompanent/Report_Form.h"

#include <QSignalSpy>

using TestSupport::MenuApp;
using TestSupport::Tutor;
using TestSupport::click;
using TestSupport::findItem;

class tst_ogretici : public QObject
{
    Q_OBJECT

    static QString scores(MenuApp& f)
    {
        QString out;
        for (const vukObject& w : SqLiteService().getWordsResult(*f.viewData()))
            out += QString::number(w.successpoint);
        return out;
    }
    static int puan(MenuApp& f) { return f.value(QStringLiteral("SELECT puan FROM users WHERE id = %1").arg(f.userId)).toInt(); }

private slots:
    // The whole tutor through its view: ten parts with their hint pages, one
    // wrong answer whose card comes back before the word is asked again,
    // every word scored once, the points, the stored part and count, and the
    // success screen told "learn".
    void walkThroughAllParts()
    {
        Tutor t;
        t.addHint(1);
        t.addHint(6);
        t.addHint(8, true);
        QVERIFY(t.open());
        ViewData* data = t.screen->viewData();
        QCOMPARE(data->game(), QStringLiteral("learn"));
        QCOMPARE(data->successMesage(), MenuApp::text("alerts", "LEARN_MESSAGE"));
        QCOMPARE(t.screen->testTurleri(), ogretici::firstTypes());

        // Part 1 opens with its page; the card follows a second after OK.
        QVERIFY(t.hint());
        QVERIFY(!t.card());
        t.closeHint();
        QCOMPARE(t.hintSeen(1), 1);
        QVERIFY(!t.card());
        Timers::advance(ogretici::PauseMs - 1);
        QVERIFY(!t.card());
        Timers::advance(1);
        QVERIFY(t.cardShows(0));
        QCOMPARE(t.lblpart(), QStringLiteral("Part:1/10"));
        QVERIFY(t.shown("hinticon"));
        QVERIFY(t.shown("btnAnladim"));
        // The card's sound plays when it has slid in.
        QTRY_VERIFY(t.f.sounds.started().contains(QUrl(t.screen->card().ses)));
        t.shot("ogretici-card");
        t.walkPart();
        QCOMPARE(t.screen->part(), 2);
        QCOMPARE(t.f.levelValue("lastpart").toInt(), 2);
        QCOMPARE(t.f.levelValue("kesfet").toInt(), 8);
        // The fifth code of the first part is dropped at its end.
        QCOMPARE(t.screen->testTurleri(), ogretici::partTypes());
        QVERIFY(!t.shown("hinticon"));

        // Part 2: one wrong answer on a question that is not the building one.
        for (int k = 0; k < 4; ++k) {
            QVERIFY(t.cardShows(4 + k));
            click(t.item("btnAnladim"));
        }
        while (t.screen->secilentest() == QLatin1String("f")) {
            t.answerRight();
            QVERIFY(!QTest::currentTestFailed());
        }
        const int asked = t.screen->sira();
        const QString wrongType = t.screen->secilentest();
        t.shot("ogretici-question-" + wrongType);
        const int pointsBefore = puan(t.f);
        t.answer(false);
        QVERIFY(t.screen->hatirlatici());
        QVERIFY(t.screen->clickable());
        QCOMPARE(t.screen->testTurleri().last(), wrongType);
        // The word's card slides in over the widget, which stays under it.
        QVERIFY(t.cardShows(asked));
        QVERIFY(t.widget());
        QVERIFY(t.shown("btnAnladim"));
        t.shot("ogretici-reminder");
        QCOMPARE(puan(t.f), pointsBefore);
        // Swipes do not move the reminder card.
        t.screen->swipeLeft();
        t.screen->swipeRight();
        QCOMPARE(t.screen->card().wordID, asked + 1);
        click(t.item("btnAnladim"));
        QCOMPARE(t.screen->sira(), asked);
        QVERIFY(!t.shown("btnAnladim"));
        QVERIFY(!t.card());
        while (t.screen->part() == 2) {
            t.answerRight();
            QVERIFY(!QTest::currentTestFailed());
        }
        QCOMPARE(t.screen->sira(), 8);

        for (int part = 3; part <= 10; ++part) {
            QCOMPARE(t.screen->part(), part);
            if (part == 6)
                QVERIFY(t.hint());
            if (part == 8)
                QVERIFY(PopupDialog::openPopups().isEmpty()); // seen before
            t.walkPart();
            QVERIFY(!QTest::currentTestFailed());
            if (part == 3) {
                QCOMPARE(t.f.levelValue("lastpart").toInt(), 4);
                QCOMPARE(t.f.levelValue("kesfet").toInt(), 16);
            }
            if (part == 9) {
                QCOMPARE(t.f.levelValue("lastpart").toInt(), 10);
                QCOMPARE(t.f.levelValue("kesfet").toInt(), 40);
            }
        }

        QTRY_COMPARE(t.f.activeName(), QStringLiteral("basarili"));
        QCOMPARE(data->activity(), QStringLiteral("ogren"));
        QCOMPARE(data->game(), QStringLiteral("learn"));
        QCOMPARE(scores(t.f), QString(40, '1'));
        QCOMPARE(puan(t.f), 7 + 40);
        QCOMPARE(data->user().puan, 7 + 40);
        QCOMPARE(t.f.levelValue("lastpart").toInt(), 10);
        QCOMPARE(t.f.levelValue("kesfet").toInt(), 40);
        QCOMPARE(t.f.levelValue("isdownloaded").toInt(), 1);
        QCOMPARE(t.hintSeen(6), 1);
        // The success screen uploads the finished level; the tutor itself did not.
        QTRY_COMPARE(t.f.server.requestCount("updatelevel"), 1);
        const StandInRequest sent = *t.f.server.lastRequest("updatelevel");
        QCOMPARE(sent.value("is_learned"), QStringLiteral("1"));
        QCOMPARE(sent.value("levelpoint"), QStringLiteral("40"));
        QCOMPARE(sent.value("lastpart"), QStringLiteral("10"));
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // The device's back key during part 6 stores part 6 and sends the level
    // with the values it holds; the next visit starts at that part's first card.
    void backKeyInPartSixAndComeBack()
    {
        Tutor t({{"lastpart", 6}, {"kesfet", 20}, {"konus", 3}}, QString(20, '1'));
        QVERIFY(t.plainMenu());
        QVERIFY(t.open());
        QVERIFY(t.cardShows(20));
        QCOMPARE(t.lblpart(), QStringLiteral("Part:6/10"));
        // Into the part's questions; one right answer scores word 21.
        for (int k = 0; k < 4; ++k)
            click(t.item("btnAnladim"));
        QCOMPARE(t.screen->cardPosition(), 24);
        t.answerRight();
        QCOMPARE(t.screen->part(), 6);

        QTest::keyClick(t.f.window(), Qt::Key_Back);
        QTRY_COMPARE(t.f.activeName(), QStringLiteral("egzersizler"));
        QCOMPARE(t.f.levelValue("lastpart").toInt(), 6);
        QCOMPARE(t.f.levelValue("kesfet").toInt(), 20);
        QTRY_COMPARE(t.f.server.requestCount("updatelevel"), 1);
        const StandInRequest sent = *t.f.server.lastRequest("updatelevel");
        QCOMPARE(sent.value("customer_id"), QString::number(t.f.userId));
        QCOMPARE(sent.value("level_id"), QString::number(t.f.levelNo));
        QCOMPARE(sent.value("lang_id"), QString::number(t.f.learnLang));
        QCOMPARE(sent.value("lastpart"), QStringLiteral("6"));
        QCOMPARE(sent.value("kesfet"), QStringLiteral("20"));
        QCOMPARE(sent.value("konus"), QStringLiteral("3"));
        QCOMPARE(sent.value("is_learned"), QStringLiteral("0"));
        QCOMPARE(sent.value("levelpoint"), QStringLiteral("21"));
        QCOMPARE(sent.value("wordstatics"), QString(21, '1') + QString(19, '0'));
        QCOMPARE(sent.value("wordlevel"), t.f.wordKey());

        QVERIFY(t.open());
        QVERIFY(t.cardShows(20));
        QCOMPARE(t.lblpart(), QStringLiteral("Part:6/10"));
        QCOMPARE(t.screen->sira(), 20);
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // Swipes and btnAnladim within a part; the part's first card takes no
    // swipe to the right, its fourth none to the left. A real drag on the card swipes.
    void movingWithinAPart()
    {
        Tutor t({{"lastpart", 3}});
        QVERIFY(t.open());
        QVERIFY(t.cardShows(8));
        t.screen->swipeRight();
        QCOMPARE(t.screen->cardPosition(), 8);
        // A drag from right to left over the card's picture.
        QQuickItem* wrap = t.item("wrap");
        const QPoint from = wrap->mapToScene(QPointF(wrap->width() * 0.8, 100)).toPoint();
        const QPoint to = wrap->mapToScene(QPointF(wrap->width() * 0.2, 104)).toPoint();
        QTest::mousePress(t.f.window(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(t.f.window(), (from + to) / 2);
        QTest::mouseMove(t.f.window(), to);
        QTest::mouseRelease(t.f.window(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(t.cardShows(9));
        QVERIFY(t.screen->card().wordID == 10);
        t.screen->swipeLeft();
        QVERIFY(t.cardShows(10));
        t.screen->swipeRight();
        QVERIFY(t.cardShows(9));
        QVERIFY(!t.screen->cardForward());
        click(t.item("btnAnladim"));
        QVERIFY(t.cardShows(10));
        click(t.item("btnAnladim"));
        QVERIFY(t.cardShows(11));
        t.screen->swipeLeft();
        QCOMPARE(t.screen->cardPosition(), 11);
        QVERIFY(!t.widget());
        click(t.item("btnAnladim"));
        QVERIFY(t.widget());
        QCOMPARE(t.screen->sira(), 8);
        QCOMPARE(t.screen->cardPosition(), 12);
        QVERIFY(!t.card());
        // No swipe moves anything during the questions.
        t.screen->swipeRight();
        QCOMPARE(t.screen->cardPosition(), 12);
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // CLEAR_SESSION during part 5's questions: yes runs part 1 with five codes
    // and four questions, stores part 1 at once and keeps kesfet; a word
    // scored earlier in the visit gives no second point. No leaves for the menu.
    void clearSession()
    {
        Tutor t({{"lastpart", 5}, {"kesfet", 16}});
        QVERIFY(t.open());
        QVERIFY(t.cardShows(16));
        for (int k = 0; k < 4; ++k)
            click(t.item("btnAnladim"));
        t.answerRight();
        QCOMPARE(puan(t.f), 8);
        // A restart in the pause after a right answer: that pause asks nothing afterwards.
        t.answer(true);
        QVERIFY(!t.screen->clickable());
        click(t.item("restart"));
        QCOMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "CLEAR_SESSION"));
        Tutor::answerDialog(true);
        QCOMPARE(t.f.levelValue("lastpart").toInt(), 1);
        QCOMPARE(t.f.levelValue("kesfet").toInt(), 16);
        QCOMPARE(t.screen->part(), 1);
        QCOMPARE(t.screen->soruadet(), 4);
        QCOMPARE(t.screen->testTurleri(), ogretici::firstTypes());
        QVERIFY(t.screen->clickable());
        QVERIFY(!t.widget());
        QVERIFY(t.cardShows(0));
        Timers::advance(ogretici::PauseMs);
        QVERIFY(!t.widget());
        QCOMPARE(t.screen->cardPosition(), 0);

        // Part 1 again; words 17 and 18 of the earlier run keep their one point.
        t.walkPart();
        QCOMPARE(t.screen->part(), 2);
        QCOMPARE(puan(t.f), 7 + 2 + 4);
        QCOMPARE(t.f.levelValue("lastpart").toInt(), 2);
        QCOMPARE(t.f.levelValue("kesfet").toInt(), 8);

        click(t.item("restart"));
        Tutor::answerDialog(false);
        QTRY_COMPARE(t.f.activeName(), QStringLiteral("egzersizler"));
        QCOMPARE(t.f.levelValue("lastpart").toInt(), 2);
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // A finished tutor asks TUTORIAL_AGAIN. Yes runs it from part 1, and its
    // part ends keep kesfet at 40 so the assessment stays open; no leaves
    // with nothing stored; the back key while asked stores no part 0.
    void finishedTutor_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("yes") << "yes";
        QTest::newRow("no") << "no";
        QTest::newRow("back key") << "back";
    }
    void finishedTutor()
    {
        QFETCH(QString, answer);
        Tutor t({{"lastpart", 10}, {"kesfet", 40}, {"isdownloaded", 1}}, QString(40, '1'));
        QVERIFY(t.plainMenu());
        QVERIFY(t.open());
        QCOMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "TUTORIAL_AGAIN"));
        QCOMPARE(t.screen->part(), 0);
        QVERIFY(!t.card());
        if (answer == QLatin1String("yes")) {
            Tutor::answerDialog(true);
            QVERIFY(t.cardShows(0));
            QCOMPARE(t.f.levelValue("lastpart").toInt(), 1);
            t.walkPart();
            QCOMPARE(t.f.levelValue("lastpart").toInt(), 2);
            QCOMPARE(t.f.levelValue("kesfet").toInt(), 40);
            QCOMPARE(t.f.levelValue("isdownloaded").toInt(), 1);
            QCOMPARE(puan(t.f), 7);
        } else if (answer == QLatin1String("no")) {
            Tutor::answerDialog(false);
            QTRY_COMPARE(t.f.activeName(), QStringLiteral("egzersizler"));
            QCOMPARE(t.f.levelValue("lastpart").toInt(), 10);
            QCOMPARE(t.f.server.requestCount("updatelevel"), 0);
        } else {
            // The key as the navigator hands it on (a dialog's focus would keep a key press).
            t.f.app->backPressed();
            QTRY_COMPARE(t.f.activeName(), QStringLiteral("egzersizler"));
            QVERIFY(PopupDialog::openPopups().isEmpty());
            QCOMPARE(t.f.levelValue("lastpart").toInt(), 10);
            QTRY_COMPARE(t.f.server.requestCount("updatelevel"), 1);
            QCOMPARE(t.f.server.lastRequest("updatelevel")->value("lastpart"), QStringLiteral("10"));
        }
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // The part a stored lastpart resumes; a row never written holds 0.
    void resumePart_data()
    {
        QTest::addColumn<int>("lastpart");
        QTest::addColumn<int>("part");
        QTest::newRow("never written") << 0 << 1;
        QTest::newRow("negative") << -3 << 1;
        QTest::newRow("first") << 1 << 1;
        QTest::newRow("fourth") << 4 << 4;
        QTest::newRow("last") << 10 << 10;
        QTest::newRow("past the last") << 11 << 10;
    }
    void resumePart()
    {
        QFETCH(int, lastpart);
        QFETCH(int, part);
        QCOMPARE(ogretici::resumePart(lastpart), part);
    }

    // Opening a level whose lastpart was never written reads the first word,
    // after part 1's hint; part 4 opens at card 12 after its own hint.
    void opensAtStoredPart_data()
    {
        QTest::addColumn<int>("lastpart");
        QTest::addColumn<int>("first");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("4") << 4 << 12;
    }
    void opensAtStoredPart()
    {
        QFETCH(int, lastpart);
        QFETCH(int, first);
        Tutor t({{"lastpart", lastpart}});
        t.addHint(first / 4 + 1);
        QVERIFY(t.open());
        QVERIFY(t.hint());
        t.closeHint();
        Timers::advance(ogretici::PauseMs);
        QVERIFY(t.cardShows(first));
        QCOMPARE(t.lblpart(), ogretici::partLabel(first / 4 + 1));
        // The hint symbol opens the page again; closing it changes nothing.
        click(t.item("hinticon"));
        QVERIFY(t.hint());
        QVERIFY(!t.hint()->contiueAfterClose);
        t.closeHint();
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QCOMPARE(Timers::pending(), 0);
        QCOMPARE(t.screen->cardPosition(), first);
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // With "f" a wrong order brings no reminder: the widget stays until it is
    // solved, and "f" stays out of the list.
    void buildingQuestionStaysUntilSolved()
    {
        Tutor t({{"lastpart", 2}});
        // The draws pick the fourth code, "f", first.
        RandomSource::setSource([] { return 0.7; });
        QVERIFY(t.open());
        for (int k = 0; k < 4; ++k) {
            QVERIFY(t.cardShows(4 + k));
            click(t.item("btnAnladim"));
        }
        QCOMPARE(t.screen->secilentest(), QStringLiteral("f"));
        QQuickItem* widget = t.widget();
        t.answer(false);
        QCOMPARE(t.widget(), widget);
        QVERIFY(!t.screen->hatirlatici());
        QVERIFY(!t.card());
        QVERIFY(!t.screen->testTurleri().contains("f"));
        // Back to the source, then in the right order.
        while (QQuickItem* tile = findItem(findItem(widget, "hedef"), "tile")) {
            t.settle();
            click(tile);
        }
        t.answerRight();
        QCOMPARE(t.screen->sira(), 5);
        QCOMPARE(t.screen->testTurleri(), QStringList({"t", "y", "p", "c"}));
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // A tap on the widget beside its answers is judged with the verdict it
    // holds: 0 before any answer, so the reminder card comes.
    void tapBesideTheAnswers()
    {
        Tutor t({{"lastpart", 2}});
        RandomSource::setSource([] { return 0.0; }); // "t" first
        QVERIFY(t.open());
        for (int k = 0; k < 4; ++k)
            click(t.item("btnAnladim"));
        QCOMPARE(t.screen->secilentest(), QStringLiteral("t"));
        QQuickItem* w = t.widget();
        // The tile's ground, beside its picture.
        QQuickItem* ground = findItem(findItem(w, "touchme1"), "background");
        const QPointF corner = ground->mapToScene(QPointF(ground->width() - 3, ground->height() - 3));
        QTest::mouseClick(t.f.window(), Qt::LeftButton, Qt::NoModifier, corner.toPoint());
        QVERIFY(t.screen->hatirlatici());
        QVERIFY(t.cardShows(4));
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // A word already scored answered right: score and points stay.
    void scoredWordKeepsItsScore()
    {
        Tutor t({{"lastpart", 1}}, "2");
        QVERIFY(t.open());
        for (int k = 0; k < 4; ++k)
            click(t.item("btnAnladim"));
        t.answerRight();
        t.answerRight();
        QCOMPARE(scores(t.f).left(3), QStringLiteral("210"));
        QCOMPARE(puan(t.f), 8);
    }

    // After leaving, nothing the screen started acts: the pause after a right
    // answer, the pause after a hint page, a card's slide, a late answer.
    void nothingActsAfterLeaving_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("pause after a right answer") << "answer";
        QTest::newRow("pause after the hint page") << "hint";
        QTest::newRow("a card sliding in") << "slide";
    }
    void nothingActsAfterLeaving()
    {
        QFETCH(QString, moment);
        Tutor t({{"lastpart", 1}});
        t.addHint(2);
        QVERIFY(t.open());
        if (moment == QLatin1String("answer")) {
            for (int k = 0; k < 4; ++k)
                click(t.item("btnAnladim"));
            t.answer(true);
        } else if (moment == QLatin1String("hint")) {
            t.walkPart();
            t.closeHint();
        } else {
            // Slides in real time, so the card is still on its way when the screen goes.
            Timers::setScale(1.0);
            click(t.item("btnAnladim"));
        }
        QPointer<ogretici> screen = t.screen;
        const int serial = screen->cardSerial();
        const int question = screen->questionSerial();
        const qsizetype sounds = t.f.sounds.started().size();
        click(t.item("back"));
        QTRY_COMPARE(t.f.activeName(), QStringLiteral("egzersizler"));
        const QVariant lastpart = t.f.levelValue("lastpart");
        Timers::advance(5000);
        QTest::qWait(700);
        QVERIFY(screen);
        QCOMPARE(screen->cardSerial(), serial);
        QCOMPARE(screen->questionSerial(), question);
        QCOMPARE(t.f.sounds.started().size(), sounds);
        QCOMPARE(t.f.levelValue("lastpart"), lastpart);
        screen->widgetClicked(question, 1);
        screen->cardArrived(serial);
        QCOMPARE(t.f.sounds.started().size(), sounds);
        QCOMPARE(screen->questionSerial(), question);
    }

    // Sent to the background the tutor falls silent; back, the card on screen
    // speaks again. During the questions coming back moves nothing.
    void backgroundAndBack()
    {
        Tutor t({{"lastpart", 1}});
        t.f.sounds.autoFinish = false;
        t.f.sounds.failMissingFiles = false;
        QVERIFY(t.open());
        QVERIFY(t.cardShows(0));
        QTRY_VERIFY(t.f.sounds.playing());
        t.screen->applicationStateChanged(Qt::ApplicationSuspended);
        QVERIFY(!t.f.sounds.playing());
        QVERIFY(t.screen->paused());
        const qsizetype started = t.f.sounds.started().size();
        t.screen->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!t.screen->paused());
        QCOMPARE(t.f.sounds.started().size(), started + 1);
        QCOMPARE(t.f.sounds.started().last(), QUrl(t.screen->card().ses));
        QCOMPARE(t.screen->cardPosition(), 0);
        QVERIFY(!t.shown("btnReview"));

        for (int k = 0; k < 4; ++k)
            click(t.item("btnAnladim"));
        const int question = t.screen->questionSerial();
        t.screen->applicationStateChanged(Qt::ApplicationSuspended);
        t.screen->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(t.screen->questionSerial(), question);
        QCOMPARE(t.screen->cardPosition(), 4);
        QVERIFY(!t.card());
    }

    // Fewer than 40 words: the learner is told and goes back to the menu.
    void levelWithoutItsWords()
    {
        Tutor t({{"lastpart", 1}});
        t.f.exec(QStringLiteral("DELETE FROM words WHERE wordID > 30"));
        QVERIFY(t.open());
        QCOMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "WORDS_NOT_READY"));
        click(findItem(PopupDialog::openPopups().last()->view(), "yes"));
        QTRY_COMPARE(t.f.activeName(), QStringLiteral("egzersizler"));
        QCOMPARE(t.f.levelValue("lastpart").toInt(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // The building kind of a word's text.
    void turFor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sortlang");
        QTest::addColumn<QString>("tur");
        QTest::newRow("one word") << "apple" << "en" << "word";
        QTest::newRow("two words") << "an apple" << "en" << "sentence";
        QTest::newRow("Korean word") << "사과" << "kr" << "sentence";
        QTest::newRow("trailing blank") << "apple " << "en" << "sentence";
    }
    void turFor()
    {
        QFETCH(QString, text);
        QFETCH(QString, sortlang);
        QFETCH(QString, tur);
        QCOMPARE(ogretici::turFor(text, sortlang), tur);
    }

    // The report's text: the categories in their order with their blanks, then the words.
    void reportMessage_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("picture only") << false << true << false << "" << "Resim Uyumsuz ";
        QTest::newRow("all and words") << true << true << true << "bad" << "Ses Uyumsuz Resim Uyumsuz Kelime Uyumsuz bad";
        QTest::newRow("words only") << false << false << false << "hello" << "hello";
        QTest::newRow("blanks count") << false << false << false << "  " << "  ";
        QTest::newRow("nothing") << false << false << false << "" << "";
    }
    void reportMessage()
    {
        QFETCH(bool, sound);
        QFETCH(bool, image);
        QFETCH(bool, word);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(Report_Form::message(sound, image, word, text), message);
    }

    // The report form from the tutor's card: an empty report is refused with
    // its message and the form stays; a ticked one reaches the stand-in with
    // the word's number, closes the form and thanks the learner.
    void reportForm()
    {
        Tutor t({{"lastpart", 2}});
        QVERIFY(t.open());
        t.screen->swipeLeft();
        QVERIFY(t.cardShows(5));
        click(t.item("report"));
        auto* form = qobject_cast<Report_Form*>(PopupDialog::openPopups().value(0));
        QVERIFY(form);
        QCOMPARE(t.screen->opacity(), 0.3);
        t.shot("ogretici-report");
        QQuickItem* view = qobject_cast<QQuickItem*>(form->view()->property("contentItem").value<QObject*>());
        QVERIFY(view);
        QCOMPARE(form->view()->property("width").toDouble(), 0.7 * t.screen->width());

        click(findItem(view, "btnSend"));
        QCOMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "ALERT_EMPTY_REPORT"));
        // The message shows alone: the form is hidden under it.
        QCOMPARE(form->view()->property("opacity").toDouble(), 0.0);
        t.shot("ogretici-report-empty");
        click(findItem(PopupDialog::openPopups().last()->view(), "yes"));
        QVERIFY(form->isOpen());
        QCOMPARE(form->view()->property("opacity").toDouble(), 1.0);
        QCOMPARE(t.screen->opacity(), 0.3);
        QCOMPARE(t.f.server.requestCount("report"), 0);

        click(findItem(view, "soundMistake"));
        click(findItem(view, "wordMistake"));
        QQuickItem* text = findItem(view, "txtMessage");
        click(text);
        for (const char c : QByteArray("no picture"))
            QTest::keyClick(t.f.window(), c);
        QCOMPARE(form->txtMessage(), QStringLiteral("no picture"));
        QSignalSpy closed(form, &PopupDialog::closed);
        click(findItem(view, "btnSend"));
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toBool(), true);
        QCOMPARE(t.screen->opacity(), 0.0); // the thanks alert hides the screen
        QCOMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "ALERT_THANK_REPORT"));
        const QList<QVariantMap> rows = t.f.server.rows("reports");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("message").toString(), QStringLiteral("Ses Uyumsuz Kelime Uyumsuz no picture"));
        QCOMPARE(rows.first().value("learninglang").toInt(), t.f.learnLang);
        QCOMPARE(rows.first().value("level").toInt(), t.f.levelNo);
        QCOMPARE(rows.first().value("userid").toInt(), t.f.userId);
        QCOMPARE(rows.first().value("sira").toInt(), 6);
        click(findItem(PopupDialog::openPopups().last()->view(), "yes"));
        QCOMPARE(t.screen->opacity(), 1.0);
        DORV_VERIFY_NO_QML_WARNINGS(t.guard);
    }

    // Two taps of send before the answer send two reports; the first answer
    // closes the form. A failed send leaves it open for another try; kapat sends nothing.
    void reportOncePerTap()
    {
        Tutor t({{"lastpart", 10}});
        QVERIFY(t.open());
        QVERIFY(t.cardShows(36));
        t.f.server.setFault(StandInServer::Fault::Hold, "report");
        click(t.item("report"));
        auto* form = qobject_cast<Report_Form*>(PopupDialog::openPopups().value(0));
        QVERIFY(form);
        QSignalSpy closed(form, &PopupDialog::closed);
        form->setImageMistake(true);
        form->send();
        form->send();
        QTRY_COMPARE(t.f.server.heldCount(), 2);
        QCOMPARE(t.f.server.releaseHeld(), 2);
        QTRY_COMPARE(closed.size(), 1);
        QTRY_COMPARE(t.f.server.rows("reports").size(), 2);
        QCOMPARE(t.f.server.rows("reports").last().value("sira").toInt(), 37);
        QTest::qWait(50);
        QCOMPARE(closed.size(), 1);
        click(findItem(PopupDialog::openPopups().last()->view(), "yes"));

        t.f.server.setFault(StandInServer::Fault::HtmlError, "report");
        click(t.item("report"));
        form = qobject_cast<Report_Form*>(PopupDialog::openPopups().value(0));
        QVERIFY(form);
        form->setTxtMessage(QStringLiteral("x"));
        form->send();
        QTRY_COMPARE(t.f.server.requestCount("report"), 3);
        QTest::qWait(50);
        QVERIFY(form->isOpen());
        QSignalSpy closedAgain(form, &PopupDialog::closed);
        click(findItem(qobject_cast<QQuickItem*>(form->view()->property("contentItem").value<QObject*>()), "kapat"));
        QCOMPARE(closedAgain.size(), 1);
        QCOMPARE(closedAgain.first().first().toBool(), false);
        QCOMPARE(t.screen->opacity(), 1.0);
        QCOMPARE(t.f.server.requestCount("report"), 3);
    }
};

DORV_TEST_MAIN(tst_ogretici)
#include "tst_ogretici.moc"
