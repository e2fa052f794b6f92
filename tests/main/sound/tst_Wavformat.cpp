/*
 * Checks the WAV writer by converting float samples into an in-memory buffer and comparing the
 * bytes that come out. The write() helper runs one conversion with the format's own rate and
 * channel count, and turns a WavError into text, so a test can look at the message and at the
 * bytes written before the failure. The tests cover the 44-byte header, the scaling at each bit
 * depth, long input and rejected input.
 */
#include "TestSupport.h"

#include "main/sound/Wavformat.h"
#include "MediaDoubles.h"

#include <QBuffer>
#include <QtEndian>

namespace {
// Reads four bytes without a bounds check, so the caller must know that at + 4 lies inside the
// array; recordingHeader compares the size first for that reason.
quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Without a failure pointer an error is swallowed and shows up only as a wrong size or wrong
// bytes. The buffer is returned after a failure too, holding whatever had been written by then.
QByteArray write(const Wavformat& w, const QList<float>& samples, QString* failure = nullptr)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    try {
        w.processSamples(out, floatBytes(samples), w.samplingRate, w.numOfChannels);
    } catch (const WavError& e) {
        if (failure)
            *failure = QString::fromUtf8(e.what());
    }
    return out.data();
}
}

class tst_Wavformat : public QObject
{
    Q_OBJECT
private slots:
    // 44100 samples of mono 16-bit: the whole header, byte for byte.
    void recordingHeader()
    {
        Wavformat w;
        w.numOfChannels = 1;
        const QByteArray f = write(w, sineSamples(44100, 0.3));
        QCOMPARE(f.size(), 88244);
        QCOMPARE(f.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out its own eight leading bytes: 44 + 44100 * 2 = 88244 in the
        // file, less 8 is 88236.
        QCOMPARE(u32(f, 4), 88236u);
        QCOMPARE(f.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(f, 16), 16u);
        QCOMPARE(u16(f, 20), quint16(1));
        QCOMPARE(u16(f, 22), quint16(1));
        QCOMPARE(u32(f, 24), 44100u);
        QCOMPARE(u32(f, 28), 88200u);
        QCOMPARE(u16(f, 32), quint16(2));
        QCOMPARE(u16(f, 34), quint16(16));
        QCOMPARE(f.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(f, 40), 88200u);
    }

    void conversion_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QList<float>>("in");
        QTest::addColumn<QByteArray>("samples"); // bytes after the header
        // Scaling is by 32767 with truncation toward zero: 0.5 gives 16383.5 and is stored as
        // 16383, and -1 gives -32767, not -32768.
        QTest::newRow("16 bit extremes and half")
            << 16 << QList<float>{1.0f, -1.0f, 0.5f, -0.5f, 0.0f}
            << QByteArray::fromHex("ff7f" "0180" "ff3f" "01c0" "0000"); // 32767 -32767 16383 -16383 0
        QTest::newRow("8 bit unsigned") << 8 << QList<float>{1.0f, -1.0f, 0.0f, 0.5f}
                                        << QByteArray::fromHex("fe" "00" "7f" "be"); // 254 0 127 190
        QTest::newRow("24 bit") << 24 << QList<float>{1.0f, -1.0f}
                                << QByteArray::fromHex("ffff7f" "010080");
        QTest::newRow("32 bit") << 32 << QList<float>{1.0f, -1.0f}
                                << QByteArray::fromHex("ffffff7f" "01000080");
    }
    void conversion()
    {
        QFETCH(int, bits);
        QFETCH(QList<float>, in);
        QFETCH(QByteArray, samples);
        Wavformat w;
        w.numOfChannels = 1;
        w.sampleBitRate = bits;
        QString failure;
        const QByteArray f = write(w, in, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(f.mid(44), samples);
        QCOMPARE(u32(f, 40), quint32(in.size() * bits / 8));
        QCOMPARE(u16(f, 34), quint16(bits));
        QCOMPARE(u32(f, 28), quint32(44100 * bits / 8));
    }

    // Larger than one conversion block: the block writes add up to the one-by-one result.
    void blocksMatchSampleOrder()
    {
        Wavformat w;
        w.numOfChannels = 1;
        const QList<float> in = sineSamples(10000, 0.9);
        const QByteArray f = write(w, in);
        QCOMPARE(f.size(), 44 + 20000);
        // The indices sit on both sides of 4096 and at the two ends, where a skipped or doubled
        // sample would shift the values.
        for (int i : {0, 1, 4095, 4096, 4097, 9999})
            QCOMPARE(qFromLittleEndian<qint16>(f.constData() + 44 + 2 * i), qint16(std::trunc(32767.0 * in[i])));
    }

    void failures_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QList<float>>("in");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("bytesLeft");
        // Empty input fails before the header; the other rows fail after it, so their 44 bytes are
        // already out.
        QTest::newRow("empty") << 16 << QList<float>{} << "No audio data" << 0;
        // The good first sample is written before the second one fails, hence 44 + 2 bytes.
        QTest::newRow("above one") << 16 << QList<float>{0.5f, 1.0001f, 0.2f} << "Audio samples not in float format"
                                   << 44 + 2;
        QTest::newRow("below minus one") << 16 << QList<float>{-1.5f} << "Audio samples not in float format" << 44;
        // NaN compares false with both limits, so a plain "above 1 or below -1" test would let it
        // through.
        QTest::newRow("not a number") << 16 << QList<float>{std::nanf("")} << "Audio samples not in float format" << 44;
        QTest::newRow("12 bits") << 12 << QList<float>{0.1f} << "Sample bit rate not supported" << 44;
    }
    void failures()
    {
        QFETCH(int, bits);
        QFETCH(QList<float>, in);
        QFETCH(QString, message);
        QFETCH(int, bytesLeft);
        Wavformat w;
        w.numOfChannels = 1;
        w.sampleBitRate = bits;
        QString failure;
        const QByteArray f = write(w, in, &failure);
        QCOMPARE(failure, message);
        QCOMPARE(f.size(), bytesLeft);
    }
};

DORV_TEST_MAIN(tst_Wavformat)
#include "tst_Wavformat.moc"
