#include "MenuFixture.h"

#include "platform/PeakEnvelope.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"
#include "views/konusma.h"
#include "vuk/langObje.h"

#include <QDir>
#include <QSignalSpy>

using TestSupport::MenuApp;
using TestSupport::click;
using TestSupport::findItem;

class tst_konusma : public QObject
{
    Q_OBJECT

    struct Speaking
    {
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        FakeMicrophones mics;
        konusma* screen = nullptr;

        explicit Speaking(int konus)
        {
            f.sounds.autoFinish = false;
            f.addLearner();
            f.setLevel({{"isdownloaded", 1}, {"konus", konus}});
            f.addWords();
            f.addPictures();
        }
        bool open()
        {
            if (!f.start())
                return false;
            screen = f.push<konusma>(QStringLiteral("konusma"));
            return screen != nullptr;
        }
        QQuickItem* item(const char* name) const { return findItem(screen, QString::fromLatin1(name)); }
        bool shown(const char* name) const
        {
            QQuickItem* i = item(name);
            return i && i->isVisible();
        }
        QString label(const char* name) const
        {
            QQuickItem* i = item(name);
            return i ? i->property("text").toString() : QStringLiteral("<missing>");
        }
        FakeSoundPlayer* playing() const { return f.sounds.playing(); }
        // One word from its model to the end of the comparison. The word
        // sounds are absent here, so each model ends at once as one that
        // cannot play; the recording is real and is finished by the test.
        void compareWord(int number)
        {
            if (shown("btnListen"))
                click(item("btnListen"));
            QTRY_VERIFY(shown("btnRecord"));
            click(item("btnRecord"));
            QVERIFY(mics.last() && mics.last()->running);
            mics.last()->deliver(sineSamples(4410, 0.4));
            click(item("btnRecord"));
            const QUrl mp3 = QUrl::fromLocalFile(QDir(folder()).filePath(QStringLiteral("%1.mp3").arg(number)));
            QTRY_VERIFY_WITH_TIMEOUT(playing() && playing()->url == mp3, 10000);
            playing()->finish();
            QTRY_VERIFY(shown("btnContiniu"));
            QVERIFY(shown("btnKarsilastir"));
        }
        QString cardWord() const
        {
            QQuickItem* t = item("txt");
            return t ? t->property("text").toString() : QString();
        }
        QString folder() const
        {
            std::unique_ptr<langObje> l(SqLiteService().getLangByID(f.learnLang));
            return f.storage.filePath(QStringLiteral("videvirazo/%1/%2").arg(l->ham()).arg(f.levelNo));
        }
    };

private slots:
    void init()
    {
        Timers::setScale(0.01);
        konusma::setRandom([] { return 1.0; });
    }
    void cleanup()
    {
        Timers::setScale(1.0);
        konusma::setRandom({});
    }

    // One word from counter 6: model with its bars, a one-second recording,
    // its MP3 at the word's path (no WAV left), the recording and the model
    // again, counter 7, and no timer left once the screen is left.
    void oneCycle()
    {
        // Real time here: the elapsed label is read at its first second.
        Timers::setScale(1.0);
        Speaking s(6);
        s.f.sounds.failMissingFiles = false;
        s.f.sounds.left = 0.5f;
        s.f.sounds.right = 0.25f;
        QVERIFY(s.open());
        QCOMPARE(s.label("lblpart"), MenuApp::text("alerts", "SPEAK") + " %15");
        QCOMPARE(s.label("bilgi"), MenuApp::text("alerts", "PUSH_BUTTON_TO_LISTEN"));
        QVERIFY(s.shown("btnListen"));
        QVERIFY(!s.shown("btnRecord"));
        QTRY_COMPARE(s.item("txt") ? s.item("txt")->property("text").toString() : QString(), QStringLiteral("word 7"));

        click(s.item("btnListen"));
        QVERIFY(s.playing());
        QVERIFY(s.playing()->url.toString().endsWith("/7.mp3"));
        QCOMPARE(s.label("bilgi"), MenuApp::text("alerts", "LISTEN"));
        // Model bars: left peak on 1 and 3, right on 2 and 4, factors 2 3 3 2, never past the area.
        QQuickItem* eko = s.item("eko");
        QTRY_VERIFY(s.item("ses2") && s.item("ses2")->height() > 0);
        QVERIFY(eko->isVisible());
        const double h = eko->height();
        QCOMPARE(s.item("ses1")->height(), h);       // 0.5 x 2
        QCOMPARE(s.item("ses2")->height(), h * 0.75); // 0.25 x 3
        QCOMPARE(s.item("ses3")->height(), h);        // 0.5 x 3, kept inside
        QCOMPARE(s.item("ses4")->height(), h * 0.5);  // 0.25 x 2
        s.playing()->finish();
        QTRY_VERIFY(s.shown("btnRecord"));
        QVERIFY(!eko->isVisible());
        QVERIFY(s.shown("btnAganin"));
        QCOMPARE(s.label("bilgi"), MenuApp::text("alerts", "PUSH_BUTTON_TO_RECORD"));

        click(s.item("btnRecord"));
        QVERIFY(s.mics.last() && s.mics.last()->running);
        QVERIFY(s.screen->isRecording());
        QCOMPARE(s.label("bilgi"), MenuApp::text("alerts", "PUSH_BUTTON_TO_STOP_RECORD"));
        s.mics.last()->deliver(sineSamples(44100, 0.5));
        // The first recording of a visit shows the count 1 after one second.
        QTRY_COMPARE(s.label("sure"), QStringLiteral("00:01'"));
        QVERIFY(s.shown("sure"));
        click(s.item("btnRecord"));
        // While the recording is being encoded, record does not start another one.
        const qsizetype mics = s.mics.made.size();
        click(s.item("btnRecord"));
        QCOMPARE(s.mics.made.size(), mics);

        const QString mp3 = QDir(s.folder()).filePath("7.mp3");
        QTRY_VERIFY_WITH_TIMEOUT(s.playing() && s.playing()->url == QUrl::fromLocalFile(mp3), 10000);
        QVERIFY(QFileInfo::exists(mp3));
        QVERIFY(QDir(s.folder()).entryList({"*.wav"}, QDir::Files).isEmpty());
        QVERIFY(!s.shown("btnRecord"));
        QVERIFY(!s.shown("sure"));
        {
            PeakEnvelope envelope;
            QSignalSpy ready(&envelope, &PeakEnvelope::ready);
            envelope.load(QUrl::fromLocalFile(mp3));
            QVERIFY(ready.wait(10000));
            QVERIFY2(qAbs(envelope.durationMs() - 1000) <= 150, qPrintable(QString::number(envelope.durationMs())));
        }
        // Recording bars in blue with factors 1 2 2 1.
        QTRY_COMPARE(s.item("ses2")->height(), h * 0.5);
        QCOMPARE(s.item("ses1")->property("color").value<QColor>(), QColor("#1743cd"));

        s.playing()->finish();
        // After the pause the model plays once more.
        QTRY_VERIFY(s.playing() && s.playing()->url.toString().endsWith("/7.mp3") && !s.playing()->url.toString().contains(s.folder()));
        QCOMPARE(s.f.levelValue("konus").toInt(), 6);
        s.playing()->finish();
        QTRY_VERIFY(s.shown("btnContiniu"));
        QVERIFY(s.shown("btnKarsilastir"));
        QVERIFY(s.shown("btnAganin"));
        QVERIFY(!s.shown("btnListen"));
        QCOMPARE(s.f.levelValue("konus").toInt(), 7);
        QCOMPARE(s.label("btnContiniu"), MenuApp::text("alerts", "CONTINUE"));

        click(s.item("btnContiniu"));
        QCOMPARE(s.label("lblpart"), MenuApp::text("alerts", "SPEAK") + " %17");
        QVERIFY(s.playing() && s.playing()->url.toString().endsWith("/8.mp3"));
        QTRY_COMPARE(s.item("txt") ? s.item("txt")->property("text").toString() : QString(), QStringLiteral("word 8"));
        TestSupport::screenshot(s.f.window(), "konusma-word8");

        QPointer<konusma> screen = s.screen;
        click(s.item("back"));
        QTRY_COMPARE(s.f.activeName(), QStringLiteral("egzersizler"));
        if (screen)
            QCOMPARE(screen->runningTimers(), 0);
        QVERIFY(!s.playing());
        DORV_VERIFY_NO_QML_WARNINGS(s.guard);
    }

    // A model sound that cannot be played ends like one that did: record and again come back.
    void modelThatFailsCountsAsEnded()
    {
        Speaking s(0);
        QVERIFY(s.open());
        QVERIFY(s.shown("btnListen"));
        click(s.item("btnListen"));
        QTRY_VERIFY(s.shown("btnRecord"));
        QVERIFY(s.shown("btnAganin"));
        QCOMPARE(s.label("bilgi"), MenuApp::text("alerts", "PUSH_BUTTON_TO_RECORD"));
        QCOMPARE(s.screen->runningTimers(), 0);
    }

    // Stopped before any sample: the learner is told, may record again; nothing is written.
    void stopBeforeAnySample()
    {
        Speaking s(0);
        QVERIFY(s.open());
        click(s.item("btnListen"));
        QTRY_VERIFY(s.shown("btnRecord"));
        click(s.item("btnRecord"));
        click(s.item("btnRecord"));
        QTRY_COMPARE(s.label("bilgi"), MenuApp::text("alerts", "I_CANT_HEAR_YOU"));
        QVERIFY(s.shown("btnRecord"));
        QVERIFY(s.shown("btnAganin"));
        QVERIFY(!s.shown("sure"));
        QCOMPARE(s.screen->runningTimers(), 0);
        QCOMPARE(s.f.levelValue("konus").toInt(), 0);
        QVERIFY(QDir(s.folder()).entryList(QDir::Files).isEmpty());
    }

    // A recording left running stops itself past the minute the label shows; the label stops at 59.
    void recordingStopsItselfPastAMinute()
    {
        Speaking s(0);
        QVERIFY(s.open());
        click(s.item("btnListen"));
        QTRY_VERIFY(s.shown("btnRecord"));
        click(s.item("btnRecord"));
        s.mics.last()->deliver(sineSamples(4410, 0.3));
        QTRY_VERIFY_WITH_TIMEOUT(!s.screen->isRecording(), 5000);
        QCOMPARE(s.label("sure"), QStringLiteral("00:59'"));
        QVERIFY(!s.mics.last()->running);
        // It goes on as a stopped recording does.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QDir(s.folder()).filePath("1.mp3")), 10000);
    }

    // Leaving while recording ends the recording and every timer; nothing of it remains.
    void leavingWhileRecording()
    {
        Speaking s(0);
        QVERIFY(s.open());
        click(s.item("btnListen"));
        QTRY_VERIFY(s.shown("btnRecord"));
        click(s.item("btnRecord"));
        s.mics.last()->deliver(sineSamples(4410, 0.3));
        QPointer<konusma> screen = s.screen;
        QVERIFY(screen->runningTimers() >= 2);
        click(s.item("back"));
        QTRY_COMPARE(s.f.activeName(), QStringLiteral("egzersizler"));
        if (screen)
            QCOMPARE(screen->runningTimers(), 0);
        QVERIFY(!s.mics.last() || !s.mics.last()->running);
        QVERIFY(QDir(s.folder()).entryList(QDir::Files).isEmpty());
    }

    // A finished level asks first. YES goes through the words again from the
    // first, showing 100 % and leaving the count at 40; NO leads to the menu.
    void repeatVisit()
    {
        {
            TestSupport::QmlWarningGuard guard;
            Speaking s(40);
            QVERIFY(s.open());
            QCOMPARE(s.label("lblpart"), MenuApp::text("alerts", "SPEAK") + " %100");
            QTRY_COMPARE(MenuApp::openMessage(),
                         ResourceManager::fill(MenuApp::text("alerts", "ALERT_COMPLATE_PRACTICE"),
                                               {MenuApp::text("alerts", "SPEAK")}));
            QVERIFY(!s.shown("btnListen"));
            click(findItem(s.f.window(), "yes"));
            QTRY_COMPARE(s.cardWord(), QStringLiteral("word 1"));
            QVERIFY(s.shown("btnListen"));
            QVERIFY(!s.shown("btnKarsilastir"));
            s.compareWord(1);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(s.f.levelValue("konus").toInt(), 40);
            click(s.item("btnContiniu"));
            QCOMPARE(s.label("lblpart"), MenuApp::text("alerts", "SPEAK") + " %100");
            QTRY_COMPARE(s.cardWord(), QStringLiteral("word 2"));
            s.compareWord(2);
            if (QTest::currentTestFailed())
                return;
            click(s.item("btnContiniu"));
            QCOMPARE(s.label("lblpart"), MenuApp::text("alerts", "SPEAK") + " %100");
            QCOMPARE(s.f.levelValue("konus").toInt(), 40);
            DORV_VERIFY_NO_QML_WARNINGS(s.guard);
            DORV_VERIFY_NO_QML_WARNINGS(guard);
        }
        {
            Speaking s(40);
            QVERIFY(s.open());
            QTRY_VERIFY(!PopupDialog::openPopups().isEmpty());
            click(findItem(s.f.window(), "no"));
            QTRY_COMPARE(s.f.activeName(), QStringLiteral("egzersizler"));
            QCOMPARE(s.f.levelValue("konus").toInt(), 40);
        }
    }

    // Compare plays the recording and the model again and stores the count
    // once more; continue after the last word hands over to the success screen.
    void compareAndTheLastWord()
    {
        Speaking s(39);
        QVERIFY(s.open());
        QPointer<ViewData> data = s.screen->viewData();
        QVERIFY(data);
        QCOMPARE(data->game(), QStringLiteral("speak"));
        QCOMPARE(data->successMesage(), MenuApp::text("alerts", "COMPLATE_SPEAKING"));
        QCOMPARE(s.label("lblpart"), MenuApp::text("alerts", "SPEAK") + " %97");
        QTRY_COMPARE(s.cardWord(), QStringLiteral("word 40"));
        s.compareWord(40);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(s.f.levelValue("konus").toInt(), 40);

        // The count is stored again at the end of a comparison.
        s.f.exec(QStringLiteral("UPDATE userlevels SET konus = 5"));
        click(s.item("btnKarsilastir"));
        QVERIFY(!s.shown("btnContiniu"));
        QVERIFY(!s.shown("btnAganin"));
        const QUrl mp3 = QUrl::fromLocalFile(QDir(s.folder()).filePath(QStringLiteral("40.mp3")));
        QTRY_VERIFY(s.playing() && s.playing()->url == mp3);
        s.playing()->finish();
        QTRY_VERIFY(s.shown("btnContiniu"));
        QCOMPARE(s.f.levelValue("konus").toInt(), 40);

        // Again replays the same word's model.
        click(s.item("btnAganin"));
        QTRY_VERIFY(s.shown("btnRecord"));
        QCOMPARE(s.cardWord(), QStringLiteral("word 40"));
        s.compareWord(40);
        if (QTest::currentTestFailed())
            return;

        click(s.item("btnContiniu"));
        QTRY_COMPARE(s.f.activeName(), QStringLiteral("basarili"));
        QVERIFY(data);
        QCOMPARE(data->game(), QStringLiteral("speak"));
    }

    // The elapsed label at its edges.
    void elapsedLabel_data()
    {
        QTest::addColumn<int>("saniye");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << 0 << "00:00'";
        QTest::newRow("9") << 9 << "00:09'";
        QTest::newRow("10") << 10 << "00:10'";
        QTest::newRow("59") << 59 << "00:59'";
        QTest::newRow("60 unchanged") << 60 << "";
    }
    void elapsedLabel()
    {
        QFETCH(int, saniye);
        QFETCH(QString, label);
        QCOMPARE(konusma::elapsedLabel(saniye), label);
    }
};

DORV_TEST_MAIN(tst_konusma)
#include "tst_konusma.moc"
