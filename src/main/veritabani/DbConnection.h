#pragma once

#include "vuk/UserObj.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

// The one connection of a thread to "verazodoza.va" in the storage folder.
// Every SqLiteService on the thread shares it; it closes when the last holder
// lets go. It follows the file: when the file at the path is replaced (a fresh
// copy after a reset, a damaged file put aside) the next use opens the new one;
// when the file is gone, uses fail instead of writing into a deleted file.
class DbConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* fileName = "verazodoza.va";

    // The calling thread's connection, made on first use.
    static std::shared_ptr<DbConnection> forCurrentThread();
    ~DbConnection() override;

    // The database file this connection is for, in the storage folder.
    static QString filePath();

    // Opens the file, or reopens it when it was replaced; false when the file
    // is missing or cannot be opened. Never creates the file.
    bool ensureOpen();
    bool isOpen() const { return m_open; }
    QString name() const { return m_name; }
    // Only valid after ensureOpen() returned true, on this thread.
    QSqlDatabase database() const;
    // Lets go of the file (before it is moved or replaced); the next
    // ensureOpen() opens whatever is at the path then.
    void close();

    // True when the file at path is a whole database with the app's tables
    // (PRAGMA quick_check). Reads only; why tells what is wrong otherwise.
    // A file that another process holds locked counts as whole: it cannot be
    // checked, and a file in use is never put aside.
    static bool fileIsIntact(const QString& path, QString* why = nullptr);
    // Moves a damaged file (and its journal files) aside under a dated name
    // beside it; nothing is deleted. The new path, or empty when it failed.
    static QString putAside(const QString& path);

signals:
    // A learner's row was written by updateUser: the app uploads the balance.
    void learnerUpdated(const UserObj& user);

private:
    DbConnection();
    struct FileId
    {
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileId&) const = default;
    };
    static bool identify(const QString& path, FileId* id);

    QString m_name;
    bool m_open = false;
    FileId m_file;
};
