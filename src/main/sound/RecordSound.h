#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class Microphone;
class LevelObj;
class langObje;

// Records the learner's voice from the first microphone (44100 Hz, mono,
// float samples) from construction on; playRecordedSound() stops and writes
// the WAV file "videvirazo/<ham>/<levelid>/<item>.wav" in the storage folder,
// reporting "tamamlandi" or "error" before it returns.
class RecordSound : public QObject
{
    Q_OBJECT
public:
    static inline const QString EVENT_SUCCESS = QStringLiteral("tamamlandi");
    static inline const QString EVENT_ERROR = QStringLiteral("error");
    static constexpr int SampleRate = 44100;

    RecordSound(const langObje& learning, const LevelObj& level, int item, const QString& label,
                QObject* parent = nullptr);
    ~RecordSound() override;

    void playRecordedSound();
    bool isRecording() const { return m_recording; }
    // The samples so far: native-endian floats.
    const QByteArray& samples() const { return m_samples; }

    QString sesyol;     // file address of the written WAV file
    QString mp3yol;     // file address where the MP3 of the recording goes
    QString outputFile; // path of the WAV file
    const QString label;

signals:
    void tamamlandi();
    void error(const QString& message);

private:
    QString m_ham;
    int m_levelid = 0;
    int m_item = 0;
    QPointer<Microphone> m_mic;
    QByteArray m_samples;
    bool m_recording = false;
};
