/*
 * Runs the Youtube downloader against a local content server and checks which end signal arrives
 * and what is left on disk. One generated video serves all the tests; a test starts its own server
 * and storage, builds a Download from an address, a name and a target, and lets the event loop run
 * until success or error is counted. A good download must replace an older file, a failed one must
 * leave nothing, and a bad name or target must be refused before a request goes out.
 */
#include "ContentFixtures.h"
#include "TestSupport.h"

#include "main/services/Youtube.h"
#include "platform/Timers.h"
#include "vuk/contentObje.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ContentFixtures;
using Fault = StandInContent::Fault;

class tst_Youtube : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QByteArray m_video;

    // Member order matters: content and bar are declared before youtube, so they outlive it on
    // destruction. The progress lambda holds this, so the struct must stay where it was built.
    struct Download
    {
        Download(const QString& url, const QString& name, const QString& target)
        {
            content.setUrl(url);
            content.setName(name);
            // The spies can be attached only once the object exists, so a signal sent from inside
            // the constructor would be lost to them.
            youtube = std::make_unique<Youtube>(&content, target);
            QObject::connect(youtube.get(), &Youtube::progressChanged, [this] { bar.setValue(youtube->progress()); });
            ok = std::make_unique<QSignalSpy>(youtube.get(), &Youtube::success);
            bad = std::make_unique<QSignalSpy>(youtube.get(), &Youtube::error);
        }
        // Adding both counts lets a test wait for whichever end comes and then see that exactly
        // one came.
        int ends() const { return int(ok->count() + bad->count()); }
        contentObje content;
        Recorder bar;
        std::unique_ptr<Youtube> youtube;
        std::unique_ptr<QSignalSpy> ok, bad;
    };

    static QString target(const TestSupport::TestStorage& s, const QString& name)
    {
        return s.filePath("videvirazo/contents/tren1/video/" + name + ".mp4");
    }

private slots:
    void initTestCase()
    {
        Timers::setScale(0.02);
        // The values step by 7 and repeat after 256 bytes, so a lost, swapped or shifted piece
        // shows up in the byte comparison.
        for (int i = 0; i < 300000; ++i)
            m_video.append(char(i * 7));
        QVERIFY(writeFile(m_videos.filePath("lesson1.mp4"), m_video));
    }

    void wholeVideoLands()
    {
        ContentServer server;
        server.content().setVideoFolder(m_videos.path());
        TestSupport::TestStorage storage;
        QVERIFY(writeFile(target(storage, "lesson1"), "an earlier download"));
        Download d(server.baseUrl() + "videos/lesson1.mp4", "lesson1", target(storage, "lesson1"));
        QTRY_COMPARE(d.ends(), 1);
        QCOMPARE(d.ok->count(), 1);
        // Comparing the whole folder, not just the video, also fails on an extra file such as a
        // partial download.
        QCOMPARE(snapshot(storage.filePath("videvirazo/contents/tren1/video")),
                 (QMap<QString, QByteArray>{{"lesson1.mp4", m_video}}));
        QCOMPARE(d.bar.values.last(), 100.0);
    }

    void failedVideoLeavesNoFile_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("file");
        QTest::newRow("stall") << Fault::Stall << "lesson1.mp4";
        QTest::newRow("truncated") << Fault::Truncated << "lesson1.mp4";
        QTest::newRow("404 page") << Fault::NotFound << "lesson1.mp4";
        // No fault is set for this row: m_videos holds lesson1.mp4 alone, so the lookup of
        // lesson2.mp4 is what fails.
        QTest::newRow("missing on server") << Fault::None << "lesson2.mp4";
    }

    void failedVideoLeavesNoFile()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, file);
        ContentServer server;
        server.content().setVideoFolder(m_videos.path());
        server.content().setFault(fault, "videos/");
        TestSupport::TestStorage storage;
        Download d(server.baseUrl() + "videos/" + file, "lesson1", target(storage, "lesson1"));
        QTRY_COMPARE(d.ends(), 1);
        // The extra wait gives a second signal or a late write time to happen before the counts
        // and the folder are checked.
        QTest::qWait(150);
        QCOMPARE(d.bad->count(), 1);
        QCOMPARE(d.ok->count(), 0);
        QVERIFY(snapshot(storage.path()).isEmpty()); // no file, no temporary, no folder
    }

    // The name also becomes part of the target. The first row gives video/../../../escape.mp4,
    // which resolves to videvirazo/escape.mp4, outside the video folder.
    void unsafeNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("climbs") << "../../../escape";
        QTest::newRow("separator") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dots") << "..";
        QTest::newRow("empty") << "";
    }

    void unsafeNameIsRefused()
    {
        QFETCH(QString, name);
        ContentServer server;
        server.content().setVideoFolder(m_videos.path());
        TestSupport::TestStorage storage;
        Download d(server.baseUrl() + "videos/lesson1.mp4", name,
                   storage.filePath("videvirazo/contents/tren1/video/") + name + ".mp4");
        QCOMPARE(d.ends(), 0); // reported after the caller could listen
        QTRY_COMPARE(d.bad->count(), 1);
        QTest::qWait(50);
        QCOMPARE(d.ok->count(), 0);
        // An empty request list shows that the name was refused before the server was contacted.
        QVERIFY(server.content().requests().isEmpty());
        QVERIFY(snapshot(storage.path()).isEmpty());
    }

    // A target that climbs out is judged as given, before cleaning resolves the "..".
    void climbingTargetIsRefused()
    {
        ContentServer server;
        server.content().setVideoFolder(m_videos.path());
        TestSupport::TestStorage storage;
        // Four steps up from video reach the storage root, so a resolved path would end at
        // escape/lesson1.mp4 there and the empty snapshot below would catch it.
        const QString climbing = storage.filePath("videvirazo/contents/tren1/video/../../../../escape/lesson1.mp4");
        Download d(server.baseUrl() + "videos/lesson1.mp4", "lesson1", climbing);
        QTRY_COMPARE(d.bad->count(), 1);
        QTest::qWait(50);
        QCOMPARE(d.ok->count(), 0);
        QVERIFY(server.content().requests().isEmpty());
        QVERIFY(!QFile::exists(QFileInfo(storage.path()).path() + "/escape/lesson1.mp4"));
        QVERIFY(snapshot(storage.path()).isEmpty());
    }
};

DORV_TEST_MAIN(tst_Youtube)
#include "tst_Youtube.moc"
