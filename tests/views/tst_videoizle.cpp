#include "MenuFixture.h"
#include "StandInContent.h"
#include "VideoDoubles.h"

#include "platform/Timers.h"
#include "views/videoizle.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>

using TestSupport::MenuApp;
using Fault = StandInContent::Fault;

class tst_videoizle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_videos;
    QByteArray m_video;

    // The menu and the success screen are plain stand-ins: only the video screen is real.
    static bool start(MenuApp& f)
    {
        SqLiteService().modifyTable(); // the start view's upgrade of contents
        f.app = TestSupport::startApp(f.views.screen(QStringLiteral("start")),
                                      {{QStringLiteral("konu_listesi"), f.views.screen(QStringLiteral("levelList"))},
                                       {QStringLiteral("egzersizler"), f.views.screen(QStringLiteral("egzersizler"))},
                                       {QStringLiteral("basarili"), f.views.screen(QStringLiteral("basarili"))}});
        return f.app && QTest::qWaitForWindowExposed(f.window());
    }
    // The level's video at the web service, served from the video folder.
    void offerVideo(MenuApp& f, const QString& name, const QString& url = {})
    {
        contentRoutesOf(f.server)->setVideoFolder(m_videos.path());
        f.server.addContent({{"content_type", "v"},
                             {"name", name},
                             {"url", url.isEmpty() ? f.server.baseUrl() + "videos/lesson3.mp4" : url},
                             {"part", 0},
                             {"level", f.levelNo},
                             {"main_language_id", f.mainLang},
                             {"learning_language_id", f.learnLang}});
    }
    static QString fileOf(MenuApp& f, const QString& name)
    {
        return f.storage.filePath("videvirazo/contents/tren3/video/" + name + ".mp4");
    }
    // Every file below the storage folder but the database.
    static QStringList storedFiles(MenuApp& f)
    {
        QStringList files;
        QDirIterator it(f.storage.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.endsWith("verazodoza.va") && !file.contains("videvirazo/sesler") && !file.contains("videvirazo/textler")
                && !file.contains("videvirazo/resimler"))
                files << file;
        }
        return files;
    }
    static void press(QQuickItem* screen, const char* name)
    {
        QQuickItem* item = TestSupport::findItem(screen, name);
        QVERIFY2(item, name);
        TestSupport::click(item);
    }
    static void closeMessage()
    {
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        QVERIFY(!open.isEmpty());
        QQuickItem* yes = TestSupport::findItem(open.last()->view(), "yes");
        QVERIFY(yes);
        TestSupport::click(yes);
    }
    // A stored row whose file is already there, playing.
    static videoizle* playStored(MenuApp& f, FakeVideoPlayers& players)
    {
        f.network.isConnected = false;
        f.addVideo();
        if (!ContentFixtures::writeFile(fileOf(f, "video"), "stored video"))
            return nullptr;
        auto* screen = f.push<videoizle>("videoizle");
        if (!screen || !QTest::qWaitFor([&] { return players.last() != nullptr; }))
            return nullptr;
        emit players.last()->availability(true);
        return screen->controlsActive() ? screen : nullptr;
    }

private slots:
    void initTestCase()
    {
        Timers::setScale(0.02);
        for (int i = 0; i < 200000; ++i)
            m_video.append(char(i * 13));
        QVERIFY(ContentFixtures::writeFile(m_videos.filePath("lesson3.mp4"), m_video));
    }

    // Online, no stored row: the service's video is fetched to its place under
    // the wait dialog, played from 3 s at full volume, the bar follows the
    // position, and the end marks the level and hands over to the success
    // screen; the reply's row is never stored.
    void onlineWithoutStoredRow()
    {
        TestSupport::QmlWarningGuard guard;
        FakeVideoPlayers players;
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        offerVideo(f, "lesson3");
        QVERIFY(start(f));
        ViewData* data = f.viewData();
        QStringList waits;
        auto* screen = f.push<videoizle>("videoizle", data);
        QVERIFY(screen);
        connect(screen, &videoizle::stageChanged, screen, [&] {
            for (PopupDialog* p : PopupDialog::openPopups())
                waits << QString::number(int(screen->stage())) + ":" + p->message() + ":"
                           + QString::number(p->property("progressShown").toBool());
        });
        QTRY_COMPARE(players.made, 1);
        QCOMPARE(data->game(), QStringLiteral("video"));

        QCOMPARE(f.server.requestCount("getlessoncontents"), 1);
        const StandInRequest asked = *f.server.lastRequest("getlessoncontents");
        QCOMPARE(asked.value("level_id"), QStringLiteral("3"));
        QCOMPARE(asked.value("main_language_id"), QStringLiteral("1"));
        QCOMPARE(asked.value("learning_language_id"), QStringLiteral("2"));
        QCOMPARE(asked.value("tur"), QStringLiteral("v"));
        QFile file(fileOf(f, "lesson3"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_video);
        QCOMPARE(waits, QStringList{QString::number(videoizle::Downloading) + ":Video İndiriliyor Lütfen Bekleyiniz:1"});
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QCOMPARE(screen->stage(), videoizle::SetUp);
        QVERIFY(TestSupport::findItem(screen, "yuzde")->isVisible());
        QVERIFY(!screen->controlsActive());

        emit players.last()->availability(true);
        QCOMPARE(players.log, (QStringList{"surface 0,72 405x360", "attach " + fileOf(f, "lesson3"), "play", "pause",
                                            "seek 3000", "volume 100", "play"}));
        QVERIFY(screen->playing());
        QVERIFY(TestSupport::findItem(screen, "pauseIcon")->isVisible());
        QVERIFY(!TestSupport::findItem(screen, "playIcon")->isVisible());
        QVERIFY(TestSupport::findItem(screen, "surface")->isVisible());

        players.last()->positionMs = 30000;
        QTRY_COMPARE(TestSupport::findItem(screen, "yuzde")->property("value").toDouble(), 50.0);
        TestSupport::screenshot(f.window(), "videoizle-playing");

        players.log.clear();
        emit players.last()->completed();
        QTRY_COMPARE(f.activeName(), QStringLiteral("basarili"));
        QCOMPARE(players.log, (QStringList{"stop", "release"}));
        QCOMPARE(f.levelValue("video").toInt(), 1);
        QCOMPARE(f.value("SELECT COUNT(*) FROM contents").toInt(), 0);
        QCOMPARE(data->game(), QStringLiteral("video"));
        QCOMPARE(data->successMesage(), MenuApp::text("alerts", "COMPLATE_VIDEO"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Offline with no stored row: the learner is told, then the menu; nothing
    // is asked, fetched or stored.
    void offlineWithoutStoredRow()
    {
        TestSupport::QmlWarningGuard guard;
        FakeVideoPlayers players;
        MenuApp f;
        f.network.isConnected = false;
        f.addLearner();
        f.setLevel({});
        QVERIFY(start(f));
        QVERIFY(f.push<videoizle>("videoizle"));
        QTRY_COMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "NO_VIDEO"));
        QCOMPARE(f.activeName(), QStringLiteral("videoizle"));
        TestSupport::screenshot(f.window(), "videoizle-no-video");
        closeMessage();
        QTRY_COMPARE(f.activeName(), QStringLiteral("egzersizler"));
        QCOMPARE(f.server.requestCount("getlessoncontents"), 0);
        QCOMPARE(players.made, 0);
        QCOMPARE(f.levelValue("video").toInt(), 0);
        QCOMPARE(f.value("SELECT COUNT(*) FROM contents").toInt(), 0);
        QCOMPARE(storedFiles(f), QStringList());
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A video that cannot be had, with no stored row to fall back on: the wait
    // dialog goes, NO_VIDEO is told and no file is written anywhere.
    void unobtainableVideoWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("notFound");
        QTest::addColumn<bool>("offered");
        QTest::newRow("404") << "lesson3" << true << true;
        QTest::newRow("name climbing out") << "../../../evil" << false << true;
        QTest::newRow("name with a separator") << "x/../../evil" << false << true;
        QTest::newRow("status false") << "lesson3" << false << false;
    }
    void unobtainableVideoWritesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, notFound);
        QFETCH(bool, offered);
        TestSupport::QmlWarningGuard guard;
        FakeVideoPlayers players;
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        if (offered)
            offerVideo(f, name);
        if (notFound)
            contentRoutesOf(f.server)->setFault(Fault::NotFound, "videos/");
        QVERIFY(start(f));
        QVERIFY(f.push<videoizle>("videoizle"));
        QTRY_COMPARE(MenuApp::openMessage(), MenuApp::text("alerts", "NO_VIDEO"));
        QCOMPARE(PopupDialog::openPopups().size(), 1);
        QCOMPARE(storedFiles(f), QStringList());
        QCOMPARE(contentRoutesOf(f.server)->requests().size(), notFound ? 1 : 0);
        QCOMPARE(players.made, 0);
        closeMessage();
        QTRY_COMPARE(f.activeName(), QStringLiteral("egzersizler"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Online with a stored row whose file is there: a reply without a video
    // and a reply with the stored address both play the stored file, fetching
    // nothing; a failed download of a changed address falls back to it too.
    void storedRowPlaysItsFile_data()
    {
        QTest::addColumn<QString>("offer"); // the service's address: none, the stored one, a missing one
        QTest::newRow("reply without a video") << "";
        QTest::newRow("reply with the stored address") << "v.mp4";
        QTest::newRow("changed address that fails") << "missing";
    }
    void storedRowPlaysItsFile()
    {
        QFETCH(QString, offer);
        TestSupport::QmlWarningGuard guard;
        FakeVideoPlayers players;
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        f.addVideo();
        QVERIFY(ContentFixtures::writeFile(fileOf(f, "video"), "stored video"));
        if (offer == "v.mp4")
            offerVideo(f, "video", "v.mp4");
        else if (offer == "missing")
            offerVideo(f, "renamed", f.server.baseUrl() + "videos/none.mp4");
        QVERIFY(start(f));
        QVERIFY(f.push<videoizle>("videoizle"));
        QTRY_COMPARE(players.made, 1);
        QCOMPARE(players.log.value(1), "attach " + fileOf(f, "video"));
        QVERIFY(PopupDialog::openPopups().isEmpty());
        QCOMPARE(contentRoutesOf(f.server)->requests().size(), offer == "missing" ? 1 : 0);
        QVERIFY(!QFile::exists(fileOf(f, "renamed")));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A file the player cannot open is removed, so the next visit fetches it again.
    void unplayableFileIsRemoved()
    {
        TestSupport::QmlWarningGuard guard;
        FakeVideoPlayers players;
        MenuApp f;
        f.network.isConnected = false;
        f.addLearner();
        f.setLevel({});
        f.addVideo();
        QVERIFY(ContentFixtures::writeFile(fileOf(f, "video"), "not a video"));
        QVERIFY(start(f));
        QVERIFY(f.push<videoizle>("videoizle"));
        QTRY_VERIFY(players.last());
        emit players.last()->availability(false);
        QTRY_COMPARE(f.activeName(), QStringLiteral("egzersizler"));
        QCOMPARE(players.log.last(), QStringLiteral("release"));
        QVERIFY(!QFile::exists(fileOf(f, "video")));
        QCOMPARE(f.levelValue("video").toInt(), 0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // Pause and play swap the icon; seeks stay inside the video (from 0 while
    // its length is unknown); leaving stores the position in the stored row.
    void controlsAndLeaving()
    {
        TestSupport::QmlWarningGuard guard;
        FakeVideoPlayers players;
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        QVERIFY(start(f));
        videoizle* screen = playStored(f, players);
        QVERIFY(screen);
        FakeVideoPlayer* player = players.last();
        players.log.clear();

        press(screen, "btnPause");
        QVERIFY(!screen->playing());
        QVERIFY(TestSupport::findItem(screen, "playIcon")->isVisible());
        QVERIFY(!TestSupport::findItem(screen, "pauseIcon")->isVisible());
        player->positionMs = 4000;
        press(screen, "btnBack");
        QVERIFY(!screen->playing());
        press(screen, "btnPause");
        QVERIFY(screen->playing());
        player->positionMs = 55000;
        press(screen, "btnForward");
        player->durationMs = 0;
        player->positionMs = 5000;
        press(screen, "btnForward");
        press(screen, "btnBack");
        QCOMPARE(players.log, (QStringList{"pause", "seek 0", "play", "seek 60000", "seek 15000", "seek 5000"}));
        QCOMPARE(screen->progress(), 0.0); // no length: the bar does not move, nothing divides by 0

        player->durationMs = 60000;
        player->positionMs = 10000;
        QTRY_COMPARE(screen->progress(), 100.0 * 10000 / 60000);
        players.log.clear();
        press(screen, "back");
        QTRY_COMPARE(f.activeName(), QStringLiteral("egzersizler"));
        QCOMPARE(players.log, (QStringList{"stop", "release"}));
        QCOMPARE(f.value("SELECT duraction FROM contents").toInt(), 10000);
        QCOMPARE(f.value("SELECT iscomplate FROM contents").toInt(), 0);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The stored row watched to the end: completed in its row and in the level.
    void storedRowCompleted()
    {
        TestSupport::QmlWarningGuard guard;
        FakeVideoPlayers players;
        MenuApp f;
        f.addLearner();
        f.setLevel({});
        QVERIFY(start(f));
        QVERIFY(playStored(f, players));
        players.last()->positionMs = 42000;
        emit players.last()->completed();
        QTRY_COMPARE(f.activeName(), QStringLiteral("basarili"));
        QCOMPARE(f.value("SELECT iscomplate FROM contents").toInt(), 1);
        QCOMPARE(f.value("SELECT duraction FROM contents").toInt(), 0);
        QCOMPARE(f.levelValue("video").toInt(), 1);
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // The device's back key over the surface lets the player go and keeps the
    // screen; the next one leaves even when the click sound never ends.
    void deviceBackKey()
    {
        TestSupport::QmlWarningGuard guard;
        FakeVideoPlayers players;
        MenuApp f;
        f.sounds.autoFinish = false;
        f.sounds.failMissingFiles = false;
        f.addLearner();
        f.setLevel({});
        QVERIFY(start(f));
        videoizle* screen = playStored(f, players);
        QVERIFY(screen);
        players.last()->positionMs = 21000;
        players.log.clear();
        f.app->backPressed();
        QCOMPARE(players.log, (QStringList{"stop", "release"}));
        QCOMPARE(screen->stage(), videoizle::Released);
        QVERIFY(!screen->controlsActive());
        QVERIFY(!TestSupport::findItem(screen, "surface")->isVisible());
        QCOMPARE(f.value("SELECT duraction FROM contents").toInt(), 21000);
        QCOMPARE(f.activeName(), QStringLiteral("videoizle"));
        press(screen, "btnPause"); // nothing left to play
        QCOMPARE(players.log.size(), 2);

        f.app->backPressed();
        QTRY_COMPARE(f.activeName(), QStringLiteral("egzersizler"));
        // By file name: the folders above may hold any word (a checkout named "finish").
        QStringList played;
        for (const QString& entry : f.sounds.log)
            played << QUrl(entry.section(' ', 1)).fileName();
        QVERIFY(played.contains("click.mp3"));
        QVERIFY(!played.join(' ').contains("finish"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

QTEST_MAIN(tst_videoizle)
#include "tst_videoizle.moc"
