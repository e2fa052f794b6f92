#pragma once

#include <QByteArray>
#include <QIODevice>

#include <stdexcept>

// A failure of the WAV writer; what() is one of its fixed messages.
class WavError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes 32-bit float samples (-1..1) as a RIFF/WAVE file with PCM samples.
class Wavformat
{
public:
    int samplingRate = 44100;
    int sampleBitRate = 16; // 8, 16, 24 or 32
    int numOfChannels = 2;
    int compressionCode = 1; // PCM

    // samples: native-endian floats. The input rate and channel count must equal
    // the writer's own settings (the recorder always passes 44100 and 1); no
    // resampling is done. Throws WavError ("No audio data", "Audio samples not in
    // float format", "Sample bit rate not supported"); bytes written before a
    // failure stay in out.
    void processSamples(QIODevice& out, const QByteArray& samples, int inputRate, int inputChannels = 1) const;
};
