/*
 * Plays one sound at a time through a media player while a peak envelope decodes the same file for
 * the level meters. start() sets the source and waits for it to load before playing; the player's
 * status and error signals then lead to finished() or failed(). m_active gates these handlers, so
 * signals arriving after a stop, end or failure are ignored.
 */
#include "QtSoundPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>

QtSoundPlayer::QtSoundPlayer(QObject* parent) : SoundPlayer(parent)
{
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(1.0f);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (!m_active)
            return;
        switch (s) {
        case QMediaPlayer::LoadedMedia:
            if (m_waitLoad) {
                m_waitLoad = false;
                m_player->play();
            }
            break;
        case QMediaPlayer::EndOfMedia:
            // Cleared before the signal, so a slot that calls start() again does not have its new
            // state overwritten.
            m_active = false;
            emit finished();
            break;
        case QMediaPlayer::InvalidMedia:
            fail(m_player->errorString().isEmpty() ? QStringLiteral("invalid media") : m_player->errorString());
            break;
        default:
            break;
        }
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        if (m_active && !m_waitLoad && s == QMediaPlayer::PlayingState)
            emit started();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) { fail(text); });
}

void QtSoundPlayer::start(const QUrl& file)
{
    m_active = true;
    m_waitLoad = true;
    m_output->setVolume(volume());
    // The failure is queued so that failed() comes after start() has returned; a stop() in between
    // makes fail() ignore it.
    if (file.isLocalFile() && !QFileInfo::exists(file.toLocalFile())) {
        // GStreamer reports a missing file late or not at all on some setups.
        QMetaObject::invokeMethod(this, [this] { fail(QStringLiteral("file not found")); }, Qt::QueuedConnection);
        return;
    }
    m_envelope.load(file);
    m_player->setSource(file);
    // Media already loaded at this point may bring no further status change, so playback starts
    // here instead of in the handler.
    if (m_player->mediaStatus() == QMediaPlayer::LoadedMedia) {
        m_waitLoad = false;
        m_player->play();
    }
}

void QtSoundPlayer::stop()
{
    const bool was = m_active;
    // The flags fall before the player stops, so status changes caused by the stop are not taken
    // for an end.
    m_active = false;
    m_waitLoad = false;
    m_player->stop();
    if (was)
        emit stopped();
}

float QtSoundPlayer::peakLeft() const { return isPlaying() ? m_envelope.left(m_player->position()) : 0.0f; }

float QtSoundPlayer::peakRight() const { return isPlaying() ? m_envelope.right(m_player->position()) : 0.0f; }

void QtSoundPlayer::fail(const QString& why)
{
    // One bad file can raise both an error and InvalidMedia; only the first is reported.
    if (!m_active)
        return;
    m_active = false;
    m_waitLoad = false;
    m_player->stop();
    emit failed(why);
}
