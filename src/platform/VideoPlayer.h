#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QVideoSink;

// The video surface player of a screen: a file attached, then played over a
// rectangle of the display area. It reports once whether the file can be
// played, then the end of the video. Tests put a double in through the factory.
class VideoPlayer : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<VideoPlayer*(QObject* parent)>;

    using QObject::QObject;
    ~VideoPlayer() override = default;

    // A new player (the factory's, or the Qt Multimedia one).
    static VideoPlayer* create(QObject* parent);
    // Empty: the Qt Multimedia player again.
    static void setFactory(Factory factory);

    // Where the picture goes, in pixels of the display area.
    virtual void setSurface(const QRect& rect) = 0;
    // The frames' receiver (the view's video output); may come before or after attach.
    virtual void setVideoSink(QVideoSink* sink) = 0;
    virtual void attach(const QString& file) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 ms) = 0;
    // 0 to 100.
    virtual void setVolume(int volume) = 0;
    virtual bool isPlaying() const = 0;
    virtual qint64 position() const = 0;
    // 0 while unknown.
    virtual qint64 duration() const = 0;
    // Frees what the player holds; it reports nothing afterwards.
    virtual void release() = 0;

signals:
    // Once after attach: whether the file can be played.
    void availability(bool available);
    // The video has played to its end.
    void completed();
    // The device's back key while the player's surface was shown.
    void back();
    void mediaStatus(int status);
};
