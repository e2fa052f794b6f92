#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One running app per storage folder: two processes on one database lose
// each other's writes. The first start holds a lock file in the folder and
// listens; a later start asks it to come forward and then ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& storageFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True: this process is the app for the folder (the lock is held until
    // this object goes; a lock left by a process that died is taken over).
    // False: another process runs for it and was asked to come forward
    // (broughtForward() tells whether it could be reached).
    bool acquire();
    bool broughtForward() const { return m_broughtForward; }

    static QString lockFileName() { return QStringLiteral("dorv.lock"); }

signals:
    // A later start for the same folder asked this one to come forward.
    void activationRequested();

private:
    QString serverName() const;
    bool askToComeForward();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_broughtForward = false;
};
