/*
 * Wraps a media player behind the VideoPlayer interface and turns its signals into mediaStatus,
 * availability and completed. attach() sets the file, after which the loaded, invalid or error
 * signal answers whether it can be played. A seek that comes too early is parked in m_pendingSeek,
 * where -1 means none. After release() the player is gone, and the playback calls do nothing.
 */
#include "QtVideoPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoSink>

#include <utility>

namespace {
// A static inside a function is built on first use, so the factory can be set even during static
// initialisation elsewhere.
VideoPlayer::Factory& factory()
{
    static VideoPlayer::Factory f;
    return f;
}
} // namespace

VideoPlayer* VideoPlayer::create(QObject* parent)
{
    if (factory())
        return factory()(parent);
    return new QtVideoPlayer(parent);
}

void VideoPlayer::setFactory(Factory f) { factory() = std::move(f); }

QtVideoPlayer::QtVideoPlayer(QObject* parent)
    : VideoPlayer(parent), m_player(new QMediaPlayer(this)), m_audio(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_audio);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        emit mediaStatus(int(status));
        switch (status) {
        case QMediaPlayer::LoadedMedia: answer(true); break;
        case QMediaPlayer::InvalidMedia: answer(false); break;
        // The end is told by the status, never by the playback state.
        case QMediaPlayer::EndOfMedia: emit completed(); break;
        default: break;
        }
    });
    // GStreamer drops a seek made before the pipeline can seek (right after
    // the file has loaded): it is held until it can.
    connect(m_player, &QMediaPlayer::seekableChanged, this, [this](bool seekable) {
        if (seekable && m_pendingSeek >= 0) {
            // The pending value is cleared before the position is set, so position() goes back to
            // asking the player.
            const qint64 ms = std::exchange(m_pendingSeek, -1);
            m_player->setPosition(ms);
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        qWarning().noquote() << "video player:" << text;
        answer(false);
    });
}

QtVideoPlayer::~QtVideoPlayer() = default;

// Gives one answer per attach(): an error and InvalidMedia for the same file do not report twice.
void QtVideoPlayer::answer(bool available)
{
    if (m_answered)
        return;
    m_answered = true;
    emit availability(available);
}

void QtVideoPlayer::setVideoSink(QVideoSink* sink)
{
    m_sink = sink;
    if (m_player)
        m_player->setVideoSink(sink);
}

void QtVideoPlayer::attach(const QString& file)
{
    if (!m_player)
        return;
    // Reset before setSource(), which may already trigger an answer for the new file.
    m_answered = false;
    m_pendingSeek = -1;
    m_player->setSource(QUrl::fromLocalFile(file));
}

void QtVideoPlayer::play()
{
    if (m_player)
        m_player->play();
}

void QtVideoPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void QtVideoPlayer::stop()
{
    m_pendingSeek = -1;
    if (m_player)
        m_player->stop();
}

void QtVideoPlayer::seek(qint64 ms)
{
    if (!m_player)
        return;
    if (m_player->isSeekable()) {
        m_pendingSeek = -1;
        m_player->setPosition(ms);
    } else {
        // A later seek replaces the one held, so only the last target is applied.
        m_pendingSeek = ms;
    }
}

// Takes percent and clamps it: 50 gives 0.5, 150 gives 1.0 and -5 gives 0.
void QtVideoPlayer::setVolume(int volume) { m_audio->setVolume(qBound(0, volume, 100) / 100.0); }

bool QtVideoPlayer::isPlaying() const { return m_player && m_player->playbackState() == QMediaPlayer::PlayingState; }

qint64 QtVideoPlayer::position() const
{
    if (!m_player)
        return 0;
    // While a seek is held, its target is reported, so the caller does not see the old position.
    return m_pendingSeek >= 0 ? m_pendingSeek : m_player->position();
}

qint64 QtVideoPlayer::duration() const { return m_player ? m_player->duration() : 0; }

void QtVideoPlayer::release()
{
    if (!m_player)
        return;
    m_pendingSeek = -1;
    // Disconnected first so that stopping sends no more status to listeners. Deletion is deferred
    // because release() may be called from a slot of one of the player's own signals.
    m_player->disconnect(this);
    m_player->stop();
    m_player->setVideoSink(nullptr);
    m_player->deleteLater();
    m_player = nullptr;
}
