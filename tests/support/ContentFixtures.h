#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Archives and folder snapshots for the content download tests.
namespace ContentFixtures {

struct ZipEntry
{
    QString name;
    QByteArray data;
    enum Kind { File, Folder, Link } kind = File;
    bool stored = false; // not compressed
};

// A zip archive in memory with the entries in the given order.
QByteArray makeZip(const QList<ZipEntry>& entries);
bool writeFile(const QString& path, const QByteArray& data);

// Every file and folder below root: relative path -> content ("<dir>" for folders).
QMap<QString, QByteArray> snapshot(const QString& root);

// A word list in the files' format: yabanci=<entries joined by "@", form-encoded>.
QByteArray wordList(const QStringList& entries, bool trailingAt = false);

} // namespace ContentFixtures
