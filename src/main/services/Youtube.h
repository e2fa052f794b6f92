#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class contentObje;
class FileDownload;

// Downloads a level's lesson video as one file, streamed to disk. Starts when
// made. "success" once the whole body (a 2xx reply, as long as it announced)
// has been written to the target file; otherwise "error", and no file is left
// at the target. The file is written under a temporary name and renamed when
// complete. `progress` runs from 0 to 100 while the video comes.
class Youtube : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the video screen")
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    Youtube(contentObje* content, const QString& targetFile, QObject* parent = nullptr);
    ~Youtube() override;

    // A video name from the server is used as a file name: no separator, no "..".
    static bool isSafeName(const QString& name);

    double progress() const { return m_progress; }
    QString targetFile() const { return m_target; }
    QString lastError() const { return m_lastError; }

signals:
    void success();
    void error();
    void progressChanged();

private:
    void failLater(const QString& why);
    void fail(const QString& why);

    QString m_target;
    QPointer<FileDownload> m_download;
    QString m_lastError;
    double m_progress = 0;
    bool m_done = false;
};
