#include "TestSupport.h"

#include <QAudioDecoder>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

// The generated assets are in the built application folder, where the
// screens look for them.
class tst_assets : public QObject
{
    Q_OBJECT

    static QString app(const QString& relative) { return QDir(TestSupport::appFolder()).filePath(relative); }

    // A picture that loads and has something drawn in it.
    static bool drawn(const QString& path, QString* why)
    {
        QImage image(path);
        if (image.isNull()) {
            *why = path + QStringLiteral(" does not load");
            return false;
        }
        int opaque = 0;
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); y += 4)
            for (int x = 0; x < argb.width(); x += 4)
                opaque += qAlpha(argb.pixel(x, y)) > 200;
        if (opaque < 50) {
            *why = path + QStringLiteral(" is empty");
            return false;
        }
        return true;
    }

private slots:
    void icons_data()
    {
        QTest::addColumn<QStringList>("files");
        QStringList levels;
        for (int level = 1; level <= 180; ++level)
            levels << QStringLiteral("assets/levelicons/%1.png").arg(level);
        QTest::newRow("a level icon per level") << levels;

        QStringList games;
        for (const char* code : {"video", "learn", "speak", "image", "popquiz", "writing", "degerlendirme"})
            games << QStringLiteral("assets/gameicons/%1.png").arg(QLatin1String(code));
        QTest::newRow("a game icon per finished step") << games;

        QStringList languages;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("langs"));
            db.setDatabaseName(app(QStringLiteral("verazodoza.va")));
            QVERIFY(db.open());
            QSqlQuery q(QStringLiteral("SELECT id FROM langs ORDER BY id"), db);
            while (q.next())
                languages << QStringLiteral("assets/langicons/%1.png").arg(q.value(0).toInt());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("langs"));
        QCOMPARE(languages.size(), 20);
        QTest::newRow("a language icon per language") << languages;

        QTest::newRow("medals") << QStringList{QStringLiteral("assets/status/medal.png"),
                                               QStringLiteral("assets/status/nomedal.png")};
    }

    void icons()
    {
        QFETCH(QStringList, files);
        QImage previous;
        for (const QString& f : files) {
            QString why;
            QVERIFY2(drawn(app(f), &why), qPrintable(why));
            const QImage image(app(f));
            QVERIFY2(image != previous, qPrintable(f + QStringLiteral(" looks like the one before")));
            previous = image;
        }
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"sesler/dogru.mp3", "sesler/click.mp3", "sesler/youwin.mp3", "sound/win.mp3", "sound/click.mp3"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    // Each sound decodes as MP3 to something audible.
    void sounds()
    {
        QFETCH(QString, file);
        QVERIFY2(QFile::exists(app(file)), qPrintable(file));
        QAudioDecoder decoder;
        QAudioFormat format; // GStreamer decodes MP3 only with a target format
        format.setSampleRate(44100);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        decoder.setAudioFormat(format);
        decoder.setSource(QUrl::fromLocalFile(app(file)));
        qint64 frames = 0;
        double peak = 0;
        connect(&decoder, &QAudioDecoder::bufferReady, this, [&] {
            const QAudioBuffer buffer = decoder.read();
            frames += buffer.frameCount();
            if (buffer.format().sampleFormat() == QAudioFormat::Int16) {
                const qint16* s = buffer.constData<qint16>();
                for (qsizetype i = 0; i < buffer.sampleCount(); ++i)
                    peak = std::max(peak, std::abs(s[i]) / 32768.0);
            }
        });
        QSignalSpy finished(&decoder, &QAudioDecoder::finished);
        QSignalSpy failed(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error));
        decoder.start();
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() + failed.count() > 0, 10000);
        QCOMPARE(failed.count(), 0);
        QVERIFY2(frames > 44100 / 50, qPrintable(QString::number(frames))); // longer than 20 ms
        QVERIFY2(peak > 0.1, qPrintable(QString::number(peak)));
    }
};

DORV_TEST_MAIN(tst_assets)
#include "tst_assets.moc"
