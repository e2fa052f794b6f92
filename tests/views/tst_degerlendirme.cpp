#include "MenuFixture.h"
#include "SoruDriver.h"

#include "main/yardim/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/Timers.h"
#include "views/basarili.h"
#include "views/degerlendirme.h"

using TestSupport::MenuApp;
using TestSupport::click;
using TestSupport::findItem;

// The assessment, driven through its view against the stand-in, with the
// pacing clock moved by hand.
class tst_degerlendirme : public QObject
{
    Q_OBJECT

    struct Assessment
    {
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        degerlendirme* screen = nullptr;

        // scores: one digit per word; level: fields of the level row.
        Assessment(const QString& scores, const QVariantMap& level, int words = 40)
        {
            f.addLearner();
            QVariantMap fields{{"isdownloaded", 1}, {"kesfet", 40}, {"lastpart", 10}, {"konus", 40},
                               {"dinle", 40},       {"oku", 40},    {"yaz", 40},      {"wordstatics", scores}};
            for (auto it = level.begin(); it != level.end(); ++it)
                fields.insert(it.key(), it.value());
            f.setLevel(fields);
            f.addWords(scores);
            if (words < 40)
                f.exec(QStringLiteral("DELETE FROM words WHERE wordID > %1").arg(words));
            f.addPictures();
        }
        bool open(bool rated = false)
        {
            if (rated)
                SettingsStore::open()->setValue(QStringLiteral("rate1"), true);
            if (!f.start())
                return false;
            f.app->setScreenUrl(QStringLiteral("egzersizler"), f.views.screen(QStringLiteral("egzersizler")));
            Timers::setManual(true);
            screen = f.push<degerlendirme>(QStringLiteral("degerlendirme"));
            return screen != nullptr;
        }
        QString label() const { return findItem(screen, "lblpart")->property("text").toString(); }
        QString expectedLabel(int points) const
        {
            return MenuApp::text("alerts", "ASSESSMENT") + QStringLiteral(" %%1").arg(points * 100 / 80);
        }
        QString scores() { return f.value(QStringLiteral("SELECT group_concat(successpoint, '') FROM words")).toString(); }
        int sum()
        {
            int n = 0;
            for (QChar c : scores())
                n += c.digitValue();
            return n;
        }
        int puan() { return f.value(QStringLiteral("SELECT puan FROM users WHERE id = 42")).toInt(); }
        int uploads() const { return f.server.requestCount(QStringLiteral("updatelevel")); }
        // The question's widget is shown and laid out.
        bool ready() { return QTest::qWaitFor([this] { return SoruDriver::widget(screen) != nullptr; }); }
    };

private slots:
    void init() { RandomSource::seed(9); }
    void cleanup()
    {
        Timers::setManual(false);
        RandomSource::reset();
        ResourceManager::instance()->setLocaleChain({"en_US"});
    }

    // From all scores 1 to the end: one upload per right first answer, a
    // wrong first answer scores nothing, every word ends at 2, the learner
    // has 40 points more, and 3000 ms after the 80th point the success screen
    // gets "test". With the web service stalling, nothing of it is lost.
    void walk_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::newRow("answering") << false;
        QTest::newRow("web service stalling") << true;
    }
    void walk()
    {
        QFETCH(bool, stall);
        Assessment a(QString(40, QLatin1Char('1')), {{"levelpoint", 40}});
        if (stall)
            a.f.server.setFault(StandInServer::Fault::Stall);
        QVERIFY(a.open());
        ViewData* data = a.screen->viewData();
        QCOMPARE(data->game(), QStringLiteral("degerlendirme"));
        QCOMPARE(data->soruTipi(), QStringLiteral("r"));
        QCOMPARE(data->successMesage(), MenuApp::text("alerts", "COMPLATE_ASSESSMENT"));
        QCOMPARE(a.label(), a.expectedLabel(40));
        QCOMPARE(a.f.prompts.made.size(), 1);
        QVERIFY(SettingsStore::open()->value(QStringLiteral("rate2")).toBool());

        // A wrong first answer uses the question up: the right one after it scores nothing.
        QVERIFY(a.ready());
        QVERIFY(SoruDriver::answerWrong(a.screen));
        QVERIFY(!a.screen->cevaplandimi());
        QVERIFY(SoruDriver::answerRight(a.screen));
        QCOMPARE(a.sum(), 40);
        QCOMPARE(a.uploads(), 0);
        QCOMPARE(a.f.levelValue("levelpoint").toInt(), 40);
        Timers::advance(degerlendirme::PauseMs - 1);
        QVERIFY(!a.screen->cevaplandimi());
        Timers::advance(1);
        QVERIFY(a.screen->cevaplandimi());

        QSet<QString> kinds;
        for (int n = 1; n <= 40; ++n) {
            QVERIFY(a.ready());
            kinds << SoruDriver::kind(a.screen);
            const int asked = a.screen->paket().at(a.screen->sira()).successpoint;
            QCOMPARE(asked, 1); // a word at 2 is never asked while one at 1 is left
            QVERIFY2(SoruDriver::answerRight(a.screen), qPrintable(SoruDriver::kind(a.screen)));
            QCOMPARE(a.sum(), 40 + n);
            QCOMPARE(a.f.levelValue("levelpoint").toInt(), 40 + n);
            QCOMPARE(a.puan(), 7 + n);
            if (!stall)
                QTRY_COMPARE(a.uploads(), n);
            if (n < 40) {
                QCOMPARE(a.label(), a.expectedLabel(40 + n));
                Timers::advance(degerlendirme::PauseMs);
            }
        }
        // The 80th point: the label keeps its value, no next question, then the success screen.
        QCOMPARE(a.label(), a.expectedLabel(79));
        QVERIFY(!a.screen->clickable());
        Timers::advance(degerlendirme::EndMs - 1);
        QCOMPARE(a.f.activeName(), QStringLiteral("degerlendirme"));
        QCOMPARE(data->activity(), QString());
        Timers::advance(1);
        QCOMPARE(a.f.activeName(), QStringLiteral("basarili"));
        QCOMPARE(data->activity(), QStringLiteral("test"));
        QCOMPARE(data->game(), QStringLiteral("degerlendirme"));
        QCOMPARE(a.scores(), QString(40, QLatin1Char('2')));
        QCOMPARE(a.puan(), 47);
        QCOMPARE(data->user().puan, 47);
        QCOMPARE(kinds, (QSet<QString>{"touchcomp", "PopQuiz", "yesno", "makeSentence"}));
        // The success screen completes the level.
        QCOMPARE(a.f.levelValue("iscomplate").toInt(), 1);
        QCOMPARE(a.f.levelValue("levelpoint").toInt(), 80);
        if (!stall) {
            QTRY_COMPARE(a.uploads(), 41);
            const StandInRequest sent = *a.f.server.lastRequest("updatelevel");
            QCOMPARE(sent.value("levelpoint"), QStringLiteral("80"));
            QCOMPARE(sent.value("wordstatics"), QString(40, QLatin1Char('2')));
            QTRY_VERIFY(a.f.server.requestCount("bakiyeguncelle") >= 40);
        }
        DORV_VERIFY_NO_QML_WARNINGS(a.guard);
    }

    // The counter starts at what the stored scores add up to, whatever the
    // record says: 39 words at 2 and one at 1 under a stale levelpoint of 0
    // end at the next right first answer. With every word at 2 the right
    // first answer changes no score but still saves, sends and ends.
    void counterFromScores_data()
    {
        QTest::addColumn<QString>("scores");
        QTest::addColumn<int>("stored");
        QString one1 = QString(40, QLatin1Char('2'));
        one1[17] = QLatin1Char('1');
        QTest::newRow("79 under a stale 0") << one1 << 0;
        QTest::newRow("80 stored 80") << QString(40, QLatin1Char('2')) << 80;
    }
    void counterFromScores()
    {
        QFETCH(QString, scores);
        QFETCH(int, stored);
        Assessment a(scores, {{"levelpoint", stored}});
        QVERIFY(a.open(true));
        QCOMPARE(a.screen->levelPoint(), a.sum());
        QCOMPARE(a.label(), a.expectedLabel(a.sum()));
        QVERIFY(a.ready());
        QVERIFY(SoruDriver::answerRight(a.screen));
        QCOMPARE(a.scores(), QString(40, QLatin1Char('2')));
        QCOMPARE(a.f.levelValue("levelpoint").toInt(), 80);
        QTRY_COMPARE(a.uploads(), 1);
        Timers::advance(degerlendirme::EndMs);
        QCOMPARE(a.f.activeName(), QStringLiteral("basarili"));
    }

    // A complete level runs without end: scores still rise, the level is
    // neither saved nor sent, the label keeps its entry value. The back key
    // then saves and sends it with the points read from the scores.
    void completeLevel()
    {
        Assessment a(QString(40, QLatin1Char('1')), {{"levelpoint", 40}, {"iscomplate", 1}});
        QVERIFY(a.open(true));
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(a.ready());
            QVERIFY(SoruDriver::answerRight(a.screen));
            Timers::advance(degerlendirme::PauseMs);
        }
        QCOMPARE(a.sum(), 43);
        QCOMPARE(a.puan(), 10);
        QCOMPARE(a.f.levelValue("levelpoint").toInt(), 40);
        QCOMPARE(a.label(), a.expectedLabel(40));
        QTest::qWait(50);
        QCOMPARE(a.uploads(), 0);
        a.f.app->backPressed();
        QCOMPARE(a.f.activeName(), QStringLiteral("egzersizler"));
        QTRY_COMPARE(a.uploads(), 1);
        QCOMPARE(a.f.server.lastRequest("updatelevel")->value("levelpoint"), QStringLiteral("43"));
        QCOMPARE(a.f.levelValue("levelpoint").toInt(), 43);
    }

    // Taps on an unfinished building widget use up nothing; the back button
    // during the pause leaves without saving, and the pause never runs.
    void unfinishedBuildingAndLeaving()
    {
        Assessment a(QString(40, QLatin1Char('0')), {{"levelpoint", 0}});
        // Type draw 3 ("f"), word draw 0, for every question.
        RandomSource::setSource([n = 0]() mutable { return n++ % 2 == 0 ? 0.9 : 0.01; });
        QVERIFY(a.open(true));
        QVERIFY(a.ready());
        QCOMPARE(SoruDriver::kind(a.screen), QStringLiteral("makeSentence"));
        QQuickItem* source = findItem(SoruDriver::widget(a.screen), "kaynak");
        const QList<QQuickItem*> tiles = TestSupport::findItems(source, "tile");
        QVERIFY(tiles.size() >= 2);
        click(tiles.first());
        QVERIFY(a.screen->cevaplandimi());
        QVERIFY(SoruDriver::answerRight(a.screen));
        QCOMPARE(a.sum(), 1);
        QTRY_COMPARE(a.uploads(), 1);
        QVERIFY(a.screen->pausing());
        click(findItem(a.screen, "back"));
        QCOMPARE(a.f.activeName(), QStringLiteral("egzersizler"));
        QCOMPARE(Timers::pending(), 0);
        Timers::advance(degerlendirme::PauseMs * 2);
        QCOMPARE(a.f.activeName(), QStringLiteral("egzersizler"));
        QTest::qWait(50);
        QCOMPARE(a.uploads(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(a.guard);
    }

    // rate1 set: no prompt, rate2 left alone; fewer than 40 words: told, back in the menu.
    void ratedAndMissingWords()
    {
        {
            Assessment a(QString(40, QLatin1Char('1')), {{"levelpoint", 40}});
            QVERIFY(a.open(true));
            QVERIFY(a.f.prompts.made.isEmpty());
            QVERIFY(!SettingsStore::open()->contains(QStringLiteral("rate2")));
        }
        Assessment a(QString(40, QLatin1Char('1')), {{"levelpoint", 40}}, 39);
        QVERIFY(a.open(true));
        QTRY_COMPARE(a.f.activeName(), QStringLiteral("egzersizler"));
        QTRY_COMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "WORDS_NOT_READY"));
        QCOMPARE(a.sum(), 39);
    }

    void pictures_data() { TestSupport::localeRows(); }
    void pictures()
    {
        QFETCH(QString, locale);
        ResourceManager::instance()->setLocaleChain({locale});
        // One picture per widget type: y, p, then the others.
        for (const double type : {0.6, 0.1}) {
            Assessment a(QString(40, QLatin1Char('1')), {{"levelpoint", 52}});
            RandomSource::setSource([type, n = 0]() mutable { return n++ % 2 == 0 ? type : 0.3; });
            QVERIFY(a.open(true));
            QVERIFY(a.ready());
            QTest::qWait(150);
            TestSupport::screenshot(a.f.window(),
                                    QStringLiteral("degerlendirme-%1-%2").arg(SoruDriver::kind(a.screen), locale));
            DORV_VERIFY_NO_QML_WARNINGS(a.guard);
        }
    }
};

DORV_TEST_MAIN(tst_degerlendirme)
#include "tst_degerlendirme.moc"
