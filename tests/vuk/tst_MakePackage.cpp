/*
 * Builds word packages from pairs of word-list files and checks the database rows they produce:
 * forty for good lists, none for lists that are short, missing or malformed. A test installs the
 * database, writes the two lists, prepares a Build and calls start(), then waits for the package
 * to report through its signals. The database has to come first, since Build reads the learning
 * language from it. The rows are read back with the same user, lesson and language data that the
 * package was given.
 */
#include "ContentFixtures.h"
#include "TestSupport.h"

#include "main/services/Yukleyici.h"
#include "main/veritabani/SqLiteService.h"
#include "vuk/MakePackage.h"
#include "vuk/ViewData.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <memory>

using namespace ContentFixtures;

namespace {
// Entries that trip naive encoders and splitters.
QStringList tricky(const QString& stem)
{
    QStringList w;
    for (int n = 1; n <= 40; ++n)
        w << QStringLiteral("%1 %2").arg(stem).arg(n);
    // Word n sits at index n - 1, so this is word 1 and w[39] below is word 40.
    w[0] = QStringLiteral("I'm \"fine\"");
    // The list file is itself made of name=value fields joined by "&", so "&", "=", "+" and "%"
    // inside a word survive only if they are encoded on writing and decoded on reading.
    w[1] = QStringLiteral("1 + 1 = 2 & 50%");
    w[2] = QStringLiteral("مرحبا بالعالم");
    w[3] = QStringLiteral("안녕하세요");
    w[4] = QString(); // an empty entry between two "@"
    w[39] = QStringLiteral("Günaydın, çocuklar!");
    return w;
}
} // namespace

// A Turkish learner (main language 1, "turkce", "tr") with English (2, "ingilizce", "en") level 3.
class tst_MakePackage : public QObject
{
    Q_OBJECT

    struct Build
    {
        explicit Build(const TestSupport::TestStorage& storage)
        {
            SqLiteService db;
            data.setMainFile(storage.path());
            data.setMainFolder(QStringLiteral("videvirazo"));
            data.editUser([](UserObj& u) {
                u.id = 42;
                u.mainlang = 1;
            });
            data.setLessonNo(3);
            data.setLearnl(db.getLangByID(2));
        }
        // Separate from the constructor so that a test can change data first, as the placement
        // test does with lesson 92.
        void start()
        {
            package = std::make_unique<MakePackage>(&data);
            // Attached after construction, which works because the package reports from the event
            // loop and not from its constructor.
            complate = std::make_unique<QSignalSpy>(package.get(), &MakePackage::complate);
            ok = std::make_unique<QSignalSpy>(package.get(), &MakePackage::success);
            bad = std::make_unique<QSignalSpy>(package.get(), &MakePackage::error);
            // Records at the moment of success whether complate had already been counted once; the
            // final counts alone could not show the order.
            QObject::connect(package.get(), &MakePackage::success, [this] { complateBeforeSuccess = complate->count() == 1; });
        }
        bool ended() const { return ok->count() + bad->count() > 0; }
        QList<vukObject> rows() { return SqLiteService().getWordsResult(data); }
        // Declared before package, so that it is destroyed after the package that holds a pointer
        // to it.
        ViewData data;
        std::unique_ptr<MakePackage> package;
        std::unique_ptr<QSignalSpy> complate, ok, bad;
        bool complateBeforeSuccess = false;
    };

    static void writeLists(const TestSupport::TestStorage& s, const QByteArray& main, const QByteArray& learning)
    {
        // A null array means that no file is written, while an empty but non-null one writes an
        // empty file; refusesBadLists() uses both cases.
        if (!main.isNull())
            QVERIFY(writeFile(s.filePath("videvirazo/textler/turkce/3.txt"), main));
        if (!learning.isNull())
            QVERIFY(writeFile(s.filePath("videvirazo/textler/ingilizce/3.txt"), learning));
    }

private slots:
    void buildsFortyRows()
    {
        TestSupport::TestStorage storage;
        storage.installDatabase();
        // The learning list is wrapped in unrelated fields and ends in a newline; the rows must
        // come out as if it stood alone.
        writeLists(storage, wordList(tricky("kelime"), true), "foo=bar&" + wordList(tricky("word")) + "&x=1\n");
        Build b(storage);
        b.start();
        QTRY_VERIFY(b.ended());
        QCOMPARE(b.ok->count(), 1);
        QCOMPARE(b.bad->count(), 0);
        QVERIFY(b.complateBeforeSuccess);

        const QList<vukObject> rows = b.rows();
        QCOMPARE(rows.size(), 40);
        const QStringList main = tricky("kelime"), learning = tricky("word");
        for (int n = 1; n <= 40; ++n) {
            // Reading by position checks the order of the rows as well: word n has to be at index
            // n - 1.
            const vukObject& w = rows.at(n - 1);
            QCOMPARE(w.wordID, n);
            QCOMPARE(w.userid, 42);
            // The level is stored as "tren" plus the lesson number, so lesson 3 gives "tren3".
            QCOMPARE(w.wordlevel, QStringLiteral("tren3"));
            QCOMPARE(w.mainword, main.at(n - 1));
            QCOMPARE(w.learningword, learning.at(n - 1));
            QCOMPARE(w.successpoint, 0);
            // Pictures are shared between languages, while sounds lie below the learning
            // language's folder. This test creates neither file, so the rows are built from the
            // paths alone.
            QCOMPARE(QUrl(w.img).toLocalFile(), storage.filePath(QStringLiteral("videvirazo/resimler/3/%1.jpg").arg(n)));
            QCOMPARE(QUrl(w.ses).toLocalFile(),
                     storage.filePath(QStringLiteral("videvirazo/sesler/ingilizce/3/%1.mp3").arg(n)));
        }
        // The empty fifth entry keeps its own row; dropping it would shift each later word onto
        // the wrong picture and sound.
        QCOMPARE(rows.at(4).mainword, QString());
    }

    void refusesBadLists_data()
    {
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QByteArray>("learning");
        QStringList short39 = tricky("x");
        // Leaves 39 entries, one below the forty that a level needs.
        short39.removeLast();
        const QByteArray good = wordList(tricky("ok"));
        QTest::newRow("main list short") << wordList(short39) << good;
        QTest::newRow("learning list short") << good << wordList(short39);
        QTest::newRow("no yabanci") << QByteArray("kelimeler=a@b@c") << good;
        // The null array leaves the file out altogether, unlike the "empty file" row, where the
        // file exists with no content.
        QTest::newRow("learning file missing") << good << QByteArray();
        QTest::newRow("main file missing") << QByteArray() << good;
        QTest::newRow("empty file") << QByteArray("") << good;
    }

    void refusesBadLists()
    {
        QFETCH(QByteArray, main);
        QFETCH(QByteArray, learning);
        TestSupport::TestStorage storage;
        storage.installDatabase();
        writeLists(storage, main, learning);
        Build b(storage);
        b.start();
        QTRY_VERIFY(b.ended());
        // Leaves time for a second signal, so that an error followed by a success would be
        // noticed.
        QTest::qWait(20);
        QCOMPARE(b.bad->count(), 1);
        QCOMPARE(b.ok->count(), 0);
        QCOMPARE(b.complate->count(), 0);
        // No partial result is allowed either: a good main list must leave no rows when the
        // learning list is refused.
        QVERIFY(b.rows().isEmpty());
    }

    void secondBuildAddsNothing()
    {
        TestSupport::TestStorage storage;
        storage.installDatabase();
        writeLists(storage, wordList(tricky("kelime")), wordList(tricky("word")));
        Build first(storage);
        first.start();
        QTRY_VERIFY(first.ended());
        // Has its own data object but the same user, lesson and storage, so it meets the rows of
        // the first build.
        Build second(storage);
        second.start();
        QTRY_VERIFY(second.ended());
        // Finding the words already there counts as success; the next check wants 40 rows and not
        // 80.
        QCOMPARE(second.ok->count(), 1);
        QCOMPARE(second.rows().size(), 40);
        QCOMPARE(second.rows().first().mainword, QStringLiteral("I'm \"fine\""));
    }

    // The placement test's archive of the demo content unpacks into "videvirazo"
    // and holds what the word package needs for the test's lessons.
    void placementLessonFromDemoArchive()
    {
        ContentServer server;
        TestSupport::TestStorage storage;
        storage.installDatabase();
        storage.makeContentTree();
        Yukleyici y(storage.filePath("videvirazo"));
        y.name = QStringLiteral("resim");
        QSignalSpy unpacked(&y, &Yukleyici::zipsuccess);
        y.indir(server.baseUrl() + "mobile/sts/2.zip");
        QVERIFY2(unpacked.wait(20000), qPrintable(y.lastError()));
        // In this archive the language folder comes above "sesler", the reverse of the
        // "sesler/ingilizce/3" used for ordinary lessons.
        QVERIFY(QFileInfo(storage.filePath("videvirazo/ingilizce/sesler/92")).isDir());

        Build b(storage);
        b.data.setLessonNo(92);
        b.start();
        QTRY_VERIFY(b.ended());
        QCOMPARE(b.ok->count(), 1);
        const QList<vukObject> rows = b.rows();
        QCOMPARE(rows.size(), 40);
        QCOMPARE(rows.first().mainword, QStringLiteral("üniversite"));
        QCOMPARE(rows.first().learningword, QStringLiteral("university"));
        // Here the files do exist, so this shows that the paths stored for lesson 92 follow the
        // archive's own layout.
        QVERIFY(QFile::exists(QUrl(rows.last().ses).toLocalFile()));
        QVERIFY(QFile::exists(QUrl(rows.last().img).toLocalFile()));
    }

    void unknownMainLanguageReachesTheMaker()
    {
        TestSupport::TestStorage storage;
        storage.installDatabase();
        Build b(storage);
        b.data.editUser([](UserObj& u) { u.mainlang = 99; });
        // Build has already loaded the known learning language, so the main language 99 is what
        // fails. The maker is constructed directly because the exception has to be thrown inside
        // the macro.
        QVERIFY_THROWS_EXCEPTION(DbError, MakePackage(&b.data));
    }
};

DORV_TEST_MAIN(tst_MakePackage)
#include "tst_MakePackage.moc"
