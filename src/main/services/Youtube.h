#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class contentObje;
class QNetworkReply;

// Downloads a level's lesson video as one file. Starts when made. "success"
// once the whole body (a 2xx reply, as long as it announced) has been written
// to the target file; otherwise "error", and no file is left at the target.
// The file is written under a temporary name and renamed when complete.
class Youtube : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the video screen")

public:
    // progress: the control whose "value" runs from 0 to 100 (may be null).
    Youtube(contentObje* content, const QString& targetFile, QObject* progress, QObject* parent = nullptr);

    // A video name from the server is used as a file name: no separator, no "..".
    static bool isSafeName(const QString& name);

    QString targetFile() const { return m_target; }
    QString lastError() const { return m_lastError; }

signals:
    void success();
    void error();

private:
    void onFinished();
    void failLater(const QString& why);
    void fail(const QString& why);

    QString m_target;
    QPointer<QObject> m_progress;
    QNetworkAccessManager m_net;
    QPointer<QNetworkReply> m_reply;
    QString m_lastError;
    bool m_done = false;
};
