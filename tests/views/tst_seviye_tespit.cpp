/*
 * Runs the placement test end to end inside a fixture app: its part table, whole runs from choice
 * to result, the judging of taps, the draw of questions, and the content it needs first. A run
 * case builds a PlacementApp, prepares database or content, starts the app, and reaches the test
 * through pushChoice or pushTest. Where questions are answered, the timers turn manual after
 * question 1 of part 1 is up, and the case then drives the test with answer, tapOption and
 * Timers::advance. Manual timers and the random source are set through static calls and so outlive
 * a case, which is why cleanup resets both.
 */
#include "PlacementFixture.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "main/sound/Sescal.h"
#include "main/yardim/RandomSource.h"

#include <QDirIterator>
#include <QMetaEnum>

using namespace TestSupport;

namespace {

// Takes the expected text by key from the "alerts" group, so the comparison follows the current
// locale and wording instead of a copy kept here.
QString alertText(const char* key)
{
    return ResourceManager::instance()->getString(QStringLiteral("alerts"), QLatin1String(key));
}

// Every file below a folder, relative to it.
QStringList filesBelow(const QString& root)
{
    QStringList out;
    // Hidden files are listed too, so a leftover dot file would show up when two listings are
    // compared. A root that does not exist gives an empty list.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    return out;
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row.
class tst_seviye_tespit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, also when a failed check returned
    // early, so a case that stops with manual timers does not freeze the next one.
    void cleanup()
    {
        Timers::setManual(false);
        RandomSource::reset();
    }

    // Parts 1 to 16: the lesson asked, the band and the starting level; a
    // 90-level course stops at part 8 and never starts beyond its end.
    void partTable_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("lesson180");
        QTest::addColumn<int>("lesson90");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("level");
        // The three arrays run in parallel, with part p at index p - 1: part 3 reads index 2 and
        // gives lesson 33, band "A-2" and level 23.
        const int lessons[] = {11, 22, 33, 44, 56, 68, 80, 92, 103, 114, 125, 136, 147, 158, 169, 180};
        const char* bands[] = {"A-1", "A-1", "A-2", "A-2", "B-1", "B-1", "B-1", "B-2",
                               "B-2", "B-2", "C-1", "C-1", "C-1", "C-2", "C-2", "C-2"};
        const int levels[] = {1, 12, 23, 34, 45, 58, 62, 74, 96, 105, 117, 130, 146, 157, 169, 180};
        // The 90-level column falls to 0 from part 9 on: part 8 expects lesson 92 in both courses,
        // part 9 expects 103 in the long one and 0 in the short one.
        for (int p = 1; p <= 16; ++p)
            QTest::addRow("part %d", p) << p << lessons[p - 1] << (p <= 8 ? lessons[p - 1] : 0)
                                        << QString::fromLatin1(bands[p - 1]) << levels[p - 1];
        // The numbers just outside the range must give zeros and an empty band, not a neighbour's
        // entry.
        QTest::newRow("part 0") << 0 << 0 << 0 << QString() << 0;
        QTest::newRow("part 17") << 17 << 0 << 0 << QString() << 0;
    }
    void partTable()
    {
        QFETCH(int, part);
        QFETCH(int, lesson180);
        QFETCH(int, lesson90);
        QFETCH(QString, band);
        QFETCH(int, level);
        // The second argument picks the course: 1 is the 180-level one, 0 the 90-level one.
        QCOMPARE(seviye_tespit::lessonOf(part, 1), lesson180);
        QCOMPARE(seviye_tespit::lessonOf(part, 0), lesson90);
        QCOMPARE(sts_success::bandOf(part), band);
        QCOMPARE(sts_success::levelOf(part), level);
        // A nonzero short-course lesson marks a part that the 90-level course has; the highest
        // start among these is 74, at part 8.
        if (lesson90 != 0)
            QVERIFY(level <= 90);
        QCOMPARE(seviye_tespit::lessons(0).size(), 8);
        QCOMPARE(seviye_tespit::lessons(1).size(), 16);
    }

    // One miss in part 1, none in part 2, two in part 3: the result is part
    // 3, "A-2", level 23, reported to the service and made the only active
    // level; the level list then opens it in its timed steps.
    void scriptedRunEndsAtPartThree()
    {
        // The guard is built before the app so that it is already in place when the views load;
        // the macro at the end of the case checks it.
        QmlWarningGuard guard;
        PlacementApp f;
        CheckDb db(f.dbFile);
        // Level 23 has to start closed, otherwise its opening by the level list further down could
        // not be told from its earlier state.
        db.exec(QStringLiteral("UPDATE userlevels SET isopen = 0 WHERE levelid > 1"));
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE levelid = 1"));
        db.levelRows(f.userId, 4, 180);
        // With level 1 active as well, there are now two active rows, one of them in another
        // language. The later check for a single active level therefore also proves that the flag
        // is cleared across languages.
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE learninglangid = 4 AND levelid = 40"));
        QVERIFY(f.startApp());

        startorsts* choice = f.pushChoice();
        QVERIFY(choice);
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("getstsresult")), 1);
        QCOMPARE(f.server.lastRequest(QStringLiteral("getstsresult"))->value(QStringLiteral("langid")),
                 QStringLiteral("2"));
        // A counted request does not mean that its reply has been handled. The wait gives the
        // reply time to act, and the choice must still be on screen afterwards.
        QTest::qWait(50);
        QCOMPARE(f.activeName(), QStringLiteral("startorsts"));
        QCOMPARE(findItem(choice, QStringLiteral("lblstsTitle"))->property("text").toString(),
                 QStringLiteral("Do you already know some English?"));
        screenshot(f.app->window(), QStringLiteral("startorsts"));

        // The archive comes with its progress on the please-wait dialog.
        bool waitWithBar = false;
        // Connected before the click so that the push cannot be missed. The queued connection runs
        // the lambda on a later turn of the event loop, after the code that pushed the screen has
        // returned.
        connect(
            f.app.get(), &dorv::screenPushed, this,
            [&] {
                auto* wait = LevelListApp::openDialog<bekleyin>();
                waitWithBar = wait && wait->progressShown();
            },
            Qt::QueuedConnection);
        click(findItem(choice, QStringLiteral("sts")));
        QTRY_COMPARE(f.activeName(), QStringLiteral("seviye_tespit"));
        auto* test = qobject_cast<seviye_tespit*>(f.app->activeScreen());
        QTRY_VERIFY(waitWithBar);
        // The lambda writes to a local variable by reference, and the screens pushed later in this
        // case would run it again.
        disconnect(f.app.get(), &dorv::screenPushed, this, nullptr);
        QVERIFY(PlacementApp::asking(test, 1, 1));
        QVERIFY(PopupDialog::openPopups().isEmpty());
        // Comparing the whole list also catches a second fetch. The archive is named after the
        // learning language's id, 2.
        QCOMPARE(f.content()->requests(), QStringList{QStringLiteral("mobile/sts/2.zip")});
        // This folder is the sign of an unpacked archive: storedContentAndWordsAreUsed creates
        // just this one and then expects no fetch.
        QVERIFY(QFileInfo(f.storage.filePath(QStringLiteral("videvirazo/ingilizce/sesler/92"))).isDir());
        QCOMPARE(findItem(test, QStringLiteral("konu"))->property("text").toString(), QStringLiteral("Placement Test"));
        QTest::qWait(400); // the pictures load asynchronously
        screenshot(f.app->window(), QStringLiteral("seviye_tespit_reading"));

        // From here the pause after a right answer no longer ends with real time; qWait below
        // still lets real time pass for the pictures.
        Timers::setManual(true);
        // Part 1: the first question missed once, then right; the rest right.
        QVERIFY(PlacementApp::answer(test, 1));
        QCOMPARE(test->misses(), 1);
        for (int q = 2; q <= 4; ++q) {
            QVERIFY(PlacementApp::asking(test, 1, q));
            if (q == 2) {
                QTest::qWait(400);
                screenshot(f.app->window(), QStringLiteral("seviye_tespit_listening"));
            }
            QVERIFY(PlacementApp::answer(test));
        }
        // Part 2: no miss; its words are the lesson's, built from the archive.
        for (int q = 1; q <= 4; ++q) {
            QVERIFY(PlacementApp::asking(test, 2, q));
            // Misses are counted per part. If the one from part 1 carried over, the first miss in
            // part 3 would already be the second and end the test a question too early.
            QCOMPARE(test->misses(), 0);
            QVERIFY(PlacementApp::answer(test));
        }
        // Lesson 22 belongs to part 2, and its 40 rows match four questions that draw from blocks
        // of ten.
        QCOMPARE(db.one(QStringLiteral("SELECT COUNT(*) FROM words WHERE userid = ? AND wordlevel = 'tren22'"),
                        {f.userId}).toInt(), 40);
        // Part 3: a miss, then a second one.
        QVERIFY(PlacementApp::asking(test, 3, 1));
        // One wrong tap and then the right one: the part goes on to question 2 with one miss on
        // its count.
        QVERIFY(PlacementApp::answer(test, 1));
        QVERIFY(PlacementApp::asking(test, 3, 2));
        // The second miss ends the test at the wrong tap itself, so no right tap follows.
        QVERIFY(PlacementApp::tapOption(test, false));
        // Real timers again, so that whatever is scheduled on the way to the result and its report
        // can run while the QTRY checks wait.
        Timers::setManual(false);

        QTRY_COMPARE(f.activeName(), QStringLiteral("sts_success"));
        auto* result = qobject_cast<sts_success*>(f.app->activeScreen());
        // The result is the part in which the second miss fell, not the last one passed; part 3
        // then leads to "A-2" and level 23 through the table above.
        QCOMPARE(result->viewData()->part(), 3);
        QCOMPARE(findItem(result, QStringLiteral("lblSeviye"))->property("text").toString(), QStringLiteral("A-2"));
        QCOMPARE(findItem(result, QStringLiteral("titlemsg"))->property("text").toString(),
                 QStringLiteral("Your level: A-2"));
        QCOMPARE(findItem(result, QStringLiteral("mesaj"))->property("text").toString(),
                 QStringLiteral("Your English level is set. You can start at level 23."));
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("addstsresult")), 1);
        // The pointer is dereferenced here, so the wait for the request count has to come first.
        const StandInRequest sent = *f.server.lastRequest(QStringLiteral("addstsresult"));
        QCOMPARE(sent.value(QStringLiteral("part")), QStringLiteral("3"));
        QCOMPARE(sent.value(QStringLiteral("langid")), QStringLiteral("2"));
        QCOMPARE(sent.value(QStringLiteral("userid")), QString::number(f.userId));
        // A list with the single entry 23 means that both level 1 and level 40 of language 4 have
        // lost the flag.
        QCOMPARE(db.ints(QStringLiteral("SELECT levelid FROM userlevels WHERE isactive = 1")), QList<int>{23});
        QCOMPARE(db.one(QStringLiteral("SELECT learninglangid FROM userlevels WHERE isactive = 1")).toInt(), 2);
        // The result screen makes the level active but leaves it closed; opening it is the work of
        // the level list.
        QCOMPARE(db.level(f.userId, 2, 23).value("isopen").toInt(), 0);
        screenshot(f.app->window(), QStringLiteral("sts_success"));

        // The level list opens the level: scroll at 1000 ms, open at 2000, told at 3000.
        Timers::setManual(true);
        click(findItem(result, QStringLiteral("btnContinue")));
        QTRY_COMPARE(f.activeName(), QStringLiteral("konu_listesi"));
        konu_listesi* list = f.active();
        QVERIFY(LevelListApp::settled(list));
        // The flag that announces a placement result is already cleared once the list has settled,
        // while the level number stays for the timed steps still to come.
        QVERIFY(!result->viewData()->sts());
        QCOMPARE(result->viewData()->level(), 23);
        // 999 ms and then 1 ms more pin the scroll to 1000 ms exactly. Rows count from 0, so level
        // 23 is row 22.
        Timers::advance(999);
        QVERIFY(!rowVisible(list, 22));
        Timers::advance(1);
        QTRY_VERIFY(rowVisible(list, 22));
        // Scrolling alone must not open the level; that waits for the next step.
        QCOMPARE(list->levels()->at(22)->isopen(), 0);
        // The clock now stands at 2000 ms. The opening has to reach the database, the list's own
        // model and the server alike.
        Timers::advance(1000);
        QCOMPARE(db.level(f.userId, 2, 23).value("isopen").toInt(), 1);
        QCOMPARE(list->levels()->at(22)->isopen(), 1);
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("updatelevel")), 1);
        QCOMPARE(f.server.lastRequest(QStringLiteral("updatelevel"))->value(QStringLiteral("level_id")),
                 QStringLiteral("23"));
        QVERIFY(f.sound.started().last().endsWith(QStringLiteral("sound/win.mp3")));
        // The sound comes with the opening, but the message must hold back until 3000 ms.
        QVERIFY(PopupDialog::openPopups().isEmpty());
        Timers::advance(1000);
        auto* told = LevelListApp::openDialog<bilgi>();
        QVERIFY(told);
        QCOMPARE(told->message(), QStringLiteral("Congratulations! Level 23 has been opened for you."));
        screenshot(f.app->window(), QStringLiteral("seviye_tespit_arrival"));
        QCOMPARE(db.ints(QStringLiteral("SELECT levelid FROM userlevels WHERE isactive = 1")), QList<int>{23});
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Only the first tap of a question can miss, only a tap on an option is
    // judged, taps in the pause stop the sounds and count nothing, and the
    // widgets take turns with the replay button.
    void onlyTheFirstTapOnAnOptionCanMiss()
    {
        QmlWarningGuard guard;
        PlacementApp f;
        QVERIFY(f.startApp());
        seviye_tespit* test = f.pushTest();
        QVERIFY(PlacementApp::asking(test, 1, 1));
        Timers::setManual(true);
        auto* replay = findItem(test, QStringLiteral("playagain"));

        // Reading: a tap on the picture answers nothing, whatever the pointer did.
        QVERIFY(qobject_cast<PopQuiz*>(PlacementApp::widget(test)));
        // Question 1 is a reading question, so there is no spoken word to replay.
        QVERIFY(!replay->isEnabled());
        click(findItem(PlacementApp::widget(test), QStringLiteral("img")));
        QCOMPARE(test->misses(), 0);
        // Three wrong taps and the right one: one miss.
        QVERIFY(PlacementApp::tapOption(test, false));
        QVERIFY(PlacementApp::tapOption(test, false));
        QVERIFY(PlacementApp::tapOption(test, false));
        QCOMPARE(test->misses(), 1);
        QVERIFY(PlacementApp::tapOption(test, true));
        QVERIFY(!test->accepting());
        // In the pause a tap stops what plays and judges nothing.
        const int started = int(f.sound.started().size());
        // Started by hand so that the tap in the pause has something to stop.
        new Sescal(QStringLiteral("sesler/click.mp3"));
        QVERIFY(f.sound.playing());
        click(findItem(PlacementApp::widget(test), QStringLiteral("img")));
        QVERIFY(!f.sound.playing());
        // The pause lasts 1000 ms, and the right answer is counted at its end, not at the tap:
        // after 999 ms the count is still 0 and the question still 1.
        Timers::advance(999);
        QCOMPARE(test->question(), 1);
        QCOMPARE(test->rightAnswers(), 0);
        Timers::advance(1);
        QCOMPARE(test->rightAnswers(), 1);

        // Listening: the badge and the ground judge nothing; replay plays the word.
        QVERIFY(PlacementApp::asking(test, 1, 2));
        QVERIFY(replay->isEnabled());
        // Integer division: 10 to 19 all give 1, the block of question 2.
        QCOMPARE(test->askedIndex() / 10, 1);
        auto* listening = qobject_cast<touchcomp*>(PlacementApp::widget(test));
        // The sound started by hand accounts for one, so a count above started + 1 shows that the
        // question played a sound itself.
        QVERIFY(f.sound.started().size() > started + 1);
        // Sound files count from 1 and word indexes from 0: index 12 plays 13.mp3 in the folder of
        // lesson 11.
        const QString word = QStringLiteral("sesler/ingilizce/11/%1.mp3").arg(test->askedIndex() + 1);
        QVERIFY2(f.sound.started().last().endsWith(word), qPrintable(f.sound.started().last()));
        click(findItem(findItem(listening, QStringLiteral("touchme1")), QStringLiteral("badge")));
        // The count still holds the miss of question 1, as both questions are in the same part.
        QCOMPARE(test->misses(), 1);
        const int beforeReplay = int(f.sound.started().size());
        click(replay);
        QCOMPARE(f.sound.started().size(), beforeReplay + 1);
        QVERIFY(f.sound.started().last().endsWith(word));
        QVERIFY(PlacementApp::answer(test));

        // Question 3 asks a word at 20 to 29, on the reading widget again.
        QVERIFY(PlacementApp::asking(test, 1, 3));
        QVERIFY(test->askedIndex() >= 20 && test->askedIndex() <= 29);
        QVERIFY(!replay->isEnabled());
        // A second first-tap miss ends the test in part 1.
        QVERIFY(PlacementApp::tapOption(test, false));
        QTRY_COMPARE(f.activeName(), QStringLiteral("sts_success"));
        // Ending in part 1 still gives a result, part 1 itself, not 0.
        QCOMPARE(test->viewData()->part(), 1);
        QCOMPARE(test->state(), seviye_tespit::Ended);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Each question's index lies in its block of ten, over many draws.
    void questionsAskTheirBlockOfTen()
    {
        PlacementApp f;
        QVERIFY(f.startApp());
        seviye_tespit* test = f.pushTest();
        QVERIFY(PlacementApp::asking(test, 1, 1));
        Timers::setManual(true);
        // One set per question number, filled over six parts, so each set collects six draws.
        QList<QSet<int>> seen(4);
        for (int part = 1; part <= 6; ++part)
            for (int q = 1; q <= 4; ++q) {
                QVERIFY(PlacementApp::asking(test, part, q));
                const int index = test->askedIndex();
                // For question 3 the bounds are 20 and 29. The index goes into the failure text,
                // since a drawn value may differ in the next run.
                QVERIFY2(index >= (q - 1) * 10 && index <= (q - 1) * 10 + 9, qPrintable(QString::number(index)));
                QCOMPARE(test->reading(), q % 2 == 1);
                seen[q - 1].insert(index);
                QVERIFY2(PlacementApp::answer(test), qPrintable(QStringLiteral("part %1 question %2").arg(part).arg(q)));
            }
        // More than one value per question shows that the index is really drawn. If the ten were
        // equally likely, six equal draws would come up once in 100,000.
        for (const QSet<int>& s : seen)
            QVERIFY(s.size() > 1);
    }

    // Through the whole series without two misses: the result is the last part.
    void theLastPartEndsWithItsResult()
    {
        PlacementApp f;
        // A level count of 0 selects the 90-level course, so the series ends at part 8. It has to
        // be stored before the app starts.
        CheckDb(f.dbFile).exec(QStringLiteral("UPDATE langs SET levelcount = 0 WHERE id = 2"));
        QVERIFY(f.startApp());
        seviye_tespit* test = f.pushTest();
        QVERIFY(PlacementApp::asking(test, 1, 1));
        QCOMPARE(test->partCount(), 8);
        Timers::setManual(true);
        for (int part = 1; part <= 8; ++part)
            for (int q = 1; q <= 4; ++q) {
                QVERIFY(PlacementApp::asking(test, part, q));
                QCOMPARE(test->viewData()->lessonNo(), seviye_tespit::lessonOf(part, 0));
                // One miss in every part, eight in total, is still not two in one part, so the
                // test runs on to its end.
                QVERIFY(PlacementApp::answer(test, q == 1 ? 1 : 0));
            }
        Timers::setManual(false);
        QTRY_COMPARE(f.activeName(), QStringLiteral("sts_success"));
        QCOMPARE(test->viewData()->part(), 8);
        // 8 parts of 4 questions make 32: a question missed at first still counts once the right
        // option is tapped.
        QCOMPARE(test->rightAnswers(), 32);
        auto* result = qobject_cast<sts_success*>(f.app->activeScreen());
        QCOMPARE(result->band(), QStringLiteral("B-2"));
        QCOMPARE(result->level(), 74);
    }

    // With the archive's folder present nothing is fetched; stored word rows
    // of a lesson are used as they are.
    void storedContentAndWordsAreUsed()
    {
        PlacementApp f;
        // The folder is left empty; its presence alone is enough to skip the fetch.
        QDir().mkpath(f.storage.filePath(QStringLiteral("videvirazo/ingilizce/sesler/92")));
        CheckDb db(f.dbFile);
        db.words(f.userId, QStringLiteral("tren11"), QString(40, QLatin1Char('0')));
        QVERIFY(f.startApp());
        seviye_tespit* test = f.pushTest();
        QVERIFY(PlacementApp::asking(test, 1, 1));
        QVERIFY(f.content()->requests().isEmpty());
        QCOMPARE(test->words().size(), 40);
        QCOMPARE(test->words().first().mainword, QStringLiteral("a"));
        // Nothing was fetched, so the words come from the stored rows, and a count still at 40
        // shows that no second set was written beside them.
        QCOMPARE(db.one(QStringLiteral("SELECT COUNT(*) FROM words WHERE wordlevel = 'tren11'")).toInt(), 40);
    }

    // A failed archive or word package: the please-wait dialog goes, the
    // learner is told, and OK returns to the choice. An archive entry that
    // climbs out of "videvirazo" fails the whole archive.
    void failedContentReturnsToTheChoice_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("not found") << "NotFound";
        QTest::newRow("not a zip") << "NotZip";
        QTest::newRow("cut short") << "Truncated";
        QTest::newRow("entry outside videvirazo") << "BadEntry";
        QTest::newRow("no word lists") << "lists";
    }
    void failedContentReturnsToTheChoice()
    {
        QFETCH(QString, fault);
        QmlWarningGuard guard;
        PlacementApp f;
        // With the folder present the archive step is skipped, so the failure comes from the word
        // lists. The other rows name a Fault value, looked up by its spelling, and the path prefix
        // limits the fault to the archive.
        if (fault == QLatin1String("lists"))
            QDir().mkpath(f.storage.filePath(QStringLiteral("videvirazo/ingilizce/sesler/92")));
        else
            f.content()->setFault(StandInContent::Fault(QMetaEnum::fromType<StandInContent::Fault>().keyToValue(
                                      qPrintable(fault))),
                                  QStringLiteral("mobile/sts/"));
        const QString content = f.storage.filePath(QStringLiteral("videvirazo"));
        // Taken before the app starts; the same listing after the failure must match, so a broken
        // archive may leave no partly unpacked files.
        const QStringList before = filesBelow(content);
        QVERIFY(f.startApp());
        seviye_tespit* test = f.pushTest();
        bilgi* told = nullptr;
        // The lambda both fetches the dialog and tests for it, so told is set when the wait
        // succeeds. It may take up to 20 seconds.
        QVERIFY(QTest::qWaitFor([&] { return (told = LevelListApp::openDialog<bilgi>()) != nullptr; }, 20000));
        // A single open dialog, the message, means that the please-wait dialog has gone.
        QCOMPARE(PopupDialog::openPopups().size(), 1);
        QCOMPARE(told->message(), alertText("STS_CONTENT_FAILED"));
        QVERIFY(!PlacementApp::widget(test));
        screenshot(f.app->window(), QStringLiteral("seviye_tespit_failed_") + fault);
        QCOMPARE(filesBelow(content), before);
        // An entry that climbed out would land beside the storage folder, where the listing above
        // does not look.
        QVERIFY(!QFile::exists(QFileInfo(f.storage.path()).dir().filePath(QStringLiteral("outside.txt"))));
        click(inDialog(told, "yes"));
        QTRY_COMPARE(f.activeName(), QStringLiteral("startorsts"));
        QVERIFY(PopupDialog::openPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The back key during the download: the choice comes; the archive that arrives
    // later asks nothing and opens nothing.
    void anArchiveAfterLeavingChangesNothing()
    {
        PlacementApp f;
        QVERIFY(f.startApp());
        seviye_tespit* test = f.pushTest();
        // The open please-wait dialog shows that the download is still running when the back key
        // comes.
        QVERIFY(LevelListApp::openDialog<bekleyin>());
        f.app->backPressed();
        QTRY_COMPARE(f.activeName(), QStringLiteral("startorsts"));
        QVERIFY(test->hasLeft());
        QVERIFY(!LevelListApp::openDialog<bekleyin>());
        // Leaving does not cancel the download: the archive still arrives and is unpacked, so a
        // later visit can use it.
        QTRY_VERIFY(QFileInfo(f.storage.filePath(QStringLiteral("videvirazo/ingilizce/sesler/92"))).isDir());
        QTest::qWait(200);
        // The state stays where it was on leaving, as the late archive no longer moves the test on
        // to its questions.
        QCOMPARE(test->state(), seviye_tespit::Downloading);
        QVERIFY(!PlacementApp::widget(test));
        QCOMPARE(f.activeName(), QStringLiteral("startorsts"));
        QVERIFY(PopupDialog::openPopups().isEmpty());
    }
};

DORV_TEST_MAIN(tst_seviye_tespit)
#include "tst_seviye_tespit.moc"
