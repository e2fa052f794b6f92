#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class FileDownload;

// Fetches one archive, streaming it to "file.zip" in its target folder, and
// unpacks it there on a worker thread. "success" once the archive is saved,
// then "zipsuccess" (unpacked, archive deleted) or "ziperror" (also for an
// error page in its place); "error" when the fetch fails, times out, goes over
// the download cap or its address is refused. Each run ends in exactly one of
// "zipsuccess", "ziperror" and "error", and a failed run leaves the target as
// it was. `progress` runs from 0 to 100 while the archive comes.
class Yukleyici : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its caller")
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)

public:
    explicit Yukleyici(const QString& targetFolder, QObject* parent = nullptr);
    ~Yukleyici() override;

    QString name;

    double progress() const { return m_progress; }
    QString targetFolder() const { return m_target; }
    QString lastError() const { return m_lastError; }

    Q_INVOKABLE void indir(const QString& address);

signals:
    void success();
    void zipsuccess();
    void ziperror();
    void error();
    void progressChanged();
    void nameChanged();

private:
    void onFetched();
    void onUnpacked(bool ok, const QString& why);
    void failUnpack(const QString& why);
    void removeCreatedFolders();

    QString m_target;
    QPointer<FileDownload> m_download;
    QString m_existingAncestor;
    QString m_lastError;
    double m_progress = 0;
    bool m_busy = false;
};
