#pragma once

#include "platform/SoundDevices.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>

// Test doubles for the sound devices. Each installer puts its doubles in
// place for its lifetime and restores the real devices afterwards.

class FakeSoundSystem;

// A player that logs its calls, ends on demand and reports scripted peaks.
class FakeSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    FakeSoundPlayer(FakeSoundSystem* system, QObject* parent);
    void start(const QUrl& file) override;
    void stop() override;
    bool isPlaying() const override { return m_playing && !m_loading; }
    bool isLoading() const { return m_playing && m_loading; }
    float peakLeft() const override { return isPlaying() ? left : 0.0f; }
    float peakRight() const override { return isPlaying() ? right : 0.0f; }

    // Completes the loading of a held file: it starts playing.
    void load();
    // Ends the sound as if it played to its end / could not be played.
    void finish();
    void fail(const QString& why = QStringLiteral("scripted failure"));

    QUrl url;
    float left = 0.0f;
    float right = 0.0f;

private:
    FakeSoundSystem* m_system;
    bool m_playing = false; // started, not ended
    bool m_loading = false;
};

class FakeSoundSystem
{
public:
    FakeSoundSystem();
    ~FakeSoundSystem();

    // "start <url>", "load <url>", "stop <url>", "finish <url>", "fail <url>" in call order.
    QStringList log;
    // A local file that does not exist fails at once (queued), as the real player does.
    bool failMissingFiles = true;
    // Every started sound ends by itself on the next event-loop turn.
    bool autoFinish = false;
    // Files stay loading until the test calls load() on the player.
    bool holdLoading = false;
    // Peaks given to new players.
    float left = 0.0f;
    float right = 0.0f;

    QList<FakeSoundPlayer*> players() const; // alive ones, in creation order
    FakeSoundPlayer* last() const;
    FakeSoundPlayer* playing() const; // the last one started and not ended (playing or loading)
    void finishAll();
    QStringList started() const; // urls of every start, in order

private:
    friend class FakeSoundPlayer;
    QList<QPointer<FakeSoundPlayer>> m_players;
};

// A microphone that delivers the samples the test gives it.
class ScriptedMicrophone : public Microphone
{
    Q_OBJECT
public:
    using Microphone::Microphone;
    bool start(int sampleRate) override;
    void stop() override;
    // Delivers one block of float samples (only while started).
    void deliver(const QList<float>& samples);
    bool running = false;
    int rate = 0;
    bool failToStart = false;
};

class ScriptedPermission : public MicrophonePermission
{
public:
    Status status() const override { return current; }
    void request(std::function<void(bool)> done) override;
    Status current = Status::Granted;
    Status answer = Status::Granted; // what a request of an undetermined permission turns into
    int requests = 0;
};

class FakeMicrophones
{
public:
    FakeMicrophones();
    ~FakeMicrophones();
    bool present = true; // false: the platform lists no microphone
    ScriptedPermission permission;
    QList<QPointer<ScriptedMicrophone>> made;
    ScriptedMicrophone* last() const { return made.isEmpty() ? nullptr : made.last().data(); }
};

// Float samples as the bytes a Microphone delivers.
QByteArray floatBytes(const QList<float>& samples);
// A tone of the given amplitude, as mono floats.
QList<float> sineSamples(int count, double amplitude, double hz = 440.0, int rate = 44100);
// A 16-bit PCM WAV file of a tone (mono or stereo: left amplitude, right amplitude).
QByteArray toneWav(double seconds, double leftAmplitude, double rightAmplitude, int channels = 1, int rate = 44100);
