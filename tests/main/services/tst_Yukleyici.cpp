/*
 * Drives Yukleyici through whole downloads of a zip archive from a local server: fetch, save as
 * file.zip, unpack, delete the archive. The shared archive is built once in initTestCase, and a
 * Run wraps one downloader with spies on its four signals. A good run gives success and then
 * zipsuccess; a failed one ends in error when the transfer breaks or in ziperror when the saved
 * file is no usable archive. Snapshots of the storage before and after show that a failure changes
 * nothing.
 */
#include "ContentFixtures.h"
#include "TestSupport.h"

#include "main/services/Yukleyici.h"
#include "platform/Timers.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ContentFixtures;
using Fault = StandInContent::Fault;

class tst_Yukleyici : public QObject
{
    Q_OBJECT

    QTemporaryDir m_server;
    QByteArray m_zip;

    // The spies are initialised from the address of y, so y has to be declared first. They are in
    // place before indir is called and therefore see each signal of the run.
    struct Run
    {
        explicit Run(const QString& target) : y(target) {}
        Yukleyici y;
        QSignalSpy saved{&y, &Yukleyici::success};
        QSignalSpy unpacked{&y, &Yukleyici::zipsuccess};
        QSignalSpy badZip{&y, &Yukleyici::ziperror};
        QSignalSpy failed{&y, &Yukleyici::error};
        // The success signal is left out because it marks the saved archive, not the end: a good
        // run sends it and then zipsuccess.
        int ends() const { return int(unpacked.count() + badZip.count() + failed.count()); }
    };

private slots:
    void initTestCase()
    {
        QList<ZipEntry> entries{{"1/", {}, ZipEntry::Folder}};
        // Picture n is filled with the letter at n % 26, so neighbouring pictures differ: 1 gives
        // 'b', 26 gives 'a' and 40 gives 'o'. A picture unpacked under the wrong name can thus be
        // told apart.
        for (int n = 1; n <= 40; ++n)
            entries.append({QStringLiteral("1/%1.jpg").arg(n), QByteArray(20000, char('a' + n % 26))});
        m_zip = makeZip(entries);
        // The path below m_server is the same as the one requested later, because the folder is
        // served as the content root.
        QVERIFY(writeFile(m_server.filePath("mobile/resimler/1.zip"), m_zip));
        Timers::setScale(0.02); // idle time-out of 100 ms
    }

    void fetchesSavesAndUnpacks()
    {
        ContentServer server;
        server.content().setContentFolder(m_server.path());
        TestSupport::TestStorage storage;
        storage.makeContentTree();
        Recorder bar;
        Run run(storage.filePath("videvirazo/resimler"));
        QObject::connect(&run.y, &Yukleyici::progressChanged, [&] { bar.setValue(run.y.progress()); });
        run.y.name = QStringLiteral("resim");
        // This runs while success is being sent, the one moment when file.zip is on disk and its
        // pictures are not. A check after the run would find the archive gone.
        QObject::connect(&run.y, &Yukleyici::success, [&] {
            // saved before it is unpacked
            QVERIFY(QFile::exists(storage.filePath("videvirazo/resimler/file.zip")));
            QVERIFY(!QFile::exists(storage.filePath("videvirazo/resimler/1/1.jpg")));
        });
        run.y.indir(server.baseUrl() + "mobile/resimler/1.zip");
        QTRY_COMPARE(run.ends(), 1);
        QCOMPARE(run.saved.count(), 1);
        QCOMPARE(run.unpacked.count(), 1);
        const auto tree = snapshot(storage.filePath("videvirazo/resimler"));
        QCOMPARE(tree.size(), 41); // the level folder and its 40 pictures; no "file.zip"
        QCOMPARE(tree.value("1/40.jpg"), QByteArray(20000, char('a' + 40 % 26)));
        QVERIFY(!bar.values.isEmpty());
        QCOMPARE(bar.values.last(), 100.0);
        // Progress may repeat a value but must not go back, even when the work moves from fetching
        // to unpacking.
        QVERIFY(std::is_sorted(bar.values.begin(), bar.values.end()));
        QCOMPARE(server.content().requests(), QStringList{"mobile/resimler/1.zip"});
    }

    // The event column names the signal that must end the run. The line runs between transfer and
    // archive: a stalled or truncated reply gives error, while a complete reply with unusable
    // content gives ziperror.
    void failsCleanly_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("event");
        QTest::newRow("stall") << Fault::Stall << "mobile/resimler/1.zip" << "error";
        // a whole reply is saved whatever its status; an error page fails as an archive
        QTest::newRow("404 page") << Fault::NotFound << "mobile/resimler/1.zip" << "ziperror";
        // The served folder holds only 1.zip, so asking for 2.zip fails without an injected fault.
        QTest::newRow("missing on server") << Fault::None << "mobile/resimler/2.zip" << "ziperror";
        QTest::newRow("truncated") << Fault::Truncated << "mobile/resimler/1.zip" << "error";
        QTest::newRow("climbing entry") << Fault::BadEntry << "mobile/resimler/1.zip" << "ziperror";
        QTest::newRow("not a zip") << Fault::NotZip << "mobile/resimler/1.zip" << "ziperror";
        QTest::newRow("archive with an error status") << Fault::ErrorStatus << "mobile/resimler/1.zip" << "ziperror";
    }

    void failsCleanly()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, path);
        QFETCH(QString, event);
        ContentServer server;
        server.content().setContentFolder(m_server.path());
        server.content().setFault(fault);
        TestSupport::TestStorage storage;
        storage.makeContentTree();
        QVERIFY(writeFile(storage.filePath("videvirazo/resimler/7/1.jpg"), "another level"));
        // Taken after the other level's picture is written, so the later comparison also proves
        // that this file survived.
        const auto before = snapshot(storage.path());

        // Into a folder that does not exist yet: it must not be left behind either.
        Run run(storage.filePath("videvirazo/sesler/ingilizce"));
        run.y.indir(server.baseUrl() + path);
        QTRY_COMPARE(run.ends(), 1);
        // Longer than the 100 ms idle time-out, so a timer still running after the first end would
        // fire here and raise the count to 2.
        QTest::qWait(150);
        QCOMPARE(run.ends(), 1);
        // Just the expected signal is counted here; as ends() is 1, the other two cannot have come
        // as well.
        QVERIFY2((event == "error" ? run.failed.count() : run.badZip.count()) == 1, qPrintable(run.y.lastError()));
        QVERIFY(!run.y.lastError().isEmpty());
        QCOMPARE(snapshot(storage.path()), before);
        // This is one level above the target folder, where an entry starting with a single "../"
        // would land.
        QVERIFY(!QFile::exists(storage.filePath("videvirazo/sesler/outside.txt")));
    }

    // These addresses fail before a reply exists, so the run must end in error and not in
    // ziperror. The last row is a well-formed address whose connection is refused.
    void badAddressIsAnError_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        QTest::newRow("not a web address") << "ftp://127.0.0.1/x.zip";
        QTest::newRow("nobody listening") << "http://127.0.0.1:1/x.zip";
    }

    void badAddressIsAnError()
    {
        QFETCH(QString, address);
        TestSupport::TestStorage storage;
        Run run(storage.filePath("videvirazo"));
        run.y.indir(address);
        QTRY_COMPARE(run.ends(), 1);
        QCOMPARE(run.failed.count(), 1);
        // The target folder did not exist before the run, and a failed fetch must not create it.
        QVERIFY(!QFile::exists(storage.filePath("videvirazo")));
    }

    void laterArchiveReplacesEarlierFiles()
    {
        ContentServer server;
        server.content().setContentFolder(m_server.path());
        TestSupport::TestStorage storage;
        QVERIFY(writeFile(storage.filePath("videvirazo/resimler/1/1.jpg"), "stale"));
        // An old file.zip sits exactly where the new archive is saved, so the downloader has to
        // overwrite it rather than stop or unpack the old one.
        QVERIFY(writeFile(storage.filePath("videvirazo/resimler/file.zip"), "left by an old run"));
        Run run(storage.filePath("videvirazo/resimler"));
        run.y.indir(server.baseUrl() + "mobile/resimler/1.zip");
        QTRY_COMPARE(run.unpacked.count(), 1);
        // Picture 1 is all 'b', since 1 % 26 is 1; "stale" here would mean that the existing file
        // was kept.
        QCOMPARE(snapshot(storage.filePath("videvirazo/resimler")).value("1/1.jpg"), QByteArray(20000, 'b'));
        QVERIFY(!QFile::exists(storage.filePath("videvirazo/resimler/file.zip")));
    }
};

DORV_TEST_MAIN(tst_Yukleyici)
#include "tst_Yukleyici.moc"
