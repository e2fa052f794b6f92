#include "../../views/LevelListFixture.h"

#include "ContentFixtures.h"
#include "StandInContent.h"

#include "Alerts/bilgi.h"
#include "component/lessons/lessonCart.h"
#include "platform/ResourceManager.h"
#include "vuk/LessonDownloader.h"

#include <QSignalSpy>

using namespace TestSupport;
using Fault = StandInContent::Fault;

namespace {

const QStringList kLevel1 = {QStringLiteral("mobile/sesler/ingilizce/1.zip"), QStringLiteral("mobile/resimler/1.zip"),
                             QStringLiteral("mobile/textler/turkce.zip"), QStringLiteral("mobile/textler/ingilizce.zip")};

QString alertText(const char* key)
{
    return ResourceManager::instance()->getString(QStringLiteral("alerts"), QLatin1String(key));
}

// A level's content as the presence check looks for it, without the archives.
void placeContent(const QString& root, const QString& mainHam, const QString& learningHam, int level)
{
    const QString n = QString::number(level);
    QVERIFY(QDir().mkpath(root + "/sesler/" + learningHam + "/" + n));
    QVERIFY(QDir().mkpath(root + "/resimler/" + n));
    QVERIFY(ContentFixtures::writeFile(root + "/textler/" + mainHam + "/" + n + ".txt", "yabanci="));
    QVERIFY(ContentFixtures::writeFile(root + "/textler/" + learningHam + "/" + n + ".txt", "yabanci="));
}

QVariantMap contentEntry(int level, const QString& name, const QString& modified, int part = 1,
                         const QString& type = QStringLiteral("h"))
{
    return {{"content_type", type},
            {"content", "<p>" + name + "</p>"},
            {"name", name},
            {"url", "https://videos.example/" + name},
            {"part", part},
            {"level", level},
            {"main_language_id", 1},
            {"learning_language_id", 2},
            {"date_added", "2026-01-01 09:00:00"},
            {"date_modified", modified}};
}

// The card of the tapped row, and the labels it showed while it lived.
struct Tap
{
    QPointer<lessonCart> card;
    std::shared_ptr<QStringList> labels = std::make_shared<QStringList>();
    std::shared_ptr<int> closes = std::make_shared<int>(0);
    std::shared_ptr<bool> committed = std::make_shared<bool>(false);
};

Tap tapLevel(konu_listesi* list, int row)
{
    Tap t;
    click(tileAt(list, row));
    t.card = LevelListApp::openDialog<lessonCart>();
    if (t.card) {
        auto labels = t.labels;
        lessonCart* c = t.card;
        QObject::connect(c, &lessonCart::downloadInfoChanged, c, [labels, c] {
            if (!c->downloadInfo().isEmpty())
                labels->append(c->downloadInfo());
        });
        QObject::connect(c, &PopupDialog::closed, c, [closes = t.closes, committed = t.committed](bool commit) {
            ++*closes;
            *committed = commit;
        });
    }
    return t;
}

// The learner on a device whose levels are synchronised, with the level rows
// of English unless told otherwise.
struct CardApp : LevelListApp
{
    CheckDb db{dbFile};
    explicit CardApp(bool englishRows = true)
    {
        setLoaded(true);
        if (englishRows)
            db.levelRows(userId, 2, 180);
    }
    // The window with the level list pushed and settled; null when it did not come.
    konu_listesi* openList()
    {
        if (!startApp())
            return nullptr;
        konu_listesi* list = push();
        return settled(list) ? list : nullptr;
    }
};

} // namespace

// A Turkish learner (main language 1, "turkce") learning English (2,
// "ingilizce") taps a level of the list; the stand-in serves the demo content.
class tst_lessonCart : public QObject
{
    Q_OBJECT

    static QString root(const LevelListApp& f) { return f.storage.filePath(QStringLiteral("videvirazo")); }
    static StandInContent& content(LevelListApp& f) { return *contentRoutesOf(f.server); }
    // The start view's upgrade of the shipped file: the newer contents columns.
    static void upgrade() { SqLiteService().modifyTable(); }

private slots:
    // First tap, nothing on the device: the card asks for the level's
    // contents, fetches the four archives in order, naming each, stores the
    // contents, makes the level the only active one and commits; the exercise
    // menu opens. A second tap finds everything and fetches nothing.
    void firstTapFetchesTheLevelSecondFetchesNothing()
    {
        QmlWarningGuard guard;
        CardApp f;
        CheckDb& db = f.db;
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE levelid IN (5, 7)"));
        upgrade();
        const int hint = f.server.addContent(contentEntry(1, QStringLiteral("hint1"), QStringLiteral("2026-01-02 10:00:00")));
        const int video = f.server.addContent(contentEntry(1, QStringLiteral("level1"), QStringLiteral("2026-01-02 10:00:00"), 0,
                                                           QStringLiteral("v")));
        f.server.addContent(contentEntry(2, QStringLiteral("other"), QStringLiteral("2026-01-02 10:00:00")));
        content(f).setFault(Fault::Slow, QStringLiteral("resimler")); // the pictures come at a visible pace
        konu_listesi* list = f.openList();
        QVERIFY(list);
        f.server.clearLog();
        Timers::setScale(1.0); // the slow archive's pauses stay well inside the idle time-out

        Tap t = tapLevel(list, 0);
        QVERIFY(t.card);
        QCOMPARE(findItem(t.card->view(), "txtLevel")->property("text").toString(), QStringLiteral("Level 1"));
        QCOMPARE(findItem(t.card->view(), "txtLesson")->property("text").toString(), QStringLiteral("Greetings"));
        QCOMPARE(findItem(t.card->view(), "lblLang")->property("text").toString(), QStringLiteral("English"));
        QCOMPARE(f.app->activeScreen()->opacity(), 0.3);
        // The card half way through the pictures, as the learner sees it.
        auto shot = std::make_shared<QString>();
        QObject::connect(t.card, &lessonCart::progressChanged, t.card, [&f, c = t.card.data(), shot] {
            if (shot->isEmpty() && c->downloadInfo() == QLatin1String("Image Files Downloading") && c->progress() > 30
                && c->progress() < 90)
                *shot = screenshot(f.app->window(), QStringLiteral("lessonCart_download"));
        });
        QTRY_VERIFY(t.card && t.card->fetching());
        QVERIFY(findItem(t.card->view(), "rngLoad")->isVisible());
        QVERIFY(findItem(t.card->view(), "txtDownload")->isVisible());
        QVERIFY(!findItem(t.card->view(), "btnLoad")->isEnabled());
        QVERIFY(!findItem(t.card->view(), "btnUpdate")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(f.app->activeScreen()->objectName(), QStringLiteral("egzersizler"), 20000);

        QCOMPARE(*t.closes, 1);
        QVERIFY(*t.committed);
        QCOMPARE(content(f).requests(), kLevel1);
        QCOMPARE(*t.labels, (QStringList{"Sound Files Downloading", "Image Files Downloading",
                                          "Main Language Files Downloading", "Learning Language Files Downloading"}));
        const auto ask = f.server.lastRequest(QStringLiteral("getcontent"));
        QVERIFY(ask);
        QCOMPARE(ask->fields, (QList<QPair<QString, QString>>{{"main_language_id", "1"},
                                                              {"learning_language_id", "2"},
                                                              {"level", "1"},
                                                              {"device", "tests"}}));
        QCOMPARE(f.server.requestCount(QStringLiteral("getcontent")), 1);
        QCOMPARE(db.ints(QStringLiteral("SELECT content_id FROM contents WHERE level_id = 1 ORDER BY content_id")),
                 (QList<int>{hint, video}));
        QCOMPARE(db.one(QStringLiteral("SELECT url FROM contents WHERE content_id = ?"), {video}).toString(),
                 QStringLiteral("https://videos.example/level1"));
        QCOMPARE(db.ints(QStringLiteral("SELECT levelid FROM userlevels WHERE userid = ? AND isactive = 1"), {f.userId}),
                 QList<int>{1});
        QCOMPARE(list->viewData()->lessonNo(), 1);
        QCOMPARE(f.app->activeScreen()->opacity(), 1.0);
        const auto tree = ContentFixtures::snapshot(root(f));
        QVERIFY(tree.contains("sesler/ingilizce/1/40.mp3"));
        QVERIFY(tree.contains("resimler/1/40.jpg"));
        QVERIFY(tree.contains("textler/turkce/1.txt"));
        QVERIFY(tree.contains("textler/ingilizce/1.txt"));

        content(f).clearRequests();
        konu_listesi* again = f.push(list->viewData());
        QVERIFY(LevelListApp::settled(again));
        Tap second = tapLevel(again, 0);
        QVERIFY(second.card);
        QTRY_COMPARE(f.app->activeScreen()->objectName(), QStringLiteral("egzersizler"));
        QVERIFY(*second.committed);
        QCOMPARE(content(f).requests(), QStringList());
        QVERIFY(second.labels->isEmpty());
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("getcontent")), 2);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The contents refresh: an entry stored with the same date_modified keeps
    // its flags, one with a new date is rewritten with them reset; entries
    // whose name would make a path are not stored. It runs on after the card
    // has closed (the content here is present, so the card closes at once).
    void contentsRefreshKeepsOrResetsRows()
    {
        QmlWarningGuard guard;
        CardApp f;
        CheckDb& db = f.db;
        placeContent(root(f), "turkce", "ingilizce", 1);
        upgrade();
        const QString oldDate = QStringLiteral("2026-01-01 10:00:00"), newDate = QStringLiteral("2026-01-05 10:00:00");
        const int same = f.server.addContent(contentEntry(1, QStringLiteral("same"), oldDate, 1));
        const int changed = f.server.addContent(contentEntry(1, QStringLiteral("changed"), newDate, 2));
        const int fresh = f.server.addContent(contentEntry(1, QStringLiteral("fresh"), newDate, 3));
        const int climbing = f.server.addContent(contentEntry(1, QStringLiteral("../../verazodoza"), newDate, 4, "v"));
        const int nested = f.server.addContent(contentEntry(1, QStringLiteral("a/b"), newDate, 5, "v"));
        const int backslash = f.server.addContent(contentEntry(1, QStringLiteral("a\\b"), newDate, 6, "v"));
        const QString insert = QStringLiteral(
            "INSERT INTO contents (content_id, level_id, main_language_id, learning_language_id, url, name, image, "
            "type, duraction, content, part, iscomplate, date_added, date_modified) "
            "VALUES (?, 1, 1, 2, 'https://old.example/x', ?, 'pic.png', 'h', 30, '<p>old</p>', ?, 1, "
            "'2026-01-01 09:00:00', ?)");
        QVERIFY(db.exec(insert, {same, "same", 1, oldDate}));
        QVERIFY(db.exec(insert, {changed, "changed", 2, oldDate}));
        konu_listesi* list = f.openList();
        QVERIFY(list);

        Tap t = tapLevel(list, 0);
        QTRY_COMPARE(f.app->activeScreen()->objectName(), QStringLiteral("egzersizler"));
        QTRY_VERIFY(db.one(QStringLiteral("SELECT COUNT(*) FROM contents WHERE content_id = ?"), {fresh}).toInt() == 1);

        const auto row = [&db](int id) {
            QSqlQuery q(QSqlDatabase::database(db.name));
            q.prepare(QStringLiteral("SELECT url, image, duraction, iscomplate, content, date_modified FROM contents "
                                     "WHERE content_id = ?"));
            q.addBindValue(id);
            QVariantList out;
            if (q.exec() && q.next())
                for (int i = 0; i < 6; ++i)
                    out << q.value(i);
            return out;
        };
        QCOMPARE(row(same), (QVariantList{"https://old.example/x", "pic.png", 30, 1, "<p>old</p>", oldDate}));
        const QVariantList rewritten = row(changed);
        QCOMPARE(rewritten.value(0).toString(), QStringLiteral("https://videos.example/changed"));
        QCOMPARE(rewritten.value(1).toString(), QString());
        QCOMPARE(rewritten.value(2).toInt(), 0);
        QCOMPARE(rewritten.value(3).toInt(), 0);
        QCOMPARE(rewritten.value(5).toString(), newDate);
        QCOMPARE(row(fresh).value(3).toInt(), 0);
        for (int refused : {climbing, nested, backslash})
            QCOMPARE(db.one(QStringLiteral("SELECT COUNT(*) FROM contents WHERE content_id = ?"), {refused}).toInt(), 0);
        QCOMPARE(content(f).requests(), QStringList());
    }

    // Content missing and not to be had: the card says why and closes
    // without its commit flag; storage is as it was, the level list stays
    // and the active level is unchanged.
    void missingContentThatCannotComeDoesNotCommit_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<int>("fetches");
        QTest::newRow("offline") << int(Fault::None) << false << "NO_CONNECTION" << 0;
        QTest::newRow("stalled archive") << int(Fault::Stall) << true << "LESSON_FETCH_FAILED" << 1;
        QTest::newRow("404 page") << int(Fault::NotFound) << true << "LESSON_FETCH_FAILED" << 1;
        QTest::newRow("truncated archive") << int(Fault::Truncated) << true << "LESSON_FETCH_FAILED" << 1;
        QTest::newRow("entry climbing out") << int(Fault::BadEntry) << true << "LESSON_FETCH_FAILED" << 1;
    }
    void missingContentThatCannotComeDoesNotCommit()
    {
        QFETCH(int, fault);
        QFETCH(bool, online);
        QFETCH(QString, alert);
        QFETCH(int, fetches);
        QmlWarningGuard guard;
        CardApp f;
        CheckDb& db = f.db;
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE levelid = 4"));
        // What an earlier level left: the word lists of the main language only.
        QVERIFY(ContentFixtures::writeFile(root(f) + "/textler/turkce/2.txt", "yabanci=a"));
        content(f).setFault(Fault(fault));
        konu_listesi* list = f.openList();
        QVERIFY(list);
        const auto before = ContentFixtures::snapshot(root(f));
        f.network.isConnected = online;

        Tap t = tapLevel(list, 0);
        QVERIFY(t.card);
        QTRY_VERIFY(LevelListApp::openDialog<bilgi>());
        bilgi* told = LevelListApp::openDialog<bilgi>();
        QCOMPARE(told->message(), alertText(alert.toLatin1().constData()));
        QVERIFY(t.card && t.card->isOpen());
        click(inDialog(told, "yes"));
        QTRY_VERIFY(PopupDialog::openPopups().isEmpty());

        QCOMPARE(*t.closes, 1);
        QVERIFY(!*t.committed);
        QCOMPARE(f.app->activeScreen(), list);
        QCOMPARE(list->opacity(), 1.0);
        QCOMPARE(content(f).requests().size(), fetches);
        QCOMPARE(ContentFixtures::snapshot(root(f)), before);
        QCOMPARE(db.ints(QStringLiteral("SELECT levelid FROM userlevels WHERE userid = ? AND isactive = 1"), {f.userId}),
                 QList<int>{4});
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Fetching again deletes the level's content, both word-list folders and
    // the learner's word rows, and fetches anew; the word scores wait in the
    // level's row and come back into the rebuilt words in the exercise menu.
    // The presence check and the delete follow the learner's main language,
    // also where the level row names another one.
    void fetchAgainKeepsTheScores_data()
    {
        QTest::addColumn<int>("mainLang");
        QTest::addColumn<int>("learnLang");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("fetched");
        QTest::newRow("Turkish learning English")
            << 1 << 2 << "tren1" << kLevel1;
        QTest::newRow("English learning Turkish")
            << 2 << 1 << "entr1"
            << QStringList{"mobile/sesler/turkce/1.zip", "mobile/resimler/1.zip", "mobile/textler/ingilizce.zip",
                           "mobile/textler/turkce.zip"};
    }
    void fetchAgainKeepsTheScores()
    {
        QFETCH(int, mainLang);
        QFETCH(int, learnLang);
        QFETCH(QString, key);
        QFETCH(QStringList, fetched);
        const QString learnHam = learnLang == 2 ? "ingilizce" : "turkce";
        const QString mainHam = mainLang == 2 ? "ingilizce" : "turkce";
        const QString scores = QStringLiteral("2101210121012101210121012101210121012101");
        QmlWarningGuard guard;
        CardApp f(false);
        CheckDb& db = f.db;
        db.exec(QStringLiteral("UPDATE users SET mainlang = ?, learninglang = ? WHERE id = ?"), {mainLang, learnLang, f.userId});
        db.exec(QStringLiteral("UPDATE langs SET isactive = 0"));
        db.exec(QStringLiteral("UPDATE langs SET isactive = 1, class_id = ? WHERE id = ?"),
                {f.server.addClass(f.userId, learnLang), learnLang});
        db.levelRows(f.userId, learnLang, 180);
        db.words(f.userId, key, scores);
        db.words(f.userId, key.left(4) + "2", scores); // another level's words stay
        placeContent(root(f), mainHam, learnHam, 1);
        QVERIFY(ContentFixtures::writeFile(root(f) + "/sesler/" + learnHam + "/1/old.mp3", "stale"));
        QVERIFY(ContentFixtures::writeFile(root(f) + "/textler/" + mainHam + "/9.txt", "stale"));
        QVERIFY(ContentFixtures::writeFile(root(f) + "/resimler/2/1.jpg", "other level"));

        auto views = std::make_unique<TestViews>();
        f.app = TestSupport::startApp(views->screen(QStringLiteral("start")),
                                      {{QStringLiteral("uyelik"), views->screen(QStringLiteral("uyelik"))}});
        QVERIFY(f.app && QTest::qWaitForWindowExposed(f.app->window()));
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));

        Tap t = tapLevel(list, 0);
        QVERIFY(t.card);
        // Before the card has looked: its content is there, so it would close.
        QVERIFY(findItem(t.card->view(), "btnUpdate")->isEnabled());
        click(inDialog(t.card, "btnUpdate"));
        QVERIFY(t.card && t.card->fetching());
        QCOMPARE(db.level(f.userId, learnLang, 1).value("wordstatics").toString(), scores);
        QCOMPARE(db.scores(f.userId, key), QString());
        QCOMPARE(db.scores(f.userId, key.left(4) + "2"), scores);
        QVERIFY(!findItem(t.card->view(), "btnUpdate")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(f.app->activeScreen()->objectName(), QStringLiteral("egzersizler"), 20000);
        QVERIFY(*t.committed);
        QCOMPARE(content(f).requests(), fetched);

        const auto tree = ContentFixtures::snapshot(root(f));
        QVERIFY(!tree.contains("sesler/" + learnHam + "/1/old.mp3"));
        QVERIFY(!tree.contains("textler/" + mainHam + "/9.txt"));
        QVERIFY(tree.contains("resimler/2/1.jpg"));
        QVERIFY(tree.contains("sesler/" + learnHam + "/1/1.mp3"));
        // The menu builds the words from the fresh lists and puts the scores back.
        QTRY_COMPARE_WITH_TIMEOUT(db.scores(f.userId, key), scores, 10000);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The card closes once: a second success of the downloader, or its error
    // after the close, changes nothing.
    void closesOnce()
    {
        QmlWarningGuard guard;
        CardApp f;
        CheckDb& db = f.db;
        // The first archive stops and stays (the idle time-out at its full 5 s).
        content(f).setFault(Fault::Stall);
        konu_listesi* list = f.openList();
        QVERIFY(list);
        Timers::setScale(1.0);
        Tap t = tapLevel(list, 0);
        QTRY_VERIFY(t.card && t.card->fetching());
        QPointer<LessonDownloader> d = t.card->downloader();
        QSignalSpy pushes(f.app.get(), &dorv::activeScreenChanged);

        emit d->success();
        QCOMPARE(*t.closes, 1);
        QVERIFY(*t.committed);
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = CASE levelid WHEN 2 THEN 1 ELSE 0 END"));
        if (d) {
            emit d->success();
            emit d->error();
        }
        QCOMPARE(*t.closes, 1);
        QTRY_COMPARE(f.app->activeScreen()->objectName(), QStringLiteral("egzersizler"));
        QTRY_VERIFY(!t.card);
        QCOMPARE(pushes.count(), 1);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QCOMPARE(db.ints(QStringLiteral("SELECT levelid FROM userlevels WHERE userid = ? AND isactive = 1"), {f.userId}),
                 QList<int>{2});
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_lessonCart)
#include "tst_lessonCart.moc"
