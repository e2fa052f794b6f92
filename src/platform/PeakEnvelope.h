#pragma once

#include <QObject>
#include <QUrl>
#include <QVector>

class QAudioDecoder;

// Left and right peak levels of a sound file over time. Qt 6.4 gives no tap
// on a player's output, so the same file is decoded here and its peaks are
// read at the player's position.
class PeakEnvelope : public QObject
{
    Q_OBJECT
public:
    static constexpr int WindowMs = 20;

    explicit PeakEnvelope(QObject* parent = nullptr);
    void load(const QUrl& file);
    bool isReady() const { return m_ready; }
    // Peaks (0..1) of the window holding the position; 0 outside the file.
    float left(qint64 positionMs) const;
    float right(qint64 positionMs) const;
    // The highest peak of the whole file.
    float maxLeft() const;
    float maxRight() const;
    qint64 durationMs() const { return qint64(m_left.size()) * WindowMs; }

signals:
    void ready();
    void failed(const QString& why);

private:
    void readBuffer();
    QAudioDecoder* m_decoder = nullptr;
    QVector<float> m_left;
    QVector<float> m_right;
    bool m_ready = false;
};
