// Peak resident memory of the app through a whole tutor walk: the ten parts
// of a level with its 40 word cards, their pictures (800x600 JPEG) and sounds
// (MP3, decoded by the app's player) loaded in turn, every question answered
// right through the view, up to the success screen. Beside it the bare Qt
// Quick Controls window's peak at its first frame. Each run is a process of
// its own, the two sides in turn. Offscreen unless QT_QPA_PLATFORM says
// otherwise. Run by hand:
// A third side walks the same level with a hint page opening each part (the
// web view renders nothing offscreen, but its engine is loaded). Run by hand:
//   build/bench/bench_tutor [rounds]
#include "Interleaved.h"

#include "../tests/views/TutorFixture.h"

#include "main/sound/Mp3Encoder.h"
#include "platform/FirstFrameProbe.h"
#include "platform/SoundDevices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(DorvPlugin)

namespace {

constexpr char kWalkArg[] = "--walk";

// The child: one walk in this process, then its peak on standard output.
class TutorWalk : public QObject
{
    Q_OBJECT
public:
    // Each part opens with a hint page in its web view.
    bool hints = false;

private:

    static bool soundPlaying()
    {
        for (SoundPlayer* p : SoundPlayer::livePlayers())
            if (p->isPlaying())
                return true;
        return false;
    }

    // Content as a level brings it: a photo-sized picture and a spoken-length sound per word.
    static void writeContent(TestSupport::Tutor& t)
    {
        const QByteArray wav = toneWav(1.5, 0.4, 0.4);
        const Mp3Encoder::Result mp3 = Mp3Encoder::encodeNow(wav, 64);
        QVERIFY2(mp3.error.isEmpty(), qPrintable(mp3.error));
        for (const vukObject& w : SqLiteService().getWordsResult(*t.f.viewData())) {
            QImage image(800, 600, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((w.wordID * 37) % 360, 140, 220));
            QPainter p(&image);
            QFont font;
            font.setPixelSize(260);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(image.rect(), Qt::AlignCenter, QString::number(w.wordID));
            p.end();
            const QString picture = QUrl(w.img).toLocalFile();
            QDir().mkpath(QFileInfo(picture).absolutePath());
            QVERIFY(image.save(picture, "JPG", 85));
            const QString sound = QUrl(w.ses).toLocalFile();
            QDir().mkpath(QFileInfo(sound).absolutePath());
            QFile out(sound);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(mp3.mp3) == mp3.mp3.size());
        }
    }

private slots:
    void walk()
    {
        QElapsedTimer clock;
        clock.start();
        TestSupport::Tutor t;
        // The app's own player: every sound is decoded as on a device.
        SoundPlayer::setFactory({});
        writeContent(t);
        if (hints)
            for (int part = 1; part <= ogretici::Parts; ++part)
                t.addHint(part);
        QVERIFY(t.open());
        for (int part = 1; part <= ogretici::Parts; ++part) {
            QCOMPARE(t.screen->part(), part);
            if (hints) {
                hintpop* page = t.hint();
                QVERIFY(page);
                QQuickItem* web = TestSupport::findItem(page->view(), QStringLiteral("webView"));
                QVERIFY(web);
                QVERIFY(QTest::qWaitFor([web] { return web->property("loadProgress").toInt() == 100; }, 20000));
                t.closeHint();
                Timers::advance(ogretici::PauseMs);
            }
            const int first = (part - 1) * 4;
            for (int k = 0; k < 4; ++k) {
                QVERIFY(t.cardShows(first + k));
                QVERIFY(QTest::qWaitFor([&] { return !TestSupport::imagesLoading(t.f.window()->contentItem()); }, 5000));
                QVERIFY2(QTest::qWaitFor(soundPlaying, 5000), "the card's sound did not start");
                TestSupport::click(t.item("btnAnladim"));
            }
            for (int k = 0; k < 4; ++k) {
                QVERIFY(t.widget());
                QVERIFY(QTest::qWaitFor([&] { return !TestSupport::imagesLoading(t.f.window()->contentItem()); }, 5000));
                t.answerRight();
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(QTest::qWaitFor([&] { return t.f.activeName() == QLatin1String("basarili"); }, 5000));
        // As the first-frame probe prints it: "<tag> <value> hwm <peak kB>".
        std::printf("tutor-walk %lld hwm %ld\n", static_cast<long long>(clock.elapsed()), FirstFrameProbe::statusKb("VmHWM:"));
        std::fflush(stdout);
    }
};

int walkMain(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QGuiApplication app(argc, argv);
    TestSupport::prepareApplication();
    TutorWalk walk;
    walk.hints = argc >= 3 && qstrcmp(argv[2], "hints") == 0;
    // Qt Test reads its own options only.
    int qtArgc = 1;
    return QTest::qExec(&walk, qtArgc, argv);
}

struct Sample
{
    double ms = -1;
    double hwmKb = -1;
};

// Runs program and reads "<tag> <value> hwm <kB>" from its output.
Sample run(const QString& program, const QStringList& args, const QProcessEnvironment& env, const QByteArray& tag)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(program), p.readAllStandardOutput().constData(),
                     p.readAllStandardError().constData());
        return {};
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    const QByteArray out = p.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() >= 4 && f[0] == tag && f[2] == "hwm")
            return {ms, f[3].toDouble()};
    }
    std::fprintf(stderr, "%s printed no peak:\n%s\n", qPrintable(program), out.constData());
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && qstrcmp(argv[1], kWalkArg) == 0)
        return walkMain(argc, argv);

    QCoreApplication app(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 5;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QStringLiteral("Basic"));
    QTemporaryDir home;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    // The bare window reports its first frame and quits; the walk runs to its end.
    QProcessEnvironment bareEnv = env;
    bareEnv.insert(QStringLiteral("DORV_FIRST_FRAME_PROBE"), QStringLiteral("1"));

    const QString kBare = QStringLiteral("bare Qt Quick Controls window");
    const QString kTutor = QStringLiteral("dorv, whole tutor walk");
    const QString kHints = QStringLiteral("dorv, walk with 10 hint pages");
    QHash<QString, QList<double>> hwm;
    auto side = [&](const QString& name, const QString& program, const QStringList& args, const QProcessEnvironment& e,
                    const QByteArray& tag) {
        return [&, name, program, args, e, tag] {
            const Sample s = run(program, args, e, tag);
            if (s.ms > 0)
                hwm[name] << s.hwmKb;
            return s.ms;
        };
    };
    Interleaved sides;
    sides.addMeasured(kBare, side(kBare, QStringLiteral(DORV_BARE_BINARY), {}, bareEnv, "frame"));
    sides.addMeasured(kTutor, side(kTutor, QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWalkArg)},
                                   env, "tutor-walk"));
    sides.addMeasured(kHints, side(kHints, QCoreApplication::applicationFilePath(),
                                   {QString::fromLatin1(kWalkArg), QStringLiteral("hints")}, env, "tutor-walk"));
    if (!sides.run(rounds))
        return 1;

    sides.printTable(qPrintable(QStringLiteral("Whole processes, %1 rounds, sides in turn (%2):")
                                    .arg(rounds)
                                    .arg(env.value(QStringLiteral("QT_QPA_PLATFORM")))));
    std::printf("\nPeak resident memory (VmHWM, median):\n");
    for (const QString& n : {kBare, kTutor, kHints}) {
        QList<double> v = hwm.value(n);
        std::sort(v.begin(), v.end());
        std::printf("  %-34s %8.1f MiB  (min %.1f, max %.1f)\n", qPrintable(n), Interleaved::medianOf(v) / 1024,
                    v.isEmpty() ? -1 : v.first() / 1024, v.isEmpty() ? -1 : v.last() / 1024);
    }
    const double tutorMiB = Interleaved::medianOf(hwm.value(kTutor)) / 1024;
    std::printf("\n  tutor walk peak / bare window peak  ratio %.3f\n", Interleaved::medianOf(hwm.value(kTutor)) / Interleaved::medianOf(hwm.value(kBare)));
    std::printf("  walk with hint pages / bare window    ratio %.3f\n", Interleaved::medianOf(hwm.value(kHints)) / Interleaved::medianOf(hwm.value(kBare)));
    std::printf("  target: tutor walk peak <= 120 MiB: %s (%.1f MiB)\n", tutorMiB <= 120 ? "met" : "NOT met", tutorMiB);
    return 0;
}

#include "bench_tutor.moc"
