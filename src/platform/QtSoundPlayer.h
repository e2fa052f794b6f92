#pragma once

#include "PeakEnvelope.h"
#include "SoundDevices.h"

class QAudioOutput;
class QMediaPlayer;

// Plays through Qt Multimedia (GStreamer). The end is told by EndOfMedia or
// an error, never by the playback state: a pipeline that cannot decode still
// says "playing".
class QtSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    void start(const QUrl& file) override;
    void stop() override;
    bool isPlaying() const override { return m_active && !m_waitLoad; }
    float peakLeft() const override;
    float peakRight() const override;

private:
    void fail(const QString& why);
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    PeakEnvelope m_envelope;
    bool m_active = false;   // started and not yet ended, failed or stopped
    bool m_waitLoad = false; // play as soon as the file has loaded
};
