/*
 * Builds zip archives, word lists and files as test input, and reads a folder tree into a map that
 * can be compared before and after an operation. ContentServer starts listening on construction,
 * so its base URL can be used at once.
 */
#include "ContentFixtures.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace ContentFixtures {

QByteArray makeZip(const QList<ZipEntry>& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const ZipEntry& e : entries) {
        QuaZipNewInfo info(e.name);
        // The upper 16 bits carry the Unix mode, type included: 0120777 is a symbolic link, whose
        // data is the target path. Folders also get the DOS directory flag 0x10.
        if (e.kind == ZipEntry::Link)
            info.externalAttr = 0120777u << 16;
        else if (e.kind == ZipEntry::Folder)
            info.externalAttr = (040755u << 16) | 0x10u;
        else
            info.externalAttr = 0100644u << 16;
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, info, nullptr, 0, e.stored ? 0 : Z_DEFLATED);
        f.write(e.data);
        f.close();
    }
    // Closing writes the zip's central directory, so bytes is a complete archive only from here
    // on.
    zip.close();
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi(p);
        // isDir() follows links, so without the second test a link to a folder would be recorded
        // as "<dir>".
        if (fi.isDir() && !fi.isSymLink()) {
            out.insert(base.relativeFilePath(p), "<dir>");
        } else {
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            out.insert(base.relativeFilePath(p), f.readAll());
        }
    }
    return out;
}

QByteArray wordList(const QStringList& entries, bool trailingAt)
{
    QByteArrayList encoded;
    // Encoding turns an "@" inside an entry into %40, which keeps the separator unambiguous: "a@b"
    // and "c" give yabanci=a%40b@c.
    for (const QString& e : entries)
        encoded << QUrl::toPercentEncoding(e);
    return "yabanci=" + encoded.join('@') + (trailingAt ? "@" : "");
}

ContentServer::ContentServer() : m_content(contentRoutesOf(m_server))
{
    m_server.listen();
}

} // namespace ContentFixtures
