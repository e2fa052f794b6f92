/*
 * Decodes a sound file in the background and keeps the largest absolute sample of each 20 ms
 * window, left and right, so a level can be looked up by playback position. load() drops the old
 * data and starts a decoder, whose buffers readBuffer() folds into the two vectors. Lookups may
 * come at any time: a window not decoded yet reads as 0.
 */
#include "PeakEnvelope.h"

#include <QAudioBuffer>
#include <QAudioDecoder>

#include <algorithm>
#include <cmath>

namespace {
// The index counts single samples, not frames. 8-bit samples are unsigned with silence at 128, so
// 192 gives 0.5 and 0 gives -1.
float sampleAt(const QAudioBuffer& b, qsizetype index)
{
    switch (b.format().sampleFormat()) {
    case QAudioFormat::UInt8:
        return (b.constData<quint8>()[index] - 128) / 128.0f;
    case QAudioFormat::Int16:
        return b.constData<qint16>()[index] / 32768.0f;
    case QAudioFormat::Int32:
        return float(b.constData<qint32>()[index] / 2147483648.0);
    case QAudioFormat::Float:
        return b.constData<float>()[index];
    default:
        return 0.0f;
    }
}
}

PeakEnvelope::PeakEnvelope(QObject* parent) : QObject(parent) {}

void PeakEnvelope::load(const QUrl& file)
{
    // Deleting the old decoder also cuts its connections, so no late buffer of the previous file
    // reaches the cleared vectors.
    delete m_decoder;
    m_left.clear();
    m_right.clear();
    m_ready = false;
    m_decoder = new QAudioDecoder(this);
    connect(m_decoder, &QAudioDecoder::bufferReady, this, &PeakEnvelope::readBuffer);
    connect(m_decoder, &QAudioDecoder::finished, this, [this] {
        m_ready = true;
        emit ready();
    });
    connect(m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this](QAudioDecoder::Error) { emit failed(m_decoder->errorString()); });
    // GStreamer decodes MP3 here only with a target format set.
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    m_decoder->setAudioFormat(format);
    m_decoder->setSource(file);
    m_decoder->start();
}

void PeakEnvelope::readBuffer()
{
    const QAudioBuffer b = m_decoder->read();
    if (!b.isValid())
        return;
    const QAudioFormat f = b.format();
    const int channels = std::max(1, f.channelCount());
    const int rate = std::max(1, f.sampleRate());
    const qint64 startUs = std::max<qint64>(0, b.startTime());
    const qsizetype frames = b.frameCount();
    for (qsizetype i = 0; i < frames; ++i) {
        // With a buffer starting at 15000 us, frame 441 at 44100 Hz lies at 25000 us, so 25 ms and
        // window 1.
        const qint64 ms = (startUs + i * 1000000LL / rate) / 1000;
        const qsizetype w = qsizetype(ms / WindowMs);
        // Both vectors grow together, and windows skipped by a gap stay 0.
        if (w >= m_left.size()) {
            m_left.resize(w + 1, 0.0f);
            m_right.resize(w + 1, 0.0f);
        }
        const float l = std::fabs(sampleAt(b, i * channels));
        const float r = channels > 1 ? std::fabs(sampleAt(b, i * channels + 1)) : l;
        m_left[w] = std::max(m_left[w], l);
        m_right[w] = std::max(m_right[w], r);
    }
}

float PeakEnvelope::left(qint64 positionMs) const
{
    // Division rounds toward zero, so -5 would land in window 0: the sign needs its own test.
    const qint64 w = positionMs / WindowMs;
    return positionMs >= 0 && w < m_left.size() ? m_left[w] : 0.0f;
}

float PeakEnvelope::right(qint64 positionMs) const
{
    const qint64 w = positionMs / WindowMs;
    return positionMs >= 0 && w < m_right.size() ? m_right[w] : 0.0f;
}

float PeakEnvelope::maxLeft() const
{
    return m_left.isEmpty() ? 0.0f : *std::max_element(m_left.begin(), m_left.end());
}

float PeakEnvelope::maxRight() const
{
    return m_right.isEmpty() ? 0.0f : *std::max_element(m_right.begin(), m_right.end());
}
