/*
 * Tests the SQLite store of learners, languages, levels, words and contents through SqLiteService,
 * each test on a freshly installed database file. Tests arrange data through the service or
 * through RawDb, a second connection to the same file, and then compare what the service returns
 * with what the file holds. Level rows are made by a delayed call that reports by signal, so
 * makeLevels() waits for it before a test touches them. Content tests call modifyTable() first,
 * because it adds columns that addContent() writes. DbError marks a failed operation, while
 * several lookups return null or an empty list when nothing matches.
 */
#include "TestSupport.h"

#include "main/veritabani/SqLiteService.h"
#include "platform/AlertPresenter.h"
#include "platform/Timers.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

using TestSupport::TestStorage;

namespace {

// A connection of the test's own, to arrange and inspect the file behind the service's back.
class RawDb
{
public:
    // The counter gives each object its own connection name, raw-1, raw-2 and so on. Qt replaces
    // an existing connection when a name is added twice, so a shared name would break an older
    // RawDb that is still in use.
    explicit RawDb(const QString& path) : m_name(QStringLiteral("raw-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // The false argument keeps database() from reopening the connection. Its temporary handle is
    // gone at the end of the statement, which matters because removeDatabase() expects no handle
    // or query to be using the connection any more.
    ~RawDb()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // The query is local, so its statement is finished on return and holds no lock on the file
    // while the service writes. Failures are logged with the SQL, since the caller sees just a
    // bool.
    bool exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        const bool ok = q.exec(sql);
        if (!ok)
            qWarning() << sql << q.lastError().text();
        return ok;
    }
    // Gives the first column of the first row, or an invalid QVariant when the query fails or
    // finds no row. toInt() turns that into 0 and toString() into an empty text, so the logged
    // warning is what tells a failed query from a real zero.
    QVariant scalar(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(sql) || !q.next()) {
            qWarning() << sql << q.lastError().text();
            return {};
        }
        return q.value(0);
    }
    // Takes a table name with an optional condition behind it: "langs WHERE isactive = 1" becomes
    // "SELECT count(*) FROM langs WHERE isactive = 1".
    int count(const QString& where) { return scalar(QStringLiteral("SELECT count(*) FROM ") + where).toInt(); }
    QStringList columns(const QString& table)
    {
        QStringList names;
        QSqlQuery q(QSqlDatabase::database(m_name));
        q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (q.next())
            names << q.value(1).toString();
        return names;
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

// Takes the place of the real alert for as long as it lives and keeps the texts. It has to be
// built before the service, which shows its dialog while it is being constructed, and it
// unregisters itself so that no pointer to a dead object stays behind.
class RecordingPresenter : public AlertPresenter
{
public:
    RecordingPresenter() { AlertPresenter::setInstance(this); }
    ~RecordingPresenter() override { AlertPresenter::setInstance(nullptr); }
    void showInfo(const QString& text) override { shown << text; }
    QStringList shown;
};

// Leaves isactive, puan and isreview unset, so a test can tell which columns a call really writes.
// The usercode follows the id: learner 8 has "c-8".
UserObj learner(int id, int mainlang = 1, int learninglang = 2)
{
    UserObj u;
    u.id = id;
    u.user = QStringLiteral("Ayşe");
    u.sex = QStringLiteral("E");
    u.email = QStringLiteral("ayse@example.com");
    u.mainlang = mainlang;
    u.learninglang = learninglang;
    u.usertype = QStringLiteral("form");
    u.status = 7;
    u.langcoin = 120;
    u.usercode = QStringLiteral("c-%1").arg(id);
    return u;
}

// Carries the three values that pick out a row, learner, language and level, with id and levelno
// set to the level as well. Everything else is unset, so passing it to updatelevels() overwrites
// the row's stored values with those unset ones unless the test fills them in first.
std::unique_ptr<LevelObj> levelKey(int userId, int langId, int levelId)
{
    auto l = std::make_unique<LevelObj>();
    l->setUserid(userId);
    l->setLearninglangid(langId);
    l->setLevelid(levelId);
    l->setId(levelId);
    l->setLevelno(levelId);
    return l;
}

// The key is made of the main language code, the learning language code and the lesson number:
// "tren1" is tr, en, lesson 1. Word ids run from 1 to 40, and successpoint is left unset, which is
// stored as 0.
QList<vukObject> fortyWords(int userId, const QString& key)
{
    QList<vukObject> words;
    for (int i = 1; i <= 40; ++i) {
        vukObject w;
        w.userid = userId;
        w.wordlevel = key;
        w.wordID = i;
        w.mainword = QStringLiteral("ana %1").arg(i);
        w.learningword = QStringLiteral("word %1").arg(i);
        w.ses = QStringLiteral("file:///s/%1.mp3").arg(i);
        w.img = QStringLiteral("file:///r/%1.png").arg(i);
        words << w;
    }
    return words;
}

// Runs levelExecute and waits for its outcome.
bool makeLevels(SqLiteService& db, const UserObj& u, int langId)
{
    std::unique_ptr<langObje> lang(db.getLangByID(langId));
    // The spy is in place before the call, so the signal cannot be missed. The language is needed
    // just for the call itself, because levelExecute() works later with the values it was given.
    QSignalSpy done(&db, &SqLiteService::onComplate);
    db.levelExecute(u, *lang);
    // False means that nothing arrived within two seconds, which is also how a run ending in the
    // error signal looks from here; callers wrap the result in QVERIFY.
    return done.wait(2000);
}

} // namespace

class tst_SqLiteService : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so rows written by one case
    // cannot reach the next. The services are built without a path and find the installed file by
    // themselves.
    void init()
    {
        m_storage = std::make_unique<TestStorage>();
        m_path = m_storage->installDatabase();
    }
    // Runs after failed tests as well. The services and raw connections are locals of the test
    // functions, so they are closed by the time the storage goes away.
    void cleanup()
    {
        m_storage.reset();
    }

    // -- the shipped file and start-up reads ---------------------------------

    void shippedLanguagesMapWithNullClassAsZero()
    {
        SqLiteService db;
        QVERIFY(db.isOpen());
        // Objects fetched with a parent become its children and are deleted with it at the end of
        // the test. Calls without a parent leave the result to the caller, which is why those are
        // held in a unique_ptr.
        QObject owner;
        const QList<langObje*> langs = db.getLangs(&owner);
        QCOMPARE(langs.size(), 20);
        QStringList codes;
        for (int i = 0; i < langs.size(); ++i) {
            QCOMPARE(langs[i]->id(), i + 1);
            QCOMPARE(langs[i]->class_id(), 0);
            QCOMPARE(langs[i]->isactive(), 0);
            QCOMPARE(langs[i]->parent(), &owner);
            QVERIFY(!langs[i]->show().isEmpty() && !langs[i]->eng().isEmpty() && !langs[i]->ham().isEmpty());
            codes << langs[i]->sortlang();
        }
        QCOMPARE(codes.at(0), QStringLiteral("tr"));
        QCOMPARE(codes.at(1), QStringLiteral("en"));
        for (const char* c : {"ar", "iw", "kr", "rs", "dt", "lh"})
            QVERIFY2(codes.contains(QLatin1String(c)), c);
        // All twenty languages read back with class_id 0, yet they count as unregistered: the
        // stored value is NULL, and the mapped object cannot show the difference. Only these two
        // queries can.
        QCOMPARE(db.getUnRegisteredLangs(&owner).size(), 20);
        QCOMPARE(db.getRegisteredLangs(&owner).size(), 0);
        // Having no active language, learner or level is an ordinary state, so these reads give an
        // empty result and do not throw.
        QVERIFY(!db.getActiveLang());
        QVERIFY(!db.activeMemberExists());
        QVERIFY(!db.getActiveLevel(2, 1));
    }

    void getLangByIdIsRequired()
    {
        SqLiteService db;
        std::unique_ptr<langObje> tr(db.getLangByID(1));
        QCOMPARE(tr->sortlang(), QStringLiteral("tr"));
        QCOMPARE(tr->ham(), QStringLiteral("turkce"));
        // A lookup by id treats a missing row as an error, so callers may use the returned pointer
        // without a null check.
        QVERIFY_THROWS_EXCEPTION(DbError, db.getLangByID(99));
    }

    void registeredAfterUpdateLangsEvenWithClassZero()
    {
        SqLiteService db;
        std::unique_ptr<langObje> en(db.getLangByID(2));
        db.updateLangs(*en); // class_id 0 is stored as 0, not NULL
        QObject owner;
        const auto registered = db.getRegisteredLangs(&owner);
        QCOMPARE(registered.size(), 1);
        QCOMPARE(registered[0]->id(), 2);
        // The twenty languages split into 1 registered and 19 unregistered, although class_id
        // reads as 0 in both groups. Writing a language back is therefore enough to register it.
        QCOMPARE(db.getUnRegisteredLangs(&owner).size(), 19);
    }

    void changeActiveLanguage_data()
    {
        QTest::addColumn<int>("langId");
        QTest::addColumn<int>("expected"); // 0: none active
        QTest::newRow("existing") << 8 << 8;
        QTest::newRow("unknown id") << 42 << 0;
    }
    void changeActiveLanguage()
    {
        QFETCH(int, langId);
        QFETCH(int, expected);
        SqLiteService db;
        // Language 3 is made active first so that the second call has a flag to clear. With the
        // unknown id 42 the old flag still goes and no new one is set, which leaves no active
        // language at all.
        db.changeActiveLanguage(3);
        db.changeActiveLanguage(langId);
        std::unique_ptr<langObje> active(db.getActiveLang());
        // A null pointer is mapped to 0 to match the "none active" rows of the data table.
        QCOMPARE(active ? active->id() : 0, expected);
        RawDb raw(m_path);
        // Counted in the file, because getActiveLang() returns a single language and would hide a
        // second flagged row.
        QCOMPARE(raw.count(QStringLiteral("langs WHERE isactive = 1")), expected ? 1 : 0);
    }

    void modifyTableAddsTheFourColumnsOnce()
    {
        RawDb raw(m_path);
        QCOMPARE(raw.columns(QStringLiteral("contents")).size(), 10);
        SqLiteService db;
        // The shipped table has ten columns and four are appended, so mid(10) below holds exactly
        // the new ones in the order they were added.
        db.modifyTable();
        const QStringList after = raw.columns(QStringLiteral("contents"));
        QCOMPARE(after.size(), 14);
        QCOMPARE(after.mid(10), (QStringList{"content", "part", "date_added", "date_modified"}));

        contentObje c;
        c.setContent_id(5);
        c.setContent(QStringLiteral("<p>ipucu</p>"));
        db.addContent(c);
        // A second service plays the next start of the program. Running modifyTable() on the
        // upgraded table must neither add a column twice nor lose the content stored in between.
        SqLiteService nextStart;
        nextStart.modifyTable();
        QCOMPARE(raw.columns(QStringLiteral("contents")), after);
        std::unique_ptr<contentObje> back(nextStart.getContentByContentId(5));
        QVERIFY(back);
        QCOMPARE(back->content(), QStringLiteral("<p>ipucu</p>"));
    }

    void upgradesDropTheirErrors()
    {
        RawDb raw(m_path);
        QVERIFY(raw.exec(QStringLiteral("DROP TABLE contents")));
        SqLiteService db;
        db.modifyTable(); // no table: nothing happens, nothing thrown
        QVERIFY(raw.columns(QStringLiteral("contents")).isEmpty());
        db.createTables();
        // createTables() builds the ten-column form, so modifyTable() has to follow it before a
        // content text can be stored.
        QCOMPARE(raw.columns(QStringLiteral("contents")).size(), 10);
        db.createTables(); // exists already
        db.modifyTable();
        QCOMPARE(raw.columns(QStringLiteral("contents")).size(), 14);
    }

    // -- a missing file -------------------------------------------------------

    void missingFileShowsDialogAndEveryOperationFails()
    {
        // The file goes before the service is built, since the constructor is what reports a
        // missing database. The presenter also has to exist by then, or the text would not be
        // recorded here.
        QFile::remove(m_path);
        RecordingPresenter presenter;
        SqLiteService db;
        QCOMPARE(presenter.shown, QStringList{QStringLiteral("Veritabanina bağlantı sağlanamadı!")});
        QVERIFY(!db.isOpen());
        QVERIFY2(!QFileInfo::exists(m_path), "the driver must not create the file");

        UserObj u = learner(1);
        auto l = levelKey(1, 2, 1);
        langObje lang;
        contentObje content;
        ViewData data;
        // Each entry pairs a call with its name, so a failure can say which operation did not
        // throw. The lambdas capture the arguments above by reference, and those live until the
        // end of the test.
        const QList<std::pair<const char*, std::function<void()>>> ops = {
            {"getLangByID", [&] { db.getLangByID(1); }},
            {"getActiveLang", [&] { db.getActiveLang(); }},
            {"activeMemberExists", [&] { db.activeMemberExists(); }},
            {"getActiveLevel", [&] { db.getActiveLevel(2, 1); }},
            {"createUser", [&] { db.createUser(u); }},
            {"updateUser", [&] { db.updateUser(u); }},
            {"updateActiveUser", [&] { db.updateActiveUser(1); }},
            {"deactiveAlluser", [&] { db.deactiveAlluser(); }},
            {"getUserByID", [&] { db.getUserByID(1); }},
            {"bakiyeGuncelle", [&] { db.bakiyeGuncelle(u); }},
            {"getLangs", [&] { db.getLangs(); }},
            {"getUnRegisteredLangs", [&] { db.getUnRegisteredLangs(); }},
            {"getRegisteredLangs", [&] { db.getRegisteredLangs(); }},
            {"updateLangs", [&] { db.updateLangs(lang); }},
            {"changeActiveLanguage", [&] { db.changeActiveLanguage(1); }},
            {"levelExecute", [&] { db.levelExecute(u, lang); }},
            {"senkronizeLevels", [&] { db.senkronizeLevels(1, 1, 0, 0, 0, 1, 0, 1, 2, {}, 0, 0, 0, 0, 0, 0); }},
            {"updatelevels", [&] { db.updatelevels(*l); }},
            {"getLevel", [&] { db.getLevel(*l); }},
            {"getLevels", [&] { db.getLevels(1, 2); }},
            {"getLevelbyId", [&] { db.getLevelbyId(1, 2, 1); }},
            {"getlastOpenedLevel", [&] { db.getlastOpenedLevel(*l); }},
            {"updateActiveLevel", [&] { db.updateActiveLevel(*l); }},
            {"updateActiveGame", [&] { db.updateActiveGame(*l, QStringLiteral("o")); }},
            {"updatelastpart", [&] { db.updatelastpart(*l, 2); }},
            {"makeLevelComplated", [&] { db.makeLevelComplated(*l); }},
            {"addNextLevel", [&] { db.addNextLevel(*l); }},
            {"closeAll", [&] { db.closeAll(u, 2); }},
            {"openLevels", [&] { db.openLevels(u, 1, 2); }},
            {"insertVukObject", [&] { db.insertVukObject(fortyWords(1, QStringLiteral("tren1"))); }},
            {"getWordsResult", [&] { db.getWordsResult(data); }},
            {"getWords", [&] { db.getWords(data); }},
            {"updatewords", [&] { db.updatewords(WordObj{0, 1, QStringLiteral("tren1"), 1, 1}); }},
            {"senkronizeWords", [&] { db.senkronizeWords(QStringLiteral("tren1"), 1, 1, 1); }},
            {"removeDBVariables", [&] { db.removeDBVariables(*l); }},
            {"getVideo", [&] { db.getVideo(*l, 1); }},
            {"getContentByContentId", [&] { db.getContentByContentId(1); }},
            {"getContentByPart", [&] { db.getContentByPart(*l, 1, 1); }},
            {"addContent", [&] { db.addContent(content); }},
            {"updateContents", [&] { db.updateContents(content); }},
        };
        // Each call has to fail by itself, so the loop catches per entry. A flag is checked after
        // the try block because QVERIFY2 can then report the name of the operation.
        for (const auto& [name, op] : ops) {
            bool threw = false;
            try {
                op();
            } catch (const DbError&) {
                threw = true;
            }
            QVERIFY2(threw, name);
        }
        // The guarded operations keep their guard.
        db.modifyTable();
        db.createTables();
        // This list read answers an error with an empty list, so it stands outside the table of
        // throwing operations.
        QVERIFY(db.getLevelsResult(u, lang).isEmpty());
        // SQLite normally creates an empty file when it opens a missing one. That would make the
        // next start believe a database is present, so the check is repeated after all the calls
        // that could have opened it.
        QVERIFY(!QFileInfo::exists(m_path));
    }

    // -- connections ------------------------------------------------------------

    void instancesOfAThreadShareOneConnectionRemovedAfterwards()
    {
        // Declared outside the block because the last check needs the name after both services are
        // gone.
        QString first, second, other;
        {
            SqLiteService a, b;
            first = a.connectionName();
            second = b.connectionName();
            QCOMPARE(first, second);
            QVERIFY(QSqlDatabase::contains(first));
            // Another thread gets a connection of its own.
            bool wrote = false;
            // QVERIFY inside the lambda would just leave the lambda, so results travel out through
            // captured variables. The DbError is caught here because an exception escaping a
            // std::thread ends the whole program.
            std::thread t([&] {
                SqLiteService c;
                other = c.connectionName();
                try {
                    wrote = c.createUser(learner(61)) == 61;
                } catch (const DbError&) {
                }
            });
            // Joining first makes it safe to read the values that the thread wrote. By then its
            // service is destroyed, and with it the last user of that thread's connection.
            t.join();
            QVERIFY(wrote);
            QVERIFY(other != first);
            QVERIFY(!QSqlDatabase::contains(other));
            // The row written through the other connection is read back through this one, so both
            // work on the same file.
            QCOMPARE(a.getUserByID(61).id, 61);
        }
        // With the last service of this thread gone, the connection must have been removed from
        // Qt's list as well.
        QVERIFY(!QSqlDatabase::contains(first));
    }

    // A reset deletes the file and the start-up copies a new one: instances
    // made before follow the file, and never write into the deleted one.
    void theSharedConnectionFollowsTheFile()
    {
        SqLiteService before;
        before.createUser(learner(71));
        // On Unix a deleted file can still be written through an open connection. Such a write
        // would seem to succeed and then be lost, so the service has to notice that the path is
        // gone and throw.
        QVERIFY(QFile::remove(m_path));
        QVERIFY_THROWS_EXCEPTION(DbError, before.createUser(learner(72)));
        QVERIFY(!QFileInfo::exists(m_path));
        m_storage->installDatabase();
        // The same service object works again without being rebuilt. Learner 71 went with the
        // deleted file and learner 72 was refused, which leaves 73 as the single row counted
        // below.
        before.createUser(learner(73));
        RawDb raw(m_path);
        QCOMPARE(raw.count(QStringLiteral("users")), 1);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT id FROM users")).toInt(), 73);
    }

    void writesThroughOneInstanceAreSeenThroughAnother()
    {
        SqLiteService writer, reader;
        writer.createUser(learner(31));
        writer.updateActiveUser(31);
        // The level rows have to exist first, because updatelevels() changes a row and does not
        // create one.
        QVERIFY(makeLevels(writer, learner(31), 2));
        auto l = levelKey(31, 2, 4);
        l->setKesfet(12);
        writer.updatelevels(*l);
        writer.changeActiveLanguage(2);

        const auto active = reader.activeMemberExists();
        QVERIFY(active);
        QCOMPARE(active->id, 31);
        std::unique_ptr<LevelObj> back(reader.getLevel(*l));
        QVERIFY(back);
        QCOMPARE(back->kesfet(), 12);
        std::unique_ptr<langObje> lang(reader.getActiveLang());
        QVERIFY(lang);
        QCOMPARE(lang->id(), 2);
    }

    void aReadLeavesNoLockBehind()
    {
        SqLiteService reader, writer;
        QVERIFY(makeLevels(writer, learner(1), 2));
        // Reads that take only the first of many rows must not keep the file locked.
        std::unique_ptr<LevelObj> open(reader.getlastOpenedLevel(*levelKey(1, 2, 1)));
        // New levels are all open, so the last opened one is the highest of the 180.
        QCOMPARE(open->levelno(), 180);
        std::unique_ptr<langObje> lang(reader.getLangByID(2));
        const std::optional<UserObj> none = reader.activeMemberExists();
        QVERIFY(!none);
        // The reads above stopped after their first row. A statement left unfinished would keep
        // its read lock and could make this write fail; closeAll() reports the 180 rows it
        // changed.
        QCOMPARE(writer.closeAll(learner(1), 2), 180);
        writer.insertVukObject(fortyWords(1, QStringLiteral("tren1")));
        QVERIFY(makeLevels(writer, learner(1), 3));
        // All levels of language 2 are closed by now. The open ones just made for language 3 must
        // not be found in their place, so the read has no result and throws.
        QVERIFY_THROWS_EXCEPTION(DbError, reader.getlastOpenedLevel(*levelKey(1, 2, 1)));
    }

    // -- learners -----------------------------------------------------------------

    void createUserTakesDefaultsAndASecondCallUpdatesTheRow()
    {
        SqLiteService db;
        QCOMPARE(db.createUser(learner(55)), 55);
        UserObj stored = db.getUserByID(55);
        QCOMPARE(stored.user, QStringLiteral("Ayşe"));
        QCOMPARE(stored.isactive, 0);
        QCOMPARE(stored.puan, 0);
        QCOMPARE(stored.isreview, 0);
        QCOMPARE(stored.fbwallshare, false);
        QVERIFY(stored.password.isEmpty());
        // The flag is set by a separate call, so the second createUser() below has something it
        // could wrongly reset.
        QCOMPARE(db.updateActiveUser(55), 1);

        // The same id with other values: a repeated sign-in has to update the existing row, so the
        // count stays at 1 and nothing fails on the duplicate id.
        UserObj again = learner(55, 2, 8);
        again.user = QStringLiteral("Ayşe Yılmaz");
        again.langcoin = 300;
        again.usertype = QStringLiteral("gg");
        db.createUser(again);

        RawDb raw(m_path);
        QCOMPARE(raw.count(QStringLiteral("users WHERE id = 55")), 1);
        stored = db.getUserByID(55);
        QCOMPARE(stored.user, QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(stored.langcoin, 300);
        QCOMPARE(stored.mainlang, 2);
        QCOMPARE(stored.learninglang, 8);
        QCOMPARE(stored.usertype, QStringLiteral("gg"));
        QCOMPARE(stored.isactive, 1); // not among the columns a sign-in writes
    }

    void updateUserReportsTheBalance()
    {
        SqLiteService db;
        db.createUser(learner(8));
        db.updateActiveUser(8);
        QList<UserObj> reported;
        QObject context;
        // The signal comes from the shared connection object and not from the service. The context
        // is declared after the list, so it is destroyed first and the lambda is disconnected
        // before the list it refers to goes away.
        connect(db.connection(), &DbConnection::learnerUpdated, &context, [&](const UserObj& u) { reported << u; });

        UserObj u = learner(8);
        u.langcoin = 140;
        u.puan = 33;
        u.isreview = 1;
        u.usercode = QStringLiteral("other"); // not written, nor isactive (0 here)
        QCOMPARE(db.updateUser(u), 1);
        QCOMPARE(reported.size(), 1);
        // The report carries the object as it was passed in, including the changed usercode that
        // the row does not take over. A listener therefore sees the caller's values and not a
        // fresh read of the row.
        QCOMPARE(reported[0], u);
        const UserObj stored = db.getUserByID(8);
        QCOMPARE(stored.puan, 33);
        QCOMPARE(stored.isreview, 1);
        QCOMPARE(stored.langcoin, 140);
        QCOMPARE(stored.isactive, 1);
        QCOMPARE(stored.usercode, QStringLiteral("c-8"));

        QCOMPARE(db.updateUser(learner(999)), 0); // no row: still reported
        QCOMPARE(reported.size(), 2);

        RawDb raw(m_path);
        // Dropping the table through the other connection makes the UPDATE itself fail, which
        // tells an SQL error apart from an update that matches no row.
        QVERIFY(raw.exec(QStringLiteral("DROP TABLE users")));
        QVERIFY_THROWS_EXCEPTION(DbError, db.updateUser(u));
        QCOMPARE(reported.size(), 2); // a failed update reports nothing
    }

    void learnerWritesAndRequiredRead()
    {
        SqLiteService db;
        QCOMPARE(db.deactiveAlluser(), 0);
        db.createUser(learner(1));
        db.createUser(learner(2));
        QCOMPARE(db.updateActiveUser(2), 1);
        // An id without a row returns 0 and leaves learner 2 active, so a wrong id does not sign
        // the current learner out.
        QCOMPARE(db.updateActiveUser(77), 0);
        QCOMPARE(db.activeMemberExists()->id, 2);
        // The result counts all rows touched and not those that were active: two learners exist,
        // one was active, and the answer is 2.
        QCOMPARE(db.deactiveAlluser(), 2);
        QVERIFY(!db.activeMemberExists());
        UserObj u = learner(1);
        u.langcoin = 999;
        // The name is changed along with the coins so that a call writing the whole record would
        // be noticed.
        u.user = QStringLiteral("başka");
        db.bakiyeGuncelle(u);
        const UserObj stored = db.getUserByID(1);
        QCOMPARE(stored.langcoin, 999);
        QCOMPARE(stored.user, QStringLiteral("Ayşe")); // only the coins change
        QVERIFY_THROWS_EXCEPTION(DbError, db.getUserByID(404));
    }

    void textsRoundTripUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QStringLiteral("O'Reilly said \"hi\"; DROP TABLE users; --");
        QTest::newRow("arabic") << QStringLiteral("مرحبا بالعالم");
        QTest::newRow("hebrew") << QStringLiteral("שלום עולם");
        QTest::newRow("korean") << QStringLiteral("안녕하세요");
        QTest::newRow("turkish") << QStringLiteral("Işık, ğüşöç İİ ıı");
        // Placeholder texts would be replaced or shifted if a value were pasted into the SQL or
        // run through QString::arg() and not bound as a value.
        QTest::newRow("placeholder-like") << QStringLiteral(":id :userid ? %1");
    }
    void textsRoundTripUnchanged()
    {
        QFETCH(QString, text);
        SqLiteService db;
        // addContent() below writes the content column, which exists only after this call.
        db.modifyTable();
        UserObj u = learner(3);
        u.user = text;
        u.email = text;
        db.createUser(u);
        QCOMPARE(db.getUserByID(3).user, text);

        QList<vukObject> words = fortyWords(3, QStringLiteral("trar1"));
        // The first and the last word of the batch carry the text, so both ends of the insert are
        // covered, one in each language column.
        words[0].mainword = text;
        words[39].learningword = text;
        db.insertVukObject(words);
        ViewData data;
        data.setUser(learner(3, 1, 8));
        std::unique_ptr<langObje> ar(db.getLangByID(8));
        // release() ends the unique_ptr's claim, so the language is not deleted a second time when
        // the pointer goes out of scope.
        data.setLearnl(ar.release());
        // Together with main language 1 and learning language 8 this gives the key "trar1", under
        // which the words above were stored.
        data.setLessonNo(1);
        const QList<vukObject> back = db.getWordsResult(data);
        QCOMPARE(back.size(), 40);
        QCOMPARE(back[0].mainword, text);
        QCOMPARE(back[39].learningword, text);

        contentObje c;
        c.setContent_id(9);
        c.setContent(text);
        c.setName(text);
        db.addContent(c);
        std::unique_ptr<contentObje> cb(db.getContentByContentId(9));
        QCOMPARE(cb->content(), text);
        QCOMPARE(cb->name(), text);
    }

    // -- levels -------------------------------------------------------------------

    void levelExecuteMakesOpenRowsAfterTheTimer_data()
    {
        QTest::addColumn<int>("langId");
        QTest::addColumn<int>("levelcount");
        QTest::addColumn<int>("rows");
        // The count acts as a switch and not as a factor: 0 gives 90 levels, while 1 and 7 both
        // give 180.
        QTest::newRow("levelcount 0") << 10 << 0 << 90;
        QTest::newRow("levelcount 1") << 2 << 1 << 180;
        QTest::newRow("levelcount 7") << 11 << 7 << 180;
    }
    void levelExecuteMakesOpenRowsAfterTheTimer()
    {
        QFETCH(int, langId);
        QFETCH(int, levelcount);
        QFETCH(int, rows);
        RawDb raw(m_path);
        // The count is written into the language row first, so the expected number of levels does
        // not depend on what the shipped file holds for that language.
        QVERIFY(raw.exec(QStringLiteral("UPDATE langs SET levelcount = %1 WHERE id = %2").arg(levelcount).arg(langId)));
        SqLiteService db;
        std::unique_ptr<langObje> lang(db.getLangByID(langId));
        UserObj u = learner(12);
        QSignalSpy done(&db, &SqLiteService::onComplate);
        QSignalSpy failed(&db, &SqLiteService::error);
        db.levelExecute(u, *lang);
        u.id = 13; // the call's values count, not later changes
        lang->setId(1);
        // levelExecute() has just returned and no event loop has run, so no row may exist yet. A
        // caller that reads the levels right after the call gets an empty list and has to wait for
        // onComplate.
        QCOMPARE(raw.count(QStringLiteral("userlevels")), 0);
        QVERIFY(db.getLevels(12, langId).isEmpty());
        QVERIFY(done.wait(2000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(raw.count(QStringLiteral("userlevels")), rows);
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE userid = 12 AND learninglangid = %1 AND isopen = 1 "
                                          "AND isactive = 0 AND kesfet = 0 AND wordstatics IS NULL")
                               .arg(langId)),
                 rows);
        // For 180 rows the text is "1-180-180": lowest level, highest level and number of
        // different levels. All three together rule out gaps, duplicates and a wrong start. The
        // single arg() fills both %1 markers.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT min(levelid) || '-' || max(levelid) || '-' || "
                                           "count(DISTINCT levelid) FROM userlevels"))
                     .toString(),
                 QStringLiteral("1-%1-%1").arg(rows));
    }

    void levelExecuteIsAllOrNone()
    {
        RawDb raw(m_path);
        // One row in the middle of the 180 is refused. If the inserts were not in one transaction,
        // the rows before it would stay and the learner would have a partial set of levels.
        QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON userlevels WHEN NEW.levelid = 150 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        SqLiteService db;
        std::unique_ptr<langObje> lang(db.getLangByID(2));
        QSignalSpy done(&db, &SqLiteService::onComplate);
        QSignalSpy failed(&db, &SqLiteService::error);
        db.levelExecute(learner(12), *lang);
        QVERIFY(failed.wait(2000));
        // The message of the database reaches the listener of the error signal; no exception can
        // reach the caller, whose call returned long before.
        QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("refused")));
        // Leaves time for an onComplate that might follow the error, so the count of 0 below means
        // something.
        QTest::qWait(50);
        QCOMPARE(done.count(), 0);
        QCOMPARE(raw.count(QStringLiteral("userlevels")), 0);

        // The connection is usable afterwards (no transaction left open).
        QVERIFY(raw.exec(QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(makeLevels(db, learner(12), 2));
        QCOMPARE(raw.count(QStringLiteral("userlevels")), 180);
    }

    void levelExecuteFollowsTheTimerScale()
    {
        // The scale is global, so it has to be set back before the test can end. The comparisons
        // wait until after setScale(1), because a failing QCOMPARE returns at once and would leave
        // the slow timers to all later tests.
        Timers::setScale(50); // 10 ms becomes 500 ms
        SqLiteService db;
        std::unique_ptr<langObje> lang(db.getLangByID(2));
        QSignalSpy done(&db, &SqLiteService::onComplate);
        db.levelExecute(learner(12), *lang);
        // 100 ms is past the unscaled 10 ms and well before the scaled 500 ms, so rows found here
        // would mean that the scale was ignored.
        QTest::qWait(100);
        const int early = db.getLevels(12, 2).size();
        const bool finished = done.wait(3000);
        Timers::setScale(1);
        QCOMPARE(early, 0);
        QVERIFY(finished);
    }

    void levelRecordsMapFromTheJoin()
    {
        SqLiteService db;
        QVERIFY(makeLevels(db, learner(4), 2));
        auto key = levelKey(4, 2, 7);
        // The key starts with isopen unset. Without this line updatelevels() would close the level
        // that was made open.
        key->setIsopen(1);
        key->setLevelpoint(30);
        key->setWordstatics(QStringLiteral("1201"));
        key->setDate_added(QStringLiteral("2026-12-30"));
        db.updatelevels(*key);

        QObject owner;
        // A fresh key without points or scores, so the values checked below can only come from the
        // database.
        std::unique_ptr<LevelObj> probe = levelKey(4, 2, 7);
        // getLevel() joins the learner's row with the level's own record: number, titles and
        // colour come from the level, while points, scores and dates come from the learner's row.
        LevelObj* joined = db.getLevel(*probe, &owner);
        QVERIFY(joined);
        QCOMPARE(joined->parent(), &owner);
        QCOMPARE(joined->id(), 7);
        QCOMPARE(joined->levelno(), 7);
        QCOMPARE(joined->langid(), 1);
        QVERIFY(!joined->title().isEmpty() && !joined->en().isEmpty() && !joined->de().isEmpty());
        QVERIFY(joined->color().startsWith(QLatin1Char('#')));
        QCOMPARE(joined->levelid(), 7);
        QCOMPARE(joined->userid(), 4);
        QCOMPARE(joined->isopen(), 1);
        QCOMPARE(joined->levelpoint(), 30);
        QCOMPARE(joined->wordstatics(), QStringLiteral("1201"));
        QCOMPARE(joined->date_added(), QStringLiteral("2026-12-30"));
        // Null and not merely empty: a game that was not chosen yet can be told from a stored
        // empty text.
        QVERIFY(joined->activegame().isNull());

        // getLevelbyId() reads the learner's row alone, so levelno, id and title stay unset. Code
        // that shows a level needs getLevel() or getLevelsResult(); getLevels() is as bare as this
        // call.
        LevelObj* bare = db.getLevelbyId(4, 2, 7, &owner);
        QVERIFY(bare);
        QCOMPARE(bare->levelno(), 0);
        QCOMPARE(bare->id(), 0);
        QVERIFY(bare->title().isEmpty());
        QCOMPARE(bare->levelid(), 7);
        QCOMPARE(bare->levelpoint(), 30);
        const QList<LevelObj*> rows = db.getLevels(4, 2, &owner);
        QCOMPARE(rows.size(), 180);
        for (LevelObj* r : rows)
            QVERIFY(r->levelno() == 0 && r->title().isEmpty());

        std::unique_ptr<langObje> en(db.getLangByID(2));
        const QList<LevelObj*> list = db.getLevelsResult(learner(4), *en, &owner);
        QCOMPARE(list.size(), 180);
        // The list comes in the order of the level numbers, position 0 holding level 1.
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list[i]->levelno(), i + 1);
        // No rows were made for this language, nor for learner 5 below; both reads answer with
        // null and do not throw.
        QVERIFY(!db.getLevelbyId(4, 3, 7));
        QVERIFY(!db.getLevel(*levelKey(5, 2, 7)));
    }

    void getLevelsResultIsEmptyOnError()
    {
        SqLiteService db;
        RawDb raw(m_path);
        QVERIFY(raw.exec(QStringLiteral("DROP TABLE userlevels")));
        std::unique_ptr<langObje> en(db.getLangByID(2));
        // With the table gone, the list for display comes back empty while getLevels() throws. An
        // empty result here therefore does not prove that the learner has no levels.
        QVERIFY(db.getLevelsResult(learner(4), *en).isEmpty());
        QVERIFY_THROWS_EXCEPTION(DbError, db.getLevels(4, 2));
    }

    void updatelevelsTouchesOnlyItsOwnRow()
    {
        SqLiteService db;
        // Three sets share level 3: the same learner in another language, and another learner in
        // the same language. An update that left out any part of the key would change more than
        // one row.
        QVERIFY(makeLevels(db, learner(1), 2));
        QVERIFY(makeLevels(db, learner(1), 3));
        QVERIFY(makeLevels(db, learner(2), 2));
        auto l = levelKey(1, 2, 3);
        l->setKesfet(40);
        l->setIscomplate(1);
        l->setIsopen(0);
        l->setIsactive(1); // not written
        l->setActivegame(QStringLiteral("o")); // not written
        db.updatelevels(*l);

        RawDb raw(m_path);
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE kesfet = 40 AND iscomplate = 1 AND isopen = 0")), 1);
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE userid = 1 AND learninglangid = 2 AND levelid = 3 "
                                          "AND kesfet = 40 AND isactive = 0 AND activegame IS NULL")),
                 1);
        // All 540 rows were made open, so the single closed one must be the row that was updated.
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE isopen = 0")), 1);

        // A record that was never read overwrites the row with unset values.
        db.updatelevels(*levelKey(1, 2, 3));
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE levelid = 3 AND userid = 1 AND learninglangid = 2 "
                                          "AND kesfet = 0 AND isopen = 0")),
                 1);
    }

    // Every column updatelevels writes, each with a value no other column has,
    // read back straight from the file. The flags go one-hot over four passes
    // so that two flags bound to each other's column cannot pass.
    void updatelevelsWritesEveryColumn_data()
    {
        QTest::addColumn<int>("hot");
        QTest::newRow("isopen") << 0;
        QTest::newRow("isdownloaded") << 1;
        QTest::newRow("iscomplate") << 2;
        QTest::newRow("video") << 3;
    }
    void updatelevelsWritesEveryColumn()
    {
        QFETCH(int, hot);
        SqLiteService db;
        QVERIFY(makeLevels(db, learner(1), 2));
        QVERIFY(makeLevels(db, learner(2), 2));
        // The length changes with the pass, from 39 characters down to 36, so each pass writes a
        // different text.
        const QString statics = QStringLiteral("0120120120120120120120120120120120120121").left(39 - hot);
        // The counters start four apart and hot is at most 3, so no two of them meet: kesfet runs
        // from 20 to 23, oku from 24 to 27. A value that lands in a neighbouring column is noticed
        // in every pass.
        const QList<std::pair<const char*, QVariant>> columns = {
            {"isopen", int(hot == 0)},
            {"isdownloaded", int(hot == 1)},
            {"iscomplate", int(hot == 2)},
            {"video", int(hot == 3)},
            {"levelpoint", 61 + hot},
            {"wordstatics", statics},
            {"lastpart", 5 + hot},
            {"kesfet", 20 + hot},
            {"oku", 24 + hot},
            {"dinle", 28 + hot},
            {"yaz", 32 + hot},
            {"konus", 36 + hot},
            {"date_added", QStringLiteral("2026-05-0%1 10:00:00").arg(hot + 1)},
            {"date_updated", QStringLiteral("2026-06-0%1 11:30:00").arg(hot + 1)},
        };
        auto l = levelKey(1, 2, 6);
        // The column name doubles as the property name. setProperty() returns false for a name
        // that is not a declared property, so a misspelled entry fails here and does not quietly
        // create a dynamic property.
        for (const auto& [column, value] : columns)
            QVERIFY2(l->setProperty(column, value), column);
        l->setIsactive(1);
        l->setActivegame(QStringLiteral("r"));
        db.updatelevels(*l);

        RawDb raw(m_path);
        const QString row = QStringLiteral(" FROM userlevels WHERE userid = 1 AND learninglangid = 2 AND levelid = 6");
        // Compared as text, because the list mixes numbers and strings and the driver picks its
        // own type for each value.
        for (const auto& [column, value] : columns)
            QVERIFY2(raw.scalar(QStringLiteral("SELECT ") + QLatin1String(column) + row).toString() == value.toString(),
                     column);
        // Not among the written columns.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT isactive") + row).toInt(), 0);
        QVERIFY(raw.scalar(QStringLiteral("SELECT activegame") + row).isNull());
        // The same level of another learner stays as it was made.
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE userid = 2 AND levelid = 6 AND isopen = 1 AND levelpoint = 0 "
                                          "AND wordstatics IS NULL AND date_updated IS NULL")),
                 1);
    }

    // Every column addContent and updateContents write, read back from the file.
    void contentsWriteEveryColumn()
    {
        SqLiteService db;
        db.modifyTable();
        contentObje c;
        c.setContent_id(300);
        c.setLevel_id(12);
        c.setMain_language_id(1);
        c.setLearning_language_id(2);
        c.setUrl(QStringLiteral("https://example.com/v/12.mp4"));
        c.setName(QStringLiteral("12.mp4"));
        c.setImage(QStringLiteral("resim.png"));
        c.setType(QStringLiteral("v"));
        c.setDuraction(4321);
        c.setContent(QStringLiteral("<p>ipucu</p>"));
        c.setPart(7);
        c.setDate_added(QStringLiteral("2026-01-02"));
        c.setDate_modified(QStringLiteral("2026-01-03"));
        c.setIscomplate(1); // not written by addContent: the table's default
        db.addContent(c);

        RawDb raw(m_path);
        // Returns a bool because QCOMPARE in a lambda would leave just the lambda. The caller
        // wraps the result in QVERIFY, and the warning names the column that differs.
        auto check = [&](const QList<std::pair<const char*, QVariant>>& expected) {
            for (const auto& [column, value] : expected) {
                const QVariant stored =
                    raw.scalar(QStringLiteral("SELECT %1 FROM contents WHERE content_id = 300").arg(QLatin1String(column)));
                // In this comparison a NULL column and an empty text are equal, which is what lets
                // the null image below match whichever of the two is stored.
                if (stored.toString() != value.toString()) {
                    qWarning() << column << stored << "!=" << value;
                    return false;
                }
            }
            return true;
        };
        QVERIFY(check({{"level_id", 12},
                       {"main_language_id", 1},
                       {"learning_language_id", 2},
                       {"url", c.url()},
                       {"name", c.name()},
                       {"image", c.image()},
                       {"type", c.type()},
                       {"duraction", 4321},
                       {"content", c.content()},
                       {"part", 7},
                       {"date_added", c.date_added()},
                       {"date_modified", c.date_modified()},
                       {"iscomplate", 0}}));

        // A second record for the same content_id, with every value changed. updateContents()
        // finds the row by content_id and leaves level and type alone, so 12 and "v" must still be
        // there afterwards.
        contentObje u;
        u.setContent_id(300);
        u.setLevel_id(99);              // stays
        u.setType(QStringLiteral("h")); // stays
        u.setUrl(QStringLiteral("https://example.com/v/12b.mp4"));
        u.setName(QStringLiteral("12b.mp4"));
        u.setImage(QString());
        u.setMain_language_id(5);
        u.setLearning_language_id(6);
        u.setDuraction(17);
        u.setContent(QStringLiteral("<p>yeni</p>"));
        u.setPart(3);
        // iscomplate is written by the update although the insert leaves it to the table's
        // default, so it goes from 0 to 1 here.
        u.setIscomplate(1);
        u.setDate_added(QStringLiteral("2026-02-02"));
        u.setDate_modified(QStringLiteral("2026-02-03"));
        db.updateContents(u);
        QVERIFY(check({{"level_id", 12},
                       {"type", QStringLiteral("v")},
                       {"url", u.url()},
                       {"name", u.name()},
                       {"image", QString()},
                       {"main_language_id", 5},
                       {"learning_language_id", 6},
                       {"duraction", 17},
                       {"content", u.content()},
                       {"part", 3},
                       {"iscomplate", 1},
                       {"date_added", u.date_added()},
                       {"date_modified", u.date_modified()}}));
    }

    // The server's level entry onto the row, member by member: each member
    // alone changes its own column and no other (a swapped pair fails here).
    void senkronizeLevelsMapsEachMember_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("column");
        // The value is 0 because the local row is open; a 1 would match what is already stored and
        // prove nothing.
        QTest::newRow("is_open") << "is_open" << QJsonValue(0) << "isopen";
        QTest::newRow("is_complate") << "is_complate" << QJsonValue(1) << "iscomplate";
        // The entry's name and the column differ here: is_learned is stored in isdownloaded.
        QTest::newRow("is_learned") << "is_learned" << QJsonValue(1) << "isdownloaded";
        QTest::newRow("lastpart") << "lastpart" << QJsonValue(9) << "lastpart";
        QTest::newRow("levelpoint") << "levelpoint" << QJsonValue(71) << "levelpoint";
        QTest::newRow("wordstatics") << "wordstatics" << QJsonValue("2212") << "wordstatics";
        QTest::newRow("video") << "video" << QJsonValue(1) << "video";
        QTest::newRow("oku") << "oku" << QJsonValue(31) << "oku";
        QTest::newRow("kesfet") << "kesfet" << QJsonValue(32) << "kesfet";
        QTest::newRow("dinle") << "dinle" << QJsonValue(33) << "dinle";
        QTest::newRow("yaz") << "yaz" << QJsonValue(34) << "yaz";
        QTest::newRow("konus") << "konus" << QJsonValue(35) << "konus";
        // Numbers sent as text are accepted for the counters, but not text that is no number, as
        // the "a word" case further down shows.
        QTest::newRow("a number as text") << "oku" << QJsonValue("36") << "oku";
    }
    void senkronizeLevelsMapsEachMember()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, column);
        SqLiteService db;
        QVERIFY(makeLevels(db, learner(1), 2));
        QVERIFY(makeLevels(db, learner(2), 2));
        // A local row whose every column differs from what the entry brings.
        auto local = levelKey(1, 2, 9);
        local->setLastpart(2);
        local->setLevelpoint(12);
        local->setWordstatics(QStringLiteral("1111"));
        local->setOku(1);
        local->setKesfet(2);
        local->setDinle(3);
        local->setYaz(4);
        local->setKonus(5);
        local->setIsopen(1);
        db.updatelevels(*local);
        const QStringList cols{"isopen", "iscomplate", "isdownloaded", "lastpart", "levelpoint", "wordstatics",
                               "video", "oku", "kesfet", "dinle", "yaz", "konus", "isactive"};
        RawDb raw(m_path);
        auto rowOf = [&](int user) {
            QStringList r;
            for (const QString& c : cols)
                r << raw.scalar(QStringLiteral("SELECT %1 FROM userlevels WHERE userid = %2 AND learninglangid = 2 "
                                               "AND levelid = 9")
                                    .arg(c)
                                    .arg(user))
                         .toString();
            return r;
        };
        // Both learners have a row for level 9 in language 2. This snapshot is what the row must
        // still look like apart from one column.
        const QStringList before = rowOf(1);

        // is_active is sent every time, and isactive is among the compared columns. It stays at 0
        // in the expected row, so the entry cannot switch the active level.
        QJsonObject entry{{"customer_id", 1}, {"level_id", 9}, {"lang_id", 2}, {"is_active", 1}};
        entry.insert(member, value);
        QCOMPARE(db.senkronizeLevels(entry), 1);
        QStringList expected = before;
        // For kesfet the one cell goes from "2" to "32" and the other twelve stay. Had the value
        // gone to another column, two cells would differ.
        expected[cols.indexOf(column)] = value.toVariant().toString();
        QCOMPARE(rowOf(1), expected);

        // Another learner's entry reaches that learner's row, not this one.
        entry.insert("customer_id", 2);
        // The second learner gets another value than the first, so an update that ignored
        // customer_id would show up in the first learner's row.
        entry.insert(member, member == "wordstatics" ? QJsonValue("0001") : QJsonValue(0));
        QCOMPARE(db.senkronizeLevels(entry), 1);
        QCOMPARE(rowOf(1), expected);
        QCOMPARE(rowOf(2).at(cols.indexOf(column)), entry.value(member).toVariant().toString());
    }

    // Absent and null members keep the local value; an entry with a member
    // outside its column's range is skipped whole; ids are required.
    void senkronizeLevelsKeepsOrRejects_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("rejected");
        // Nothing but ids is a valid entry that changes nothing, so it counts as accepted.
        QTest::newRow("ids only") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2})") << false;
        QTest::newRow("nulls") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"is_open":null,"lastpart":null,)"
                                             R"("levelpoint":null,"wordstatics":null,"kesfet":null,"oku":null})")
                               << false;
        // The number does not fit a 32-bit int. The valid levelpoint of 80 beside it must be
        // dropped as well, which shows that members are checked before any of them is written.
        QTest::newRow("huge is_open") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"levelpoint":80,"is_open":99999999999})") << true;
        QTest::newRow("negative konus") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"levelpoint":80,"konus":-5})") << true;
        // One above a limit: 41 on a counter here, then 81 points and part 11 below are all
        // refused.
        QTest::newRow("41 on a counter") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"oku":41})") << true;
        QTest::newRow("points over 80") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"levelpoint":81})") << true;
        QTest::newRow("part 11") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"lastpart":11})") << true;
        QTest::newRow("a fraction") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"yaz":2.5})") << true;
        QTest::newRow("a word") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"dinle":"many"})") << true;
        QTest::newRow("43 digits") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"wordstatics":"1111111111111111111111111111111111111111111"})") << true;
        // Each digit is the score of one word, so the digits are checked as well as the length. A
        // short text such as "2212" is fine.
        QTest::newRow("score 7") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"wordstatics":"1171"})") << true;
        // Unlike the counters, which take text or number, the scores must be text. As a number,
        // leading zeros would be lost and the digits would move to other words.
        QTest::newRow("scores as a number") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"wordstatics":1111})") << true;
        QTest::newRow("no level id") << QByteArray(R"({"customer_id":1,"lang_id":2,"levelpoint":80})") << true;
        QTest::newRow("null learner") << QByteArray(R"({"customer_id":null,"level_id":9,"lang_id":2,"levelpoint":80})") << true;
    }
    void senkronizeLevelsKeepsOrRejects()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, rejected);
        SqLiteService db;
        QVERIFY(makeLevels(db, learner(1), 2));
        auto local = levelKey(1, 2, 9);
        local->setIsopen(1);
        local->setIsdownloaded(1);
        local->setLastpart(4);
        local->setLevelpoint(33);
        local->setWordstatics(QStringLiteral("2100"));
        local->setKesfet(16);
        local->setOku(40);
        local->setKonus(12);
        db.updatelevels(*local);
        const QJsonObject e = QJsonDocument::fromJson(entry).object();
        if (rejected)
            QVERIFY_THROWS_EXCEPTION(DbError, db.senkronizeLevels(e));
        else
            db.senkronizeLevels(e);
        // Both branches end in the same comparison: a rejected entry and an entry without usable
        // members must leave the row exactly as it was set up above.
        std::unique_ptr<LevelObj> l(db.getLevelbyId(1, 2, 9));
        QCOMPARE(l->isopen(), 1);
        QCOMPARE(l->isdownloaded(), 1);
        QCOMPARE(l->lastpart(), 4);
        QCOMPARE(l->levelpoint(), 33);
        QCOMPARE(l->wordstatics(), QStringLiteral("2100"));
        QCOMPARE(l->kesfet(), 16);
        QCOMPARE(l->oku(), 40);
        QCOMPARE(l->konus(), 12);
    }

    // The reply to a request for learner 1 in language 2: entries for anyone
    // or anything else are rejected, whatever rows this device holds for them.
    void senkronizeLevelsForOneLearnerAndLanguage_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("applied");
        QTest::newRow("own") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":2,"levelpoint":80})") << true;
        // The learner and language ids may come as text too, so they have to be compared by value
        // and not by JSON type.
        QTest::newRow("own, ids as text") << QByteArray(R"({"customer_id":"1","level_id":9,"lang_id":"2","levelpoint":80})") << true;
        QTest::newRow("another learner") << QByteArray(R"({"customer_id":2,"level_id":9,"lang_id":2,"levelpoint":80})") << false;
        QTest::newRow("another language") << QByteArray(R"({"customer_id":1,"level_id":9,"lang_id":3,"levelpoint":80})") << false;
        // A missing learner is refused and not filled in from the request.
        QTest::newRow("no learner") << QByteArray(R"({"level_id":9,"lang_id":2,"levelpoint":80})") << false;
    }
    void senkronizeLevelsForOneLearnerAndLanguage()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, applied);
        SqLiteService db;
        // Rows exist for both learners in both languages, so an entry for someone else would find
        // a row to change. Without them it would fail to match, and the test could not tell that
        // from a rejection.
        for (int user : {1, 2})
            for (int lang : {2, 3})
                QVERIFY(makeLevels(db, learner(user), lang));
        const QJsonObject e = QJsonDocument::fromJson(entry).object();
        if (applied)
            QCOMPARE(db.senkronizeLevels(e, 1, 2), 1);
        else
            QVERIFY_THROWS_EXCEPTION(DbError, db.senkronizeLevels(e, 1, 2));
        RawDb raw(m_path);
        // One row in the whole table and one under the right key: taken together, no other row got
        // the points.
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE levelpoint = 80")), applied ? 1 : 0);
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE levelpoint = 80 AND userid = 1 AND learninglangid = 2")),
                 applied ? 1 : 0);
    }

    void senkronizeLevelsWritesTheServerEntry()
    {
        SqLiteService db;
        QVERIFY(makeLevels(db, learner(1), 2));
        // The form with separate arguments: learner first, the flags, lastpart 4, points 55, then
        // level 9 and language 2, the scores, video and the counters. The lone 16 and 12 show that
        // kesfet and yaz have not changed places.
        QCOMPARE(db.senkronizeLevels(1, 0, 1, 1, 1, 4, 55, 9, 2, QStringLiteral("2211"), 1, 40, 16, 40, 12, 40), 1);
        // The learner has no levels in language 3. The call returns 0 and does not create the row,
        // so a return of 0 tells the caller that nothing was stored.
        QCOMPARE(db.senkronizeLevels(1, 0, 1, 1, 1, 4, 55, 9, 3, QStringLiteral("2211"), 1, 40, 16, 40, 12, 40), 0);
        std::unique_ptr<LevelObj> l(db.getLevelbyId(1, 2, 9));
        QCOMPARE(l->isopen(), 0);
        QCOMPARE(l->iscomplate(), 1);
        QCOMPARE(l->isdownloaded(), 1);
        QCOMPARE(l->isactive(), 0); // is_active is not taken over
        QCOMPARE(l->lastpart(), 4);
        QCOMPARE(l->levelpoint(), 55);
        QCOMPARE(l->wordstatics(), QStringLiteral("2211"));
        QCOMPARE(l->video(), 1);
        QCOMPARE(l->oku(), 40);
        QCOMPARE(l->kesfet(), 16);
        QCOMPARE(l->dinle(), 40);
        QCOMPARE(l->yaz(), 12);
        QCOMPARE(l->konus(), 40);
    }

    void activeLevel()
    {
        SqLiteService db;
        // Without level rows there is nothing to activate; the result is 0 and no exception.
        QCOMPARE(db.updateActiveLevel(*levelKey(1, 2, 5)), 0);
        QVERIFY(!db.getActiveLevel(2, 1));

        QVERIFY(makeLevels(db, learner(1), 2));
        QVERIFY(makeLevels(db, learner(1), 3));
        QCOMPARE(db.updateActiveLevel(*levelKey(1, 3, 8)), 1);
        // Activating level 5 of language 2 also clears level 8 of language 3, so a learner has one
        // active level at a time. That is why the last read in this test finds nothing.
        QCOMPARE(db.updateActiveLevel(*levelKey(1, 2, 5)), 1);
        RawDb raw(m_path);
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE isactive = 1")), 1); // one over all languages
        std::unique_ptr<LevelObj> active(db.getActiveLevel(2, 1));
        QVERIFY(active);
        QCOMPARE(active->levelno(), 5);
        QVERIFY(!db.getActiveLevel(3, 1));
    }

    // Two learners on the device with an active level each in one language:
    // each learner finds their own, whichever row comes first.
    void activeLevelIsTheLearnersOwn()
    {
        SqLiteService db;
        QVERIFY(makeLevels(db, learner(1), 2));
        QVERIFY(makeLevels(db, learner(2), 2));
        db.updateActiveLevel(*levelKey(2, 2, 9));
        // Learner 2 already has an active level. Clearing old flags must stop at learner 1's rows,
        // otherwise level 9 would be lost here.
        db.updateActiveLevel(*levelKey(1, 2, 4));
        for (const auto& [user, level] : {std::pair{1, 4}, std::pair{2, 9}}) {
            std::unique_ptr<LevelObj> active(db.getActiveLevel(2, user));
            QVERIFY(active);
            QCOMPARE(active->userid(), user);
            QCOMPARE(active->levelid(), level);
            QCOMPARE(active->levelno(), level);
        }
        // Learner 3 has no rows and must not be given another learner's active level.
        QVERIFY(!db.getActiveLevel(2, 3));
    }

    void openAndCloseLevels()
    {
        SqLiteService db;
        // Three sets: 90 levels that the test works on, and two more that share either the learner
        // or the language, to catch a closeAll() that reaches too far.
        QVERIFY(makeLevels(db, learner(1), 10)); // 90 levels
        QVERIFY(makeLevels(db, learner(1), 2));
        QVERIFY(makeLevels(db, learner(2), 10));
        RawDb raw(m_path);
        QCOMPARE(db.closeAll(learner(1), 10), 90);
        QVERIFY_THROWS_EXCEPTION(DbError, db.getlastOpenedLevel(*levelKey(1, 10, 1)));
        // openLevels() opens the one level it is given and returns the number of rows, so level 91
        // of 90 gives 0.
        QCOMPARE(db.openLevels(learner(1), 3, 10), 1);
        QCOMPARE(db.openLevels(learner(1), 91, 10), 0);
        // Takes the level just finished and opens the one after it: 3 opens 4.
        db.addNextLevel(*levelKey(1, 10, 3));
        std::unique_ptr<LevelObj> last(db.getlastOpenedLevel(*levelKey(1, 10, 1)));
        QCOMPARE(last->levelno(), 4);
        // 90 closed, then 3 and 4 opened again, leaves 88. The other two sets are still open, or
        // the count would be higher.
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE isopen = 0")), 88);

        // the last level has no next one
        db.closeAll(learner(1), 2);
        // Two open levels in language 10 and the other learner's 90 are left at this point.
        const int before = raw.count(QStringLiteral("userlevels WHERE isopen = 1"));
        // Levels 91 and 181 do not exist, so finishing the last level opens nothing and raises no
        // error.
        db.addNextLevel(*levelKey(1, 10, 90));
        db.addNextLevel(*levelKey(1, 2, 180));
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE isopen = 1")), before);

        QCOMPARE(db.makeLevelComplated(*levelKey(1, 10, 3)), 1);
        // Learner 3 has no rows, so the result is 0. updatelastpart() below returns 1 even in that
        // case, so its result cannot be used to tell whether a row was changed.
        QCOMPARE(db.makeLevelComplated(*levelKey(3, 10, 3)), 0);
        QCOMPARE(db.updatelastpart(*levelKey(1, 10, 3), 6), 1);
        QCOMPARE(db.updatelastpart(*levelKey(3, 10, 3), 6), 1); // always 1
        db.updateActiveGame(*levelKey(1, 10, 3), QStringLiteral("r"));
        std::unique_ptr<LevelObj> l(db.getLevel(*levelKey(1, 10, 3)));
        QCOMPARE(l->iscomplate(), 1);
        QCOMPARE(l->lastpart(), 6);
        QCOMPARE(l->activegame(), QStringLiteral("r"));
        // The condition matches a row carrying any of the three changes. A count of 1 means that
        // all three calls hit the same row and no other.
        QCOMPARE(raw.count(QStringLiteral("userlevels WHERE lastpart = 6 OR activegame IS NOT NULL "
                                          "OR iscomplate = 1")),
                 1);
    }

    // -- words --------------------------------------------------------------------

    void fortyWordsAreAllOrNone()
    {
        RawDb raw(m_path);
        // The refused word is the last of the forty, so the other 39 would be left behind if they
        // were not inserted in one transaction.
        QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON words WHEN NEW.wordID = 40 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        SqLiteService db;
        QVERIFY_THROWS_EXCEPTION(DbError, db.insertVukObject(fortyWords(1, QStringLiteral("tren1"))));
        QCOMPARE(raw.count(QStringLiteral("words")), 0);
        QVERIFY(raw.exec(QStringLiteral("DROP TRIGGER refuse")));
        // The same batch goes in once the trigger is gone, so the failed attempt left neither rows
        // nor an open transaction behind.
        db.insertVukObject(fortyWords(1, QStringLiteral("tren1")));
        QCOMPARE(raw.count(QStringLiteral("words WHERE userid = 1 AND wordlevel = 'tren1' AND successpoint = 0")), 40);
    }

    void scoreTextIsInWordIdOrder()
    {
        SqLiteService db;
        ViewData data;
        data.setUser(learner(6, 1, 2));
        data.setLearnl(db.getLangByID(2));
        data.setLessonNo(12);

        // A lesson without words is no error: the key is still built from the languages and the
        // lesson number, and the score text is empty.
        WordsScore empty = db.getWords(data);
        QCOMPARE(empty.wordlevel, QStringLiteral("tren12"));
        QVERIFY(empty.statics.isEmpty());
        QVERIFY(db.getWordsResult(data).isEmpty());

        QList<vukObject> words = fortyWords(6, QStringLiteral("tren12"));
        QString expected;
        for (vukObject& w : words) {
            // The scores run 1, 2, 0 and repeat, so the expected text starts with "120". Read in
            // stored order, from word 40 down, it would start with "102".
            w.successpoint = (w.wordID * 7) % 3;
            expected += QString::number(w.successpoint);
        }
        std::reverse(words.begin(), words.end()); // stored out of order
        db.insertVukObject(words);
        // Same key, other learner: without a condition on the learner the text would have 80
        // digits.
        db.insertVukObject(fortyWords(7, QStringLiteral("tren12"))); // another learner

        const WordsScore score = db.getWords(data);
        QCOMPARE(score.wordlevel, QStringLiteral("tren12"));
        QCOMPARE(score.statics.size(), 40);
        QCOMPARE(score.statics, expected);
        const QList<vukObject> rows = db.getWordsResult(data);
        QCOMPARE(rows.size(), 40);
        for (int i = 0; i < 40; ++i) {
            QCOMPARE(rows[i].wordID, i + 1);
            QCOMPARE(rows[i].userid, 6);
            // The words were inserted without an id of their own; the database assigned it.
            QVERIFY(rows[i].id > 0);
        }

        // The key needs the code of the main language. With an unknown id there is none, so the
        // call throws and does not look for words under an incomplete key.
        data.editUser([](UserObj& u) { u.mainlang = 77; }); // no such language
        QVERIFY_THROWS_EXCEPTION(DbError, db.getWords(data));
    }

    void updatewordsStoresOnlyScoresBelowFive_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("4") << 4 << 4;
        // From 5 upwards the score is ignored and the row keeps the 1 it was given beforehand.
        QTest::newRow("5") << 5 << 1;
        QTest::newRow("9") << 9 << 1;
    }
    void updatewordsStoresOnlyScoresBelowFive()
    {
        QFETCH(int, score);
        QFETCH(int, stored);
        SqLiteService db;
        db.insertVukObject(fortyWords(1, QStringLiteral("tren3")));
        // Word 5 starts at 1 and not at 0, so a score of 0 that was stored can be told from a call
        // that wrote nothing.
        db.senkronizeWords(QStringLiteral("tren3"), 5, 1, 1);
        db.updatewords(WordObj{0, 1, QStringLiteral("tren3"), 5, score});
        RawDb raw(m_path);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT successpoint FROM words WHERE wordID = 5")).toInt(), stored);
        // The other 39 words must still be at 0. When the stored score is 0 itself, no row at all
        // may be left with points.
        QCOMPARE(raw.count(QStringLiteral("words WHERE successpoint <> 0")), stored ? 1 : 0);
    }

    void senkronizeWordsIsScopedByLearner()
    {
        SqLiteService db;
        db.insertVukObject(fortyWords(1, QStringLiteral("tren3")));
        db.insertVukObject(fortyWords(2, QStringLiteral("tren3")));
        const QString digits = QStringLiteral("2120"); // shorter than 40: only the first words
        // The digit at position i belongs to word i + 1: "2120" gives 2, 1, 2 and 0 to words 1 to
        // 4. The call returns 1 for word 4 too, although its value was 0 before, because matched
        // rows are counted.
        for (int i = 0; i < digits.size(); ++i)
            QCOMPARE(db.senkronizeWords(QStringLiteral("tren3"), i + 1, digits.at(i).digitValue(), 1), 1);
        // There is no word 41. The call returns 0 and adds no row.
        QCOMPARE(db.senkronizeWords(QStringLiteral("tren3"), 41, 2, 1), 0);
        RawDb raw(m_path);
        QCOMPARE(raw.count(QStringLiteral("words WHERE userid = 2 AND successpoint <> 0")), 0);
        // The inner query sorts by word id before the scores are joined: four digits from the text
        // and 36 zeros for the untouched words make 40.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT group_concat(successpoint, '') FROM "
                                           "(SELECT successpoint FROM words WHERE userid = 1 ORDER BY wordID)"))
                     .toString(),
                 QStringLiteral("2120") + QString(36, QLatin1Char('0')));
    }

    void removeDBVariablesUsesTheLevelsLanguages_data()
    {
        QTest::addColumn<int>("langid");
        QTest::addColumn<int>("deleted");
        QTest::newRow("learner's main language") << 1 << 40;
        // Main language 2 gives the key "enkr3", under which nothing is stored, so nothing is
        // deleted.
        QTest::newRow("another main language") << 2 << 0;
    }
    void removeDBVariablesUsesTheLevelsLanguages()
    {
        QFETCH(int, langid);
        QFETCH(int, deleted);
        SqLiteService db;
        db.insertVukObject(fortyWords(1, QStringLiteral("trkr3")));  // Turkish main, Korean learning, level 3
        db.insertVukObject(fortyWords(2, QStringLiteral("trkr3")));
        // Lesson 13 contains the digit 3, so a loose text match on the lesson would delete these
        // words too.
        db.insertVukObject(fortyWords(1, QStringLiteral("trkr13")));
        auto l = levelKey(1, 10, 3);
        l->setLangid(langid);
        QCOMPARE(db.removeDBVariables(*l), deleted);
        RawDb raw(m_path);
        // Three batches of forty make 120 words, of which 80 remain when the key matches: the
        // other learner's and those of lesson 13.
        QCOMPARE(raw.count(QStringLiteral("words")), 120 - deleted);
        l->setLangid(99);
        // The key is built from the codes of both languages, so an unknown one stops the deletion
        // with an error. A plain 0 would look as if there had been nothing to delete.
        QVERIFY_THROWS_EXCEPTION(DbError, db.removeDBVariables(*l));
    }

    // -- contents -----------------------------------------------------------------

    void contents()
    {
        SqLiteService db;
        db.modifyTable();
        contentObje video;
        video.setContent_id(100);
        video.setLevel_id(4);
        video.setMain_language_id(1);
        video.setLearning_language_id(2);
        video.setType(QStringLiteral("v"));
        video.setUrl(QStringLiteral("https://example.com/v/4.mp4"));
        video.setName(QStringLiteral("4.mp4"));
        db.addContent(video);
        contentObje hint;
        hint.setContent_id(101);
        hint.setLevel_id(4);
        hint.setMain_language_id(1);
        hint.setLearning_language_id(2);
        hint.setType(QStringLiteral("h"));
        hint.setPart(2);
        hint.setIscomplate(1); // not written: the table's default
        hint.setContent(QStringLiteral("<b>ipucu</b>"));
        db.addContent(hint);
        // A second insert with the same content_id is an error; it does not replace the row.
        // Changes have to go through updateContents().
        QVERIFY_THROWS_EXCEPTION(DbError, db.addContent(hint));

        QObject owner;
        auto level = levelKey(1, 2, 4);
        // The video and the hint share level and languages. getVideo() must return the one of type
        // "v", and getContentByPart() further down the one for part 2.
        contentObje* v = db.getVideo(*level, 1, &owner);
        QVERIFY(v);
        QCOMPARE(v->parent(), &owner);
        QCOMPARE(v->content_id(), 100);
        QCOMPARE(v->iscomplate(), 0);
        // The second argument is the main language; no video was stored for language 2.
        QVERIFY(!db.getVideo(*level, 2));
        contentObje* h = db.getContentByPart(*level, 2, 1, &owner);
        QVERIFY(h);
        QCOMPARE(h->content_id(), 101);
        QCOMPARE(h->iscomplate(), 0);
        QVERIFY(!db.getContentByPart(*level, 3, 1));

        // The object that was read is changed and written back, which is how a hint moves from
        // part 2 to part 3.
        h->setPart(3);
        h->setIscomplate(1);
        h->setLevel_id(9);                // stays
        h->setType(QStringLiteral("x"));  // stays
        h->setDuraction(1234);
        db.updateContents(*h);
        // The row was moved and not copied, so the old part no longer finds it.
        QVERIFY(!db.getContentByPart(*level, 2, 1));
        std::unique_ptr<contentObje> moved(db.getContentByPart(*level, 3, 1));
        QVERIFY(moved);
        QCOMPARE(moved->level_id(), 4);
        QCOMPARE(moved->type(), QStringLiteral("h"));
        QCOMPARE(moved->iscomplate(), 1);
        QCOMPARE(moved->duraction(), 1234);
        QVERIFY(!db.getContentByContentId(555));
    }

private:
    // Holds the installed file from init() to cleanup(); the tests themselves borrow just the
    // path.
    std::unique_ptr<TestStorage> m_storage;
    QString m_path;
};

DORV_TEST_MAIN(tst_SqLiteService)
#include "tst_SqLiteService.moc"
