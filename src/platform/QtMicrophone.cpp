/*
 * Records from an audio input and hands the samples on as mono floats through samplesReady().
 * start() picks a format and opens the source, readAvailable() runs whenever data arrives, and
 * stop() drains what is left before closing.
 */
#include "QtMicrophone.h"

#include <QAudioSource>
#include <QMediaDevices>

QtMicrophone* QtMicrophone::createFirst(QObject* parent)
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    if (inputs.isEmpty())
        return nullptr;
    return new QtMicrophone(inputs.first(), parent);
}

QtMicrophone::QtMicrophone(const QAudioDevice& device, QObject* parent) : Microphone(parent), m_device(device) {}

QtMicrophone::~QtMicrophone() { stop(); }

bool QtMicrophone::start(int sampleRate)
{
    // Stopping comes before the format changes, because the drain reads the old bytes by the old
    // m_format.
    stop();
    m_format.setSampleRate(sampleRate);
    m_format.setChannelCount(1);
    m_format.setSampleFormat(QAudioFormat::Float);
    if (!m_device.isFormatSupported(m_format))
        m_format.setSampleFormat(QAudioFormat::Int16);
    m_source = new QAudioSource(m_device, m_format, this);
    m_io = m_source->start();
    if (!m_io) {
        stop();
        return false;
    }
    connect(m_io, &QIODevice::readyRead, this, &QtMicrophone::readAvailable);
    return true;
}

void QtMicrophone::stop()
{
    if (!m_source)
        return;
    // Listeners may therefore still get samples while stop() runs.
    if (m_io)
        readAvailable();
    m_source->stop();
    delete m_source;
    m_source = nullptr;
    m_io = nullptr;
}

void QtMicrophone::readAvailable()
{
    const QByteArray bytes = m_io->readAll();
    if (bytes.isEmpty())
        return;
    if (m_format.sampleFormat() == QAudioFormat::Float) {
        emit samplesReady(bytes);
        return;
    }
    const auto* in = reinterpret_cast<const qint16*>(bytes.constData());
    // A trailing odd byte is dropped: 5 bytes give 2 samples. Scaling maps -32768 to -1 and 16384
    // to 0.5.
    const qsizetype n = bytes.size() / qsizetype(sizeof(qint16));
    QByteArray out(n * qsizetype(sizeof(float)), Qt::Uninitialized);
    auto* f = reinterpret_cast<float*>(out.data());
    for (qsizetype i = 0; i < n; ++i)
        f[i] = in[i] / 32768.0f;
    emit samplesReady(out);
}
