#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>

// Turns the bytes of a 16-bit PCM WAV file into MP3 bytes with LAME, off the
// UI thread; progress and the result arrive on the thread that owns the encoder.
class Mp3Encoder : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        QByteArray mp3;
        QString error;
    };

    explicit Mp3Encoder(QObject* parent = nullptr);
    ~Mp3Encoder() override;

    int bitrateKbps = 64;
    // LAME's speed/quality trade-off (0 best, 9 fastest).
    static constexpr int quality = 5;
    // One encoding at a time; a new call while busy is refused with "error".
    void encode(const QByteArray& wav);
    bool isBusy() const { return m_watcher.isRunning(); }

    // The encoding itself, synchronous (used by encode on a worker thread).
    static Result encodeNow(const QByteArray& wav, int bitrateKbps,
                            const std::function<bool(int percent)>& progress = {});

signals:
    void progress(int percent);
    void complete(const QByteArray& mp3);
    void error(const QString& message);

private:
    QFutureWatcher<Result> m_watcher;
    int m_lastProgress = -1;
};
