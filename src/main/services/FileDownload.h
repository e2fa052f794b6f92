#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkReply;
class QSaveFile;

// Streams one GET to a file as it arrives, so a body is never held in memory.
// The file appears under its name only once the whole body is in (written
// under a temporary name meanwhile); a failed transfer leaves neither the
// file nor the folders made for it. The download cap of the network seam
// applies. Reports finished() exactly once, later on the event loop.
class FileDownload : public QObject
{
    Q_OBJECT
public:
    explicit FileDownload(QObject* parent = nullptr);
    ~FileDownload() override;

    // requireSuccess: only a 2xx reply counts as done; otherwise any whole
    // reply does (an error page included).
    void start(const QUrl& url, const QString& targetFile, bool requireSuccess);

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    int httpStatus() const { return m_status; }
    qint64 bytesWritten() const { return m_written; }

signals:
    // Percent of the announced total; not reported while the total is unknown.
    void progress(double percent);
    void finished();

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString& why);
    void failLater(const QString& why);
    void removeCreatedFolders();

    QString m_target;
    QString m_existingAncestor;
    bool m_requireSuccess = false;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_written = 0;
    int m_status = 0;
    bool m_ok = false;
    bool m_done = false;
    QString m_error;
};
