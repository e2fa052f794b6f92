// The two many-row inserts of the database layer, each beside the same rows
// inserted by the sqlite3 command in one transaction. Run by hand:
//   build/bench/bench_database
#include "TestSupport.h"

#include "main/veritabani/SqLiteService.h"
#include "platform/Timers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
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

QString g_ours;    // the copy SqLiteService works on (the storage folder's file)
QString g_theirs;  // the copy the sqlite3 command works on
QString g_sqlite3;
QTemporaryDir* g_scripts = nullptr;

void clearTables(const QString& path)
{
    const QString name = QStringLiteral("bench-clear");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("DELETE FROM userlevels"));
        q.exec(QStringLiteral("DELETE FROM words"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString writeScript(const QString& name, const QStringList& inserts)
{
    const QString path = g_scripts->filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("BEGIN;\n");
    for (const QString& s : inserts)
        f.write(s.toUtf8() + '\n');
    f.write("COMMIT;\n");
    return path;
}

void runSqlite3(benchmark::State& state, const QString& script)
{
    QProcess p;
    p.setStandardInputFile(script);
    p.start(g_sqlite3, {g_theirs});
    p.waitForFinished();
    if (p.exitCode() != 0)
        state.SkipWithError("sqlite3 failed");
}

UserObj benchLearner()
{
    UserObj u;
    u.id = 1;
    return u;
}

QList<vukObject> fortyWords()
{
    QList<vukObject> words;
    for (int i = 1; i <= 40; ++i) {
        vukObject w;
        w.userid = 1;
        w.wordlevel = QStringLiteral("tren1");
        w.wordID = i;
        w.mainword = QStringLiteral("kelime %1").arg(i);
        w.learningword = QStringLiteral("word %1").arg(i);
        w.ses = QStringLiteral("file:///videvirazo/sesler/ingilizce/%1.mp3").arg(i);
        w.img = QStringLiteral("file:///videvirazo/resimler/%1.png").arg(i);
        words << w;
    }
    return words;
}

void BM_levelExecute180_SqLiteService(benchmark::State& state)
{
    SqLiteService db;
    std::unique_ptr<langObje> lang(db.getLangByID(2)); // 180 levels
    const UserObj u = benchLearner();
    QEventLoop loop;
    QObject::connect(&db, &SqLiteService::onComplate, &loop, &QEventLoop::quit);
    QObject::connect(&db, &SqLiteService::error, &loop, [&](const QString& m) {
        state.SkipWithError(qPrintable(m));
        loop.quit();
    });
    for (auto _ : state) {
        state.PauseTiming();
        clearTables(g_ours);
        state.ResumeTiming();
        db.levelExecute(u, *lang);
        loop.exec();
    }
}

void BM_levelExecute180_sqlite3(benchmark::State& state)
{
    QStringList rows;
    for (int level = 1; level <= 180; ++level)
        rows << QStringLiteral("INSERT INTO userlevels (userid, levelid, learninglangid, isopen) VALUES (1, %1, 2, 1);")
                    .arg(level);
    const QString script = writeScript(QStringLiteral("levels.sql"), rows);
    for (auto _ : state) {
        state.PauseTiming();
        clearTables(g_theirs);
        state.ResumeTiming();
        runSqlite3(state, script);
    }
}

void BM_insertVukObject40_SqLiteService(benchmark::State& state)
{
    SqLiteService db;
    const QList<vukObject> words = fortyWords();
    for (auto _ : state) {
        state.PauseTiming();
        clearTables(g_ours);
        state.ResumeTiming();
        db.insertVukObject(words);
    }
}

void BM_insertVukObject40_sqlite3(benchmark::State& state)
{
    QStringList rows;
    for (const vukObject& w : fortyWords())
        rows << QStringLiteral("INSERT INTO words (userid, wordlevel, wordID, mainword, learningword, ses, img, "
                               "successpoint) VALUES (%1, '%2', %3, '%4', '%5', '%6', '%7', 0);")
                    .arg(w.userid)
                    .arg(w.wordlevel)
                    .arg(w.wordID)
                    .arg(w.mainword, w.learningword, w.ses, w.img);
    const QString script = writeScript(QStringLiteral("words.sql"), rows);
    for (auto _ : state) {
        state.PauseTiming();
        clearTables(g_theirs);
        state.ResumeTiming();
        runSqlite3(state, script);
    }
}

// The command's own cost (process start, open, empty transaction), to tell it from the inserts.
void BM_sqlite3_startup(benchmark::State& state)
{
    const QString script = writeScript(QStringLiteral("empty.sql"), {});
    for (auto _ : state)
        runSqlite3(state, script);
}

BENCHMARK(BM_sqlite3_startup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_levelExecute180_SqLiteService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_levelExecute180_sqlite3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_insertVukObject40_SqLiteService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_insertVukObject40_sqlite3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestSupport::prepareApplication();
    g_sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (g_sqlite3.isEmpty()) {
        std::fprintf(stderr, "sqlite3 not found\n");
        return 1;
    }
    // The deferral of levelExecute is 10 ms of waiting, not work: scale it out.
    Timers::setScale(0);
    TestSupport::TestStorage storage;
    g_ours = storage.installDatabase();
    g_theirs = storage.filePath(QStringLiteral("sqlite3-copy.va"));
    QFile::copy(g_ours, g_theirs);
    QTemporaryDir scripts;
    g_scripts = &scripts;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nSqLiteService / sqlite3 command (real time, lower is faster for us):\n");
    for (const char* op : {"levelExecute180", "insertVukObject40"}) {
        const QString base = QStringLiteral("BM_%1_").arg(QLatin1String(op));
        reporter.printRatio(op, base + QStringLiteral("SqLiteService"), base + QStringLiteral("sqlite3"),
                            QStringLiteral("BM_sqlite3_startup"), "less an empty-transaction run");
    }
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
