/*
 * Keeps one SQLite connection per thread and ties it to the file it was opened on.
 * forCurrentThread() hands out the shared object, and ensureOpen() compares device and inode of
 * the file at the path with those remembered, reopening when they differ. Two static helpers serve
 * damaged files: fileIsIntact() checks a file over a short-lived connection of its own, and
 * putAside() renames it with its journal files. Qt registers connections by name, so each gets a
 * fresh number and is removed once no handle to it is left.
 */
#include "DbConnection.h"

#include "platform/AppPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

#include <sys/stat.h>

namespace {
// Weak, so the thread itself does not keep the connection open; it ends with the last holder.
thread_local std::weak_ptr<DbConnection> t_connection;
// Shared by all threads, because Qt's connection names are unique per process, not per thread.
std::atomic<quint64> g_counter{0};
}

std::shared_ptr<DbConnection> DbConnection::forCurrentThread()
{
    std::shared_ptr<DbConnection> c = t_connection.lock();
    if (!c) {
        // The constructor is private, which rules out make_shared here.
        c.reset(new DbConnection);
        t_connection = c;
    }
    return c;
}

DbConnection::DbConnection() : m_name(QStringLiteral("dorv-db-%1").arg(++g_counter)) {}

DbConnection::~DbConnection()
{
    close();
}

QString DbConnection::filePath() { return QDir(AppPaths::storageFolder()).filePath(QLatin1String(fileName)); }

bool DbConnection::identify(const QString& path, FileId* id)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *id = FileId{path, quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

bool DbConnection::ensureOpen()
{
    FileId now;
    // The driver would silently create a missing file: look for it first.
    if (!identify(filePath(), &now)) {
        // Lets go of a file that was deleted while open, so nothing more is written into it.
        close();
        return false;
    }
    // While open, the file's inode cannot be reused, so another id is another file.
    if (m_open && now == m_file)
        return true;
    close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(now.path);
        // The braces end the handle's life before removeDatabase() below; Qt warns and the
        // connection stops working when a handle is still around.
        m_open = db.open();
    }
    if (!m_open) {
        QSqlDatabase::removeDatabase(m_name);
        return false;
    }
    m_file = now;
    return true;
}

// The false keeps Qt from opening the connection by itself; opening is left to ensureOpen().
QSqlDatabase DbConnection::database() const { return QSqlDatabase::database(m_name, false); }

void DbConnection::close()
{
    // Makes repeated calls harmless, and the destructor may follow an explicit close().
    if (!m_open)
        return;
    m_open = false;
    m_file = {};
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool DbConnection::fileIsIntact(const QString& path, QString* why)
{
    auto report = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (!QFileInfo(path).isFile())
        return report(QStringLiteral("no file"));
    // A name of its own keeps the check apart from the thread's working connection.
    const QString name = QStringLiteral("dorv-check-%1").arg(++g_counter);
    QString problem;
    bool busy = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
        if (!db.open()) {
            problem = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
                problem = q.lastError().text();
                // SQLITE_BUSY, SQLITE_LOCKED: another process holds the file; that says nothing of its state.
                const QString code = q.lastError().nativeErrorCode();
                busy = code == QLatin1String("5") || code == QLatin1String("6");
            } else {
                QStringList lines;
                while (q.next())
                    lines << q.value(0).toString();
                // A sound file yields the single row "ok"; otherwise the rows describe problems,
                // and the first three are kept for the message.
                if (lines != QStringList{QStringLiteral("ok")})
                    problem = lines.mid(0, 3).join(QStringLiteral("; "));
            }
            q.finish();
            // An empty file passes the check but holds nothing of ours.
            if (problem.isEmpty()) {
                int tables = 0;
                if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                          "('users', 'langs', 'levels', 'userlevels', 'words')"))
                    && q.next())
                    tables = q.value(0).toInt();
                q.finish();
                // All five names in the query must exist: a file with only four of them is
                // reported as damaged.
                if (tables != 5)
                    problem = QStringLiteral("tables missing");
            }
            db.close();
        }
    }
    // Only possible here, after the block has destroyed both the query and the handle.
    QSqlDatabase::removeDatabase(name);
    if (busy) {
        // Never put aside a file in use: the reads after the check report the lock instead.
        if (why)
            *why = problem;
        return true;
    }
    return problem.isEmpty() ? true : report(problem);
}

QString DbConnection::putAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    // Two files put aside within the same second get different names: the second ends in "-2", the
    // next in "-3".
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside))
        return {};
    // A journal left beside the file belongs to it: with the fresh copy it would be replayed into that.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString sibling = path + QLatin1String(suffix);
        if (QFileInfo::exists(sibling) && !QFile::rename(sibling, aside + QLatin1String(suffix)))
            return {};
    }
    return aside;
}
