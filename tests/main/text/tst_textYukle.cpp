/*
 * Tests a loader that takes one form-encoded value out of a text file. The static formValue() is
 * fed byte strings directly, while the loader object is given a file by URL or path and answers
 * through its success and error signals once the event loop runs.
 */
#include "TestSupport.h"

#include "main/text/textYukle.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

class tst_textYukle : public QObject
{
    Q_OBJECT
private slots:
    void decodesFormValue_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QByteArray("yabanci=a@b") << true << "a@b";
        QTest::newRow("among others") << QByteArray("x=1&yabanci=a%40b&y=2") << true << "a@b";
        QTest::newRow("plus is a blank") << QByteArray("yabanci=good+morning") << true << "good morning";
        // The plus sign must become a blank before the percent escapes are decoded; the other way
        // round, %2B would end up as a blank too.
        QTest::newRow("encoded plus") << QByteArray("yabanci=1%2B1") << true << "1+1";
        QTest::newRow("utf-8") << QByteArray("yabanci=%D9%85%D8%B1%D8%AD%D8%A8%D8%A7@%EC%95%88%EB%85%95")
                               << true << QStringLiteral("مرحبا@안녕");
        QTest::newRow("raw utf-8") << QByteArray("yabanci=günaydın") << true << QStringLiteral("günaydın");
        QTest::newRow("apostrophe") << QByteArray("yabanci=I%27m") << true << "I'm";
        // A percent sign without two hex digits after it stays as it is, while the plus behind it
        // still turns into a blank.
        QTest::newRow("stray percent") << QByteArray("yabanci=50%+off@%zz@100%") << true << "50% off@%zz@100%";
        QTest::newRow("escape at the end") << QByteArray("yabanci=a%40") << true << "a@";
        QTest::newRow("trailing newline") << QByteArray("yabanci=a@b\r\n") << true << "a@b";
        QTest::newRow("empty value") << QByteArray("yabanci=") << true << "";
        // The key must match up to the equals sign, not just as a prefix.
        QTest::newRow("missing") << QByteArray("yabancilar=a@b") << false << "";
        QTest::newRow("empty file") << QByteArray() << false << "";
    }

    void decodesFormValue()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(bool, found);
        QFETCH(QString, value);
        const auto v = textYukle::formValue(encoded, "yabanci");
        QCOMPARE(v.has_value(), found);
        if (found)
            QCOMPARE(*v, value);
    }

    void readsFileByUrlOrPath()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("1.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("yabanci=bir@iki");
        // Closing flushes the text to disk, so the loader does not find an empty file.
        f.close();
        for (const QString& address : {QUrl::fromLocalFile(f.fileName()).toString(), f.fileName()}) {
            textYukle t(address);
            QSignalSpy ok(&t, &textYukle::success);
            QCOMPARE(ok.count(), 0); // reads after the caller could listen
            QVERIFY(ok.wait());
            QCOMPARE(t.getData(), QStringLiteral("bir@iki"));
        }
    }

    void missingFileIsAnError()
    {
        textYukle t(QStringLiteral("/nonexistent/1.txt"));
        // The spy is attached after construction, so an error raised inside the constructor would
        // be missed and the wait would time out.
        QSignalSpy bad(&t, &textYukle::error);
        QVERIFY(bad.wait());
        QVERIFY(!t.hasData());
    }
};

DORV_TEST_MAIN(tst_textYukle)
#include "tst_textYukle.moc"
