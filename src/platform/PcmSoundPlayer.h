#pragma once

#include "SoundDecoder.h"
#include "SoundDevices.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <memory>

class QAudioSink;

// The app's sounds are short MP3 and WAV files: this player decodes the whole
// file on a worker thread and plays the samples through an audio sink, so no
// media pipeline is built and the UI thread only starts the sink. Where the
// platform lists no audio output (these machines), the sound plays silently
// in real time, as a media player does there, so callers still hear "the end"
// at the right moment. Peak levels come from the decoded samples.
class PcmSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    explicit PcmSoundPlayer(QObject* parent = nullptr);
    ~PcmSoundPlayer() override;

    void start(const QUrl& file) override;
    void stop() override;
    bool isPlaying() const override { return m_active && !m_loading; }
    float peakLeft() const override;
    float peakRight() const override;

    // Milliseconds played so far (0 while loading).
    qint64 positionMs() const;
    // Whether the sound goes to an audio device or plays silently.
    bool hasDevice() const { return m_sink != nullptr; }

    // The local path of an address the player can read, or empty.
    static QString localPath(const QUrl& file);

private:
    void decoded(int generation, const std::shared_ptr<DecodedSound>& sound);
    void play();
    void end();
    void fail(const QString& why);
    void release();

    std::shared_ptr<DecodedSound> m_sound;
    QAudioSink* m_sink = nullptr;
    QBuffer m_pcm;
    QTimer m_silentEnd;
    QElapsedTimer m_clock;
    int m_generation = 0;
    bool m_active = false;  // started, not yet ended, failed or stopped
    bool m_loading = false; // decoding
};
