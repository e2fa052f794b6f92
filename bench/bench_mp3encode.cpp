// How long does a learner wait for their recording to come back? A 10 s
// recording, written as the recorder writes it (mono, 16 bits, 44,100 per
// second), is turned into MP3:
//   - by the app's encoder the way the speaking screen does it: read the WAV
//     file, encode on a worker thread, wait for the result on this thread's
//     event loop and write the MP3 file;
//   - by the `lame` command on the same file with the same settings (bit rate,
//     quality, mono), process start included; the command's bare start
//     (`lame --version`) is timed too, so the ratio is also given without it.
// Both sides read the same file and write an MP3 file; runs alternate.
// Run by hand:
//   build/bench/bench_mp3encode [rounds] [seconds]
#include "Interleaved.h"
#include "TestSupport.h"

#include "main/sound/Mp3Encoder.h"
#include "main/sound/Wavformat.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRate = 44100;

// Voice-like floats: a wobbling pitch with its harmonics, in syllables of
// about a fifth of a second, with a little breath noise between them.
QByteArray voiceSamples(double seconds)
{
    const int n = int(seconds * kRate);
    QByteArray bytes(n * int(sizeof(float)), Qt::Uninitialized);
    auto* out = reinterpret_cast<float*>(bytes.data());
    QRandomGenerator noise(7);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double pitch = 140 + 30 * std::sin(2 * M_PI * 0.7 * t) + 10 * std::sin(2 * M_PI * 5.1 * t);
        phase += 2 * M_PI * pitch / kRate;
        double v = 0;
        for (int h = 1; h <= 12; ++h)
            v += std::sin(h * phase) / h;
        const double syllable = std::max(0.0, std::sin(2 * M_PI * 2.4 * t));
        const double breath = (noise.generateDouble() - 0.5) * 0.04;
        out[i] = float(std::clamp(0.35 * v * syllable + breath, -1.0, 1.0));
    }
    return bytes;
}

bool writeWav(const QString& path, double seconds)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    Wavformat w;
    w.numOfChannels = 1;
    w.sampleBitRate = 16;
    w.samplingRate = kRate;
    w.processSamples(f, voiceSamples(seconds), kRate, 1);
    return f.flush();
}

// The speaking screen's path: read, encode off the thread, write.
bool encodeWithApp(const QString& wavPath, const QString& mp3Path, int kbps)
{
    QFile wav(wavPath);
    if (!wav.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = wav.readAll();
    wav.close();
    Mp3Encoder encoder;
    encoder.bitrateKbps = kbps;
    QByteArray mp3;
    bool failed = false;
    QEventLoop loop;
    QObject::connect(&encoder, &Mp3Encoder::complete, &loop, [&](const QByteArray& b) {
        mp3 = b;
        loop.quit();
    });
    QObject::connect(&encoder, &Mp3Encoder::error, &loop, [&] {
        failed = true;
        loop.quit();
    });
    encoder.encode(bytes);
    loop.exec();
    if (failed || mp3.isEmpty())
        return false;
    QSaveFile out(mp3Path);
    return out.open(QIODevice::WriteOnly) && out.write(mp3) == mp3.size() && out.commit();
}

bool encodeWithLame(const QString& lame, const QString& wavPath, const QString& mp3Path, int kbps, int quality)
{
    QProcess p;
    p.start(lame, {QStringLiteral("--quiet"), QStringLiteral("-b"), QString::number(kbps), QStringLiteral("-q"),
                   QString::number(quality), QStringLiteral("-m"), QStringLiteral("m"), wavPath, mp3Path});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool startLame(const QString& lame)
{
    QProcess p;
    p.start(lame, {QStringLiteral("--version")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

qint64 sizeOf(const QString& path)
{
    return QFile(path).size();
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QCoreApplication app(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 15;
    const double seconds = argc >= 3 ? std::max(1.0, QString::fromLatin1(argv[2]).toDouble()) : 10.0;

    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (lame.isEmpty()) {
        std::fprintf(stderr, "the lame command is not installed (scripts/setup installs it)\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("7.wav"));
    if (!writeWav(wav, seconds)) {
        std::fprintf(stderr, "the recording could not be written\n");
        return 1;
    }
    const QString appMp3 = dir.filePath(QStringLiteral("app.mp3"));
    const QString lameMp3 = dir.filePath(QStringLiteral("lame.mp3"));
    const Mp3Encoder settings;
    const int kbps = settings.bitrateKbps;
    const int quality = Mp3Encoder::quality;

    Interleaved bench;
    bench.add(QStringLiteral("app encoder (read, encode, write)"), [&] { return encodeWithApp(wav, appMp3, kbps); },
              [&] { QFile::remove(appMp3); });
    bench.add(QStringLiteral("lame command"), [&] { return encodeWithLame(lame, wav, lameMp3, kbps, quality); },
              [&] { QFile::remove(lameMp3); });
    bench.add(QStringLiteral("lame start (--version)"), [&] { return startLame(lame); });
    if (!bench.run(rounds))
        return 1;

    std::printf("A %.0f s recording (%lld bytes of WAV) to MP3 at %d kbps, quality %d, mono; %d rounds\n", seconds,
                static_cast<long long>(sizeOf(wav)), kbps, quality, rounds);
    bench.printTable("Times per encoding:");
    bench.printRatio("app / lame", QStringLiteral("app encoder (read, encode, write)"), QStringLiteral("lame command"));
    bench.printRatio("app / lame less its start", QStringLiteral("app encoder (read, encode, write)"),
                     QStringLiteral("lame command"), QStringLiteral("lame start (--version)"));
    std::printf("  MP3 bytes: app %lld, lame %lld\n", static_cast<long long>(sizeOf(appMp3)),
                static_cast<long long>(sizeOf(lameMp3)));
    return 0;
}
