#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// The sound facilities the app uses, each behind a small interface so that
// screens and tests need no audio hardware.

// Plays one file once. Every live player is in one registry, so stopAll()
// silences every sound of the application that is playing; a file still
// loading is not playing yet and plays once it has loaded.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Loads the file and plays it once from its start when it has loaded.
    virtual void start(const QUrl& file) = 0;
    virtual void stop() = 0;
    // Started and loaded, not yet ended, failed or stopped.
    virtual bool isPlaying() const = 0;
    // Peak levels (0..1) of the left and right channel at the current position.
    virtual float peakLeft() const = 0;
    virtual float peakRight() const = 0;
    // 0..1, applied when the file starts (full volume unless set).
    void setVolume(float volume) { m_volume = volume; }
    float volume() const { return m_volume; }

    // A new player from the installed factory (PcmSoundPlayer by default).
    static SoundPlayer* create(QObject* parent = nullptr);
    // Empty restores the default.
    static void setFactory(std::function<SoundPlayer*(QObject*)> factory);
    static void stopAll();
    static QList<SoundPlayer*> livePlayers();

signals:
    void started();                    // playback began
    void finished();                   // played to its end
    void failed(const QString& why);   // could not be loaded or played
    void stopped();                    // stopped before its end

private:
    float m_volume = 1.0f;
};

// A microphone delivering mono 32-bit float samples (-1..1) in arrival order.
class Microphone : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool start(int sampleRate) = 0;
    virtual void stop() = 0;

    // The first microphone the platform lists, or nullptr when there is none.
    static Microphone* createFirst(QObject* parent = nullptr);
    // Empty restores the default.
    static void setFactory(std::function<Microphone*(QObject*)> factory);

signals:
    // Native-endian floats.
    void samplesReady(const QByteArray& floats);
};

// The runtime permission for the microphone. Where the platform has no such
// request (Qt 6.4 desktop), it is granted.
class MicrophonePermission
{
public:
    enum class Status { Undetermined, Granted, Denied };
    virtual ~MicrophonePermission() = default;
    virtual Status status() const = 0;
    // Asks the learner when undetermined; done gets the outcome (may be empty).
    virtual void request(std::function<void(bool granted)> done) = 0;

    static MicrophonePermission* instance();
    // Does not take ownership; nullptr restores the platform's.
    static void setInstance(MicrophonePermission* permission);
};
