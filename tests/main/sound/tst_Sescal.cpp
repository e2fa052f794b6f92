/*
 * Tests Sescal, which plays one sound and then deletes itself, and the player and peak envelope
 * beneath it. With a FakeSoundSystem in place, a test decides when a sound loads or finishes and
 * reads the order of starts and stops from a log. Without one, the real player is used and a test
 * must cope with a machine that cannot play. A new sound stops whatever is playing, and a sound
 * reports either its end or an error, or nothing when it was stopped.
 */
#include "TestSupport.h"

#include "MediaDoubles.h"
#include "main/sound/Mp3Encoder.h"
#include "main/sound/Sescal.h"
#include "platform/AppPaths.h"
#include "platform/PeakEnvelope.h"
#include "platform/QtSoundPlayer.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>

namespace {
// Writes directly below the storage root and creates no folders, so the names must be plain. The
// file is closed when f goes out of scope, before the caller can use the path.
QString writeFile(const TestSupport::TestStorage& storage, const QString& name, const QByteArray& bytes)
{
    const QString path = storage.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
}

class tst_Sescal : public QObject
{
    Q_OBJECT
private slots:
    // A bare relative address is looked up among the application's own files, an absolute path
    // becomes a file URL, and an address that is already a URL stays as it is.
    void resolvesAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("shipped") << "sesler/click.mp3" << QUrl::fromLocalFile(AppPaths::appFile("sesler/click.mp3"));
        QTest::newRow("file address") << "file:///s/videvirazo/sesler/a/1.mp3" << QUrl("file:///s/videvirazo/sesler/a/1.mp3");
        QTest::newRow("absolute path") << "/s/x.mp3" << QUrl::fromLocalFile("/s/x.mp3");
    }
    void resolvesAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QUrl, url);
        QCOMPARE(Sescal::resolve(address), url);
    }

    // A new sound stops the playing one at once, before its own file loads;
    // only the one that reaches its end reports.
    void stopsOthersAndReportsEnd()
    {
        TestSupport::TestStorage storage;
        FakeSoundSystem sound;
        const QString a = writeFile(storage, "a.wav", toneWav(0.1, 0.5, 0.5));
        const QString b = writeFile(storage, "b.wav", toneWav(0.1, 0.5, 0.5));
        // The object deletes itself, so the test never does. QPointer turns null when that
        // happens, which lets the last check watch for it.
        QPointer<Sescal> first = new Sescal(a);
        QSignalSpy firstEnd(first.data(), &Sescal::tamamlandi);
        FakeSoundPlayer* p1 = sound.last();
        // The fake loads at once unless holdLoading is set, so the sound is already playing when
        // the constructor returns.
        QVERIFY(p1->isPlaying());
        QPointer<Sescal> second = new Sescal(b);
        QSignalSpy secondEnd(second.data(), &Sescal::tamamlandi);
        QSignalSpy secondErr(second.data(), &Sescal::error);
        QVERIFY(!p1->isPlaying());
        // The log shows the order as well as the events: the stop of the first sound must stand
        // before the start of the second.
        QCOMPARE(sound.log, (QStringList{"start " + QUrl::fromLocalFile(a).toString(),
                                         "stop " + QUrl::fromLocalFile(a).toString(),
                                         "start " + QUrl::fromLocalFile(b).toString()}));
        sound.playing()->finish();
        // The end is reported from the event loop after finish has returned; a signal sent inside
        // finish would come before this wait and be missed by it.
        QVERIFY(secondEnd.wait(1000));
        QCOMPARE(secondErr.count(), 0);
        QCOMPARE(firstEnd.count(), 0);
        // Both are used once and go away by themselves.
        QTRY_VERIFY(!first && !second);
    }

    // Stop-all silences what plays, not what still loads: two sounds made while
    // the first loads both play once loaded.
    void loadingSoundIsNotStopped()
    {
        FakeSoundSystem sound;
        // The two addresses name no real files, and the fake would otherwise report them as
        // failed.
        sound.failMissingFiles = false;
        // Keeps each player in its loading state until the test calls load on it.
        sound.holdLoading = true;
        auto* a = new Sescal(QStringLiteral("file:///a.mp3"));
        auto* b = new Sescal(QStringLiteral("file:///b.mp3"));
        QSignalSpy endA(a, &Sescal::tamamlandi);
        QSignalSpy endB(b, &Sescal::tamamlandi);
        // Players are listed in the order they were created, so index 0 belongs to a and index 1
        // to b.
        FakeSoundPlayer* pa = sound.players().at(0);
        FakeSoundPlayer* pb = sound.players().at(1);
        QVERIFY(pa->isLoading());
        QVERIFY(!sound.log.contains("stop file:///a.mp3"));
        // Loading a first and b second must not make the later start stop the earlier one:
        // stopping happens when a sound is made, not when it begins to play.
        pa->load();
        pb->load();
        QVERIFY(pa->isPlaying() && pb->isPlaying());
        sound.finishAll();
        QTRY_COMPARE(endA.count() + endB.count(), 2);
    }

    // A sound that cannot play reports "error" so waiting callers go on.
    void missingFileReportsError()
    {
        TestSupport::TestStorage storage;
        FakeSoundSystem sound;
        auto* s = new Sescal(storage.filePath("nothing.mp3"));
        QSignalSpy end(s, &Sescal::tamamlandi);
        QSignalSpy err(s, &Sescal::error);
        // The spies are attached after the constructor has run, so the error has to arrive later
        // to be heard at all.
        QVERIFY(err.wait(1000));
        QCOMPARE(end.count(), 0);
    }

    void stopAllStopsEveryPlayer()
    {
        FakeSoundSystem sound;
        sound.failMissingFiles = false;
        // This player is made without a Sescal, to show that stopping reaches every player and not
        // just those that Sescal owns.
        std::unique_ptr<SoundPlayer> screenPlayer(SoundPlayer::create());
        screenPlayer->start(QUrl("file:///model.mp3"));
        auto* s = new Sescal(QStringLiteral("file:///click.mp3")); // stops the screen's player
        QVERIFY(!screenPlayer->isPlaying());
        QVERIFY(s->player()->isPlaying());
        SoundPlayer::stopAll();
        QVERIFY(!s->player()->isPlaying());
    }

    // Real GStreamer playback, no audio device: ends in one of the two events, never hangs.
    void realPlaybackEnds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("mustFail");
        QTest::newRow("short wav") << "tone.wav" << toneWav(0.3, 0.5, 0.5) << false;
        QTest::newRow("broken mp3") << "broken.mp3" << QByteArray(4000, 'x') << true;
        // An empty file name tells the test to write nothing and to use a path that does not
        // exist.
        QTest::newRow("missing") << "" << QByteArray() << true;
    }
    void realPlaybackEnds()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mustFail);
        TestSupport::TestStorage storage;
        const QString path = file.isEmpty() ? storage.filePath("absent.wav") : writeFile(storage, file, bytes);
        auto* s = new Sescal(path);
        QSignalSpy end(s, &Sescal::tamamlandi);
        QSignalSpy err(s, &Sescal::error);
        QTRY_VERIFY_WITH_TIMEOUT(end.count() + err.count() == 1, 20000);
        // Broken and missing files must give an error. The valid WAV may end either way, because a
        // machine without working playback cannot finish it; that case is only logged.
        if (mustFail)
            QCOMPARE(err.count(), 1);
        else if (err.count())
            qWarning() << "playback failed here:" << err.first().first().toString();
        // Time for a wrong second event, such as an error following the end, to arrive before the
        // total is checked again.
        QTest::qWait(50);
        QCOMPARE(end.count() + err.count(), 1);
    }

    void peakEnvelope_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<bool>("mp3");
        QTest::addColumn<double>("tolerance");
        // A mono file has one channel, and the envelope must give its peak for both left and
        // right.
        QTest::newRow("mono half") << 1 << 0.5 << 0.5 << false << 0.01;
        QTest::newRow("stereo half and quarter") << 2 << 0.5 << 0.25 << false << 0.01;
        // MP3 is lossy and shifts the peaks slightly, hence a tolerance five times as wide.
        QTest::newRow("mono mp3") << 1 << 0.5 << 0.5 << true << 0.05;
    }
    void peakEnvelope()
    {
        QFETCH(int, channels);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(bool, mp3);
        QFETCH(double, tolerance);
        TestSupport::TestStorage storage;
        // Half a second of tone, so the position 250 ms read further down lies in the middle, away
        // from the silence an encoder adds.
        QByteArray bytes = toneWav(0.5, left, right, channels);
        if (mp3)
            bytes = Mp3Encoder::encodeNow(bytes, 128).mp3;
        const QString path = writeFile(storage, mp3 ? "tone.mp3" : "tone.wav", bytes);
        PeakEnvelope env;
        QSignalSpy ready(&env, &PeakEnvelope::ready);
        env.load(QUrl::fromLocalFile(path));
        QVERIFY(ready.wait(20000));
        QVERIFY2(qAbs(env.maxLeft() - left) < tolerance, qPrintable(QString::number(env.maxLeft())));
        QVERIFY(qAbs(env.maxRight() - right) < tolerance);
        if (!mp3) // the encoder adds a little silence at both ends
            QVERIFY(qAbs(env.durationMs() - 500) <= PeakEnvelope::WindowMs);
        // A 20 ms window holds several cycles of 440 Hz: every window peaks near the amplitude.
        QVERIFY(qAbs(env.left(250) - left) < 2 * tolerance);
        // A position far past the 500 ms of sound gives silence, not the last window or a read
        // beyond the data.
        QCOMPARE(env.left(10000), 0.0f);
    }

    // The player reads the envelope at its position while it plays; stop-all stops it.
    void realPlayerReportsPeaks()
    {
        TestSupport::TestStorage storage;
        const QString path = writeFile(storage, "tone.wav", toneWav(1.5, 0.5, 0.25, 2));
        QtSoundPlayer player;
        QSignalSpy end(&player, &SoundPlayer::finished);
        QSignalSpy err(&player, &SoundPlayer::failed);
        player.start(QUrl::fromLocalFile(path));
        float left = 0, right = 0;
        // The comma expression reads both peaks in the same pass and then tests left alone. It
        // also stops on an end or a failure, so a player that gives no peak does not use up the
        // whole 20 s.
        QTRY_VERIFY_WITH_TIMEOUT((left = player.peakLeft(), right = player.peakRight(), left > 0) || end.count()
                                     || err.count(), 20000);
        if (err.count())
            QSKIP("no playback on this machine");
        // The sound may have ended before a peak was seen; then there are no values to compare.
        if (left > 0) {
            QVERIFY(qAbs(left - 0.5f) < 0.02f);
            QVERIFY(qAbs(right - 0.25f) < 0.02f);
        }
        // The platform's stop-all silences it.
        QSignalSpy stopped(&player, &SoundPlayer::stopped);
        // Read before stopAll, because the expected counts depend on it: a playing sound gives one
        // stopped and no end, while one that had already finished gives no stopped and one end.
        const bool wasPlaying = player.isPlaying();
        SoundPlayer::stopAll();
        QCOMPARE(stopped.count(), wasPlaying ? 1 : 0);
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.peakLeft(), 0.0f);
        // The tone lasts 1500 ms, so after 1700 ms it would have ended even if it had only just
        // begun.
        QTest::qWait(1700); // past the file's end: a stopped sound never reports an end
        QCOMPARE(end.count(), wasPlaying ? 0 : 1);
    }
};

DORV_TEST_MAIN(tst_Sescal)
#include "tst_Sescal.moc"
