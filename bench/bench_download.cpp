// Peak memory while a 200 MB level archive comes from the stand-in and is
// unpacked, against the idle peak of the same process, rounds alternating.
// The stand-in runs in a child process (this program with --serve), so only
// the app's side is measured. Run by hand:
//   build/bench/bench_download [--rounds N] [--megabytes M]
#include "ContentBench.h"
#include "TestSupport.h"

#include "main/services/Yukleyici.h"
#include "platform/NetworkAccess.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

qint64 statusBytes(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Sets the peak back to what is resident now.
bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// A level's sounds as one archive: 4 MiB entries of noise (as incompressible
// as MP3), written entry by entry so the archive is never in memory.
bool writeArchive(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    zip.setZip64Enabled(true);
    QByteArray chunk(int(kMiB), Qt::Uninitialized);
    const int perEntry = 4;
    for (int n = 1; qint64(n - 1) * perEntry * kMiB < bytes; ++n) {
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("1/%1.mp3").arg(n)), nullptr, 0, 0))
            return false;
        for (int c = 0; c < perEntry; ++c) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()),
                                                  chunk.size() / int(sizeof(quint32)));
            if (out.write(chunk) != chunk.size())
                return false;
        }
        out.close();
        if (out.getZipError() != UNZ_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

// One fetch and unpack; false when it did not end in "zipsuccess".
bool fetch(const QString& address, const QString& target)
{
    QDir(target).removeRecursively();
    Yukleyici y(target);
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&y, &Yukleyici::zipsuccess, &loop, [&] { ok = true; loop.quit(); });
    QObject::connect(&y, &Yukleyici::ziperror, &loop, &QEventLoop::quit);
    QObject::connect(&y, &Yukleyici::error, &loop, &QEventLoop::quit);
    y.indir(address);
    loop.exec();
    if (!ok)
        std::fprintf(stderr, "fetch failed: %s\n", qPrintable(y.lastError()));
    return ok;
}

// For scale: the same archive read whole into memory, as a body held by the
// reply would be.
qint64 fetchWhole(const QString& address)
{
    QNetworkReply* reply = NetworkAccess::get(QNetworkRequest(QUrl(address)), NetworkAccess::Download);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 size = reply->readAll().size();
    reply->deleteLater();
    return size;
}

void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QGuiApplication app(argc, argv);
    TestSupport::prepareApplication();

    QCommandLineParser cli;
    const QCommandLineOption serveOpt = ContentBench::serveOption();
    const QCommandLineOption roundsOpt(QStringLiteral("rounds"), QStringLiteral("Rounds (default 3)."),
                                       QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption sizeOpt(QStringLiteral("megabytes"), QStringLiteral("Archive size (default 200)."),
                                     QStringLiteral("m"), QStringLiteral("200"));
    cli.addOptions({serveOpt, roundsOpt, sizeOpt});
    cli.process(app);
    if (cli.isSet(serveOpt))
        return ContentBench::serve(cli.value(serveOpt));

    const int rounds = std::max(1, cli.value(roundsOpt).toInt());
    const qint64 size = std::max(1, cli.value(sizeOpt).toInt()) * 1000LL * 1000;
    QTemporaryDir work;
    const QString content = work.filePath(QStringLiteral("content"));
    if (!writeArchive(content + QStringLiteral("/mobile/sesler/ingilizce/1.zip"), size)
        || !writeArchive(content + QStringLiteral("/mobile/sesler/ingilizce/2.zip"), 1)) {
        std::fprintf(stderr, "cannot write the archives\n");
        return 1;
    }

    QProcess standin;
    const QString base = ContentBench::startServer(standin, content);
    if (base.isEmpty())
        return 1;
    TestSupport::TestStorage storage;
    const QString target = storage.filePath(QStringLiteral("videvirazo/sesler/ingilizce"));
    const QString big = base + QStringLiteral("mobile/sesler/ingilizce/1.zip");

    // Warm up: the network stack, the worker pool and the unpacker are in the idle peak.
    if (!fetch(base + QStringLiteral("mobile/sesler/ingilizce/2.zip"), target))
        return 1;

    std::printf("archive %.1f MB from %s, %d rounds\n", double(size) / 1e6, qPrintable(base), rounds);
    qint64 worst = 0;
    bool failed = false;
    for (int r = 0; r < rounds && !failed; ++r) {
        resetPeak();
        idle(500);
        const qint64 idlePeak = statusBytes("VmHWM:");
        resetPeak();
        failed = !fetch(big, target);
        const qint64 fetchPeak = statusBytes("VmHWM:");
        const qsizetype files = QDir(target + QStringLiteral("/1")).entryList(QDir::Files).size();
        worst = std::max(worst, fetchPeak - idlePeak);
        std::printf("  round %d: idle peak %6.1f MiB; streamed and unpacked (%lld files): %+7.1f MiB\n", r + 1,
                    double(idlePeak) / kMiB, qlonglong(files), double(fetchPeak - idlePeak) / kMiB);
    }
    // Last, as the heap keeps what it took: the same archive held whole.
    if (!failed) {
        const qint64 idlePeak = statusBytes("VmRSS:");
        resetPeak();
        const qint64 whole = fetchWhole(big);
        std::printf("  for scale, the body held whole (%lld bytes): %+7.1f MiB\n", qlonglong(whole),
                    double(statusBytes("VmHWM:") - idlePeak) / kMiB);
    }
    standin.kill();
    standin.waitForFinished();
    if (failed)
        return 1;
    std::printf("  worst above idle: %.1f MiB (limit 64 MiB): %s\n", double(worst) / kMiB,
                worst < 64 * kMiB ? "within" : "OVER");
    return worst < 64 * kMiB ? 0 : 1;
}
