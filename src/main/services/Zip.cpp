#include "Zip.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include "platform/AppSettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString& s) { return fs::path(s.toStdU16String()); }

// The closest folder on the target's path that exists already: the staging
// folder goes there, so a failed archive leaves no new folders behind.
QString existingAncestor(QString path)
{
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            break;
        path = up;
    }
    return path;
}

// First pass over the staged tree: everything can be moved without replacing a
// folder by a file (or the reverse) and without following a link out of the target.
bool canMerge(const fs::path& from, const fs::path& to, QString* why)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(from, ec)) {
        const fs::path dst = to / e.path().filename();
        std::error_code missing;
        const auto st = fs::symlink_status(dst, missing);
        if (!fs::exists(st))
            continue;
        if (fs::is_symlink(st) && e.is_directory()) {
            *why = QStringLiteral("a link is in the way: ") + QString::fromStdU16String(dst.u16string());
            return false;
        }
        if (e.is_directory() != fs::is_directory(st)) {
            *why = QStringLiteral("a file and a folder clash: ") + QString::fromStdU16String(dst.u16string());
            return false;
        }
        if (e.is_directory() && !canMerge(e.path(), dst, why))
            return false;
    }
    if (ec)
        *why = QString::fromStdString(ec.message());
    return !ec;
}

bool merge(const fs::path& from, const fs::path& to, QString* why)
{
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (const auto& e : fs::directory_iterator(from, ec))
        entries.push_back(e);
    if (ec) {
        *why = QString::fromStdString(ec.message());
        return false;
    }
    for (const auto& e : entries) {
        const fs::path dst = to / e.path().filename();
        std::error_code missing;
        if (e.is_directory() && fs::is_directory(fs::symlink_status(dst, missing))) {
            if (!merge(e.path(), dst, why))
                return false;
            continue;
        }
        // rename() replaces an existing file in one step.
        fs::rename(e.path(), dst, ec);
        if (ec) {
            *why = QString::fromStdString(ec.message());
            return false;
        }
    }
    return true;
}

} // namespace

Zip::Limits Zip::Limits::fromSettings()
{
    Limits l;
    l.totalBytes = AppSettings::value(TotalCapKey, DefaultTotalCap).toLongLong();
    l.entryRatio = AppSettings::value(RatioCapKey, DefaultRatioCap).toDouble();
    l.reserveBytes = AppSettings::value(ReserveKey, DefaultReserve).toLongLong();
    return l;
}

Zip::Zip(const QString& targetFolder) : Zip(targetFolder, Limits::fromSettings()) {}

Zip::Zip(const QString& targetFolder, const Limits& limits)
    : m_target(QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath())), m_limits(limits)
{
}

bool Zip::isSafeEntryName(const QString& name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)) || drive.match(name).hasMatch())
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

ZipResult Zip::unziple(const QString& archivePath) const
{
    ZipResult r;
    r.error = unpack(archivePath);
    r.ok = r.error.isEmpty();
    if (r.ok)
        QFile::remove(archivePath);
    return r;
}

QFuture<ZipResult> Zip::unzipLater(const QString& archivePath) const
{
    const Zip copy = *this;
    return QtConcurrent::run([copy, archivePath] { return copy.unziple(archivePath); });
}

QString Zip::unpack(const QString& archivePath) const
{
    // The archive is read through a memory map: the unzipper's many small
    // reads and seeks per entry become copies, with no system call each.
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("not a readable zip archive");
    uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    QBuffer device;
    if (mapped) {
        device.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(file.size())));
        // Unbuffered: reads copy straight from the map, not through the device's own buffer.
        device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    QuaZip zip(mapped ? static_cast<QIODevice*>(&device) : static_cast<QIODevice*>(&file));
    if (!zip.open(QuaZip::mdUnzip))
        return QStringLiteral("not a readable zip archive");

    // Every name and size is judged before a single byte is written.
    const QList<QuaZipFileInfo64> infos = zip.getFileInfoList64();
    if (zip.getZipError() != UNZ_OK)
        return QStringLiteral("the archive's list cannot be read");
    QSet<QString> seen;
    quint64 declared = 0;
    for (const QuaZipFileInfo64& info : infos) {
        if (!isSafeEntryName(info.name))
            return QStringLiteral("unsafe entry name: ") + info.name;
        if (info.isSymbolicLink())
            return QStringLiteral("link entry: ") + info.name;
        // Names that differ only in case land on one file on some disks: the
        // archive is ambiguous, whatever this disk does.
        QString key = QDir::cleanPath(info.name).toCaseFolded();
        if (key == QLatin1String("."))
            continue;
        if (seen.contains(key))
            return QStringLiteral("two entries for one name: ") + info.name;
        seen.insert(key);
        declared += info.uncompressedSize;
        if (declared > quint64(m_limits.totalBytes))
            return QStringLiteral("unpacks to more than %1 bytes").arg(m_limits.totalBytes);
        if (qint64(info.uncompressedSize) > RatioFloor
            && double(info.uncompressedSize) > m_limits.entryRatio * double(std::max<quint64>(info.compressedSize, 1)))
            return QStringLiteral("entry %1 unpacks to over %2 times its size").arg(info.name).arg(m_limits.entryRatio);
    }

    const QString ancestor = existingAncestor(m_target);
    const QStorageInfo disk(ancestor);
    if (disk.isValid() && disk.bytesAvailable() >= 0
        && quint64(disk.bytesAvailable()) < declared + quint64(std::max<qint64>(m_limits.reserveBytes, 0)))
        return QStringLiteral("not enough free space: %1 bytes needed, %2 free").arg(declared).arg(disk.bytesAvailable());

    QTemporaryDir staging(ancestor + QStringLiteral("/.unzip-XXXXXX"));
    if (!staging.isValid())
        return QStringLiteral("no staging folder: ") + staging.errorString();
    const QString root = QDir::cleanPath(staging.path());
    const QString rootSlash = root + QLatin1Char('/');

    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    // Each folder is made once, not asked for again for every entry in it.
    QSet<QString> made{root};
    auto makeFolder = [&made](const QString& path) {
        if (made.contains(path))
            return true;
        if (!QDir().mkpath(path))
            return false;
        made.insert(path);
        return true;
    };
    int count = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        // The list read above holds the entries in this order: no second decoding of each.
        if (count >= infos.size())
            return QStringLiteral("the archive ends early");
        const QuaZipFileInfo64& info = infos.at(count);
        ++count;
        const QString dest = QDir::cleanPath(rootSlash + info.name);
        if (dest != root && !dest.startsWith(rootSlash))
            return QStringLiteral("entry outside the target: ") + info.name;
        if (info.name.endsWith(QLatin1Char('/'))) {
            if (!makeFolder(dest))
                return QStringLiteral("cannot make folder ") + info.name;
            continue;
        }
        if (!makeFolder(dest.left(dest.lastIndexOf(QLatin1Char('/')))))
            return QStringLiteral("cannot make folder for ") + info.name;
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot open entry ") + info.name;
        QFile out(dest);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot write ") + info.name;
        quint64 written = 0;
        for (;;) {
            const qint64 n = in.read(buffer.data(), buffer.size());
            if (n < 0)
                return QStringLiteral("cannot unpack ") + info.name;
            if (n == 0)
                break;
            written += quint64(n);
            // The list may lie: never write more than it declared.
            if (written > info.uncompressedSize)
                return QStringLiteral("entry %1 is longer than declared").arg(info.name);
            if (out.write(buffer.constData(), n) != n)
                return QStringLiteral("cannot write ") + info.name;
        }
        in.close(); // checks the CRC
        if (in.getZipError() != UNZ_OK || written != info.uncompressedSize)
            return QStringLiteral("damaged entry ") + info.name;
        if (!out.flush())
            return QStringLiteral("cannot write ") + info.name;
    }
    if (zip.getZipError() != UNZ_OK || count != infos.size())
        return QStringLiteral("the archive ends early");
    zip.close();

    QString why;
    if (!QDir().mkpath(m_target))
        return QStringLiteral("cannot make the target folder");
    if (!canMerge(toPath(root), toPath(m_target), &why) || !merge(toPath(root), toPath(m_target), &why))
        return why;
    return {};
}
