#include "MenuFixture.h"
#include "StandInContent.h"

#include "views/videoizle.h"

#include <QGuiApplication>
#include <QMediaPlayer>

using TestSupport::MenuApp;

// The real player on a real display: the demo video is fetched from the
// stand-in, played by Qt Multimedia, and its picture reaches the screen.
class tst_videoizle_display : public QObject
{
    Q_OBJECT

    // Share of pixels of the surface that are neither near black nor one colour.
    static double pictureShare(const QImage& frame, const QRect& rect)
    {
        const QImage part = frame.copy(rect).convertToFormat(QImage::Format_RGB32);
        int lit = 0, total = 0;
        for (int y = 0; y < part.height(); y += 4)
            for (int x = 0; x < part.width(); x += 4) {
                const QColor c = part.pixelColor(x, y);
                ++total;
                if (c.red() + c.green() + c.blue() > 90)
                    ++lit;
            }
        return total ? double(lit) / total : 0.0;
    }

    static qint64 durationOf(const QString& file)
    {
        QMediaPlayer probe;
        probe.setSource(QUrl::fromLocalFile(file));
        return QTest::qWaitFor([&] { return probe.duration() > 0; }, 10000) ? probe.duration() : 0;
    }

private slots:
    void demoVideoShows()
    {
        const QString demo = StandInContent::defaultContentFolder() + "/videos/level1.mp4";
        if (!QFile::exists(demo))
            QSKIP("the demo video was not built");
        MenuApp f;
        f.levelNo = 1;
        f.addLearner();
        f.setLevel({}, 1);
        f.server.addContent({{"content_type", "v"},
                             {"name", "level1"},
                             {"url", f.server.baseUrl() + "videos/level1.mp4"},
                             {"part", 0},
                             {"level", 1},
                             {"main_language_id", f.mainLang},
                             {"learning_language_id", f.learnLang}});
        SqLiteService().modifyTable(); // the start view's upgrade of contents
        f.app = TestSupport::startApp(f.views.screen("start"),
                                      {{"konu_listesi", f.views.screen("levelList")},
                                       {"egzersizler", f.views.screen("egzersizler")},
                                       {"basarili", f.views.screen("basarili")}});
        QVERIFY(f.app && QTest::qWaitForWindowExposed(f.window()));
        auto* screen = f.push<videoizle>("videoizle");
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->stage(), videoizle::Playing, 20000);
        QVERIFY(QFile::exists(f.storage.filePath("videvirazo/contents/tren1/video/level1.mp4")));
        // A second of playback past the start: the bar moves once the position
        // does, and its first reading is past the 3 s where playback begins.
        QTRY_VERIFY_WITH_TIMEOUT(screen->progress() > 0, 10000);
        const qint64 duration = durationOf(demo);
        QVERIFY(duration > 0);
        QVERIFY2(screen->progress() >= 100.0 * videoizle::StartAt / duration,
                 qPrintable(QString("%1 % of %2 ms").arg(screen->progress()).arg(duration)));
        // Frames arrive in real time: look until the surface shows a picture.
        const QRect surface = screen->surfaceRect();
        double share = 0;
        const bool shown = QTest::qWaitFor([&] { return (share = pictureShare(f.window()->grabWindow(), surface)) > 0.2; }, 10000);
        TestSupport::screenshot(f.window(), "videoizle-demo-video");
        QVERIFY2(shown, qPrintable(QString("only %1 of the surface is lit").arg(share)));
        TestSupport::click(TestSupport::findItem(screen, "back"));
        QTRY_COMPARE(f.activeName(), QStringLiteral("egzersizler"));
    }
};

QTEST_MAIN(tst_videoizle_display)
#include "tst_videoizle_display.moc"
