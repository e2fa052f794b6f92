// The app's start to its first frame beside a bare Qt Quick window with the
// same controls (ApplicationWindow, StackView, Basic style), in one run. Each
// start is a fresh process, alternating the two, so caches warm both alike.
// Run by hand:
//   build/bench/bench_startup [rounds]
#include "dorv.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(DorvPlugin)

namespace {

const char* kBare = "import QtQuick\nimport QtQuick.Controls\n"
                    "ApplicationWindow { width: 405; height: 720; visible: true\n"
                    "  StackView { anchors.fill: parent; initialItem: Item {} } }\n";

// One start in this process: prints the milliseconds to the first frame.
int child(const QString& mode, QElapsedTimer& clock)
{
    int argc = 1;
    char name[] = "bench_startup";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<dorv> application;
    std::unique_ptr<QObject> bare;
    QQuickWindow* window = nullptr;
    if (mode == QLatin1String("app")) {
        application = std::make_unique<dorv>();
        application->setAnimated(false);
        if (!application->start())
            return 1;
        window = application->window();
    } else {
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent c(engine.get());
        c.setData(kBare, QUrl(QStringLiteral("qrc:/bare.qml")));
        bare.reset(c.create());
        window = qobject_cast<QQuickWindow*>(bare.get());
        if (!window)
            return 1;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        std::printf("%.3f\n", clock.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    if (argc >= 2 && (qstrcmp(argv[1], "--child-app") == 0 || qstrcmp(argv[1], "--child-bare") == 0))
        return child(QString::fromLatin1(argv[1] + 8), clock);

    QCoreApplication app(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 15;
    QTemporaryDir storage;
    QDir().mkpath(storage.filePath(QStringLiteral("videvirazo")));
    // A start with the database in place: the usual start, not the first one.
    QFile::copy(QDir(AppPaths::appFolder()).filePath(QStringLiteral("verazodoza.va")),
                storage.filePath(QStringLiteral("verazodoza.va")));
    QFile::setPermissions(storage.filePath(QStringLiteral("verazodoza.va")), QFile::ReadOwner | QFile::WriteOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DORV_STORAGE"), storage.path());
    env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QStringLiteral("Basic"));

    auto once = [&](const char* mode) -> double {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode)});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return -1;
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble();
    };
    QList<double> bare, dorvApp;
    once("--child-bare"); // warm the disk caches for both
    once("--child-app");
    for (int i = 0; i < rounds; ++i) {
        const double b = once("--child-bare");
        const double a = once("--child-app");
        if (b <= 0 || a <= 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        bare << b;
        dorvApp << a;
    }
    const double mb = median(bare), ma = median(dorvApp);
    std::printf("start to first frame, median of %d fresh processes each (%s):\n", rounds,
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))));
    std::printf("  bare Qt Quick window: %8.1f ms\n", mb);
    std::printf("  dorv:                 %8.1f ms\n", ma);
    std::printf("  ratio dorv / bare:    %8.2f\n", ma / mb);
    return 0;
}
