/*
 * Installs a factory that makes logging players and writes their calls to one list shared by all
 * of them. No clock runs: seek sets positionMs, and otherwise the test sets position and duration
 * itself.
 */
#include "VideoDoubles.h"

FakeVideoPlayer::FakeVideoPlayer(FakeVideoPlayers* owner, QObject* parent) : VideoPlayer(parent), m_owner(owner) {}

// Players hold a plain pointer to their owner, so it must outlive every logged call.
void FakeVideoPlayer::log(const QString& call) { m_owner->log << call; }

void FakeVideoPlayer::setSurface(const QRect& r)
{
    log(QStringLiteral("surface %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
}

// Kept for the test to inspect, and not logged.
void FakeVideoPlayer::setVideoSink(QVideoSink* s) { sink = s; }

void FakeVideoPlayer::attach(const QString& file) { log(QStringLiteral("attach ") + file); }

void FakeVideoPlayer::play()
{
    m_playing = true;
    log(QStringLiteral("play"));
}

void FakeVideoPlayer::pause()
{
    m_playing = false;
    log(QStringLiteral("pause"));
}

void FakeVideoPlayer::stop()
{
    m_playing = false;
    log(QStringLiteral("stop"));
}

void FakeVideoPlayer::seek(qint64 ms)
{
    positionMs = ms;
    log(QStringLiteral("seek %1").arg(ms));
}

void FakeVideoPlayer::setVolume(int volume) { log(QStringLiteral("volume %1").arg(volume)); }

void FakeVideoPlayer::release()
{
    m_playing = false;
    log(QStringLiteral("release"));
}

FakeVideoPlayers::FakeVideoPlayers()
{
    VideoPlayer::setFactory([this](QObject* parent) {
        auto* p = new FakeVideoPlayer(this, parent);
        m_last = p;
        ++made;
        return p;
    });
}

// The factory captures this object, so it must be replaced before the object goes.
FakeVideoPlayers::~FakeVideoPlayers() { VideoPlayer::setFactory({}); }
