/*
 * Feeds generated WAV and MP3 bytes to SoundDecoder::decode() and checks format, length and
 * levels, then runs PcmSoundPlayer on files and follows it through its signals. start() returns
 * before the sound has been decoded, so the player tests connect their spies first, call start()
 * and then let the event loop run inside wait(), qWait() or the QTRY macros. The tones have known
 * left and right amplitudes, which lets the tests tell from the measured peaks which sound and
 * which channel they are hearing.
 */
#include "TestSupport.h"

#include "MediaDoubles.h"
#include "main/sound/Mp3Encoder.h"
#include "platform/PcmSoundPlayer.h"
#include "platform/SoundDecoder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtEndian>

#include <cmath>

namespace {

// A RIFF/WAVE file of a 440 Hz tone in any sample format (1 integer PCM, 3 float).
QByteArray wavOf(int format, int bits, int channels, double seconds, double amplitude)
{
    const int rate = 8000;
    const int frames = int(seconds * rate);
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2 * M_PI * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            // Four bytes hold the widest sample written here, a 32-bit integer or float; narrower
            // samples use the leading bytes.
            char b[4];
            if (format == 3) {
                qToLittleEndian<float>(float(v), b);
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128, unlike the wider signed
                // ones. A value of 0.5 gives 63.5 + 128 = 191.5, stored as 192.
                b[0] = char(quint8(std::lround(v * 127 + 128)));
            } else {
                // Full scale is the largest signed value of the width: 32767 for 16 bits, 8388607
                // for 24. At 16 bits a value of 0.5 becomes 16383.5, rounded to 16384.
                const qint32 s = qint32(std::lround(v * (std::pow(2.0, bits - 1) - 1)));
                qToLittleEndian<qint32>(s, b); // low bytes first: the first bits/8 are the sample
            }
            data.append(b, bits / 8);
        }
    }
    QByteArray out("RIFF");
    char n[4];
    // The RIFF size leaves out its own 8 leading bytes. The header is 44 bytes long, so 36 of them
    // count, plus the samples.
    qToLittleEndian<quint32>(quint32(36 + data.size()), n);
    out.append(n, 4).append("WAVEfmt ");
    // These 20 bytes are the chunk's 4-byte length followed by the 16 bytes it announces. They
    // start at file offset 16, which puts the format tag at offset 20; rejects_data() relies on
    // both that offset and the header's layout.
    char fmt[20];
    qToLittleEndian<quint32>(16, fmt);
    qToLittleEndian<quint16>(quint16(format), fmt + 4);
    qToLittleEndian<quint16>(quint16(channels), fmt + 6);
    qToLittleEndian<quint32>(quint32(rate), fmt + 8);
    // Bytes per second, then bytes per frame: 24-bit stereo at 8000 Hz gives 48000 and 6.
    qToLittleEndian<quint32>(quint32(rate * channels * bits / 8), fmt + 12);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), fmt + 16);
    qToLittleEndian<quint16>(quint16(bits), fmt + 18);
    out.append(fmt, 20).append("data");
    qToLittleEndian<quint32>(quint32(data.size()), n);
    return out.append(n, 4).append(data);
}

// The file is closed, and its bytes flushed, when f goes out of scope, so the returned path can be
// opened at once.
QString writeFile(const TestSupport::TestStorage& storage, const QString& name, const QByteArray& bytes)
{
    const QString path = storage.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

class tst_PcmSoundPlayer : public QObject
{
    Q_OBJECT
private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<int>("durationSlackMs");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("wav 16-bit mono") << toneWav(0.5, 0.5, 0.5) << 44100 << 1 << 500 << 1 << 0.5 << 0.5 << 0.01;
        QTest::newRow("wav 16-bit stereo") << toneWav(0.3, 0.5, 0.25, 2) << 44100 << 2 << 300 << 1 << 0.5 << 0.25 << 0.01;
        // One 8-bit step is about 0.008 of full scale, hence a wider tolerance than for the 16-bit
        // and 24-bit rows.
        QTest::newRow("wav 8-bit") << wavOf(1, 8, 1, 0.2, 0.5) << 8000 << 1 << 200 << 1 << 0.5 << 0.5 << 0.02;
        QTest::newRow("wav 24-bit") << wavOf(1, 24, 2, 0.2, 0.5) << 8000 << 2 << 200 << 1 << 0.5 << 0.5 << 0.01;
        QTest::newRow("wav float") << wavOf(3, 32, 1, 0.2, 0.5) << 8000 << 1 << 200 << 1 << 0.5 << 0.5 << 0.01;
        // LAME adds a little silence at both ends.
        QTest::newRow("mp3 mono") << Mp3Encoder::encodeNow(toneWav(0.5, 0.5, 0.5), 128).mp3 << 44100 << 1 << 500
                                  << 120 << 0.5 << 0.5 << 0.05;
        QTest::newRow("mp3 stereo") << Mp3Encoder::encodeNow(toneWav(0.5, 0.5, 0.25, 2), 128).mp3 << 44100 << 2
                                    << 500 << 120 << 0.5 << 0.25 << 0.05;
    }
    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, durationMs);
        QFETCH(int, durationSlackMs);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(double, tolerance);
        // An MP3 row whose encoding produced nothing stops here instead of looking like a decoder
        // error.
        QVERIFY(!bytes.isEmpty());
        const DecodedSound s = SoundDecoder::decode(bytes);
        QVERIFY2(s.isValid(), qPrintable(s.error));
        QCOMPARE(s.sampleRate, rate);
        QCOMPARE(s.channels, channels);
        // The slack is one-sided: a sound may run longer by the row's slack but shorter by no more
        // than 1 ms of rounding. The MP3 rows accept 499 to 620 ms.
        QVERIFY2(s.durationMs() >= durationMs - 1 && s.durationMs() <= durationMs + durationSlackMs,
                 qPrintable(QString::number(s.durationMs())));
        // Mid-sound, every 20 ms window holds whole cycles of the tone.
        QVERIFY2(qAbs(s.leftAt(durationMs / 2) - left) < tolerance, qPrintable(QString::number(s.leftAt(durationMs / 2))));
        QVERIFY(qAbs(s.rightAt(durationMs / 2) - right) < tolerance);
        // Outside the sound the level is exactly zero. For the MP3 rows this asks at 500 + 120 +
        // 100 = 720 ms, beyond the longest length accepted above.
        QCOMPARE(s.leftAt(durationMs + durationSlackMs + 100), 0.0f);
        QCOMPARE(s.leftAt(-1), 0.0f);
    }

    void rejects_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray noData = wavOf(1, 16, 1, 0.1, 0.5);
        // 12 bytes of RIFF header and 24 of format chunk make 36, so the cut falls just before the
        // "data" tag.
        noData.truncate(36); // the format chunk, no data chunk
        QByteArray adpcm = wavOf(1, 16, 1, 0.1, 0.5);
        // Offset 20 is the low byte of the format tag. Changing it from 1 to 2 names ADPCM while
        // the rest of the header still describes plain 16-bit samples, so the decoder has to go by
        // the tag.
        adpcm[20] = 2;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a sound") << QByteArray(4000, 'x');
        QTest::newRow("wav without data") << noData;
        QTest::newRow("wav compressed") << adpcm;
        // The explicit length keeps the zero bytes of the size field; without it the array would
        // end at the first of them.
        QTest::newRow("riff of another kind") << QByteArray("RIFF\x04\0\0\0AVI LIST", 16);
    }
    void rejects()
    {
        QFETCH(QByteArray, bytes);
        const DecodedSound s = SoundDecoder::decode(bytes);
        QVERIFY(!s.isValid());
        QVERIFY(!s.error.isEmpty());
    }

    // No audio device here: the sound plays silently for its length, so a
    // caller waiting for the end goes on when the sound would have ended.
    void playsForItsLength()
    {
        TestSupport::TestStorage storage;
        const QString path = writeFile(storage, "tone.wav", toneWav(0.3, 0.5, 0.25, 2));
        PcmSoundPlayer player;
        // Connected before start(), so no signal can slip by uncounted.
        QSignalSpy started(&player, &SoundPlayer::started);
        QSignalSpy finished(&player, &SoundPlayer::finished);
        QSignalSpy failed(&player, &SoundPlayer::failed);
        player.start(QUrl::fromLocalFile(path));
        QVERIFY(!player.isPlaying()); // decoding
        QVERIFY(started.wait(2000));
        QVERIFY(player.isPlaying());
        QElapsedTimer clock;
        clock.start();
        // 100 ms into a 300 ms sound leaves the peaks well clear of its start and its end.
        QTRY_VERIFY(player.positionMs() >= 100);
        QVERIFY(qAbs(player.peakLeft() - 0.5f) < 0.02f);
        QVERIFY(qAbs(player.peakRight() - 0.25f) < 0.02f);
        // wait() returns true for a signal that arrives after the call, so the checks above have
        // to be done before the sound is over.
        QVERIFY(finished.wait(2000));
        // The clock starts slightly after playback does, so the bound is half of the 300 ms. That
        // is still enough to catch a player that reports the end at once.
        QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(started.count(), 1);
        QVERIFY(!player.isPlaying());
        // The peaks fall back to zero at the end instead of keeping the last level.
        QCOMPARE(player.peakLeft(), 0.0f);
    }

    // Stopped while decoding or while playing: "stopped" once, nothing after it.
    void stopEndsIt_data()
    {
        QTest::addColumn<bool>("whilePlaying");
        QTest::newRow("while decoding") << false;
        QTest::newRow("while playing") << true;
    }
    void stopEndsIt()
    {
        QFETCH(bool, whilePlaying);
        TestSupport::TestStorage storage;
        const QString path = writeFile(storage, "tone.wav", toneWav(0.1, 0.5, 0.5));
        PcmSoundPlayer player;
        QSignalSpy started(&player, &SoundPlayer::started);
        QSignalSpy stopped(&player, &SoundPlayer::stopped);
        QSignalSpy finished(&player, &SoundPlayer::finished);
        QSignalSpy failed(&player, &SoundPlayer::failed);
        player.start(QUrl::fromLocalFile(path));
        // Without this wait the event loop does not run between start() and stop(), so the stop
        // arrives before "started" could be reported.
        if (whilePlaying)
            QVERIFY(started.wait(2000));
        player.stop();
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!player.isPlaying());
        // The tone lasts 100 ms; a decode or an end timer still running would report itself within
        // this time.
        QTest::qWait(250); // past the sound's end
        QCOMPARE(finished.count() + failed.count(), 0);
        QCOMPARE(started.count(), whilePlaying ? 1 : 0);
        // Stopping an idle player is allowed and emits nothing.
        player.stop();
        QCOMPARE(stopped.count(), 1);
    }

    // A second start replaces the first: only the second reports.
    void restartReplaces()
    {
        TestSupport::TestStorage storage;
        // The two files differ in amplitude, 0.5 against 0.25, so the peak read below shows which
        // one is playing.
        const QString a = writeFile(storage, "a.wav", toneWav(0.1, 0.5, 0.5));
        const QString b = writeFile(storage, "b.wav", toneWav(0.1, 0.25, 0.25));
        PcmSoundPlayer player;
        QSignalSpy started(&player, &SoundPlayer::started);
        QSignalSpy finished(&player, &SoundPlayer::finished);
        player.start(QUrl::fromLocalFile(a));
        player.start(QUrl::fromLocalFile(b));
        QVERIFY(started.wait(2000));
        QTRY_VERIFY(player.positionMs() >= 40);
        QVERIFY(qAbs(player.peakLeft() - 0.25f) < 0.02f);
        QVERIFY(finished.wait(2000));
        // Leaves time for a late signal from the replaced sound, which would raise one of the
        // counts to 2.
        QTest::qWait(50);
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
    }

    void failsWhatItCannotPlay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("remote");
        // An empty name means that no file is written: the test then points at "absent.mp3", which
        // does not exist in the storage folder.
        QTest::newRow("missing file") << "" << QByteArray() << false;
        QTest::newRow("broken mp3") << "broken.mp3" << QByteArray(4000, 'x') << false;
        QTest::newRow("not a local file") << "" << QByteArray() << true;
    }
    void failsWhatItCannotPlay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, remote);
        TestSupport::TestStorage storage;
        const QUrl url = remote ? QUrl(QStringLiteral("http://127.0.0.1:1/click.mp3"))
                                : QUrl::fromLocalFile(name.isEmpty() ? storage.filePath("absent.mp3")
                                                                     : writeFile(storage, name, bytes));
        PcmSoundPlayer player;
        QSignalSpy started(&player, &SoundPlayer::started);
        QSignalSpy failed(&player, &SoundPlayer::failed);
        player.start(url);
        // wait() counts from this call on, so a failure has to be reported after start() has
        // returned, even for a URL that can be refused at a glance. A "failed" emitted inside
        // start() would make this time out.
        QVERIFY(failed.wait(2000));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(started.count(), 0);
        QVERIFY(!player.isPlaying());
    }

    // The shipped click decodes and plays to its end.
    void shippedClickPlays()
    {
        PcmSoundPlayer player;
        QSignalSpy started(&player, &SoundPlayer::started);
        QSignalSpy finished(&player, &SoundPlayer::finished);
        // Read from the app folder instead of the test storage, so this covers the real asset. It
        // has to finish within the 2 seconds of the wait below.
        player.start(QUrl::fromLocalFile(QDir(TestSupport::appFolder()).filePath("sesler/click.mp3")));
        QVERIFY(finished.wait(2000));
        QCOMPARE(started.count(), 1);
    }
};

DORV_TEST_MAIN(tst_PcmSoundPlayer)
#include "tst_PcmSoundPlayer.moc"
