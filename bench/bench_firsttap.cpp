// The first tap on the membership screen, which plays the click: in a fresh
// process per run, the app starts as usual (database in place), settles on
// the membership screen, and the Facebook button is tapped (the browser that
// sign-in would open is a double that does nothing). Measured: the UI
// thread's longest block from the tap to the click's end, the time from the
// tap until the player reports that the click plays, and the resident memory
// after the click beside the membership screen's. Run by hand:
//   build/bench/bench_firsttap [rounds]
// Beside it, in turn, the same with the click played through a media player
// (what the app did before), as the anchor.
#include "ProviderDoubles.h"
#include "TestSupport.h"

#include "dorv.h"
#include "platform/FirstFrameProbe.h"
#include "platform/QtSoundPlayer.h"
#include "platform/SoundDevices.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(DorvPlugin)

namespace {

constexpr double kFrameMs = 16;
constexpr double kStartMs = 30;
constexpr double kMemoryMb = 25;

// Spins the event loop until done() holds or ms pass.
template <class F>
bool waitFor(F done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

int child(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QGuiApplication app(argc, argv);
    TestSupport::prepareApplication();
    // The anchor side plays the click through a media player, as the app did before.
    if (argc >= 3 && qstrcmp(argv[2], "media") == 0)
        SoundPlayer::setFactory([](QObject* parent) -> SoundPlayer* { return new QtSoundPlayer(parent); });
    TestSupport::TestStorage storage;
    storage.installDatabase();
    storage.makeContentTree();
    FollowingBrowser browser;
    browser.ignore = true;
    RecordingAppEvents events;

    dorv application;
    QPointer<QQuickItem> screen;
    bool drawn = false;
    QObject::connect(&application, &dorv::screenPushed, &app, [&](QQuickItem* s) {
        if (s->objectName() == QLatin1String("uyelik"))
            screen = s;
    });
    if (!application.start())
        return 1;
    QObject::connect(application.window(), &QQuickWindow::frameSwapped, &app, [&] { drawn = screen != nullptr; });
    if (!waitFor([&] { return drawn; }, 10000))
        return 2;
    const long rssFrame = FirstFrameProbe::statusKb("VmRSS:");
    // Settled: whatever the app does after its first frame has had its time.
    waitFor([] { return false; }, 1500);
    QQuickItem* button = TestSupport::findItem(screen, QStringLiteral("btnSignInWithFacebook"));
    if (!button)
        return 3;
    const long rssScreen = FirstFrameProbe::statusKb("VmRSS:");

    // The UI thread's heartbeat: the longest gap between two beats is its longest block.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, &app, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    const QList<SoundPlayer*> before = SoundPlayer::livePlayers();
    beat.start();
    waitFor([] { return false; }, 50);
    longest = 0;

    const qint64 tap = clock.nsecsElapsed();
    last = tap;
    TestSupport::click(button);
    longest = std::max(longest, clock.nsecsElapsed() - last);
    last = clock.nsecsElapsed();

    QPointer<SoundPlayer> click;
    for (SoundPlayer* p : SoundPlayer::livePlayers())
        if (!before.contains(p))
            click = p;
    if (!click)
        return 4;
    qint64 startedAt = click->isPlaying() ? clock.nsecsElapsed() : -1, endedAt = -1;
    bool failed = false;
    QObject::connect(click, &SoundPlayer::started, &app, [&] {
        if (startedAt < 0)
            startedAt = clock.nsecsElapsed();
    });
    QObject::connect(click, &SoundPlayer::finished, &app, [&] { endedAt = clock.nsecsElapsed(); });
    QObject::connect(click, &SoundPlayer::failed, &app, [&] {
        failed = true;
        endedAt = clock.nsecsElapsed();
    });
    QObject::connect(click, &QObject::destroyed, &app, [&] {
        if (endedAt < 0)
            endedAt = clock.nsecsElapsed();
    });
    waitFor([&] { return endedAt >= 0; }, 5000);
    waitFor([] { return false; }, 100);
    beat.stop();
    const long rssAfter = FirstFrameProbe::statusKb("VmRSS:");
    std::printf("block %.3f start %.3f end %.3f frame %ld screen %ld after %ld failed %d\n", longest / 1e6,
                startedAt < 0 ? -1.0 : (startedAt - tap) / 1e6, endedAt < 0 ? -1.0 : (endedAt - tap) / 1e6,
                rssFrame, rssScreen, rssAfter, failed ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

double maximum(const QList<double>& v) { return v.isEmpty() ? -1 : *std::max_element(v.begin(), v.end()); }

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 9;
    struct Figures
    {
        QList<double> block, start, end, addedScreen, addedFrame;
        int failures = 0;
    };
    // Two sides in turn, a fresh process each: the sound player of the app, and a media player.
    const QList<std::pair<const char*, const char*>> sides{{"pcm", "short-sound player (the app's)"},
                                                           {"media", "media player (before)"}};
    QHash<QString, Figures> figures;
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < sides.size(); ++k) {
            const auto& side = sides[i % 2 == 0 ? k : sides.size() - 1 - k];
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(side.first)});
            if (!p.waitForFinished(60000) || p.exitCode() != 0) {
                std::fprintf(stderr, "run %d failed (%d): %s\n", i, p.exitCode(), p.readAllStandardError().constData());
                return 1;
            }
            const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
            if (f.size() < 14) {
                std::fprintf(stderr, "run %d printed no figures\n", i);
                return 1;
            }
            Figures& fig = figures[QString::fromLatin1(side.first)];
            fig.block << f[1].toDouble();
            fig.start << f[3].toDouble();
            fig.end << f[5].toDouble();
            fig.addedFrame << (f[11].toDouble() - f[7].toDouble()) / 1024;
            fig.addedScreen << (f[11].toDouble() - f[9].toDouble()) / 1024;
            fig.failures += f[13].toInt();
        }
    }
    std::printf("First tap on the membership screen, %d fresh processes per side, sides in turn (median, worst):\n",
                rounds);
    for (const auto& [key, name] : sides) {
        const Figures& g = figures[QString::fromLatin1(key)];
        std::printf(" %s\n", name);
        std::printf("  UI thread's longest block      %8.1f ms  %8.1f ms   budget %.0f ms: ratio %.2f\n", median(g.block),
                    maximum(g.block), kFrameMs, median(g.block) / kFrameMs);
        std::printf("  tap to the click playing       %8.1f ms  %8.1f ms   budget %.0f ms: ratio %.2f\n", median(g.start),
                    maximum(g.start), kStartMs, median(g.start) / kStartMs);
        std::printf("  tap to the click's end         %8.1f ms  %8.1f ms\n", median(g.end), maximum(g.end));
        std::printf("  memory added, settled screen   %8.1f MiB %8.1f MiB  budget %.0f MiB: ratio %.2f\n",
                    median(g.addedScreen), maximum(g.addedScreen), kMemoryMb, median(g.addedScreen) / kMemoryMb);
        std::printf("  memory added, first frame      %8.1f MiB %8.1f MiB\n", median(g.addedFrame), maximum(g.addedFrame));
        if (g.failures)
            std::printf("  the click failed to play in %d runs\n", g.failures);
    }
    const Figures &ours = figures[QStringLiteral("pcm")], &theirs = figures[QStringLiteral("media")];
    std::printf("\nRatios, the app's player / a media player (lower is better for us):\n");
    std::printf("  longest block %.3f, tap to playing %.3f, memory added %.3f\n", median(ours.block) / median(theirs.block),
                median(ours.start) / median(theirs.start), median(ours.addedScreen) / median(theirs.addedScreen));
    return 0;
}
