/*
 * Tests the view the app opens first, which makes the content folders, puts the database in place,
 * picks the locale and then pushes the membership screen or the level list. The start tests
 * prepare a storage folder, often with seed(), and let startAndWait() run the app until that view
 * reports routed or failed. Results are read from the pushed screen's ViewData, the files on disk
 * and the open popups. Two things are shared between tests: the application folder, which
 * cleanup() resets, and the standIns map, which a test that changes it has to restore. Storage,
 * device and application folder must be set up before the app starts.
 */
#include "AppFixture.h"
#include "TestSupport.h"

#include "Alerts/PopupDialog.h"
#include "main/veritabani/DbConnection.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/FileYardim.h"
#include "platform/AppPaths.h"
#include "platform/ResourceManager.h"
#include "platform/SettingsStore.h"
#include "views/baslangic.h"
#include "vuk/FacebookHelper.h"
#include "vuk/ViewData.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

using namespace TestSupport;

namespace {

// Learner, active language and level written straight into a database file.
struct Seed
{
    int userMainlang = 0; // 0: no learner
    int activeLang = 0;   // 0: none
    int activeLevel = 0;  // levelno, 0: none
};

// The file must already hold its tables, since only INSERT and UPDATE are used. A field of 0 skips
// its statement. The learner has the fixed id 7, which the tests compare later.
void seed(const QString& file, const Seed& s)
{
    {
        // A connection name of its own keeps this apart from the app's connections. The inner
        // block destroys the database object and the query before removeDatabase(), which Qt
        // requires; otherwise it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        if (s.userMainlang) {
            QVERIFY(q.exec(QStringLiteral("INSERT INTO users (id, user, email, mainlang, learninglang, usertype, isactive, "
                                          "langcoin, puan, usercode) VALUES (7, 'Ayşe', 'ayse@example.org', %1, %2, "
                                          "'form', 1, 40, 12, 'c-7')")
                               .arg(s.userMainlang)
                               .arg(s.activeLang ? s.activeLang : 2)));
        }
        // Only this flag marks a language as active. The learner's learninglang column is filled
        // even without it, with 2 as the fallback.
        if (s.activeLang)
            QVERIFY(q.exec(QStringLiteral("UPDATE langs SET isactive = 1 WHERE id = %1").arg(s.activeLang)));
        // Written for user 7 even when no learner was inserted, so a level without an owner can be
        // set up.
        if (s.activeLevel)
            QVERIFY(q.exec(QStringLiteral("INSERT INTO userlevels (userid, levelid, learninglangid, isopen, isactive) "
                                          "VALUES (7, %1, %2, 1, 1)")
                               .arg(s.activeLevel)
                               .arg(s.activeLang ? s.activeLang : 2)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
}

// An unreadable file gives an empty array, which cannot equal a SHA-256 digest of 32 bytes.
QByteArray digest(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class tst_baslangic : public QObject
{
    Q_OBJECT

    TestViews views;
    // Screen name to the QML file that replaces it when passed to startApp(). A name missing from
    // the map lets the app load its real screen.
    QHash<QString, QUrl> standIns;

    // Starts the app and waits until the start view has pushed or given up.
    struct Run
    {
        // At most one of pushed and failure is set after a run. Both stay empty if the app did not
        // start, the first screen was not the start view, or neither signal came in time. The
        // pushed item belongs to the app, so it must not be used after app is reset.
        std::unique_ptr<dorv> app;
        QQuickItem* pushed = nullptr;
        QString failure;
    };
    Run startAndWait()
    {
        Run r;
        r.app = startApp({}, standIns);
        if (!r.app)
            return r;
        auto* start = qobject_cast<baslangic*>(r.app->activeScreen());
        if (!start)
            return r;
        // The spies are connected only after startApp() has returned. This relies on the view
        // reporting later, from the event loop; a signal sent during startApp() would be missed
        // and the wait would run out.
        QSignalSpy routed(start, &baslangic::routed);
        QSignalSpy failed(start, &baslangic::failed);
        if (!QTest::qWaitFor([&] { return routed.count() + failed.count() > 0; }, 10000))
            return r;
        // The first argument of failed is the key of the alert text, for example
        // STARTUP_COPY_ERROR.
        if (failed.count())
            r.failure = failed.at(0).at(0).toString();
        else
            r.pushed = r.app->activeScreen();
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dorv::registerFonts());
        standIns.insert(QStringLiteral("uyelik"), views.screen(QStringLiteral("uyelik")));
        standIns.insert(QStringLiteral("konu_listesi"), views.screen(QStringLiteral("konu_listesi")));
    }

    // Qt Test calls this after every test function and data row, also after a failed one. Some
    // tests point the application folder at a temporary directory that is gone once they end.
    void cleanup() { AppPaths::setAppFolder(TestSupport::appFolder()); }

    void folderTree()
    {
        TestStorage storage;
        FileYardim made(storage.path());
        QVERIFY(made.treeMade());
        // The loop goes over the list the class itself publishes, so a folder added there is
        // covered without a change here.
        for (const QString& f : FileYardim::tree())
            QVERIFY2(QFileInfo(storage.filePath(f)).isDir(), qPrintable(f));
        // An existing tree is left alone, content included.
        QFile keep(storage.filePath(QStringLiteral("videvirazo/sesler/x.mp3")));
        // An empty file is enough, as only its existence is checked afterwards.
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        QVERIFY(FileYardim(storage.path()).treeMade());
        QVERIFY(keep.exists());
    }

    void folderTreeStopsAtFirstFailure()
    {
        TestStorage storage;
        QDir().mkpath(storage.filePath(QStringLiteral("videvirazo")));
        // A plain file takes the name of one folder, so making that folder must fail while its
        // parent is fine.
        QFile blocker(storage.filePath(QStringLiteral("videvirazo/sesler")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        FileYardim made(storage.path());
        QVERIFY(!made.treeMade());
        // These checks fix the order of the tree: textler comes before the blocked sesler and is
        // made, resimler and konular come after it and are not.
        QVERIFY(QFileInfo(storage.filePath(QStringLiteral("videvirazo/textler"))).isDir());
        QVERIFY(!QFileInfo(storage.filePath(QStringLiteral("videvirazo/resimler"))).exists());
        QVERIFY(!QFileInfo(storage.filePath(QStringLiteral("videvirazo/konular"))).exists());
    }

    void routing_data()
    {
        QTest::addColumn<int>("userMainlang");
        QTest::addColumn<int>("activeLang");
        QTest::addColumn<int>("activeLevel");
        QTest::addColumn<QString>("soundEntry"); // below videvirazo/sesler, "" for none
        QTest::addColumn<QString>("screen");
        // What the ViewData must hold: 1 is learner, both languages and level; 2 is learner and
        // learning language only; 3 is an empty user and no languages.
        QTest::addColumn<int>("routeCase");

        QTest::newRow("learner, language, level, sounds") << 1 << 2 << 3 << "ingilizce" << "konu_listesi" << 1;
        QTest::newRow("another language's sound folder counts") << 1 << 2 << 3 << "almanca" << "konu_listesi" << 1;
        QTest::newRow("a plain file counts") << 1 << 2 << 3 << "x.mp3" << "konu_listesi" << 1;
        // The level is active here, yet without any entry in sesler the list opens with no level
        // object.
        QTest::newRow("empty sesler") << 1 << 2 << 3 << "" << "konu_listesi" << 2;
        QTest::newRow("no active level") << 1 << 2 << 0 << "ingilizce" << "konu_listesi" << 2;
        // The learner's row still names language 2, but no language is flagged active by the seed,
        // and that decides.
        QTest::newRow("learner without learning language") << 1 << 0 << 0 << "ingilizce" << "uyelik" << 3;
        QTest::newRow("learning language without learner") << 0 << 2 << 3 << "ingilizce" << "uyelik" << 3;
        QTest::newRow("nobody") << 0 << 0 << 0 << "" << "uyelik" << 3;
    }

    void routing()
    {
        QFETCH(int, userMainlang);
        QFETCH(int, activeLang);
        QFETCH(int, activeLevel);
        QFETCH(QString, soundEntry);
        QFETCH(QString, screen);
        QFETCH(int, routeCase);

        QmlWarningGuard guard;
        TestStorage storage;
        // With the database already in place, the start view has nothing to copy and routes on the
        // seeded rows.
        seed(storage.installDatabase(), {userMainlang, activeLang, activeLevel});
        storage.makeContentTree();
        // A dot in the entry decides its kind: x.mp3 becomes an empty file, ingilizce a folder,
        // and an empty entry creates nothing.
        if (soundEntry.contains(QLatin1Char('.'))) {
            QFile f(storage.filePath(QStringLiteral("videvirazo/sesler/") + soundEntry));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (!soundEntry.isEmpty()) {
            QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("videvirazo/sesler/") + soundEntry)));
        }

        Run r = startAndWait();
        QVERIFY2(r.failure.isEmpty(), qPrintable(r.failure));
        QVERIFY(r.pushed);
        QCOMPARE(r.pushed->objectName(), screen);
        // The start view stays below the pushed screen, hence 2. A failed start leaves the depth
        // at 1.
        QCOMPARE(r.app->depth(), 2);

        auto* data = r.pushed->property("viewData").value<ViewData*>();
        QVERIFY(data);
        QCOMPARE(data->mainLink(), baslangic::contentBase());
        QVERIFY(data->mainLink().endsWith(QLatin1Char('/')));
        QCOMPARE(data->mainFile(), storage.path());
        QCOMPARE(data->mainFolder(), QStringLiteral("videvirazo"));

        // Nothing half-filled may reach the membership screen: with a language but no learner,
        // learnl() is still null.
        if (routeCase == 3) {
            QCOMPARE(data->user(), UserObj{});
            QVERIFY(!data->learnl());
        } else {
            QCOMPARE(data->user().id, 7);
            QCOMPARE(data->user().mainlang, userMainlang);
            QCOMPARE(data->user().email, QStringLiteral("ayse@example.org"));
            QVERIFY(data->learnl());
            QCOMPARE(data->learnl()->id(), activeLang);
        }
        // The main language object and the lesson number are filled only together with the level.
        // In case 2 the user has mainlang 1, but mainl() stays null and lessonNo() is 0.
        if (routeCase == 1) {
            QVERIFY(data->mainl());
            QCOMPARE(data->mainl()->id(), userMainlang);
            QVERIFY(data->levelobje());
            QCOMPARE(data->levelobje()->levelno(), activeLevel);
            QCOMPARE(data->levelobje()->learninglangid(), activeLang);
            QCOMPARE(data->lessonNo(), activeLevel);
        } else {
            QVERIFY(!data->mainl());
            QVERIFY(!data->levelobje());
            QCOMPARE(data->lessonNo(), 0);
        }
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void locale_data()
    {
        QTest::addColumn<QString>("device");
        // Main language 1 is Turkish and 2 is English. Where a learner exists, the device speaks
        // the other language, so the resulting locale shows which of the two was applied last.
        QTest::addColumn<int>("userMainlang");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("locale");

        // File present: the device language is set last and decides.
        QTest::newRow("tr device, learner main language 2") << "tr" << 2 << false << "tr_TR";
        QTest::newRow("tr-TR device, no learner") << "tr-TR" << 0 << false << "tr_TR";
        QTest::newRow("en-GB device, learner main language 1") << "en-GB" << 1 << false << "en_US";
        QTest::newRow("de device, no learner") << "de-DE" << 0 << false << "en_US";
        // File copied: the learner's main language comes last.
        QTest::newRow("copy: tr device, learner main language 2") << "tr" << 2 << true << "en_US";
        QTest::newRow("copy: en device, learner main language 1") << "en-US" << 1 << true << "tr_TR";
        QTest::newRow("copy: tr device, no learner") << "tr" << 0 << true << "tr_TR";
    }

    void locale()
    {
        QFETCH(QString, device);
        QFETCH(int, userMainlang);
        QFETCH(bool, copy);
        QFETCH(QString, locale);

        TestDevice dev;
        dev.languages = {device, QStringLiteral("en-US")};
        TestStorage storage;
        // Declared outside the branch, because the temporary folder is deleted with the object and
        // the app still has to copy from it.
        QTemporaryDir shipped;
        if (copy) {
            // A shipped file that already holds a learner.
            const QString file = QDir(shipped.path()).filePath(baslangic::dbName());
            QVERIFY(QFile::copy(QDir(TestSupport::appFolder()).filePath(baslangic::dbName()), file));
            // QFile::copy() carries over the permissions of the source, and seed() has to write
            // into the copy.
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            seed(file, {userMainlang, 2, 0});
            // The storage folder stays empty in this branch, which makes the start view copy the
            // file from here.
            AppPaths::setAppFolder(shipped.path());
        } else {
            seed(storage.installDatabase(), {userMainlang, 2, 0});
        }
        // No row expects this value, so a start that sets no locale at all fails.
        ResourceManager::instance()->setLocaleChain({QStringLiteral("xx_XX")});
        // The counter runs on for the whole process, so only the difference of one can be checked.
        const int facebookBefore = FacebookHelper::sessionInitialisations();

        Run r = startAndWait();
        QVERIFY(r.pushed);
        QCOMPARE(FacebookHelper::sessionInitialisations(), facebookBefore + 1);
        QCOMPARE(ResourceManager::instance()->localeChain(), QStringList{locale});
        QCOMPARE(QFileInfo::exists(storage.filePath(baslangic::dbName())), true);
    }

    void shippedFileCopiedOnceThenLeftAlone()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        // The leftover of an interrupted copy is no database.
        QFile stale(storage.filePath(baslangic::partialName()));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("SQLite format 3\0truncated");
        stale.close();

        Run first = startAndWait();
        QVERIFY(first.pushed);
        QCOMPARE(first.pushed->objectName(), QStringLiteral("uyelik"));
        const QString db = storage.filePath(baslangic::dbName());
        QVERIFY(QFileInfo(db).isFile());
        // The learner's data is written into this file, so a read-only copy would be of no use.
        QVERIFY(QFileInfo(db).isWritable());
        QVERIFY(!QFileInfo::exists(storage.filePath(baslangic::partialName())));
        for (const QString& f : FileYardim::tree())
            QVERIFY2(QFileInfo(storage.filePath(f)).isDir(), qPrintable(f));
        // The first app is closed before seed() changes the same file from outside.
        first.app.reset();

        // The copy in the storage folder is the learner's from now on.
        seed(db, {1, 2, 0});
        // Taken after seeding: the equal digest further down shows that a start with a whole
        // database changes no byte of it.
        const QByteArray before = digest(db);
        Run second = startAndWait();
        QVERIFY(second.pushed);
        QCOMPARE(second.pushed->objectName(), QStringLiteral("konu_listesi"));
        QCOMPARE(second.pushed->property("viewData").value<ViewData*>()->user().id, 7);
        QVERIFY(digest(db) == before);

        // Returning to the first screen routes again, without a copy.
        QSignalSpy pushed(second.app.get(), &dorv::screenPushed);
        second.app->backToFirst();
        QTRY_COMPARE(pushed.count(), 2); // the new start view, then the level list
        QCOMPARE(second.app->activeScreen()->objectName(), QStringLiteral("konu_listesi"));
        // Again 2: the former screens were dropped and not left underneath the new ones.
        QCOMPARE(second.app->depth(), 2);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A start view made again while the first copy still runs leaves one whole file.
    void overlappingStartsShareTheCopy()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        Run r;
        // startAndWait() does not fit here, since the second view has to be made before the first
        // one has finished.
        r.app = startApp({}, standIns);
        QVERIFY(r.app);
        r.app->backToFirst(); // before the first copy has reported
        auto* start = qobject_cast<baslangic*>(r.app->activeScreen());
        QVERIFY(start);
        // Watches the second view only; the first one was replaced by backToFirst().
        QSignalSpy routed(start, &baslangic::routed);
        QTRY_VERIFY_WITH_TIMEOUT(routed.count() == 1, 10000);
        QCOMPARE(r.app->activeScreen()->objectName(), QStringLiteral("uyelik"));
        // The same size as the shipped file shows that the two overlapping starts neither cut the
        // copy short nor wrote it twice.
        QCOMPARE(QFileInfo(storage.filePath(baslangic::dbName())).size(),
                 QFileInfo(QDir(TestSupport::appFolder()).filePath(baslangic::dbName())).size());
        QVERIFY(!QFileInfo::exists(storage.filePath(baslangic::partialName())));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The real level list gets the navigation object the start view filled.
    void levelListGetsItsNavigationObject()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        seed(storage.installDatabase(), {1, 2, 3});
        storage.makeContentTree();
        QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("videvirazo/sesler/ingilizce"))));
        SettingsStore::open()->setValue(QStringLiteral("yuklendi"), true); // no synchronisation
        const QHash<QString, QUrl> kept = standIns;
        standIns.remove(QStringLiteral("konu_listesi"));
        Run r = startAndWait();
        standIns = kept;
        QVERIFY(r.pushed);
        QCOMPARE(r.pushed->objectName(), QStringLiteral("konu_listesi"));
        auto* data = r.pushed->property("viewData").value<ViewData*>();
        QVERIFY(data);
        QCOMPARE(data->mainFolder(), QStringLiteral("videvirazo"));
        QCOMPARE(data->user().id, 7);
        QCOMPARE(data->user().user, QStringLiteral("Ayşe"));
        QCOMPARE(data->user().mainlang, 1);
        QVERIFY(data->mainl() && data->learnl() && data->levelobje());
        QCOMPARE(data->mainl()->eng(), QStringLiteral("Turkish"));
        QCOMPARE(data->learnl()->eng(), QStringLiteral("English"));
        QCOMPARE(data->levelobje()->levelno(), 3);
        QCOMPARE(data->lessonNo(), 3);
        QVERIFY(QTest::qWaitForWindowExposed(r.app->window()));
        // An open popup would cover the list in the picture.
        QTRY_VERIFY(PopupDialog::openPopups().isEmpty());
        screenshot(r.app->window(), QStringLiteral("konu_listesi_from_start"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The whole application on a first start: the real membership screen opens cleanly.
    void firstStartOpensTheMembershipScreen()
    {
        QmlWarningGuard guard;
        TestStorage storage;
        const QHash<QString, QUrl> kept = standIns;
        standIns.clear();
        Run r = startAndWait();
        standIns = kept;
        QVERIFY(r.pushed);
        QCOMPARE(r.pushed->objectName(), QStringLiteral("uyelik"));
        QVERIFY(QTest::qWaitForWindowExposed(r.app->window()));
        // Leaves time for the first frames before the picture is taken.
        QTest::qWait(100);
        screenshot(r.app->window(), QStringLiteral("first_start"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Six kinds of damage: each start keeps the damaged file aside (byte for
    // byte), installs a fresh copy before anything writes, tells the learner,
    // and opens the membership screen.
    void damagedDatabaseIsKeptAsideAndReplaced_data()
    {
        QTest::addColumn<QString>("damage");
        // The same word names the row and selects the branch that damages the bytes.
        for (const char* d : {"random bytes", "truncated", "empty", "text", "bad header", "bad later pages"})
            QTest::newRow(d) << QString::fromLatin1(d);
    }
    void damagedDatabaseIsKeptAsideAndReplaced()
    {
        QFETCH(QString, damage);
        QmlWarningGuard guard;
        TestStorage storage;
        const QString db = storage.installDatabase();
        // Undamaged, this learner with a level and sounds would reach the level list. Ending at
        // the membership screen therefore shows that the old content was not used.
        seed(db, {1, 2, 3});
        storage.makeContentTree();
        QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("videvirazo/sesler/ingilizce"))));
        QByteArray bytes;
        {
            QFile f(db);
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytes = f.readAll();
        }
        // More than 32768 bytes are needed so that the cut to a third and the overwriting from
        // byte 8192 onwards both hit real content.
        QVERIFY(bytes.size() > 8 * 4096);
        // The fixed seed gives the same noise in every run, so a failure can be repeated.
        QRandomGenerator random(7);
        auto noise = [&random](qsizetype n) {
            QByteArray b(n, Qt::Uninitialized);
            for (char& c : b)
                c = char(random.bounded(256));
            return b;
        };
        // The branches damage different depths of the file. The replacement header is 16 bytes
        // long like the original, so everything behind it keeps its place. The last branch leaves
        // the first 8192 bytes intact, so the header looks right and only a check that reads
        // further finds the damage.
        if (damage == QLatin1String("random bytes"))
            bytes = noise(64 * 1024);
        else if (damage == QLatin1String("truncated"))
            bytes.truncate(bytes.size() / 3);
        else if (damage == QLatin1String("empty"))
            bytes.clear();
        else if (damage == QLatin1String("text"))
            bytes = QByteArrayLiteral("These are my notes, not a database.\n").repeated(50);
        else if (damage == QLatin1String("bad header"))
            bytes.replace(0, 16, QByteArrayLiteral("Not SQLite at al"));
        else
            bytes.replace(2 * 4096, bytes.size() - 2 * 4096, noise(bytes.size() - 2 * 4096));
        {
            // The inner block closes the file, and so flushes it, before the app opens it.
            QFile f(db);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        // Hashed from memory, so the file set aside is compared with what was meant to be written.
        const QByteArray damaged = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);

        Run r = startAndWait();
        QVERIFY2(r.pushed, qPrintable(r.failure));
        QCOMPARE(r.pushed->objectName(), QStringLiteral("uyelik"));
        const QStringList aside =
            QDir(storage.path()).entryList({baslangic::dbName() + QStringLiteral(".damaged-*")}, QDir::Files);
        // Exactly one file: the pattern leaves the ending open, and a second match would mean that
        // the damaged file was kept twice.
        QCOMPARE(aside.size(), 1);
        QVERIFY(digest(storage.filePath(aside.first())) == damaged);
        // The fresh copy is the shipped one, untouched by a learner.
        QVERIFY(DbConnection::fileIsIntact(db));
        SqLiteService fresh;
        QVERIFY(!fresh.activeMemberExists());
        // The 20 languages show that the new file has the shipped content and not just empty
        // tables.
        QCOMPARE(fresh.getLangs(&fresh).size(), 20);
        // The learner hears why they sign in again.
        QTRY_COMPARE(PopupDialog::openPopups().size(), 1);
        PopupDialog* told = PopupDialog::openPopups().first();
        QCOMPARE(told->message(),
                 ResourceManager::instance()->getString(QStringLiteral("alerts"), QStringLiteral("STARTUP_DB_RESTORED")));
        // Popups are listed for the whole process, so this one has to go before the second start
        // can be checked for showing none.
        told->remove();
        r.app.reset();

        // The next start finds the fresh file whole and keeps it.
        Run again = startAndWait();
        QVERIFY(again.pushed);
        QCOMPARE(QDir(storage.path()).entryList({baslangic::dbName() + QStringLiteral(".damaged-*")}, QDir::Files).size(),
                 1);
        QVERIFY(PopupDialog::openPopups().isEmpty());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    void learnerIsToldWhenNoScreenCanBePushed_data()
    {
        QTest::addColumn<QString>("fault");
        // Used twice: as the argument expected from failed and as the key of the text in the
        // popup.
        QTest::addColumn<QString>("key");
        QTest::newRow("shipped file missing") << "noShippedFile" << "STARTUP_COPY_ERROR";
        QTest::newRow("folder tree blocked") << "blockedTree" << "STARTUP_FOLDER_ERROR";
        QTest::newRow("learner's main language unknown") << "badMainLang" << "STARTUP_DB_ERROR";
        QTest::newRow("file held by another process") << "held" << "STARTUP_DB_ERROR";
    }

    void learnerIsToldWhenNoScreenCanBePushed()
    {
        QFETCH(QString, fault);
        QFETCH(QString, key);

        TestDevice dev;
        dev.languages = {QStringLiteral("tr-TR")};
        QmlWarningGuard guard;
        TestStorage storage;
        QTemporaryDir emptyApp;
        if (fault == QLatin1String("noShippedFile")) {
            AppPaths::setAppFolder(emptyApp.path());
        } else if (fault == QLatin1String("blockedTree")) {
            storage.installDatabase();
            // A plain file with the name of the top folder keeps the whole tree from being made.
            QFile blocker(storage.filePath(QStringLiteral("videvirazo")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            // The held case uses a valid learner, so that the lock is its only fault; the other
            // case gets 99 as a main language that cannot be found.
            seed(storage.installDatabase(), {fault == QLatin1String("held") ? 1 : 99, 2, 3});
            storage.makeContentTree();
            QVERIFY(QDir().mkpath(storage.filePath(QStringLiteral("videvirazo/sesler/ingilizce"))));
        }
        // A file locked by someone else cannot be checked; it is not taken for a damaged one.
        const QString holderName = QStringLiteral("tst_baslangic_holder");
        // Optional, so that the connection object can be destroyed before removeDatabase() is
        // called on its name.
        std::optional<QSqlDatabase> holder;
        if (fault == QLatin1String("held")) {
            holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
            holder->setDatabaseName(storage.filePath(baslangic::dbName()));
            QVERIFY(holder->open());
            // Takes SQLite's exclusive lock, which lasts through the whole run until the ROLLBACK
            // below.
            QVERIFY(QSqlQuery(*holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        }

        Run r = startAndWait();
        // The lock has to be released first, because fileIsIntact() would otherwise run into it as
        // well.
        if (holder) {
            QSqlQuery(*holder).exec(QStringLiteral("ROLLBACK"));
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase(holderName);
            QVERIFY(QDir(storage.path()).entryList({baslangic::dbName() + QStringLiteral(".damaged-*")}).isEmpty());
            QVERIFY(DbConnection::fileIsIntact(storage.filePath(baslangic::dbName())));
        }
        QCOMPARE(r.failure, key);
        // Only the start view is there, as no screen was pushed on top of it.
        QCOMPARE(r.app->depth(), 1);
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->metaObject()->className(), "bilgi");
        const QString text = ResourceManager::instance()->getString(QStringLiteral("alerts"), key);
        QCOMPARE(open.first()->message(), text);
        // A popup that showed the bare key would pass the comparison above, so the text also has
        // to differ from the key.
        QVERIFY(text != key);
        if (fault == QLatin1String("noShippedFile")) {
            // A failed copy must leave neither a database nor a partial file, so the next start
            // begins from an empty state.
            QVERIFY(!QFileInfo::exists(storage.filePath(baslangic::dbName())));
            QVERIFY(!QFileInfo::exists(storage.filePath(baslangic::partialName())));
        }
        screenshot(r.app->window(), QStringLiteral("baslangic_failure_") + fault);
        // Closed here so that the popup is not counted in the next row.
        open.first()->remove();
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_baslangic)
#include "tst_baslangic.moc"
