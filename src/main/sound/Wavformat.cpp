/*
 * Writes a 44-byte RIFF/WAVE header followed by the float samples converted to integers of the
 * chosen width. processSamples() works out the data length first, because the header needs it,
 * then converts sample by sample into a scratch buffer that is written out in blocks. Failures,
 * short writes included, leave as WavError.
 */
#include "Wavformat.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {
void put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void write(QIODevice& out, const QByteArray& b)
{
    if (out.write(b) != b.size())
        throw WavError("Could not write audio file");
}
}

void Wavformat::processSamples(QIODevice& out, const QByteArray& samples, int inputRate, int inputChannels) const
{
    Q_UNUSED(inputRate);
    Q_UNUSED(inputChannels);
    if (samples.isEmpty())
        throw WavError("No audio data");

    const qsizetype count = samples.size() / 4;
    // One second of 44100 mono samples at 16 bits gives 88200 bytes here.
    const quint32 dataLength = quint32(count) * quint32(sampleBitRate / 8);
    QByteArray h;
    h.reserve(44);
    h.append("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: 44 - 8 = 36, plus the data.
    put32(h, 36 + dataLength);
    h.append("WAVE", 4);
    h.append("fmt ", 4);
    put32(h, 16);
    put16(h, quint16(compressionCode));
    put16(h, quint16(numOfChannels));
    put32(h, quint32(samplingRate));
    put32(h, quint32(samplingRate) * quint32(numOfChannels) * quint32(sampleBitRate) / 8);
    put16(h, quint16(numOfChannels * sampleBitRate / 8));
    put16(h, quint16(sampleBitRate));
    h.append("data", 4);
    put32(h, dataLength);
    write(out, h);

    const int bytes = sampleBitRate / 8;
    if (sampleBitRate != 8 && sampleBitRate != 16 && sampleBitRate != 24 && sampleBitRate != 32)
        throw WavError("Sample bit rate not supported");
    const double max = std::pow(2.0, sampleBitRate - 1) - 1.0;

    constexpr qsizetype Block = 4096;
    QByteArray scratch;
    scratch.reserve(Block * bytes);
    for (qsizetype i = 0; i < count; ++i) {
        float s;
        std::memcpy(&s, samples.constData() + i * 4, 4);
        if (!(s >= -1.0f && s <= 1.0f)) { // NaN fails too
            // The good samples before the bad one are still written out.
            write(out, scratch);
            throw WavError("Audio samples not in float format");
        }
        if (sampleBitRate == 8) {
            // 8-bit WAV is unsigned: with max 127, -1 becomes 0, 0 becomes 127 and 1 becomes 254.
            scratch.append(char(quint8(std::floor(max * s + max))));
        } else {
            // Cut toward zero: 0.5 at 16 bits is 16383.5 and becomes 16383.
            const qint64 v = qint64(std::trunc(max * double(s)));
            char c[4];
            qToLittleEndian(qint32(v), c);
            // Little-endian puts the low bytes first, so the first 2, 3 or 4 bytes are the whole
            // sample.
            scratch.append(c, bytes);
        }
        if (scratch.size() >= Block * bytes) {
            write(out, scratch);
            scratch.clear();
        }
    }
    write(out, scratch);
}
