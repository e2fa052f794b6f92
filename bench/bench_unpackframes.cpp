// Does the window keep drawing while a level's archives are unpacked? A window
// runs an endless animation, and its frames are timed (frameSwapped) while:
//   - nothing else happens (the anchor: the frame pace of an idle window);
//   - the level card's downloader fetches a level from the stand-in (a separate
//     process, so serving costs the window nothing) and unpacks its four
//     archives, as the app does: the longest frame gap while an archive is
//     being unpacked, and over the whole fetch;
//   - the same archives are unpacked on the window's thread (what the app did
//     before), to show that the probe sees a blocked window.
// The sides take turns run by run. The level's archives are made far larger
// than the demo content (40 pictures of 600 kB and 40 sounds of 120 kB that
// deflate to about half), so that unpacking takes longer than a frame. Run by hand:
//   build/bench/bench_unpackframes [rounds]
#include "ContentBench.h"
#include "Interleaved.h"
#include "TestSupport.h"

#include "main/services/Zip.h"
#include "vuk/LessonDownloader.h"
#include "vuk/LevelObj.h"
#include "vuk/ViewData.h"
#include "main/services/Yukleyici.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace ContentFixtures;

namespace {

const QString kSounds = QStringLiteral("mobile/sesler/ingilizce/1.zip");
const QString kPictures = QStringLiteral("mobile/resimler/1.zip");
const QString kTurkish = QStringLiteral("mobile/textler/turkce.zip");
const QString kEnglish = QStringLiteral("mobile/textler/ingilizce.zip");

QByteArray noise(int bytes, quint32 seed)
{
    QRandomGenerator g(seed);
    QByteArray b(bytes, Qt::Uninitialized);
    // Sixteen letters: deflate halves it, and inflating it is real work.
    for (char& c : b)
        c = char('a' + g.bounded(16));
    return b;
}

QStringList words(const QString& stem)
{
    QStringList w;
    for (int n = 1; n <= 40; ++n)
        w << QStringLiteral("%1 %2").arg(stem).arg(n);
    return w;
}

// Frame times of one window; the longest gap between frames inside [from, to).
class FrameClock : public QObject
{
public:
    explicit FrameClock(QQuickWindow* w)
    {
        m_clock.start();
        connect(w, &QQuickWindow::frameSwapped, this, [this] { m_frames << m_clock.nsecsElapsed(); },
                Qt::DirectConnection);
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    // Gaps that start before `to` and end after `from`: a frame held back
    // across the whole span counts in full.
    double longestGapMs(qint64 from, qint64 to) const
    {
        qint64 longest = 0;
        for (qsizetype i = 1; i < m_frames.size(); ++i)
            if (m_frames[i] > from && m_frames[i - 1] < to)
                longest = std::max(longest, m_frames[i] - m_frames[i - 1]);
        return longest / 1e6;
    }
    int framesIn(qint64 from, qint64 to) const
    {
        return int(std::count_if(m_frames.begin(), m_frames.end(), [&](qint64 t) { return t >= from && t < to; }));
    }
    void clear() { m_frames.clear(); }

private:
    QElapsedTimer m_clock;
    QList<qint64> m_frames;
};

template <class F>
bool spinUntil(F done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void spinFor(int ms)
{
    spinUntil([] { return false; }, ms);
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QGuiApplication app(argc, argv);
    TestSupport::prepareApplication();
    const int rounds = argc >= 2 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 9;

    // The level's content, served by a stand-in process.
    QTemporaryDir content, standinData;
    QList<ZipEntry> sounds{{QStringLiteral("1/"), {}, ZipEntry::Folder}}, pictures{{QStringLiteral("1/"), {}, ZipEntry::Folder}};
    for (int n = 1; n <= 40; ++n) {
        sounds.append({QStringLiteral("1/%1.mp3").arg(n), noise(120 * 1024, n)});
        pictures.append({QStringLiteral("1/%1.jpg").arg(n), noise(600 * 1024, 100 + n)});
    }
    const QMap<QString, QByteArray> archives{
        {kSounds, makeZip(sounds)},
        {kPictures, makeZip(pictures)},
        {kTurkish, makeZip({{QStringLiteral("turkce/1.txt"), wordList(words(QStringLiteral("kelime")))}})},
        {kEnglish, makeZip({{QStringLiteral("ingilizce/1.txt"), wordList(words(QStringLiteral("word")))}})},
    };
    for (auto it = archives.begin(); it != archives.end(); ++it)
        if (!writeFile(content.filePath(it.key()), it.value()))
            return 1;

    QProcess standin;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORV_DEMO_CONTENT"), content.path());
    standin.setProcessEnvironment(env);
    standin.start(QStringLiteral(DORV_STANDIN_BINARY),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), standinData.path()});
    if (!standin.waitForStarted() || !spinUntil([&] { return standin.canReadLine(); }, 10000)) {
        std::fprintf(stderr, "the stand-in did not start\n");
        return 1;
    }
    const QString base = QString::fromUtf8(standin.readLine()).trimmed();
    auto stopStandin = qScopeGuard([&] {
        standin.terminate();
        standin.waitForFinished(3000);
    });

    // The window: an endless animation keeps it drawing every vsync.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            width: 405; height: 720; visible: true
            Rectangle {
                anchors.centerIn: parent; width: 200; height: 200; color: "teal"
                RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
            }
        })", QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    FrameClock frames(window);
    spinFor(500);

    struct Span
    {
        qint64 from = 0, to = 0;
    };
    QList<Span> unpacks;
    qint64 fetchFrom = 0, fetchTo = 0;
    QHash<QString, QList<double>> extra;
    std::unique_ptr<TestSupport::TestStorage> storage;
    auto freshStorage = [&] {
        storage.reset(); // the old one hands the app's storage folder back first
        storage = std::make_unique<TestSupport::TestStorage>();
        storage->installDatabase();
        storage->makeContentTree();
        spinFor(200); // the window settles
        frames.clear();
    };

    // The anchor: the idle window's frame pace over a second.
    auto idle = [&] {
        const qint64 from = frames.now();
        spinFor(1000);
        return frames.longestGapMs(from, frames.now());
    };

    // The app's way: the level card's downloader fetches and unpacks.
    auto fetch = [&] {
        ViewData data;
        LevelObj level;
        ContentBench::demoLevel1(data, level, storage->path(), base, 7);
        LessonDownloader downloader(&level, &data);
        unpacks.clear();
        // Each archive's downloader: from its fetch's end to its unpack's end.
        QObject::connect(&downloader, &LessonDownloader::txtdownloadingInfoChanged, &app, [&] {
            const QList<Yukleyici*> ys = downloader.findChildren<Yukleyici*>(Qt::FindDirectChildrenOnly);
            if (ys.isEmpty())
                return;
            Yukleyici* y = ys.last();
            QObject::connect(y, &Yukleyici::success, &app, [&] { unpacks.append({frames.now(), 0}); });
            QObject::connect(y, &Yukleyici::zipsuccess, &app, [&] {
                if (!unpacks.isEmpty())
                    unpacks.last().to = frames.now();
            });
        });
        bool done = false, ok = false;
        QObject::connect(&downloader, &LessonDownloader::success, &app, [&] { done = ok = true; });
        QObject::connect(&downloader, &LessonDownloader::error, &app, [&] { done = true; });
        fetchFrom = frames.now();
        downloader.indirici(1);
        if (!spinUntil([&] { return done; }, 30000) || !ok || unpacks.size() != 4) {
            std::fprintf(stderr, "the level fetch failed\n");
            return -1.0;
        }
        fetchTo = frames.now();
        spinFor(50); // the frame after the last unpack
        double longest = 0, unpackMs = 0;
        int drawn = 0;
        for (const Span& s : std::as_const(unpacks)) {
            longest = std::max(longest, frames.longestGapMs(s.from, s.to));
            unpackMs += (s.to - s.from) / 1e6;
            drawn += frames.framesIn(s.from, s.to);
        }
        extra[QStringLiteral("fetch")] << frames.longestGapMs(fetchFrom, fetchTo);
        extra[QStringLiteral("unpack ms")] << unpackMs;
        extra[QStringLiteral("unpack frames")] << drawn;
        return longest;
    };

    // The old way, for contrast: the same four archives unpacked on the window's thread.
    auto onUiThread = [&] {
        const QString root = storage->filePath(QStringLiteral("videvirazo"));
        const QList<std::pair<QString, QString>> targets{
            {kSounds, root + QStringLiteral("/sesler/ingilizce")},
            {kPictures, root + QStringLiteral("/resimler")},
            {kTurkish, root + QStringLiteral("/textler")},
            {kEnglish, root + QStringLiteral("/textler")},
        };
        auto copyOf = [](const QString& folder, const QString& archive) {
            return folder + QLatin1Char('/') + QFileInfo(archive).fileName();
        };
        for (const auto& [archive, folder] : targets)
            if (!writeFile(copyOf(folder, archive), archives.value(archive)))
                return -1.0;
        const qint64 from = frames.now();
        bool ok = true;
        int next = 0;
        // One archive per turn of the event loop, as the handler of each reply did.
        QTimer turn;
        QObject::connect(&turn, &QTimer::timeout, &app, [&] {
            const auto& [archive, folder] = targets[next++];
            const ZipResult r = Zip(folder).unziple(copyOf(folder, archive));
            if (!r.ok)
                std::fprintf(stderr, "%s: %s\n", qPrintable(archive), qPrintable(r.error));
            ok = r.ok && ok;
            if (next == targets.size())
                turn.stop();
        });
        turn.start(0);
        spinUntil([&] { return !turn.isActive(); }, 30000);
        const qint64 to = frames.now();
        spinFor(50);
        return ok ? frames.longestGapMs(from, to) : -1.0;
    };

    const QString kIdle = QStringLiteral("idle window");
    const QString kWorker = QStringLiteral("level fetch, unpack on a worker");
    const QString kUi = QStringLiteral("unpack on the window's thread");
    Interleaved sides;
    sides.addMeasured(kIdle, idle, freshStorage);
    sides.addMeasured(kWorker, fetch, freshStorage);
    sides.addMeasured(kUi, onUiThread, freshStorage);
    if (!sides.run(rounds))
        return 1;

    auto median = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? -1 : v.at(v.size() / 2);
    };
    sides.printTable(qPrintable(QStringLiteral("Longest gap between two frames, %1 rounds, sides in turn (%2):")
                                    .arg(rounds)
                                    .arg(QGuiApplication::platformName())));
    std::printf("\nDuring the fetch: %.1f ms of unpacking per level, %.0f frames drawn meanwhile (medians);\n"
                "longest gap over the whole fetch %.3f ms\n",
                median(extra.value(QStringLiteral("unpack ms"))), median(extra.value(QStringLiteral("unpack frames"))),
                median(extra.value(QStringLiteral("fetch"))));
    std::printf("\nLongest frame gap, ratio to the idle window's (1 = no frame held back):\n");
    sides.printRatio("unpack on a worker", kWorker, kIdle);
    sides.printRatio("unpack on the window's thread", kUi, kIdle);
    return 0;
}
