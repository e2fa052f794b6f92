/*
 * Decides by a lock file whether this process is the one for its storage folder. The winner
 * listens on a local socket whose name comes from the folder; a loser connects to that name, sends
 * a short message and reports whether it was delivered. The winner turns the message into
 * activationRequested().
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {
const QByteArray kComeForward = QByteArrayLiteral("come-forward\n");
}

SingleInstance::SingleInstance(const QString& storageFolder, QObject* parent)
    : QObject(parent), m_folder(QDir(storageFolder).absolutePath())
{
}

SingleInstance::~SingleInstance()
{
    // The server closes before the lock is freed, so the next holder does not meet this one still
    // listening.
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

QString SingleInstance::serverName() const
{
    // Named by the folder, so apps on other storage folders do not meet.
    const QString canonical = QFileInfo(m_folder).canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash((canonical.isEmpty() ? m_folder : canonical).toUtf8(), QCryptographicHash::Sha1);
    // The first 20 hex digits stand for 10 bytes of the hash, which keeps the socket name short
    // however long the path is.
    return QStringLiteral("dorv-") + QString::fromLatin1(hash.toHex().left(20));
}

bool SingleInstance::acquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    // Besides giving the lock file a place, this makes the canonical path resolvable, so two
    // spellings of one folder give the same server name.
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(lockFileName()));
    // Held for the app's life: never stale by age, only when its process is gone.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        m_broughtForward = askToComeForward();
        return false;
    }
    m_server = new QLocalServer(this);
    // Must follow the lock: without it, this could remove the socket of a running instance.
    QLocalServer::removeServer(serverName()); // a socket left by a process that died
    // A failed listen is only logged. The lock still holds, but later starts cannot bring this
    // process forward.
    if (!m_server->listen(serverName()))
        qWarning().noquote() << "single instance: cannot listen:" << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().contains(kComeForward.trimmed()))
                    emit activationRequested();
                s->disconnectFromServer();
            });
        }
    });
    return true;
}

bool SingleInstance::askToComeForward()
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    // Connecting and writing may each block for up to a second.
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kComeForward);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}
