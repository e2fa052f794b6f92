/*
 * Drives the level list screen against a database file and a test server, mostly from the first
 * start to what the learner sees. A typical test writes its rows through CheckDb, sets up replies
 * or faults, starts the application, pushes the screen and waits until it has settled. Results are
 * then compared where they can drift apart: the stored rows, the list's level objects and the
 * tiles. The loaded mark decides the path: without it an online start runs getclasses,
 * getuserlevels and getlevel in turn, and with it the list builds from the stored rows at once,
 * which is why tests about other behaviour set it first.
 */
#include "LevelListFixture.h"

#include "Alerts/ayarlar.h"
#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "Alerts/dilsec.h"
#include "Alerts/evethayir.h"
#include "component/lessons/lessonCart.h"
#include "listrendir/levellist.h"
#include "platform/ResourceManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

// Opens the view menu and triggers one of its items.
void menuItem(QQuickItem* screen, const char* name)
{
    // The menu must be open before its item counts as visible, and opening takes time, hence the
    // wait. The item's signal is then raised directly, without a click on it. A check that fails
    // here leaves only this function, so callers still check for the dialog they expect.
    click(findItem(screen, QStringLiteral("menuButton")));
    QObject* item = findByName(screen, QLatin1String(name));
    QVERIFY2(item, name);
    QTRY_VERIFY(item->property("visible").toBool());
    QMetaObject::invokeMethod(item, "triggered");
}

// A file that cannot be deleted while this lives: unwritable folder for a
// learner's account, the immutable flag for root. ok() is false where neither works.
class Undeletable
{
public:
    explicit Undeletable(const QString& file) : m_file(file)
    {
        // Creates the file, whose folder must exist already. If that fails, m_ok stays false and
        // the destructor has nothing to undo.
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.close();
        m_folder = QFileInfo(file).absolutePath();
        // Deleting a file needs write permission on its folder, not on the file. Root passes over
        // such permissions, so for root the file itself gets the immutable flag.
        if (::geteuid() != 0) {
            // Read and execute stay on, so the folder can still be listed and entered; only
            // removing or adding entries fails.
            m_ok = QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        m_ok = setImmutable(true);
    }
    ~Undeletable()
    {
        // Undone only where it was done. While the block lasts, nothing can remove the folder, not
        // even the clean-up of a temporary directory around it.
        if (!m_ok)
            return;
        if (::geteuid() != 0)
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            setImmutable(false);
    }
    bool ok() const { return m_ok; }

private:
    bool setImmutable(bool on) const
    {
        // Read-only is enough for the flag calls and is needed to clear the flag, since an
        // immutable file cannot be opened for writing.
        const int fd = ::open(QFile::encodeName(m_file).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        // The flags are read first and only one bit is changed, so the file's other flags survive.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Written only if the read worked; otherwise flags would still be 0 and the write would
        // clear the others. A file system without such flags fails here, and ok() then tells the
        // test to skip.
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    // Both paths are kept for the destructor: the folder for giving the permissions back, the file
    // for clearing the flag.
    QString m_file, m_folder;
    bool m_ok = false;
};

// One digit per word: ten words at 2 give 20 and thirty at 1 give 30.
const QString kTwoLevels = QStringLiteral("2222222222111111111111111111111111111111"); // 50 points

} // namespace

class tst_konu_listesi : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and data row, also after a failed one, so a test that stopped while
    // the timers were manual does not leave the next one with a clock that stands still.
    void cleanup() { Timers::setManual(false); }

    // The grid holds a tile per level of the language, level n at n - 1, with
    // its ring from its progress and its title in the device's language.
    void gridShowsTheLanguagesLevels_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("title2");
        QTest::addColumn<QString>("header");
        // The Turkish device gets the language's Turkish name and the others its English one. The
        // French row expects an empty title: a title that does not exist in the device's language
        // is left blank and not replaced by another language's.
        QTest::newRow("English, Turkish device") << 2 << "tr" << 180 << "Tanışma" << "İngilizce";
        QTest::newRow("English, English device") << 2 << "en" << 180 << "Introductions" << "English";
        QTest::newRow("Hebrew, German device") << 9 << "de" << 90 << "Sich vorstellen" << "Hebrew";
        QTest::newRow("Hebrew, French device") << 9 << "fr" << 90 << "" << "Hebrew";
    }
    void gridShowsTheLanguagesLevels()
    {
        QFETCH(int, lang);
        QFETCH(QString, system);
        QFETCH(int, tiles);
        QFETCH(QString, title2);
        QFETCH(QString, header);
        QmlWarningGuard guard;
        LevelListApp f;
        f.device.systemCode = system;
        // Offline, so no reply can change the rows prepared below and the tiles show exactly what
        // is stored.
        f.network.isConnected = false;
        CheckDb db(f.dbFile);
        // The comparison gives 1 for the chosen language and 0 for the others, so one statement
        // leaves exactly one active. The learner's row is set to the same language.
        db.exec(QStringLiteral("UPDATE langs SET isactive = (id = ?)"), {lang});
        db.exec(QStringLiteral("UPDATE users SET learninglang = ?"), {lang});
        db.levelRows(f.userId, lang, tiles);
        // Level 1 half done (40 word points + 80 practice), level 2 done, level 3 closed.
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 40, konus = 40, oku = 40 WHERE levelid = 1"));
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 80, konus = 40, oku = 40, dinle = 40, yaz = 40, "
                               "iscomplate = 1 WHERE levelid = 2"));
        db.exec(QStringLiteral("UPDATE userlevels SET isopen = 0 WHERE levelid = 3"));
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(list);
        QVERIFY(LevelListApp::settled(list));
        QCOMPARE(grid(list)->property("count").toInt(), tiles);
        for (int row : {0, 1, 2, tiles - 1})
            QCOMPARE(list->levels()->at(row)->levelno(), row + 1);
        QCOMPARE(findItem(list, QStringLiteral("lbllang"))->property("text").toString(), header);
        // The ring is the share of 240 points, 80 for words and 40 for each of four exercises.
        // Level 1 has 40 + 40 + 40 = 120, so 50; level 2 has 80 + 4 x 40 = 240, so 100; level 3
        // has none.
        const QList<int> percents = {50, 100, 0};
        for (int row = 0; row < 3; ++row) {
            QQuickItem* tile = tileAt(list, row);
            QVERIFY(tile);
            QCOMPARE(tile->property("number").toInt(), row + 1);
            QCOMPARE(tile->property("percent").toInt(), percents.at(row));
            QCOMPARE(findItem(tile, QStringLiteral("level"))->property("text").toString(), QString::number(row + 1));
        }
        QCOMPARE(findItem(tileAt(list, 1), QStringLiteral("title"))->property("text").toString(), title2);
        QVERIFY(findItem(tileAt(list, 2), QStringLiteral("lock"))->isVisible());
        // What a screen reader says: number, title, progress or lock.
        const QVariantList two = {2, title2, 100}, three = {3, tileAt(list, 2)->property("title"), 0};
        // Both texts take number, title and progress. The title of level 3 is read from its tile,
        // because the point here is the locked wording and not the title.
        QCOMPARE(tileAt(list, 1)->property("accessibleName").toString(),
                 ResourceManager::instance()->getString(QStringLiteral("buttons"), QStringLiteral("LEVEL_TILE"), two));
        QCOMPARE(tileAt(list, 2)->property("accessibleName").toString(),
                 ResourceManager::instance()->getString(QStringLiteral("buttons"), QStringLiteral("LEVEL_TILE_LOCKED"),
                                                        three));
        QVERIFY(!findItem(tileAt(list, 1), QStringLiteral("lock"))->isVisible());
        QVERIFY(f.loaded()); // an offline build marks the installation too
        QCOMPARE(f.server.requestCount(), 0);
        screenshot(f.app->window(), QStringLiteral("konu_listesi_%1_%2").arg(lang).arg(system));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The first start online brings the device into line with the service:
    // the requests one after another, each level by its points, the open
    // levels of the reply, the learner's points; a second start asks nothing.
    void firstStartSynchronises()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        ReplyWatch watch;
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        // Level 3: the server is ahead; level 4: the device is ahead (its
        // words hold its points); level 5: equal points, other counters.
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 30, konus = 5 WHERE levelid = 3"));
        // The device's words start at zero, so any score found on them later must have come from
        // the server.
        db.words(f.userId, QStringLiteral("tren3"), QString(40, QLatin1Char('0')));
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 50, konus = 40 WHERE levelid = 4"));
        // Device 50 against server 30: the device wins and uploads. The digits add up to the same
        // 50, so points counted from the words and points in the row agree.
        db.words(f.userId, QStringLiteral("tren4"), kTwoLevels);
        // Device 20 against server 20, but 10 against 30 in konus. The difference is there to show
        // that only levelpoint decides which side is ahead.
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 20, konus = 10 WHERE levelid = 5"));
        // Level 6: the device is ahead but its words are not made yet.
        const QString sixScores = QStringLiteral("1111111111111111111100000000000000000000");
        // Twenty ones make the row's 20 points, against 4 on the server. There are no word rows to
        // count, so an upload that relied on them would send nothing or zero.
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 20, wordstatics = ? WHERE levelid = 6"), {sixScores});
        // Fifteen pairs of 1 and 2 make 45, the levelpoint the server gives for level 3, followed
        // by ten words at zero.
        const QString serverScores = QStringLiteral("1212121212121212121212121212120000000000");
        f.server.setLevel(f.userId, 2, 3, {{"is_open", 1}, {"levelpoint", 45}, {"konus", 40}, {"oku", 12},
                                           {"dinle", 7}, {"yaz", 3}, {"video", 1}, {"lastpart", 4},
                                           {"is_learned", 1}, {"wordstatics", serverScores},
                                           {"date_updated", "2026-12-01 10:00:00"}});
        f.server.setLevel(f.userId, 2, 4, {{"is_open", 1}, {"levelpoint", 30}});
        f.server.setLevel(f.userId, 2, 5, {{"is_open", 1}, {"levelpoint", 20}, {"konus", 30}});
        f.server.setLevel(f.userId, 2, 6, {{"is_open", 1}, {"levelpoint", 4}});
        // Open on the server but without points, so level 7 tests opening apart from the transfer
        // of progress.
        f.server.setLevel(f.userId, 2, 7, {{"is_open", 1}});
        f.server.db().exec(QStringLiteral("UPDATE accounts SET puan = 20, langcoin = 350 WHERE id = %1").arg(f.userId));

        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));
        QTRY_VERIFY(f.loaded());
        // Comparing the whole list fixes the order and also that no step of the chain was
        // repeated.
        QCOMPARE(f.commands(), (QStringList{"getclasses", "getuserlevels", "getlevel"}));
        const StandInRequest classes = *f.server.lastRequest(QStringLiteral("getclasses"));
        QCOMPARE(classes.value(QStringLiteral("user_id")), QString::number(f.userId));
        const StandInRequest open = *f.server.lastRequest(QStringLiteral("getlevel"));
        QCOMPARE(open.value(QStringLiteral("class_id")), QString::number(f.classId));

        // Taken from the server, with its word scores.
        const QVariantMap three = db.level(f.userId, 2, 3);
        QCOMPARE(three.value("levelpoint").toInt(), 45);
        QCOMPARE(three.value("konus").toInt(), 40);
        QCOMPARE(three.value("oku").toInt(), 12);
        QCOMPARE(three.value("isdownloaded").toInt(), 1);
        QCOMPARE(three.value("lastpart").toInt(), 4);
        QCOMPARE(three.value("date_updated").toString(), QStringLiteral("2026-12-01 10:00:00"));
        // The scores must reach the word rows as well as the level row, or the list and the
        // level's words would disagree.
        QCOMPARE(db.scores(f.userId, QStringLiteral("tren3")), serverScores);
        // Sent with the device's own points and scores.
        // and without words, with the points and scores the row holds.
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("updatelevel")), 2);
        // Keyed by level, so the test does not depend on which upload comes first. Two keys from
        // two requests also prove that neither level was sent twice.
        QHash<QString, StandInRequest> sent;
        for (const StandInRequest& r : f.server.requests())
            if (r.command == QLatin1String("updatelevel"))
                sent.insert(r.value(QStringLiteral("level_id")), r);
        QCOMPARE(sent.keys().size(), 2);
        QCOMPARE(sent.value("4").value(QStringLiteral("levelpoint")), QStringLiteral("50"));
        QCOMPARE(sent.value("4").value(QStringLiteral("wordstatics")), kTwoLevels);
        QCOMPARE(sent.value("6").value(QStringLiteral("levelpoint")), QStringLiteral("20"));
        QCOMPARE(sent.value("6").value(QStringLiteral("wordstatics")), sixScores);
        // The server held 4 before, so 20 shows that the upload was stored there and not just
        // received.
        QCOMPARE(f.server.level(f.userId, 2, 6).value("levelpoint").toInt(), 20);
        // The server's entry for level 4 gave no konus; as the device is ahead, its own value has
        // to survive.
        QCOMPARE(db.level(f.userId, 2, 4).value("konus").toInt(), 40);
        // Equal points: left alone.
        QCOMPARE(db.level(f.userId, 2, 5).value("konus").toInt(), 10);
        // Exactly the levels of the reply are open.
        QCOMPARE(db.openLevels(f.userId, 2), (QList<int>{3, 4, 5, 6, 7}));
        // levelRows leaves its levels open, so level 1 must have been closed by the reply. The
        // level object is checked too, because the screen draws from it and not from the table.
        QVERIFY(!list->levels()->at(0)->isopen());
        QCOMPARE(list->levels()->at(2)->levelpoint(), 45);
        // 45 + 40 + 12 + 7 + 3 is 107, and 107 x 100 / 240 is 44 in whole numbers: the fraction is
        // dropped, not rounded up to 45.
        QCOMPARE(tileAt(list, 2)->property("percent").toInt(), (45 + 40 + 12 + 7 + 3) * 100 / 240);
        // The learner: the stored row and the record the screens carry alike.
        QCOMPARE(db.one(QStringLiteral("SELECT puan FROM users WHERE id = ?"), {f.userId}).toInt(), 20);
        // Both balances are checked in the table and then in the record handed from screen to
        // screen, since updating one alone would show old numbers until a restart.
        QCOMPARE(db.one(QStringLiteral("SELECT langcoin FROM users WHERE id = ?"), {f.userId}).toInt(), 350);
        QCOMPARE(list->viewData()->user().puan, 20);
        QCOMPARE(list->viewData()->user().langcoin, 350);
        screenshot(f.app->window(), QStringLiteral("konu_listesi_synchronised"));

        // A later start builds at once and sends nothing.
        f.server.clearLog();
        // The new list gets the view data of the old one, as it would on a return to it, while the
        // loaded mark alone keeps the chain from running again.
        konu_listesi* again = f.push(list->viewData());
        QVERIFY(again && again != list);
        QVERIFY(LevelListApp::settled(again));
        QCOMPARE(again->levels()->count(), 180);
        QCOMPARE(f.server.requestCount(), 0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Which levels are open follows a getlevel reply that is a list of level
    // ids; anything else, or no reply, leaves the open levels as they were.
    void openLevelsFollowTheReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QList<int>>("open");
        // The state set up before the start. Rows that expect it mean the reply was refused as a
        // whole.
        const QList<int> before = {1, 2, 3, 4, 5, 6};
        QTest::newRow("ids") << QByteArray(R"({"data":[1,2,3]})") << false << QList<int>{1, 2, 3};
        QTest::newRow("empty: level 2 alone") << QByteArray(R"({"data":[]})") << false << QList<int>{2};
        // Only levels 1 to 180 exist, so 181, 0 and -4 are dropped one by one while 3 still
        // counts. This differs from the rows below, where one entry of the wrong type spoils the
        // whole list.
        QTest::newRow("unknown ids skipped") << QByteArray(R"({"data":[181,3,0,-4]})") << false << QList<int>{3};
        QTest::newRow("data not a list") << QByteArray(R"({"data":{"ids":[1]}})") << false << before;
        // The valid 1 must not be applied either: had it been, only level 1 would be open.
        QTest::newRow("a text among the ids") << QByteArray(R"({"data":[1,"x"]})") << false << before;
        QTest::newRow("a fraction among the ids") << QByteArray(R"({"data":[1,2.5]})") << false << before;
        QTest::newRow("not JSON") << QByteArray("<html>") << false << before;
        QTest::newRow("connection dropped") << QByteArray() << true << before;
    }
    void openLevelsFollowTheReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, drop);
        QFETCH(QList<int>, open);
        QmlWarningGuard guard;
        LevelListApp f;
        f.useScripted();
        setScriptedReply(f.server, QStringLiteral("getlevel"), reply);
        if (drop)
            f.server.setFault(StandInServer::Fault::Drop, QStringLiteral("getlevel"));
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 6);
        // Adds closed rows for levels 7 to 180. The state before is then neither "all open" nor
        // "all closed", so an untouched table can be told from one that was reset.
        db.exec(QStringLiteral("INSERT INTO userlevels (userid, levelid, learninglangid, isopen) "
                               "SELECT ?, id, 2, 0 FROM levels WHERE id > 6"),
                {f.userId});
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));
        // The start counts as done even when the getlevel reply was unusable or dropped. A failure
        // in one of the two earlier requests leaves the mark unset instead.
        QTRY_VERIFY(f.loaded());
        QCOMPARE(f.commands(), (QStringList{"getclasses", "getuserlevels", "getlevel"}));
        QCOMPARE(db.openLevels(f.userId, 2), open);
        QCOMPARE(list->levels()->count(), 180);
        // isopen is a number on the level object, hence the comparison with 0 before it is matched
        // with the expected list. The rows chosen cover levels that some replies open and others
        // close.
        for (int row : {0, 1, 2, 5})
            QCOMPARE(list->levels()->at(row)->isopen() != 0, open.contains(row + 1));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Server rows are applied only to this learner, this language and levels
    // that exist; scores outside 0-4 and places beyond 40 are skipped, and
    // a skipped row does not stop the rows after it.
    void foreignAndOutOfRangeRowsAreSkipped()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        f.useScripted();
        // Any id other than the learner's would do; adding to the real one makes sure they differ.
        const int other = f.userId + 1000;
        auto entry = [](int user, int lang, int level, int points, const QString& scores) {
            return QJsonObject{{"customer_id", user}, {"level_id", level}, {"lang_id", lang}, {"levelpoint", points},
                               {"konus", 40}, {"is_open", 1}, {"wordstatics", scores}};
        };
        // Word 3 holds a 7 and the text runs past 40.
        const QString mixed = QStringLiteral("11711111111111111111111111111111111111114444");
        // The first three entries each fail one condition: the learner, the language, the level.
        // The valid one comes last, so it is applied only if the loop goes on past the others.
        QJsonObject reply = f.userLevels(QJsonArray{entry(other, 2, 3, 70, QStringLiteral("2222")),
                                                    entry(f.userId, 5, 3, 70, QStringLiteral("2222")),
                                                    entry(f.userId, 2, 500, 70, QString()),
                                                    entry(f.userId, 2, 6, 60, mixed)});
        // A QJsonObject taken out of another is a copy, so the changed user goes back into data
        // and data back into the reply; without both steps the script would still hold the old
        // balance.
        QJsonObject data = reply.value("data").toObject();
        QJsonObject user = data.value("user").toObject();
        user.insert("customer_id", other); // another account's balance
        user.insert("puan", 99);
        data.insert("user", user);
        reply.insert("data", data);
        f.script(QStringLiteral("getuserlevels"), reply);
        f.script(QStringLiteral("getlevel"), QJsonObject{{"data", QJsonArray{3, 6}}});
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        // Language 5 gets rows too, so an entry written under the wrong language would show up and
        // not merely find no row.
        db.levelRows(f.userId, 5, 180);
        db.words(f.userId, QStringLiteral("tren3"), QString(40, QLatin1Char('0')));
        db.words(f.userId, QStringLiteral("tren6"), QString(40, QLatin1Char('0')));
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));
        QTRY_VERIFY(f.loaded());
        QCOMPARE(db.level(f.userId, 2, 3).value("levelpoint").toInt(), 0);
        QCOMPARE(db.level(f.userId, 5, 3).value("levelpoint").toInt(), 0);
        QCOMPARE(db.scores(f.userId, QStringLiteral("tren3")), QString(40, QLatin1Char('0')));
        QCOMPARE(db.level(f.userId, 2, 6).value("levelpoint").toInt(), 60);
        // The 7 in third place is skipped and word 3 keeps its local 0; the four 4s stand at
        // places 41 to 44 and have no word to go to. The other 39 words take their 1.
        QCOMPARE(db.scores(f.userId, QStringLiteral("tren6")), QStringLiteral("1101111111111111111111111111111111111111"));
        // The balance stays 12 and does not become 99. Nor is the device's own balance sent in
        // answer, as the next check shows.
        QCOMPARE(db.one(QStringLiteral("SELECT puan FROM users WHERE id = ?"), {f.userId}).toInt(), 12);
        QCOMPARE(f.server.requestCount(QStringLiteral("bakiyeguncelle")), 0);
        QCOMPARE(db.openLevels(f.userId, 2), (QList<int>{3, 6}));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A getuserlevels status that is not the JSON true reconciles nothing,
    // and the chain goes on to the open levels.
    void statusNotTrueReconcilesNothing()
    {
        LevelListApp f;
        f.useScripted();
        // The last argument is the status, here the number 1, which a loose truth test would
        // accept. The entry's 70 points are well above the device's, so accepting it could not go
        // unnoticed.
        QJsonObject reply = f.userLevels(QJsonArray{QJsonObject{{"customer_id", f.userId}, {"level_id", 3},
                                                                {"lang_id", 2}, {"levelpoint", 70}}},
                                         1);
        f.script(QStringLiteral("getuserlevels"), reply);
        f.script(QStringLiteral("getlevel"), QJsonObject{{"data", QJsonArray{3}}});
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        QVERIFY(f.startApp());
        QVERIFY(LevelListApp::settled(f.push()));
        QTRY_VERIFY(f.loaded());
        QCOMPARE(db.level(f.userId, 2, 3).value("levelpoint").toInt(), 0);
        // Levels 1 and 2 and those above 3 were open before, so this shows that getlevel was still
        // asked and its reply applied.
        QCOMPARE(db.openLevels(f.userId, 2), (QList<int>{3}));
    }

    // A server entry with higher points takes only the members it holds: an
    // absent or null member keeps the local value, and a number outside its
    // column's range skips the whole entry.
    void partialServerEntriesKeepLocalProgress()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        f.useScripted();
        // The least an entry needs to be matched to a row; each case adds only the members it is
        // about.
        auto ids = [&f](int level) {
            return QJsonObject{{"customer_id", f.userId}, {"level_id", level}, {"lang_id", 2}};
        };
        QJsonObject onlyPoints = ids(3);
        // 30 beats the device's 10, so the entry is applied. konus and lastpart are absent and oku
        // is null: two ways of giving no value that must both keep what is stored.
        onlyPoints.insert("levelpoint", 30);
        onlyPoints.insert("oku", QJsonValue::Null);
        QJsonObject outOfRange = ids(4);
        // 50 would win over 10, so only the negative konus can be what keeps this entry out.
        outOfRange.insert("levelpoint", 50);
        outOfRange.insert("konus", -5);
        QJsonObject tooLarge = ids(5);
        tooLarge.insert("levelpoint", 60);
        // Far beyond what a 32-bit integer holds. It is written as a double because a JSON number
        // is one; cut down to an int it could pass for some ordinary value.
        tooLarge.insert("is_open", 99999999999.0);
        f.script(QStringLiteral("getuserlevels"), f.userLevels(QJsonArray{onlyPoints, outOfRange, tooLarge}));
        f.script(QStringLiteral("getlevel"), QJsonObject{{"data", QJsonArray{3, 4, 5}}});
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        const QString scores = QStringLiteral("2222");
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 10, konus = 40, oku = 12, lastpart = 4, "
                               "wordstatics = ? WHERE levelid IN (3, 4, 5)"),
                {scores});
        QVERIFY(f.startApp());
        QVERIFY(LevelListApp::settled(f.push()));
        QTRY_VERIFY(f.loaded());
        const QVariantMap three = db.level(f.userId, 2, 3);
        QCOMPARE(three.value("levelpoint").toInt(), 30);
        QCOMPARE(three.value("konus").toInt(), 40);
        QCOMPARE(three.value("oku").toInt(), 12);
        QCOMPARE(three.value("lastpart").toInt(), 4);
        QCOMPARE(three.value("wordstatics").toString(), scores);
        for (int level : {4, 5}) {
            const QVariantMap row = db.level(f.userId, 2, level);
            // The points were valid in both entries, so 10 proves that an entry is checked
            // completely before any of it is written.
            QCOMPARE(row.value("levelpoint").toInt(), 10);
            QCOMPARE(row.value("konus").toInt(), 40);
            QCOMPARE(row.value("isopen").toInt(), 1);
        }
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A failed getclasses or getuserlevels still builds the list from the
    // local rows and takes the wait away; the next start tries again.
    void aFailedChainBuildsFromTheLocalRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<StandInServer::Fault>("fault");
        QTest::newRow("getclasses dropped") << "getclasses" << StandInServer::Fault::Drop;
        QTest::newRow("getuserlevels not JSON") << "getuserlevels" << StandInServer::Fault::NotJson;
        QTest::newRow("getuserlevels dropped") << "getuserlevels" << StandInServer::Fault::Drop;
    }
    void aFailedChainBuildsFromTheLocalRows()
    {
        QFETCH(QString, command);
        QFETCH(StandInServer::Fault, fault);
        QmlWarningGuard guard;
        LevelListApp f;
        // The fault is tied to one command; the requests before it are answered as usual.
        f.server.setFault(fault, command);
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));
        QCOMPARE(list->levels()->count(), 180);
        // The chain ends at the step that failed: without the two earlier replies the open levels
        // are not asked for, and all 180 stay as they were stored.
        QCOMPARE(f.server.requestCount(QStringLiteral("getlevel")), 0);
        QCOMPARE(db.openLevels(f.userId, 2).size(), 180);
        QVERIFY(!f.loaded());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A reply that comes after the screen was left changes nothing.
    void aReplyAfterLeavingChangesNothing()
    {
        LevelListApp f;
        ReplyWatch watch;
        // The server receives the request but keeps its reply back until releaseHeld, which gives
        // the test control over when the answer arrives.
        f.server.setFault(StandInServer::Fault::Hold, QStringLiteral("getuserlevels"));
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        f.server.setLevel(f.userId, 2, 3, {{"is_open", 1}, {"levelpoint", 70}});
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        // Leaving before the request has reached the server would test a different case, so the
        // test waits for it to be held first.
        QTRY_COMPARE(f.server.heldCount(), 1);
        f.app->push(dorv::screenUrl(QStringLiteral("egzersizler")), list->viewData());
        QVERIFY(list->hasLeft());
        QCOMPARE(f.server.releaseHeld(), 1);
        // Waits until the application has dealt with the reply. Without this the checks below
        // would pass merely because nothing had arrived yet; the event round after it lets any
        // queued follow-up run as well.
        QTRY_VERIFY(watch.handled.contains(QStringLiteral("getuserlevels")));
        QCoreApplication::processEvents();
        QCOMPARE(f.server.requestCount(QStringLiteral("getlevel")), 0);
        QCOMPARE(db.level(f.userId, 2, 3).value("levelpoint").toInt(), 0);
        QVERIFY(!f.loaded());
        // The wait dialog must not outlive the screen that opened it.
        QVERIFY(PopupDialog::openPopups().isEmpty());
    }

    // The placement arrival, counted from the first row on the display:
    // the grid scrolls at 1000 ms, the level opens (stored, sent, with the
    // sound) at 2000 ms, the message shows at 3000 ms.
    void placementArrivalOpensTheLevelInSteps()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        // Keeps the first synchronisation out of the way, so the only request expected later is
        // the level's upload.
        f.setLoaded(true);
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        db.exec(QStringLiteral("UPDATE userlevels SET isopen = 0 WHERE levelid >= 30"));
        // Progress the server gave the level earlier; its words are not made yet.
        db.exec(QStringLiteral("UPDATE userlevels SET levelpoint = 50, wordstatics = ? WHERE levelid = 34"),
                {kTwoLevels});
        QVERIFY(f.startApp());
        // Switched after the start, which runs on real time, but before the push, so that the
        // screen's own steps move only when the test advances the clock.
        Timers::setManual(true);
        auto* data = new ViewData;
        data->setUser(SqLiteService().getUserByID(f.userId));
        // sts marks the arrival from a placement and the level says which one to open. The list
        // clears sts once it has taken it, which is why the same data can be pushed again below
        // without a second opening.
        data->setSts(true);
        data->setLevel(34);
        konu_listesi* list = f.push(data);
        QVERIFY(LevelListApp::settled(list));
        QVERIFY(!data->sts());
        // Level 34 is row 33. It must be out of sight at first, or the scrolling could not be
        // observed.
        QVERIFY(!rowVisible(list, 33));

        // Each step is approached by 999 ms and then 1 ms, so it may come neither early nor late:
        // the totals are 1000, 2000 and 3000.
        Timers::advance(999);
        QVERIFY(!rowVisible(list, 33));
        Timers::advance(1);
        // The timer only starts the scrolling; the row comes into view with later frames, hence
        // the polling on real time.
        QTRY_VERIFY(rowVisible(list, 33));
        QCOMPARE(list->levels()->at(33)->isopen(), 0);

        Timers::advance(999);
        QCOMPARE(db.level(f.userId, 2, 34).value("isopen").toInt(), 0);
        QVERIFY(f.sound.started().isEmpty());
        Timers::advance(1);
        // The table, the level object and the lock on the tile must all change in this one step.
        // The upload is checked by polling, since a request needs the event loop to reach the
        // server.
        QCOMPARE(db.level(f.userId, 2, 34).value("isopen").toInt(), 1);
        QCOMPARE(list->levels()->at(33)->isopen(), 1);
        QVERIFY(!findItem(tileAt(list, 33), QStringLiteral("lock"))->isVisible());
        QCOMPARE(f.sound.started().size(), 1);
        QVERIFY(f.sound.started().first().endsWith(QStringLiteral("sound/win.mp3")));
        QTRY_COMPARE(f.server.requestCount(QStringLiteral("updatelevel")), 1);
        QCOMPARE(f.server.lastRequest(QStringLiteral("updatelevel"))->value(QStringLiteral("level_id")),
                 QStringLiteral("34"));
        QCOMPARE(f.server.lastRequest(QStringLiteral("updatelevel"))->value(QStringLiteral("is_open")),
                 QStringLiteral("1"));
        // The upload keeps the level's progress: no words, so its own points and scores.
        QCOMPARE(f.server.lastRequest(QStringLiteral("updatelevel"))->value(QStringLiteral("levelpoint")),
                 QStringLiteral("50"));
        QCOMPARE(f.server.lastRequest(QStringLiteral("updatelevel"))->value(QStringLiteral("wordstatics")),
                 kTwoLevels);
        QVERIFY(PopupDialog::openPopups().isEmpty());

        Timers::advance(999);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        Timers::advance(1);
        auto* told = LevelListApp::openDialog<bilgi>();
        QVERIFY(told);
        QVERIFY(told->message().contains(QStringLiteral("34")));
        screenshot(f.app->window(), QStringLiteral("konu_listesi_placement"));
        click(inDialog(told, "yes"));
        QTRY_VERIFY(PopupDialog::openPopups().isEmpty());
        // No step may be left waiting, or it would fire on the screen that follows.
        QCOMPARE(Timers::pending(), 0);
        // Back to real time before the next push, whose scrolling is not stepped by hand.
        Timers::setManual(false);

        // sts is spent: the next list scrolls to the active level instead.
        db.exec(QStringLiteral("UPDATE userlevels SET isactive = 1 WHERE levelid = 120"));
        // The data still carries level 34, so the move to row 119 shows that the active level
        // decides as soon as sts is off. The upload count stays at 1 for the same reason.
        konu_listesi* next = f.push(data);
        QVERIFY(LevelListApp::settled(next));
        QTRY_VERIFY(rowVisible(next, 119));
        QCOMPARE(next->selectedIndex(), 119);
        QCOMPARE(f.server.requestCount(QStringLiteral("updatelevel")), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A tap on an open level opens its card; once the card has the level's
    // content the exercise menu opens for that level. A closed level opens nothing.
    void tapOpensTheCardThenTheMenu()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        f.setLoaded(true);
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        db.exec(QStringLiteral("UPDATE userlevels SET isopen = 0 WHERE levelid = 2"));
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));
        // Row 1 is level 2, the closed one. The event round gives a dialog that opens late the
        // chance to appear before its absence is checked.
        click(tileAt(list, 1));
        QCoreApplication::processEvents();
        QVERIFY(PopupDialog::openPopups().isEmpty());

        click(tileAt(list, 2));
        auto* card = LevelListApp::openDialog<lessonCart>();
        QVERIFY(card);
        QCOMPARE(card->level()->levelno(), 3);
        screenshot(f.app->window(), QStringLiteral("konu_listesi_card"));
        // The card first has to get the level's content ready and then changes the screen by
        // itself, with no further click, so this wait is much longer than the usual one.
        QTRY_COMPARE_WITH_TIMEOUT(f.app->activeScreen()->objectName(), QStringLiteral("egzersizler"), 20000);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        // The menu learns its level from the view data it shares with the list, so the number and
        // the level object must both be set.
        QCOMPARE(list->viewData()->lessonNo(), 3);
        QVERIFY(list->viewData()->levelobje());
        QCOMPARE(list->viewData()->levelobje()->levelno(), 3);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Reset all deletes the database file and the content folder, following
    // no link, keeps the settings and routes again from the start view.
    void resetAllRemovesTheLocalDataAndRoutesAgain()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        f.setLoaded(true);
        // Any value will do; it is read back at the end to show that the settings outlive the
        // reset.
        SettingsStore::open()->setValue(QStringLiteral("rate2"), 7);
        {
            // Kept in a block of its own so that db is gone before the application deletes the
            // file it was opened on.
            CheckDb db(f.dbFile);
            db.levelRows(f.userId, 2, 180);
        }
        QTemporaryDir outside;
        QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("inside"))));
        QFile kept(outside.filePath(QStringLiteral("inside/kept.txt")));
        // The target of a link placed inside the content folder. A deletion that walked through
        // the link would take this file with it; write returns the 5 bytes of "stays".
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("stays") == 5);
        kept.close();
        const QString content = f.storage.filePath(QStringLiteral("videvirazo/sesler/ingilizce/1"));
        QVERIFY(QDir().mkpath(content));
        QFile sound(content + QStringLiteral("/1.mp3"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.close();
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("inside")),
                            f.storage.filePath(QStringLiteral("videvirazo/link"))));
        // Lies beside the content folder, so it would be lost if the reset cleared the whole
        // storage.
        QFile other(f.storage.filePath(QStringLiteral("notes.txt")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        // The real start view routes to the level list, and again after the reset.
        QVERIFY(f.startApp(dorv::screenUrl(QStringLiteral("baslangic"))));
        // The list was not pushed by the test here: the start view has to find the learner and go
        // to it, and the same view finds no learner after the reset.
        QTRY_VERIFY(f.active());
        konu_listesi* list = f.active();
        QVERIFY(LevelListApp::settled(list));
        menuItem(list, "resetAll");
        auto* ask = LevelListApp::openDialog<evethayir>();
        QVERIFY(ask);
        QCOMPARE(ask->ikon, QStringLiteral("question"));
        click(inDialog(ask, "yes"));
        QTRY_COMPARE(f.app->activeScreen()->objectName(), QStringLiteral("uyelik"));

        QVERIFY(!QFile::exists(content + QStringLiteral("/1.mp3")));
        // Asks about the link itself. An existence check would follow the link and answer for the
        // folder it points to.
        QVERIFY(!QFileInfo(f.storage.filePath(QStringLiteral("videvirazo/link"))).isSymLink());
        QVERIFY(QFile::exists(outside.filePath(QStringLiteral("inside/kept.txt"))));
        QVERIFY(QFile::exists(f.storage.filePath(QStringLiteral("notes.txt"))));
        // The start view made a fresh copy: no learner on it.
        QVERIFY(!SqLiteService().activeMemberExists());
        // The loaded mark also survives, so the reset does not by itself bring back the first
        // synchronisation.
        QVERIFY(f.loaded());
        QCOMPARE(SettingsStore::open()->value(QStringLiteral("rate2")).toInt(), 7);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A deletion that fails is told to the learner, with the path that
    // stays; once the message is closed the start view routes again.
    void resetAllTellsWhatCouldNotBeDeleted()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        f.setLoaded(true);
        {
            CheckDb db(f.dbFile);
            db.levelRows(f.userId, 2, 90);
        }
        const QString content = f.storage.filePath(QStringLiteral("videvirazo/sesler/ingilizce/1"));
        QVERIFY(QDir().mkpath(content));
        // A file nobody may delete keeps its folders.
        const Undeletable stuck(content + QStringLiteral("/1.mp3"));
        // stuck is declared after f and so is destroyed before it, which makes the file deletable
        // again in time for the storage to be cleared. Where neither way works the test is
        // skipped, as the failure it needs cannot be produced.
        if (!stuck.ok())
            QSKIP("no way here to make a file undeletable");

        QVERIFY(f.startApp(dorv::screenUrl(QStringLiteral("baslangic"))));
        QTRY_VERIFY(f.active());
        konu_listesi* list = f.active();
        QVERIFY(LevelListApp::settled(list));
        menuItem(list, "resetAll");
        auto* ask = LevelListApp::openDialog<evethayir>();
        QVERIFY(ask);
        click(inDialog(ask, "yes"));

        bilgi* told = nullptr;
        // The macro evaluates its expression again and again, so the assignment inside keeps the
        // pointer of the attempt that succeeded.
        QTRY_VERIFY((told = LevelListApp::openDialog<bilgi>()));
        // The message names the content folder, the path the reset was asked to remove, and not
        // the single file inside it that could not go. It is written with the platform's
        // separators.
        const QString folder = QDir::toNativeSeparators(f.storage.filePath(QStringLiteral("videvirazo")));
        QCOMPARE(told->message(), ResourceManager::instance()->getString(QStringLiteral("alerts"),
                                                                        QStringLiteral("RESET_FAILED"), {folder}));
        // The database went; the start view waits for the learner.
        QVERIFY(!QFile::exists(f.dbFile));
        // The database and the folder are deleted independently: the one is gone although the
        // other stayed. The list remains the active screen until the message is closed, so the
        // learner gets to read it.
        QCOMPARE(f.app->activeScreen(), list);
        screenshot(f.app->window(), QStringLiteral("konu_listesi_reset_failed"));
        click(inDialog(told, "yes"));
        QTRY_COMPARE(f.app->activeScreen()->objectName(), QStringLiteral("uyelik"));
        QVERIFY(!SqLiteService().activeMemberExists());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // removeLocalData deletes only the two paths, a link as a link.
    void removeLocalDataDeletesOnlyTheTwoPaths()
    {
        QTemporaryDir storage, outside;
        QFile target(outside.filePath(QStringLiteral("verazodoza.va")));
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write("x") == 1);
        target.close();
        // The database file is a link to a file elsewhere; the folder is missing.
        QVERIFY(QFile::link(target.fileName(), QDir(storage.path()).filePath(QStringLiteral("verazodoza.va"))));
        // A name that only begins like the content folder's, so a deletion by prefix would be
        // caught.
        QVERIFY(QDir(storage.path()).mkdir(QStringLiteral("videvirazoX")));
        // The result lists what could not be deleted. It is empty here, so a folder that was not
        // there to begin with does not count as a failure.
        QCOMPARE(konu_listesi::removeLocalData(storage.path()), QStringList());
        QVERIFY(QFile::exists(target.fileName()));
        // The whole directory is compared: the link must be gone, the similar folder must be
        // there, and nothing else may have appeared.
        QCOMPARE(QDir(storage.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{QStringLiteral("videvirazoX")});
    }

    // A change of learning language to one without rows: its rows exist
    // before the new list is pushed, online (the classes of the account)
    // and offline (the languages registered here).
    void changeOfLanguageToOneWithoutRows_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("classesFail");
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("tiles");
        QTest::newRow("online") << true << false << false << 9 << 90;
        QTest::newRow("offline") << false << false << false << 9 << 90;
        // Online, but with the reply lost: the change must then work from the classes stored on
        // the device, as it does offline.
        QTest::newRow("getclasses fails") << true << true << false << 9 << 90;
        QTest::newRow("a language added") << true << false << true << 3 << 180;
    }
    void changeOfLanguageToOneWithoutRows()
    {
        QFETCH(bool, online);
        QFETCH(bool, classesFail);
        QFETCH(bool, addMode);
        QFETCH(int, lang);
        QFETCH(int, tiles);
        QmlWarningGuard guard;
        LevelListApp f;
        f.setLoaded(true);
        // The server knows the learner's Hebrew class in every row. Whether the device knows it
        // too depends on the branch below.
        const int hebrewClass = f.server.addClass(f.userId, 9);
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        // Offline the device knows the Hebrew class from an earlier visit.
        if (!online || classesFail)
            db.exec(QStringLiteral("UPDATE langs SET class_id = ? WHERE id = 9"), {hebrewClass});
        // For the online rows the device's class id is left alone, so the value compared later can
        // only come from the reply.
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));
        // Set once the first list has settled, so only the change of language sees the new state.
        // The fault is added at this point for the same reason.
        f.network.isConnected = online;
        if (classesFail)
            f.server.setFault(StandInServer::Fault::Drop, QStringLiteral("getclasses"));

        menuItem(list, "changeLang");
        dilsec* chooser = nullptr;
        // The chooser comes after getclasses has ended, well or badly, so it is polled for. By
        // then the wait dialog must be closed, also where the reply was dropped.
        QTRY_VERIFY((chooser = LevelListApp::openDialog<dilsec>()));
        QVERIFY(!LevelListApp::openDialog<bekleyin>());
        QCOMPARE(f.server.requestCount(QStringLiteral("getclasses")), online ? 1 : 0);
        QStringList shown;
        for (QObject* l : chooser->shownLangs())
            shown << l->property("eng").toString();
        // Only languages the learner has a class in are offered. Language 3 is not among them,
        // which is why the last data row has to go through the add mode first.
        QCOMPARE(shown, (QStringList{"English", "Hebrew"}));
        if (online && !classesFail)
            QCOMPARE(db.one(QStringLiteral("SELECT class_id FROM langs WHERE id = 9")).toInt(), hebrewClass);
        if (addMode) {
            click(inDialog(chooser, "addnewlang"));
            QTRY_VERIFY(chooser->addMode());
        }
        QQuickItem* row = nullptr;
        // The byte array made here lasts until the end of the full expression, so the pointer
        // stays valid for the call. Polling covers the time the chooser takes to build its rows
        // after a switch to the add mode.
        QTRY_VERIFY((row = inDialog(chooser, QStringLiteral("lang_%1").arg(lang).toLatin1().constData())));
        click(row);

        // Both conditions matter: active() may be null in between, and until the change is done it
        // is still the old list.
        QTRY_VERIFY(f.active() && f.active() != list);
        konu_listesi* next = f.active();
        QVERIFY(LevelListApp::settled(next));
        QCOMPARE(next->levels()->count(), tiles);
        QCOMPARE(next->viewData()->learnl()->id(), lang);
        QCOMPARE(db.one(QStringLiteral("SELECT id FROM langs WHERE isactive = 1")).toInt(), lang);
        // An exact count, so rows made twice would fail as well as rows left out.
        QCOMPARE(db.one(QStringLiteral("SELECT count(*) FROM userlevels WHERE userid = ? AND learninglangid = ?"),
                        {f.userId, lang})
                     .toInt(),
                 tiles);
        if (addMode)
            QCOMPARE(db.one(QStringLiteral("SELECT class_id FROM langs WHERE id = ?"), {lang}).toInt(),
                     f.server.addClass(f.userId, lang));
        // The learner's own row keeps its learning language.
        QCOMPARE(db.one(QStringLiteral("SELECT learninglang FROM users WHERE id = ?"), {f.userId}).toInt(), 2);
        // The choice lives in the active mark and in the view data, so the header has to follow
        // those and not the learner's row.
        QCOMPARE(findItem(next, QStringLiteral("lbllang"))->property("text").toString(),
                 next->viewData()->learnl()->eng());
        screenshot(f.app->window(), QStringLiteral("konu_listesi_changed_%1").arg(lang));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // With the view menu open, the back key only closes the menu: its
    // release does not go back as well. The next one goes back.
    void backKeyWithTheMenuOpenOnlyClosesIt()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        f.setLoaded(true);
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 90);
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));
        QQuickWindow* window = f.app->window();
        window->requestActivate();
        // Key events go to the active window, so without this wait the key could arrive nowhere
        // and the test would fail for no reason of the screen's.
        QVERIFY(QTest::qWaitForWindowActive(window));
        click(findItem(list, QStringLiteral("menuButton")));
        QObject* menu = findByName(list, QStringLiteral("viewMenu"));
        QVERIFY(menu);
        // "opened" turns true only when the menu has finished opening, while "visible" is already
        // true during the transition; a key sent in between would test another state.
        QTRY_VERIFY(menu->property("opened").toBool());

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        // Checked after the menu has gone, so the whole key click, press and release, has been
        // handled by then.
        QVERIFY(!f.device.exited);
        QCOMPARE(f.app->activeScreen(), list);

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(f.device.exited);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The settings picture opens the settings dialog; the back key closes the
    // popups and ends the application.
    void settingsAndBackKey()
    {
        QmlWarningGuard guard;
        LevelListApp f;
        f.setLoaded(true);
        CheckDb db(f.dbFile);
        db.levelRows(f.userId, 2, 180);
        QVERIFY(f.startApp());
        konu_listesi* list = f.push();
        QVERIFY(LevelListApp::settled(list));
        click(findItem(list, QStringLiteral("settings")));
        QTRY_VERIFY(LevelListApp::openDialog<ayarlar>());
        // Calls the application's back handling directly, with no key event. Unlike the view menu,
        // which uses up the first key, a dialog does not hold the exit back: one call closes it
        // and ends the application, so neither check waits.
        f.app->backPressed();
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QVERIFY(f.device.exited);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

// The class is declared in a source file, so moc's output for it has to be included below; without
// it the meta-object that lists the test slots would be undefined.
DORV_TEST_MAIN(tst_konu_listesi)
#include "tst_konu_listesi.moc"
