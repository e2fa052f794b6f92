#pragma once

#include "VideoPlayer.h"

#include <QPointer>

class QAudioOutput;
class QMediaPlayer;

// The video player on Qt Multimedia (GStreamer): frames go to the view's video
// output sink, which the view lays over the surface rectangle.
class QtVideoPlayer : public VideoPlayer
{
    Q_OBJECT
public:
    explicit QtVideoPlayer(QObject* parent = nullptr);
    ~QtVideoPlayer() override;

    void setSurface(const QRect& rect) override { m_surface = rect; }
    void setVideoSink(QVideoSink* sink) override;
    void attach(const QString& file) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 ms) override;
    void setVolume(int volume) override;
    bool isPlaying() const override;
    qint64 position() const override;
    qint64 duration() const override;
    void release() override;

private:
    void answer(bool available);

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QPointer<QVideoSink> m_sink;
    QRect m_surface;
    bool m_answered = false;
    qint64 m_pendingSeek = -1; // a seek waiting for the pipeline to allow it
};
