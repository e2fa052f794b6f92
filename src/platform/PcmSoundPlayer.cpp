/*
 * Decodes a sound file in a background task and plays it through the default audio device, or only
 * keeps time when no device will take it. Each start() gets a generation number, so the result of
 * an overtaken decode is recognised and dropped. end(), stop() and fail() each clear m_active
 * before release(), and only a sound that was active emits a closing signal.
 */
#include "PcmSoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFutureWatcher>
#include <QMediaDevices>
#include <QtConcurrent/QtConcurrentRun>

PcmSoundPlayer::PcmSoundPlayer(QObject* parent) : SoundPlayer(parent)
{
    m_silentEnd.setSingleShot(true);
    m_silentEnd.setTimerType(Qt::PreciseTimer);
    connect(&m_silentEnd, &QTimer::timeout, this, &PcmSoundPlayer::end);
}

PcmSoundPlayer::~PcmSoundPlayer() { release(); }

QString PcmSoundPlayer::localPath(const QUrl& file)
{
    if (file.isLocalFile())
        return file.toLocalFile();
    // Qt opens resources by a colon path: qrc:/a/b.wav becomes :/a/b.wav.
    if (file.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + file.path();
    return {};
}

void PcmSoundPlayer::start(const QUrl& file)
{
    // A sound already playing is replaced without a stopped or finished signal.
    release();
    const int generation = ++m_generation;
    m_active = true;
    m_loading = true;
    const QString path = localPath(file);
    if (path.isEmpty()) {
        // Queued, so failed is not emitted from within start(); the generation check drops it
        // after a newer start() or a stop().
        QMetaObject::invokeMethod(this, [this, generation] {
            if (generation == m_generation)
                fail(QStringLiteral("not a local sound file"));
        }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QFutureWatcher<std::shared_ptr<DecodedSound>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        decoded(generation, watcher->result());
    });
    // The task holds only a copy of the path, so it does not depend on this player staying alive;
    // connecting first means a quick result is not missed.
    watcher->setFuture(QtConcurrent::run([path] {
        return std::make_shared<DecodedSound>(SoundDecoder::decodeFile(path));
    }));
}

void PcmSoundPlayer::decoded(int generation, const std::shared_ptr<DecodedSound>& sound)
{
    if (generation != m_generation || !m_active)
        return; // stopped or started again meanwhile
    if (!sound || !sound->isValid()) {
        fail(sound ? sound->error : QStringLiteral("not decoded"));
        return;
    }
    m_sound = sound;
    m_loading = false;
    play();
}

void PcmSoundPlayer::play()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(m_sound->sampleRate);
    format.setChannelCount(m_sound->channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isNull() && device.isFormatSupported(format)) {
        // setData() copies the bytes: 1000 samples of 16 bits make 2000.
        m_pcm.setData(reinterpret_cast<const char*>(m_sound->samples.constData()),
                      m_sound->samples.size() * qsizetype(sizeof(qint16)));
        m_pcm.open(QIODevice::ReadOnly);
        m_sink = new QAudioSink(device, format, this);
        connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (!m_active || m_loading)
                return;
            // Idle alone can also mean a passing underrun; only with the buffer read to its end is
            // the sound over.
            if (state == QAudio::IdleState && m_pcm.atEnd())
                end();
            else if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
                fail(QStringLiteral("the audio device stopped"));
        });
        m_sink->setVolume(volume());
        m_clock.start();
        m_sink->start(&m_pcm);
        if (m_sink->error() == QAudio::NoError) {
            emit started();
            return;
        }
        // The device would not open: play on silently like a device-less machine.
        release();
    }
    m_clock.start();
    // Without a sink this timer stands in for the device and ends the sound after its length, at
    // least 1 ms.
    m_silentEnd.start(int(std::max<qint64>(1, m_sound->durationMs())));
    emit started();
}

qint64 PcmSoundPlayer::positionMs() const
{
    if (!isPlaying())
        return 0;
    // The device's own count when there is one, otherwise the time since play() started the clock.
    return m_sink ? m_sink->processedUSecs() / 1000 : m_clock.elapsed();
}

float PcmSoundPlayer::peakLeft() const { return isPlaying() ? m_sound->leftAt(positionMs()) : 0.0f; }

float PcmSoundPlayer::peakRight() const { return isPlaying() ? m_sound->rightAt(positionMs()) : 0.0f; }

void PcmSoundPlayer::end()
{
    if (!m_active)
        return;
    m_active = false;
    release();
    emit finished();
}

void PcmSoundPlayer::stop()
{
    const bool was = m_active;
    m_active = false;
    m_loading = false;
    ++m_generation; // a decode still running is dropped
    release();
    if (was)
        emit stopped();
}

void PcmSoundPlayer::fail(const QString& why)
{
    if (!m_active)
        return;
    m_active = false;
    m_loading = false;
    release();
    emit failed(why);
}

void PcmSoundPlayer::release()
{
    m_silentEnd.stop();
    if (m_sink) {
        QAudioSink* sink = m_sink;
        m_sink = nullptr;
        // Disconnected before stop(), whose state change would otherwise call back into this
        // player while it is being released.
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    m_pcm.close();
    m_pcm.setData(QByteArray());
}
