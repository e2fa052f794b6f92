#include "MenuFixture.h"
#include "StandInContent.h"

#include "main/services/Zip.h"
#include "platform/SoundDecoder.h"
#include "views/konusma.h"

#include <QDir>
#include <QFileInfo>

using TestSupport::MenuApp;
using TestSupport::click;
using TestSupport::findItem;

// One word of the speaking step on a real display, with the app's own sound
// player playing the demo level's spoken words. These machines have no
// microphone: a scripted one delivers the demo voice of the same word as the
// learner's voice, and the app records, encodes and plays it back.
class tst_konusma_display : public QObject
{
    Q_OBJECT

    // The demo level's words in both languages, from the demo content's table.
    static bool levelWords(int level, QStringList& main, QStringList& learning)
    {
        QFile tsv(QFINDTESTDATA("../../tools/democontent/words.tsv"));
        if (!tsv.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        while (!tsv.atEnd()) {
            const QStringList cols = QString::fromUtf8(tsv.readLine()).trimmed().split(QLatin1Char('\t'));
            if (cols.size() == 4 && cols.at(0).toInt() == level) {
                main << cols.at(2);
                learning << cols.at(3);
            }
        }
        return learning.size() == konusma::Words;
    }

    // Mono floats at the recorder's rate from a decoded word sound.
    static QList<float> voiceOf(const DecodedSound& s)
    {
        QList<float> out;
        const int repeat = s.sampleRate > 0 ? std::max(1, 44100 / s.sampleRate) : 1;
        for (qint64 i = 0; i < s.frames(); ++i)
            for (int r = 0; r < repeat; ++r)
                out << s.samples.at(i * s.channels) / 32768.0f;
        return out;
    }

    // Unpacking deletes the archive it took: the demo's own stays.
    static bool unpackCopy(const QString& archive, const QString& target)
    {
        const QString copy = QDir(target).filePath("../" + QFileInfo(archive).fileName() + ".part.zip");
        QDir().mkpath(target);
        QFile::remove(copy);
        return QFile::copy(archive, copy) && Zip(target).unziple(copy).ok;
    }

private slots:
    void recordingOnScreen()
    {
        const QString demo = StandInContent::defaultContentFolder() + "/mobile";
        if (!QFile::exists(demo + "/sesler/ingilizce/1.zip"))
            QSKIP("the demo content was not built");
        TestSupport::QmlWarningGuard guard;
        MenuApp f;
        FakeMicrophones mics;
        // The app's own player: the word sounds are really decoded and played.
        SoundPlayer::setFactory({});
        f.levelNo = 1;
        f.addLearner();
        f.setLevel({{"isdownloaded", 1}, {"konus", 0}}, 1);
        QStringList main, learning;
        QVERIFY(levelWords(1, main, learning));
        f.addWords({}, learning, main);
        const QString v = f.storage.filePath("videvirazo");
        QVERIFY2(unpackCopy(demo + "/sesler/ingilizce/1.zip", v + "/sesler/x"), "sounds not unpacked");
        QVERIFY2(unpackCopy(demo + "/resimler/1.zip", v + "/resimler"), "pictures not unpacked");
        const DecodedSound word = SoundDecoder::decodeFile(v + "/sesler/x/1/1.mp3");
        QVERIFY2(word.isValid(), qPrintable(word.error));

        QVERIFY(f.start());
        auto* screen = f.push<konusma>("konusma");
        QVERIFY(screen);
        QTRY_COMPARE(findItem(screen, "txt")->property("text").toString(), learning.first());
        QTRY_VERIFY(findItem(screen, "img") && findItem(screen, "img")->property("status").toInt() == 1);
        QTest::qWait(600); // the card's slide
        TestSupport::screenshot(f.window(), "konusma-display-1-listen");

        // The model plays with its dark bars.
        click(findItem(screen, "btnListen"));
        QTRY_VERIFY_WITH_TIMEOUT(screen->barsShown() && screen->bars().value(1).toDouble() > 0.05, 5000);
        QCOMPARE(screen->barColor(), QStringLiteral("#1b1b1a"));
        TestSupport::screenshot(f.window(), "konusma-display-2-model");
        QTRY_VERIFY_WITH_TIMEOUT(screen->recordShown(), 10000);

        // The learner speaks for a little over a second.
        click(findItem(screen, "btnRecord"));
        QVERIFY(mics.last() && mics.last()->running);
        mics.last()->deliver(voiceOf(word));
        QTRY_COMPARE_WITH_TIMEOUT(screen->sure(), QStringLiteral("00:01'"), 3000);
        TestSupport::screenshot(f.window(), "konusma-display-3-recording");
        click(findItem(screen, "btnRecord"));

        // The recording comes back in blue, then the model once more.
        QTRY_VERIFY_WITH_TIMEOUT(screen->barsShown() && screen->barColor() == QStringLiteral("#1743cd")
                                     && screen->bars().value(1).toDouble() > 0.05,
                                 10000);
        TestSupport::screenshot(f.window(), "konusma-display-4-your-voice");
        const QDir folder(v + "/ingilizce/1");
        QVERIFY(folder.exists("1.mp3"));
        QVERIFY(folder.entryList({"*.wav"}, QDir::Files).isEmpty());
        const DecodedSound back = SoundDecoder::decodeFile(folder.filePath("1.mp3"));
        QVERIFY2(qAbs(back.durationMs() - word.durationMs()) < 150,
                 qPrintable(QString("%1 ms against %2 ms").arg(back.durationMs()).arg(word.durationMs())));

        QTRY_VERIFY_WITH_TIMEOUT(screen->continueShown(), 15000);
        QCOMPARE(f.levelValue("konus", 1).toInt(), 1);
        TestSupport::screenshot(f.window(), "konusma-display-5-compared");
        click(findItem(screen, "back"));
        QTRY_COMPARE(f.activeName(), QStringLiteral("egzersizler"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_konusma_display)
#include "tst_konusma_display.moc"
