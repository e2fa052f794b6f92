#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A whole sound file decoded to 16-bit PCM, with the left and right peak
// levels of each 20 ms window. MP3 (through LAME's decoder) and RIFF/WAVE
// with 8, 16, 24 or 32-bit integer or 32-bit float samples. Decoding a word
// sound or a click takes a millisecond or two; call it off the UI thread.
struct DecodedSound
{
    static constexpr int WindowMs = 20;

    QVector<qint16> samples; // interleaved, channels per frame
    int sampleRate = 0;
    int channels = 0;
    QVector<float> peakLeft;  // per window, 0..1
    QVector<float> peakRight;
    QString error;            // why it could not be decoded; empty when it could

    bool isValid() const { return error.isEmpty() && sampleRate > 0 && channels > 0 && !samples.isEmpty(); }
    qint64 frames() const { return channels > 0 ? samples.size() / channels : 0; }
    qint64 durationMs() const { return sampleRate > 0 ? frames() * 1000 / sampleRate : 0; }
    // Peaks (0..1) of the window holding the position; 0 outside the sound.
    float leftAt(qint64 positionMs) const;
    float rightAt(qint64 positionMs) const;
};

namespace SoundDecoder {

DecodedSound decode(const QByteArray& bytes);
// A local path or a resource path (":/...").
DecodedSound decodeFile(const QString& path);

} // namespace SoundDecoder
