// A level's whole fetch as the level card runs it (the lesson downloader:
// four archives one after the other from the stand-in on loopback, each
// streamed to disk, unpacked and the level's content checked), beside `curl`
// fetching the same four files and `unzip -q` unpacking them, the sides
// taking turns run by run. The stand-in serves the built demo content from a
// child process (this program with --serve), so neither side pays for it.
// Run by hand:
//   build/bench/bench_levelfetch [--rounds N]
#include "ContentBench.h"
#include "Interleaved.h"
#include "StandInContent.h"
#include "TestSupport.h"

#include "main/veritabani/SqLiteService.h"
#include "vuk/LessonDownloader.h"
#include "vuk/LevelObj.h"
#include "vuk/ViewData.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// The four archives of level 1 for a Turkish learner of English, and where each unpacks.
const QList<std::pair<QString, QString>> kArchives = {
    {QStringLiteral("mobile/sesler/ingilizce/1.zip"), QStringLiteral("sesler/ingilizce")},
    {QStringLiteral("mobile/resimler/1.zip"), QStringLiteral("resimler")},
    {QStringLiteral("mobile/textler/turkce.zip"), QStringLiteral("textler")},
    {QStringLiteral("mobile/textler/ingilizce.zip"), QStringLiteral("textler")},
};
// What marks the level present once its archives are unpacked.
const QStringList kMarks = {QStringLiteral("sesler/ingilizce/1/40.mp3"), QStringLiteral("resimler/1/40.jpg"),
                            QStringLiteral("textler/turkce/1.txt"), QStringLiteral("textler/ingilizce/1.txt")};

bool complete(const QString& root)
{
    for (const QString& m : kMarks)
        if (!QFileInfo(QDir(root).filePath(m)).isFile())
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QGuiApplication app(argc, argv);
    TestSupport::prepareApplication();

    QCommandLineParser cli;
    const QCommandLineOption serveOpt = ContentBench::serveOption();
    const QCommandLineOption roundsOpt(QStringLiteral("rounds"), QStringLiteral("Rounds (default 30)."),
                                       QStringLiteral("n"), QStringLiteral("30"));
    cli.addOptions({serveOpt, roundsOpt});
    cli.process(app);
    if (cli.isSet(serveOpt))
        return ContentBench::serve(cli.value(serveOpt));
    const int rounds = std::max(1, cli.value(roundsOpt).toInt());

    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    const QString content = StandInContent::defaultContentFolder();
    if (curl.isEmpty() || unzip.isEmpty() || !QFile::exists(QDir(content).filePath(kArchives[0].first))) {
        std::fprintf(stderr, "needs curl, unzip and the demo content (build it first)\n");
        return 1;
    }
    QProcess standin;
    const QString base = ContentBench::startServer(standin, content);
    if (base.isEmpty())
        return 1;

    TestSupport::TestStorage storage;
    storage.installDatabase();
    const QString root = storage.filePath(QStringLiteral("videvirazo"));
    ViewData data;
    LevelObj level;
    ContentBench::demoLevel1(data, level, storage.path(), base, 1);

    auto fresh = [](const QString& folder) {
        QDir(folder).removeRecursively();
        for (const char* sub : {"sesler", "resimler", "textler"})
            QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(sub));
    };
    auto runApp = [&] {
        LessonDownloader downloader(&level, &data);
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&downloader, &LessonDownloader::success, &loop, [&] {
            ok = true;
            loop.quit();
        });
        QObject::connect(&downloader, &LessonDownloader::error, &loop, &QEventLoop::quit);
        downloader.indirici(1);
        loop.exec();
        return ok && complete(root);
    };

    QTemporaryDir work;
    const QString tools = work.filePath(QStringLiteral("videvirazo"));
    auto runTools = [&] {
        QStringList args{QStringLiteral("-s"), QStringLiteral("--fail")};
        for (int i = 0; i < kArchives.size(); ++i)
            args << QStringLiteral("-o") << work.filePath(QStringLiteral("%1.zip").arg(i)) << base + kArchives[i].first;
        if (!ContentBench::runProcess(curl, args))
            return false;
        for (int i = 0; i < kArchives.size(); ++i)
            if (!ContentBench::runProcess(unzip, {QStringLiteral("-q"), QStringLiteral("-o"), work.filePath(QStringLiteral("%1.zip").arg(i)),
                                    QStringLiteral("-d"), tools + QLatin1Char('/') + kArchives[i].second}))
                return false;
        return complete(tools);
    };

    Interleaved bench;
    bench.add(QStringLiteral("LessonDownloader, 4 archives"), runApp, [&] { fresh(root); });
    bench.add(QStringLiteral("curl + unzip -q, same 4"), runTools, [&] { fresh(tools); });
    const bool ok = bench.run(rounds);
    standin.kill();
    standin.waitForFinished();
    if (!ok)
        return 1;
    qint64 bytes = 0;
    for (const auto& [archive, folder] : kArchives)
        bytes += QFileInfo(QDir(content).filePath(archive)).size();
    std::printf("level 1 from %s (%.1f KB in 4 archives), %d rounds\n", qPrintable(base), double(bytes) / 1e3, rounds);
    bench.printTable("whole fetch of a level");
    bench.printRatio("app / curl+unzip", QStringLiteral("LessonDownloader, 4 archives"),
                     QStringLiteral("curl + unzip -q, same 4"));
    const double ratio = bench.median(QStringLiteral("LessonDownloader, 4 archives"))
        / bench.median(QStringLiteral("curl + unzip -q, same 4"));
    std::printf("  target <= 1.2: %s\n", ratio <= 1.2 ? "met" : "NOT met");
    return 0;
}
