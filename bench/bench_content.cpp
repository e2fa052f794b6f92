// Unpacking a level's sound and picture archives with Zip, beside Debian's
// `unzip -q` on the same archives in the same run; building a level's word
// package from its word lists. Uses the built demo content. Run by hand:
//   build/bench/bench_content
#include "StandInContent.h"
#include "TestSupport.h"

#include "main/services/Zip.h"
#include "main/veritabani/SqLiteService.h"
#include "vuk/MakePackage.h"
#include "vuk/ViewData.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#if __has_include(<benchmark/benchmark.h>)
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

namespace {

QString g_content; // the demo content folder ("mobile/...")
QString g_unzip;
QTemporaryDir* g_work = nullptr;
TestSupport::TestStorage* g_storage = nullptr;

const QList<std::pair<QString, QString>> kArchives = {
    {QStringLiteral("mobile/sesler/ingilizce/1.zip"), QStringLiteral("sesler/ingilizce")},
    {QStringLiteral("mobile/resimler/1.zip"), QStringLiteral("resimler")},
};

QString target(const QString& kind, const QString& folder) { return g_work->filePath(kind + QLatin1Char('/') + folder); }

void BM_unpackLevel_Zip(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QDir(g_work->filePath(QStringLiteral("zip"))).removeRecursively();
        QStringList copies;
        for (const auto& [archive, folder] : kArchives) {
            const QString copy = g_work->filePath(QStringLiteral("copy-%1.zip").arg(copies.size()));
            QFile::remove(copy);
            QFile::copy(QDir(g_content).filePath(archive), copy);
            copies << copy;
        }
        state.ResumeTiming();
        for (int i = 0; i < kArchives.size(); ++i) {
            const ZipResult r = Zip(target(QStringLiteral("zip"), kArchives[i].second)).unziple(copies[i]);
            if (!r.ok)
                state.SkipWithError(qPrintable(r.error));
        }
    }
}

void runUnzip(benchmark::State& state, const QStringList& args)
{
    QProcess p;
    p.start(g_unzip, args);
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        state.SkipWithError("unzip failed");
}

void BM_unpackLevel_unzip(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QDir(g_work->filePath(QStringLiteral("unzip"))).removeRecursively();
        for (const auto& [archive, folder] : kArchives)
            QDir().mkpath(target(QStringLiteral("unzip"), folder));
        state.ResumeTiming();
        for (const auto& [archive, folder] : kArchives)
            runUnzip(state, {QStringLiteral("-q"), QStringLiteral("-o"), QDir(g_content).filePath(archive),
                             QStringLiteral("-d"), target(QStringLiteral("unzip"), folder)});
    }
}

// What two unzip runs cost with nothing to write: the process start-ups.
void BM_unzip_startup(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < kArchives.size(); ++i)
            runUnzip(state, {QStringLiteral("-qq"), QStringLiteral("-l"), QDir(g_content).filePath(kArchives[0].first)});
}

void BM_MakePackage_level1(benchmark::State& state)
{
    ViewData data;
    data.mainFile = g_storage->path();
    data.mainFolder = QStringLiteral("videvirazo");
    data.user.id = 1;
    data.user.mainlang = 1;
    data.lessonNo = 1;
    data.setLearnl(SqLiteService().getLangByID(2));
    for (auto _ : state) {
        state.PauseTiming();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-clear"));
            db.setDatabaseName(g_storage->filePath(QStringLiteral("verazodoza.va")));
            db.open();
            QSqlQuery(db).exec(QStringLiteral("DELETE FROM words"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-clear"));
        state.ResumeTiming();
        MakePackage package(&data);
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&package, &MakePackage::success, [&] { ok = true; loop.quit(); });
        QObject::connect(&package, &MakePackage::error, &loop, &QEventLoop::quit);
        loop.exec();
        if (!ok)
            state.SkipWithError(qPrintable(package.lastError()));
    }
}

BENCHMARK(BM_unpackLevel_Zip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_unpackLevel_unzip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_unzip_startup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakePackage_level1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QGuiApplication app(argc, argv);
    TestSupport::prepareApplication();
    g_unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    g_content = StandInContent::defaultContentFolder();
    if (g_unzip.isEmpty() || !QFile::exists(QDir(g_content).filePath(kArchives[0].first))) {
        std::fprintf(stderr, "needs unzip and the demo content (build it first)\n");
        return 1;
    }
    TestSupport::TestStorage storage;
    storage.installDatabase();
    g_storage = &storage;
    // The word lists of level 1, where the word package builder reads them.
    Zip(storage.filePath(QStringLiteral("videvirazo/textler")))
        .unziple([&] {
            const QString copy = storage.filePath(QStringLiteral("tr.zip"));
            QFile::copy(QDir(g_content).filePath(QStringLiteral("mobile/textler/turkce.zip")), copy);
            return copy;
        }());
    Zip(storage.filePath(QStringLiteral("videvirazo/textler")))
        .unziple([&] {
            const QString copy = storage.filePath(QStringLiteral("en.zip"));
            QFile::copy(QDir(g_content).filePath(QStringLiteral("mobile/textler/ingilizce.zip")), copy);
            return copy;
        }());
    QTemporaryDir work;
    g_work = &work;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nZip / unzip -q, sounds and pictures of a level (real time, lower is faster for us):\n");
    reporter.printRatio("level", QStringLiteral("BM_unpackLevel_Zip"), QStringLiteral("BM_unpackLevel_unzip"),
                        QStringLiteral("BM_unzip_startup"), "less unzip's process start-ups");
    benchmark::Shutdown();
    return 0;
}
#else
int main()
{
    std::fprintf(stderr, "Google Benchmark (libbenchmark-dev) is not installed\n");
    return 1;
}
#endif
