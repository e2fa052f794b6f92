/*
 * Turns the bytes of a sound file into interleaved 16-bit samples and a peak level per time
 * window. Bytes that start with "RIFF" go to the WAVE reader and the rest to LAME's MP3 decoder.
 * Both report trouble by returning a DecodedSound that carries only an error text. Peaks are
 * computed once the samples are complete, and the level lookups just index them.
 */
#include "SoundDecoder.h"

#include <QFile>
#include <QtEndian>

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

DecodedSound failure(const QString& why)
{
    DecodedSound s;
    s.error = why;
    return s;
}

void computePeaks(DecodedSound& s)
{
    const qint64 frames = s.frames();
    // At 44100 Hz a window is 882 frames. Below 50 Hz the division gives 0, and the minimum of 1
    // keeps the divisions that follow valid.
    const qint64 perWindow = std::max<qint64>(1, qint64(s.sampleRate) * DecodedSound::WindowMs / 1000);
    // Rounds up so that a last, partly filled window counts: 1000 frames at 882 per window give 2
    // windows.
    const qsizetype windows = qsizetype((frames + perWindow - 1) / perWindow);
    s.peakLeft.fill(0.0f, windows);
    s.peakRight.fill(0.0f, windows);
    for (qint64 f = 0; f < frames; ++f) {
        const qsizetype w = qsizetype(f / perWindow);
        // The absolute value is taken as an int, so -32768 becomes 32768 and the level exactly
        // 1.0.
        const float l = std::abs(s.samples[f * s.channels]) / 32768.0f;
        // Mono shows the same level on both sides; channels after the second do not count towards
        // the peaks.
        const float r = s.channels > 1 ? std::abs(s.samples[f * s.channels + 1]) / 32768.0f : l;
        s.peakLeft[w] = std::max(s.peakLeft[w], l);
        s.peakRight[w] = std::max(s.peakRight[w], r);
    }
}

qint16 clamp16(double v) { return qint16(std::clamp(v, -32768.0, 32767.0)); }

DecodedSound decodeWav(const QByteArray& bytes)
{
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return failure(QStringLiteral("not a WAVE file"));
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uchar* data = nullptr;
    qsizetype dataSize = 0;
    // Walks the chunks after the 12-byte header. The walk ends at the data chunk, so a format
    // chunk has to come before it; other chunks are skipped.
    for (qsizetype pos = 12; pos + 8 <= size;) {
        const quint32 chunk = qFromLittleEndian<quint32>(d + pos + 4);
        const uchar* body = d + pos + 8;
        // A chunk may claim more bytes than the file has, so its size is cut to what is left.
        const qsizetype avail = std::min<qsizetype>(chunk, size - pos - 8);
        if (std::memcmp(d + pos, "fmt ", 4) == 0 && avail >= 16) {
            format = qFromLittleEndian<quint16>(body);
            channels = qFromLittleEndian<quint16>(body + 2);
            rate = int(qFromLittleEndian<quint32>(body + 4));
            bits = qFromLittleEndian<quint16>(body + 14);
            if (format == 0xFFFE && avail >= 26) // extensible: the sub-format's first two bytes
                format = qFromLittleEndian<quint16>(body + 24);
        } else if (std::memcmp(d + pos, "data", 4) == 0) {
            data = body;
            dataSize = avail; // a recording cut short keeps what arrived
            break;
        }
        // Chunks are padded to an even length: one of 5 bytes moves the position by 8 + 5 + 1 =
        // 14.
        pos += 8 + qsizetype(chunk) + (chunk & 1);
    }
    if (!data || channels <= 0 || channels > 8 || rate <= 0)
        return failure(QStringLiteral("a WAVE file without a usable format or data"));
    const bool isFloat = format == 3 && bits == 32;
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat)
        return failure(QStringLiteral("WAVE sample format %1/%2 bits is not supported").arg(format).arg(bits));
    const int width = bits / 8;
    // Rounds down to whole frames, so the channels stay paired: 1003 bytes of 16-bit stereo give
    // 501 samples, of which 500 are kept.
    const qsizetype count = dataSize / width / channels * channels;
    DecodedSound s;
    s.sampleRate = rate;
    s.channels = channels;
    s.samples.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        const uchar* p = data + i * width;
        qint16 v = 0;
        // Each format is brought to the 16-bit range. Floats are scaled and clamped, so 1.5 ends
        // at 32767. 8-bit samples are unsigned around 128, so 0 becomes -32768 and 255 becomes
        // 32512. 24-bit samples are put in the top three bytes of a 32-bit value, which sets the
        // sign, and like 32-bit ones keep their upper 16 bits.
        if (isFloat)
            v = clamp16(double(qFromLittleEndian<float>(p)) * 32767.0);
        else if (bits == 8)
            v = qint16((int(*p) - 128) << 8);
        else if (bits == 16)
            v = qFromLittleEndian<qint16>(p);
        else if (bits == 24)
            v = qint16((qint32(quint32(p[0]) << 8 | quint32(p[1]) << 16 | quint32(p[2]) << 24) >> 16));
        else
            v = qint16(qFromLittleEndian<qint32>(p) >> 16);
        s.samples[i] = v;
    }
    if (s.samples.isEmpty())
        return failure(QStringLiteral("a WAVE file without samples"));
    return s;
}

DecodedSound decodeMp3(const QByteArray& bytes)
{
    // The deleter frees the decoder on each of the returns below.
    std::unique_ptr<std::remove_pointer_t<hip_t>, int (*)(hip_t)> hip(hip_decode_init(), hip_decode_exit);
    if (!hip)
        return failure(QStringLiteral("no MP3 decoder"));
    hip_set_errorf(hip.get(), nullptr);
    hip_set_msgf(hip.get(), nullptr);
    hip_set_debugf(hip.get(), nullptr);
    // One frame at a time: at most 1152 samples per channel.
    std::vector<short> left(1152 * 2), right(1152 * 2);
    DecodedSound s;
    mp3data_struct info{};
    auto take = [&](int n) {
        // Channel count and rate are taken once, from the first output with a parsed header. They
        // then stay fixed, because the samples already stored are interleaved to that count.
        if (s.channels == 0 && info.header_parsed) {
            s.channels = std::clamp(info.stereo, 1, 2);
            s.sampleRate = info.samplerate;
        }
        for (int i = 0; i < n; ++i) {
            s.samples.append(left[i]);
            if (s.channels == 2)
                s.samples.append(right[i]);
        }
    };
    // A call returns 0 both when it needs more input and when it has just
    // passed a header frame (ID3, Info) with frames still buffered: drain
    // after every piece, and at the end until several calls in a row give nothing.
    constexpr qsizetype kChunk = 4096;
    auto* d = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData()));
    // Passes a length of 0, so the decoder works only on what it has buffered. Any output resets
    // the idle count; false means the decoder reported an error.
    auto drain = [&](int idleCalls) {
        for (int idle = 0; idle < idleCalls;) {
            const int n = hip_decode1_headers(hip.get(), d, 0, left.data(), right.data(), &info);
            if (n < 0)
                return false;
            if (n == 0) {
                ++idle;
                continue;
            }
            idle = 0;
            take(n);
        }
        return true;
    };
    for (qsizetype pos = 0; pos < bytes.size(); pos += kChunk) {
        const size_t len = size_t(std::min(kChunk, bytes.size() - pos));
        const int n = hip_decode1_headers(hip.get(), d + pos, len, left.data(), right.data(), &info);
        if (n > 0)
            take(n);
        // An error drops what was decoded so far, unlike a WAVE file cut short, which keeps its
        // samples.
        if (n < 0 || !drain(1))
            return failure(QStringLiteral("a damaged MP3 stream"));
    }
    if (!drain(4))
        return failure(QStringLiteral("a damaged MP3 stream"));
    // Empty input gets here too: the loop above does not run and the final drain yields nothing.
    if (!info.header_parsed || s.sampleRate <= 0 || s.samples.isEmpty())
        return failure(QStringLiteral("not an MP3 stream that can be decoded"));
    return s;
}

} // namespace

float DecodedSound::leftAt(qint64 positionMs) const
{
    const qint64 w = positionMs / WindowMs;
    // Position 45 falls in window 2. The sign needs its own test, because -5 / 20 truncates to 0
    // and would read the first window.
    return positionMs >= 0 && w < peakLeft.size() ? peakLeft[w] : 0.0f;
}

float DecodedSound::rightAt(qint64 positionMs) const
{
    const qint64 w = positionMs / WindowMs;
    return positionMs >= 0 && w < peakRight.size() ? peakRight[w] : 0.0f;
}

namespace SoundDecoder {

DecodedSound decode(const QByteArray& bytes)
{
    DecodedSound s = bytes.startsWith("RIFF") ? decodeWav(bytes) : decodeMp3(bytes);
    // A failed decode has no sample rate or samples to measure, so its peak lists stay empty and
    // its levels read 0.
    if (s.isValid())
        computePeaks(s);
    return s;
}

DecodedSound decodeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("file not found"));
    // Sounds of the app are short; a file this large is not one of them.
    if (f.size() > 64 * 1024 * 1024)
        return failure(QStringLiteral("sound file too large"));
    return decode(f.readAll());
}

} // namespace SoundDecoder
