/*
 * Tests recording from scripted microphones into a WAV file and turning that WAV into an MP3.
 * RecordSound starts listening in its constructor, collects the blocks a test delivers, and on
 * playRecordedSound stops, writes the file and reports tamamlandi or error before returning.
 * Mp3Encoder takes the WAV bytes and answers later through signals, so those tests have to run the
 * event loop. The microphone state must be set up before a RecordSound is built, since the
 * constructor acts on it.
 */
#include "TestSupport.h"

#include "MediaDoubles.h"
#include "main/sound/Mp3Encoder.h"
#include "main/sound/RecordSound.h"
#include "vuk/LevelObj.h"
#include "vuk/langObje.h"

#include <QAudioDecoder>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QUrl>
#include <QtEndian>

namespace {
// Holds the two objects that RecordSound is given. With the defaults, files go to
// videvirazo/ingilizce/3. Tests declare it before the recorder, so it is destroyed after it.
struct Lesson
{
    langObje lang;
    LevelObj level;
    Lesson(const QString& ham = QStringLiteral("ingilizce"), int levelid = 3)
    {
        lang.setHam(ham);
        level.setLevelid(levelid);
    }
};

// Decodes a file and gives its length in frames and its sample rate.
QPair<qint64, int> decodedLength(const QString& path)
{
    QAudioDecoder d;
    qint64 frames = 0;
    int rate = 0;
    bool done = false;
    // Each signal announces a decoded buffer; reading it here and adding its frames gives the
    // length without keeping the samples.
    QObject::connect(&d, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer b = d.read();
        frames += b.frameCount();
        rate = b.format().sampleRate();
    });
    QObject::connect(&d, &QAudioDecoder::finished, [&] { done = true; });
    // An error also sets done, so the wait ends at once and the caller gets the frames counted so
    // far, which then fail its length check.
    QObject::connect(&d, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] {
        qWarning() << "decode failed:" << d.errorString();
        done = true;
    });
    QAudioFormat format; // GStreamer decodes MP3 only with a target format
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    d.setAudioFormat(format);
    d.setSource(QUrl::fromLocalFile(path));
    d.start();
    // The decoder reports through the event loop, so the wait has to keep it turning. The deadline
    // of 20 s stops a decoder that never reports from hanging the test.
    QDeadlineTimer deadline(20000);
    while (!done && !deadline.hasExpired())
        QTest::qWait(20);
    return {frames, rate};
}
}

class tst_RecordSound : public QObject
{
    Q_OBJECT
private slots:
    // Two blocks from the microphone become one WAV of both, at the item's path,
    // and the events arrive inside playRecordedSound.
    void recordsToWav()
    {
        TestSupport::TestStorage storage;
        FakeMicrophones mics;
        Lesson l;
        RecordSound rec(l.lang, l.level, 7, QStringLiteral("bilgi"));
        QVERIFY(mics.last());
        QCOMPARE(mics.last()->rate, 44100);
        QVERIFY(rec.isRecording());
        // Two blocks of 22050 samples are half a second each at 44100 Hz, one second together.
        // Different amplitudes make them distinct blocks.
        mics.last()->deliver(sineSamples(22050, 0.5));
        mics.last()->deliver(sineSamples(22050, 0.25));
        QSignalSpy ok(&rec, &RecordSound::tamamlandi);
        QSignalSpy bad(&rec, &RecordSound::error);
        rec.playRecordedSound();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(bad.count(), 0);
        QVERIFY(!mics.last()->running);
        QVERIFY(!rec.isRecording());

        // The path is built from the language's ham, the level id and the item number: ingilizce,
        // 3 and 7.
        const QString wav = storage.filePath(QStringLiteral("videvirazo/ingilizce/3/7.wav"));
        QCOMPARE(rec.outputFile, wav);
        QCOMPARE(rec.sesyol, QUrl::fromLocalFile(wav).toString());
        QCOMPARE(rec.mp3yol, QUrl::fromLocalFile(storage.filePath(QStringLiteral("videvirazo/ingilizce/3/7.mp3"))).toString());
        QCOMPARE(rec.label, QStringLiteral("bilgi"));
        QFile f(wav);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A 44-byte WAV header plus 44100 mono samples of 2 bytes: 44 + 88200 = 88244.
        QCOMPARE(bytes.size(), 88244);
        // In the standard WAV header the channel count is at byte 22 and the sample rate at byte
        // 24, both little-endian.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 22), quint16(1));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 24), 44100u);
        // Samples after stopping are not kept.
        mics.last()->running = true;
        // The fake is switched back on by hand so that it is the recorder that must ignore the
        // block.
        mics.last()->deliver(sineSamples(100, 0.5));
        // The samples are kept as 4-byte floats, so one second takes 176400 bytes here against
        // 88200 in the 16-bit file.
        QCOMPARE(rec.samples().size(), 44100 * 4);
    }

    void secondRecordingOverwrites()
    {
        TestSupport::TestStorage storage;
        FakeMicrophones mics;
        Lesson l;
        // The longer recording comes first. If the second were written over it without truncation,
        // the size would stay at 88244 instead of dropping to 44 + 8820 = 8864.
        for (int n : {44100, 4410}) {
            RecordSound rec(l.lang, l.level, 2, QString());
            mics.last()->deliver(sineSamples(n, 0.5));
            rec.playRecordedSound();
        }
        QCOMPARE(QFileInfo(storage.filePath(QStringLiteral("videvirazo/ingilizce/3/2.wav"))).size(), 44 + 4410 * 2);
        QCOMPARE(QDir(storage.filePath(QStringLiteral("videvirazo/ingilizce/3"))).entryList(QDir::Files).size(), 1);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no samples") << "none";
        QTest::newRow("permission denied") << "denied";
        QTest::newRow("no microphone") << "absent";
        QTest::newRow("sample out of range") << "range";
        QTest::newRow("unwritable folder") << "unwritable";
    }
    // Every failure reports "error", never "tamamlandi", and sesyol stays empty.
    void failures()
    {
        QFETCH(QString, setup);
        TestSupport::TestStorage storage;
        FakeMicrophones mics;
        // Set before RecordSound is built, because its constructor is what looks for a microphone.
        mics.present = setup != QLatin1String("absent");
        if (setup == QLatin1String("denied"))
            mics.permission.current = MicrophonePermission::Status::Denied;
        if (setup == QLatin1String("unwritable")) {
            QDir(storage.path()).mkpath(QStringLiteral("videvirazo"));
            // A plain file with the folder's name blocks the creation of ingilizce/3 whatever
            // rights the user running the test has.
            QFile(storage.filePath(QStringLiteral("videvirazo/ingilizce"))).open(QIODevice::WriteOnly); // a file, not a folder
        }
        Lesson l;
        RecordSound rec(l.lang, l.level, 1, QString());
        if (mics.last()) {
            // With the permission refused the microphone is never opened.
            QCOMPARE(mics.last()->running, setup != QLatin1String("denied"));
            QList<float> s = setup == QLatin1String("none") ? QList<float>{} : sineSamples(1000, 0.5);
            // One sample just above full scale among 1000 valid ones is enough to fail the whole
            // recording; it is not clipped to 1.0.
            if (setup == QLatin1String("range"))
                s[500] = 1.0001f;
            mics.last()->deliver(s);
        } else {
            // Having no fake microphone at all is accepted just for these two setups; in the
            // others it would mean that recording never began.
            QCOMPARE(setup == QLatin1String("absent") || setup == QLatin1String("denied"), true);
        }
        QSignalSpy ok(&rec, &RecordSound::tamamlandi);
        QSignalSpy bad(&rec, &RecordSound::error);
        rec.playRecordedSound();
        QCOMPARE(ok.count(), 0);
        QCOMPARE(bad.count(), 1);
        QVERIFY(rec.sesyol.isEmpty());
    }

    // The platform without a permission request counts as granted.
    void permissionGrantedWithoutRequest()
    {
        // No FakeMicrophones exists in this test, so this is the platform's own permission object.
        auto* p = MicrophonePermission::instance();
        QCOMPARE(p->status(), MicrophonePermission::Status::Granted);
        bool answer = false;
        // The answer is read on the next line without running the event loop, so the callback has
        // to be called inside request.
        p->request([&](bool g) { answer = g; });
        QVERIFY(answer);
    }

    // A scripted recording becomes an MP3 off the UI thread; progress and the
    // result arrive on it, and the MP3 decodes back to about the recorded length.
    void recordingBecomesMp3()
    {
        TestSupport::TestStorage storage;
        FakeMicrophones mics;
        Lesson l;
        RecordSound rec(l.lang, l.level, 5, QString());
        // Twenty blocks of 4410 samples make 88200, which is 2 s at 44100 Hz and the length
        // expected back from the MP3.
        for (int i = 0; i < 20; ++i)
            mics.last()->deliver(sineSamples(4410, 0.5));
        rec.playRecordedSound();
        QFile wav(rec.outputFile);
        QVERIFY(wav.open(QIODevice::ReadOnly));

        Mp3Encoder enc;
        QList<int> progress;
        QList<bool> onUiThread;
        QByteArray mp3;
        connect(&enc, &Mp3Encoder::progress, this, [&](int p) {
            progress << p;
            onUiThread << (QThread::currentThread() == qApp->thread());
        });
        connect(&enc, &Mp3Encoder::complete, this, [&](const QByteArray& b) {
            onUiThread << (QThread::currentThread() == qApp->thread());
            mp3 = b;
        });
        enc.encode(wav.readAll());
        // The encoder's error signal is not watched here, so a failed encoding shows up as this
        // wait running out.
        QTRY_VERIFY_WITH_TIMEOUT(!mp3.isEmpty(), 20000);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), 100);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QVERIFY(!onUiThread.contains(false));
        // An MPEG-1 layer III frame header starts the stream.
        QCOMPARE(quint8(mp3[0]), quint8(0xff));
        // The mask drops the lowest bit, which only says whether a checksum follows, so both 0xfa
        // and 0xfb are accepted.
        QCOMPARE(quint8(mp3[1]) & 0xfe, 0xfa);

        // The mp3yol string is a file URL, and QFile needs a plain path.
        const QString mp3Path = QUrl(rec.mp3yol).toLocalFile();
        QFile out(mp3Path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(mp3);
        // Closing flushes the data to disk before the decoder opens the same file.
        out.close();
        const auto [frames, rate] = decodedLength(mp3Path);
        QCOMPARE(rate, 44100);
        // MP3 works in frames of 1152 samples and adds delay and padding, so the decoded length
        // cannot be expected to match exactly.
        QVERIFY2(qAbs(frames - 88200) < 4410, qPrintable(QString::number(frames))); // within 0.1 s
    }

    void encoderRejectsBadInput_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::newRow("not a wav") << QByteArray("hello world, not audio");
        // A tone of zero seconds is a valid header with no samples after it.
        QTest::newRow("header only") << toneWav(0, 0.5, 0.5);
        QByteArray eight = toneWav(0.1, 0.5, 0.5);
        // Byte 34 of the WAV header holds the bits per sample. Just that field changes, so the
        // format is the one reason to refuse the file.
        qToLittleEndian(quint16(8), eight.data() + 34);
        QTest::newRow("8 bit") << eight;
    }
    void encoderRejectsBadInput()
    {
        QFETCH(QByteArray, wav);
        Mp3Encoder enc;
        QSignalSpy done(&enc, &Mp3Encoder::complete);
        QSignalSpy bad(&enc, &Mp3Encoder::error);
        enc.encode(wav);
        // The wait sees only signals sent after it starts, so the error must come from the event
        // loop, not from inside encode.
        QVERIFY(bad.wait(20000));
        QCOMPARE(done.count(), 0);
    }
};

DORV_TEST_MAIN(tst_RecordSound)
#include "tst_RecordSound.moc"
