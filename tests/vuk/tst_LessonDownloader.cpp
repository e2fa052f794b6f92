/*
 * Runs LessonDownloader against a local content server and checks which archives it requests, in
 * what order, what ends up in storage and that a run ends in one success or one error.
 * initTestCase() writes small archives once into m_serverDir, which the tests then serve; each
 * test has its own storage, and a download run is bundled in a Fetch. The database must be
 * installed before a Fetch is built, because the downloader's constructor looks up languages and
 * throws if one is unknown. The demo test goes one step further and feeds the downloaded level to
 * MakePackage.
 */
#include "ContentFixtures.h"
#include "TestSupport.h"

#include "main/veritabani/SqLiteService.h"
#include "platform/Timers.h"
#include "vuk/LessonDownloader.h"
#include "vuk/LevelObj.h"
#include "vuk/MakePackage.h"
#include "vuk/ViewData.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using namespace ContentFixtures;
using Fault = StandInContent::Fault;

namespace {
// Each path serves twice: as the file's place below the server's content folder and as the text
// that requests() reports for it.
const QString kSounds = "mobile/sesler/ingilizce/1.zip";
const QString kPictures = "mobile/resimler/1.zip";
const QString kTurkish = "mobile/textler/turkce.zip";
const QString kEnglish = "mobile/textler/ingilizce.zip";

QStringList words(const QString& stem)
{
    // words("word") gives "word 1" to "word 40", so a stem shows which language and level a list
    // came from.
    QStringList w;
    for (int n = 1; n <= 40; ++n)
        w << QStringLiteral("%1 %2").arg(stem).arg(n);
    return w;
}
} // namespace

// A Turkish learner (main language 1, "turkce") fetching level 1 of English (2, "ingilizce").
class tst_LessonDownloader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_serverDir;

    struct Fetch
    {
        // Fills the learner and the level before the downloader is created, since its constructor
        // already looks up the languages they name.
        explicit Fetch(const QString& storage, const QString& base)
        {
            data.setMainFile(storage);
            data.setMainFolder(QStringLiteral("videvirazo"));
            data.setMainLink(base);
            data.editUser([](UserObj& u) {
                u.id = 7;
                u.mainlang = 1;
            });
            level.setId(1);
            level.setLevelno(1);
            level.setLearninglangid(2);
            level.setLangid(1);
            downloader = std::make_unique<LessonDownloader>(&level, &data);
            LessonDownloader* d = downloader.get();
            // These lambdas hold the address of this Fetch, so it has to stay where it was built
            // and must not be moved.
            QObject::connect(d, &LessonDownloader::progressChanged, [this, d] { bar.setValue(d->progress()); });
            QObject::connect(d, &LessonDownloader::txtdownloadingInfoChanged,
                             [this, d] { label.setText(d->txtdownloadingInfo()); });
            ok = std::make_unique<QSignalSpy>(downloader.get(), &LessonDownloader::success);
            bad = std::make_unique<QSignalSpy>(downloader.get(), &LessonDownloader::error);
        }
        // The order of the members matters. They are destroyed from last to first, so the spies go
        // before the downloader, and the downloader before the level and data it was given
        // pointers to.
        ViewData data;
        LevelObj level;
        Recorder bar, label;
        std::unique_ptr<LessonDownloader> downloader;
        std::unique_ptr<QSignalSpy> ok, bad;
        // Counts both kinds of ending, so a wait for 1 returns on failure as well as on success,
        // and the test then checks which it was.
        int ends() const { return int(ok->count() + bad->count()); }
    };

    static QString root(const TestSupport::TestStorage& s) { return s.filePath("videvirazo"); }

private slots:
    void initTestCase()
    {
        // By that figure the unscaled time-out is 100 / 0.02 = 5000 ms, which is as long as
        // QTRY_COMPARE waits by default; the "stall" row needs the shorter one to end in time.
        Timers::setScale(0.02); // idle time-out of 100 ms
        QList<ZipEntry> sounds{{"1/", {}, ZipEntry::Folder}}, pictures{{"1/", {}, ZipEntry::Folder}};
        for (int n = 1; n <= 40; ++n) {
            sounds.append({QStringLiteral("1/%1.mp3").arg(n), "ID3 sound " + QByteArray::number(n)});
            // Each picture is 5000 bytes of a single letter: n = 1 gives 'b', n = 25 gives 'z' and
            // n = 26 wraps to 'a'.
            pictures.append({QStringLiteral("1/%1.jpg").arg(n), QByteArray(5000, char('a' + n % 26))});
        }
        const QString m = m_serverDir.path();
        QVERIFY(writeFile(m + "/" + kSounds, makeZip(sounds)));
        QVERIFY(writeFile(m + "/" + kPictures, makeZip(pictures)));
        // Unlike sounds and pictures, word lists are packed per language and not per level, so
        // fetching one archive brings the lists of levels 1 and 2 together.
        QVERIFY(writeFile(m + "/" + kTurkish,
                          makeZip({{"turkce/1.txt", wordList(words("kelime"))}, {"turkce/2.txt", wordList(words("iki"))}})));
        QVERIFY(writeFile(m + "/" + kEnglish,
                          makeZip({{"ingilizce/1.txt", wordList(words("word"))}, {"ingilizce/2.txt", wordList(words("two"))}})));
        // a sounds archive that unpacks into the wrong level folder
        QVERIFY(writeFile(m + "/wrong/mobile/sesler/ingilizce/1.zip", makeZip({{"2/1.mp3", "x"}})));
    }

    void freshLevelFetchesFourArchivesInOrder()
    {
        ContentServer server;
        server.content().setContentFolder(m_serverDir.path());
        TestSupport::TestStorage storage;
        storage.installDatabase();
        storage.makeContentTree();
        Fetch f(storage.path(), server.baseUrl());
        f.downloader->indirici(1);
        QTRY_COMPARE(f.ends(), 1);
        // Gives a second ending or a stray extra request time to show up before the counts are
        // compared.
        QTest::qWait(100);
        QCOMPARE(f.ok->count(), 1);
        QCOMPARE(f.bad->count(), 0);

        // An exact list comparison: a repeated, missing or reordered request fails here.
        QCOMPARE(server.content().requests(), (QStringList{kSounds, kPictures, kTurkish, kEnglish}));
        QCOMPARE(f.label.texts, (QStringList{"Sound Files Downloading", "Image Files Downloading",
                                             "Main Language Files Downloading", "Learning Language Files Downloading"}));
        QCOMPARE(f.bar.values.count(100.0), 4); // each archive runs to 100 on the same bar
        QCOMPARE(f.data.lessonNo(), 1);

        // Maps each path below the folder to its content, with "<dir>" standing for a folder.
        const auto tree = snapshot(root(storage));
        for (int n = 1; n <= 40; ++n) {
            QCOMPARE(tree.value(QStringLiteral("sesler/ingilizce/1/%1.mp3").arg(n)), "ID3 sound " + QByteArray::number(n));
            QVERIFY(tree.contains(QStringLiteral("resimler/1/%1.jpg").arg(n)));
        }
        QCOMPARE(tree.value("textler/turkce/1.txt"), wordList(words("kelime")));
        // Level 2's list is there too, although level 1 was asked for, because it sits in the same
        // language archive.
        QCOMPARE(tree.value("textler/ingilizce/2.txt"), wordList(words("two")));
        // Neither the downloaded archive nor a temporary unpacking folder may be left behind.
        for (const QString& p : tree.keys())
            QVERIFY2(!p.endsWith("file.zip") && !p.contains(".unzip-"), qPrintable(p));
    }

    void presentWordListsAreSkipped_data()
    {
        // "present" holds list files that exist before the run, "fetched" the full list of
        // requests expected. Sounds and pictures appear in every row; only the language archives
        // can be skipped.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("fetched");
        QTest::newRow("both lists of the level") << QStringList{"turkce/1.txt", "ingilizce/1.txt"}
                                                 << QStringList{kSounds, kPictures};
        // A list for level 2 does not stand in for level 1's, so the whole Turkish archive is
        // requested again.
        QTest::newRow("main list of another level only")
            << QStringList{"turkce/2.txt", "ingilizce/1.txt"} << QStringList{kSounds, kPictures, kTurkish};
        QTest::newRow("learning list missing") << QStringList{"turkce/1.txt"}
                                               << QStringList{kSounds, kPictures, kEnglish};
    }

    void presentWordListsAreSkipped()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, fetched);
        ContentServer server;
        server.content().setContentFolder(m_serverDir.path());
        TestSupport::TestStorage storage;
        storage.installDatabase();
        storage.makeContentTree();
        // The stem "old" occurs in none of the server's lists, so an overwritten file can be told
        // from an untouched one.
        for (const QString& p : present)
            QVERIFY(writeFile(root(storage) + "/textler/" + p, wordList(words("old"))));
        Fetch f(storage.path(), server.baseUrl());
        f.downloader->indirici(1);
        QTRY_COMPARE(f.ends(), 1);
        QTest::qWait(100);
        QCOMPARE(f.ok->count(), 1);
        QCOMPARE(server.content().requests(), fetched);
        for (const QString& p : present) { // a language's lists not fetched again stay as they were
            // "turkce/1.txt" gives "turkce" and so "mobile/textler/turkce.zip". If that archive
            // was fetched, the file may have been replaced and is not compared.
            const QString archive = "mobile/textler/" + p.section('/', 0, 0) + ".zip";
            if (!fetched.contains(archive))
                QCOMPARE(snapshot(root(storage)).value("textler/" + p), wordList(words("old")));
        }
    }

    void failingArchiveEndsInOneError_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("failing");
        QTest::newRow("stall") << Fault::Stall << kPictures;
        QTest::newRow("404 page") << Fault::NotFound << kPictures;
        QTest::newRow("truncated") << Fault::Truncated << kPictures;
        QTest::newRow("climbing entry") << Fault::BadEntry << kPictures;
        QTest::newRow("not a zip") << Fault::NotZip << kPictures;
        // Failing on the first archive rather than the second changes two expectations: only one
        // request is made, and the lesson number stays as it was.
        QTest::newRow("first archive 404 page") << Fault::NotFound << kSounds;
    }

    void failingArchiveEndsInOneError()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, failing);
        ContentServer server;
        server.content().setContentFolder(m_serverDir.path());
        // The fault is tied to one path, so the other archives are served normally.
        server.content().setFault(fault, failing);
        TestSupport::TestStorage storage;
        storage.installDatabase();
        storage.makeContentTree();
        // Pictures of another level, there to show that a failed picture archive leaves its
        // neighbours alone.
        QVERIFY(writeFile(root(storage) + "/resimler/5/1.jpg", "another level"));
        Fetch f(storage.path(), server.baseUrl());
        // A marker that differs from the requested level 1, so the test can see whether the run
        // has changed it.
        f.data.setLessonNo(9);
        f.downloader->indirici(1);
        QTRY_COMPARE(f.ends(), 1);
        QTest::qWait(200);
        QCOMPARE(f.bad->count(), 1);
        QCOMPARE(f.ok->count(), 0);
        const QStringList order{kSounds, kPictures};
        // Keeps the order up to and including the failing archive: for kPictures indexOf() is 1,
        // so mid(0, 2) has both; for kSounds it is 0, so mid(0, 1) has the sounds alone.
        QCOMPARE(server.content().requests(), order.mid(0, order.indexOf(failing) + 1)); // nothing after the failure
        // the level is written into the navigation object only once one of its archives has landed
        QCOMPARE(f.data.lessonNo(), failing == kSounds ? 9 : 1);
        // Taken from the storage root, one folder above videvirazo, so that a file unpacked by a
        // climbing entry would be found as well.
        const auto tree = snapshot(storage.path());
        if (failing == kPictures)
            QVERIFY(tree.contains("videvirazo/sesler/ingilizce/1/40.mp3")); // the whole first archive stays
        // The whole map is compared, so not even an empty folder for level 1 may remain after the
        // failure.
        QCOMPARE(snapshot(root(storage) + "/resimler"), (QMap<QString, QByteArray>{{"5", "<dir>"}, {"5/1.jpg", "another level"}}));
        for (const QString& p : tree.keys())
            QVERIFY2(!p.contains("outside") && !p.endsWith("file.zip"), qPrintable(p));
    }

    void archiveWithoutItsFolderIsAnError()
    {
        ContentServer server;
        server.content().setContentFolder(m_serverDir.path() + "/wrong");
        TestSupport::TestStorage storage;
        storage.installDatabase();
        storage.makeContentTree();
        // Everything but the sounds is there; the sounds archive brings level 2's folder.
        QVERIFY(writeFile(root(storage) + "/resimler/1/1.jpg", "x"));
        // Level 1's lists are in place, so the text archives, which this server folder lacks, are
        // not what the run can trip over.
        QVERIFY(writeFile(root(storage) + "/textler/turkce/1.txt", "yabanci=a"));
        QVERIFY(writeFile(root(storage) + "/textler/ingilizce/1.txt", "yabanci=a"));
        Fetch f(storage.path(), server.baseUrl());
        f.downloader->indirici(1);
        QTRY_COMPARE(f.ends(), 1);
        QTest::qWait(100);
        // The archive downloads and unpacks properly, yet the run fails: the folder of the
        // requested level has to exist afterwards.
        QCOMPARE(f.bad->count(), 1);
        QCOMPARE(f.ok->count(), 0);
    }

    // The built demo content, as the app meets it: fetch level 1, then build its words.
    void demoLevelFetchAndWordPackage()
    {
        ContentServer server;
        // No content folder is set on this server, so it serves its default one.
        QVERIFY2(QFile::exists(server.content().contentFolder() + "/" + kEnglish),
                 "the demo content is built with the project");
        TestSupport::TestStorage storage;
        storage.installDatabase();
        storage.makeContentTree();
        Fetch f(storage.path(), server.baseUrl());
        f.downloader->indirici(1);
        QTRY_COMPARE(f.ends(), 1);
        QCOMPARE(f.ok->count(), 1);

        SqLiteService db;
        // MakePackage also needs the learning language as an object. The lesson number it works on
        // was set to 1 by the download.
        f.data.setLearnl(db.getLangByID(2));
        MakePackage package(&f.data);
        QSignalSpy built(&package, &MakePackage::success);
        // The spy is attached after the package was built, so the signal has to come from the
        // event loop; wait() runs it for up to 5 seconds.
        QVERIFY(built.wait());
        const QList<vukObject> rows = db.getWordsResult(f.data);
        QCOMPARE(rows.size(), 40);
        QCOMPARE(rows.first().mainword, QStringLiteral("Merhaba"));
        QCOMPARE(rows.first().learningword, QStringLiteral("Hello"));
        // Index 11 is word 12, chosen from the middle of the list and holding punctuation and
        // letters outside ASCII.
        QCOMPARE(rows.at(11).mainword, QStringLiteral("İyiyim, teşekkürler."));
        QCOMPARE(rows.at(11).learningword, QStringLiteral("I'm fine, thanks."));
        for (const vukObject& w : rows) {
            QFile sound(QUrl(w.ses).toLocalFile()), picture(QUrl(w.img).toLocalFile());
            QVERIFY2(sound.open(QIODevice::ReadOnly) && sound.size() > 1000, qPrintable(w.ses));
            const QByteArray head = sound.read(3);
            // An MP3 file begins with an "ID3" tag or directly with a frame, whose first 11 bits
            // are all set: 0xFF, then a byte such as 0xFB, where 0xFB & 0xE0 = 0xE0. The casts
            // keep a signed char from comparing as a negative number.
            QVERIFY(head == "ID3" || (uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0));
            // The two bytes are the marker that opens a JPEG file.
            QVERIFY2(picture.open(QIODevice::ReadOnly) && picture.read(2) == "\xFF\xD8", qPrintable(w.img));
        }
    }

    void unknownLanguageReachesTheMaker()
    {
        TestSupport::TestStorage storage;
        storage.installDatabase();
        ViewData data;
        data.editUser([](UserObj& u) { u.mainlang = 99; });
        LevelObj level;
        level.setLearninglangid(2);
        // Learning language 2 exists, so the unknown main language 99 is the cause. The exception
        // leaves the constructor itself, before any download is started.
        QVERIFY_THROWS_EXCEPTION(DbError, LessonDownloader(&level, &data));
    }
};

DORV_TEST_MAIN(tst_LessonDownloader)
#include "tst_LessonDownloader.moc"
