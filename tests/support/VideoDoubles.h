#pragma once

#include "platform/VideoPlayer.h"

#include <QPointer>
#include <QStringList>

class FakeVideoPlayers;

// A video player that logs its calls and reports what the test tells it to.
class FakeVideoPlayer : public VideoPlayer
{
    Q_OBJECT
public:
    FakeVideoPlayer(FakeVideoPlayers* owner, QObject* parent);

    void setSurface(const QRect& rect) override;
    void setVideoSink(QVideoSink* sink) override;
    void attach(const QString& file) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 ms) override;
    void setVolume(int volume) override;
    bool isPlaying() const override { return m_playing; }
    qint64 position() const override { return positionMs; }
    qint64 duration() const override { return durationMs; }
    void release() override;

    // What the file "holds".
    qint64 positionMs = 0;
    qint64 durationMs = 60000;
    QVideoSink* sink = nullptr;

private:
    void log(const QString& call);
    FakeVideoPlayers* m_owner;
    bool m_playing = false;
};

// Puts fake players in place of the Qt one for its lifetime.
class FakeVideoPlayers
{
public:
    FakeVideoPlayers();
    ~FakeVideoPlayers();

    // "surface 0,72 405x360", "attach <file>", "play", "pause", "seek 3000",
    // "volume 100", "stop", "release", in call order over every player.
    QStringList log;
    int made = 0;
    // The last player made (gone once the screen has deleted it).
    FakeVideoPlayer* last() const { return m_last; }

private:
    friend class FakeVideoPlayer;
    QPointer<FakeVideoPlayer> m_last;
};
