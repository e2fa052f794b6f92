// Whole processes from exec to their first frame: the app (to the frame that
// shows the screen the start view routed to, the membership screen here)
// beside a bare Qt Quick Controls window of the same size with a StackView,
// both with their QML compiled ahead of time, dynamic linking included. The
// app runs twice per round: with the database in place (the usual start) and
// with empty storage (the first start, which copies the database). The sides
// take turns run by run. Also the peak memory at the first frame. Run by hand:
//   build/bench/bench_startup [rounds]
#include "Interleaved.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

struct Sample
{
    double ms = -1;
    double hwmKb = -1;
};

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start: exec to the probe's line, which carries the child's clock.
Sample start(const QString& program, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProgram(program);
    const qint64 t0 = monotonicNs();
    p.start();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() >= 4 && f[0] == "frame" && f[2] == "hwm")
            return {(f[1].toLongLong() - t0) / 1e6, f[3].toDouble()};
    }
    std::fprintf(stderr, "%s printed no frame\n", qPrintable(program));
    return {};
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 21;
    const QString bare = QStringLiteral(DORV_BARE_BINARY);
    const QString dorv = QStringLiteral(DORV_APP_BINARY);

    QTemporaryDir usual, first;
    QDir().mkpath(usual.filePath(QStringLiteral("videvirazo")));
    const QString shipped = QDir(QStringLiteral(DORV_APP_DIR)).filePath(QStringLiteral("verazodoza.va"));
    const QString db = usual.filePath(QStringLiteral("verazodoza.va"));
    if (!QFile::copy(shipped, db)) {
        std::fprintf(stderr, "no shipped database at %s (build first)\n", qPrintable(shipped));
        return 1;
    }
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QStringLiteral("Basic"));
    env.insert(QStringLiteral("DORV_FIRST_FRAME_PROBE"), QStringLiteral("1"));
    // One home for settings and caches that the run leaves behind.
    QTemporaryDir home;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcessEnvironment usualEnv = env, firstEnv = env;
    usualEnv.insert(QStringLiteral("DORV_STORAGE"), usual.path());
    firstEnv.insert(QStringLiteral("DORV_STORAGE"), first.path());

    QHash<QString, QList<double>> hwm;
    auto side = [&](const QString& name, const QString& program, const QProcessEnvironment& e) {
        return [&, name, program, e] {
            const Sample s = start(program, e);
            if (s.ms > 0)
                hwm[name] << s.hwmKb;
            return s.ms;
        };
    };
    const QString kBare = QStringLiteral("bare Qt Quick Controls window");
    const QString kUsual = QStringLiteral("dorv, database in place");
    const QString kFirst = QStringLiteral("dorv, first start");
    Interleaved sides;
    sides.addMeasured(kBare, side(kBare, bare, env));
    sides.addMeasured(kUsual, side(kUsual, dorv, usualEnv));
    // Empty storage each time: the database is copied, the folders made.
    sides.addMeasured(kFirst, side(kFirst, dorv, firstEnv), [&] {
        QDir(first.path()).removeRecursively();
        QDir().mkpath(first.path());
    });
    if (!sides.run(rounds))
        return 1;

    sides.printTable(qPrintable(QStringLiteral("Exec to first frame, %1 rounds, sides in turn (%2):")
                                    .arg(rounds)
                                    .arg(env.value(QStringLiteral("QT_QPA_PLATFORM")))));
    std::printf("\nPeak resident memory at the first frame (median):\n");
    for (const QString& n : {kBare, kUsual, kFirst})
        std::printf("  %-34s %8.1f MiB\n", qPrintable(n), median(hwm.value(n)) / 1024);
    std::printf("\nRatios to the bare window:\n");
    sides.printRatio("start, database in place", kUsual, kBare);
    sides.printRatio("first start", kFirst, kBare);
    std::printf("  %-28s %.3f\n", "peak memory, in place", median(hwm.value(kUsual)) / median(hwm.value(kBare)));
    std::printf("  %-28s %.3f\n", "peak memory, first start", median(hwm.value(kFirst)) / median(hwm.value(kBare)));
    return 0;
}
