#pragma once

#include <QFuture>
#include <QString>

// The outcome of one unpacking.
struct ZipResult
{
    bool ok = false;
    QString error; // why it failed; empty after a success
};

// Unpacks one archive into a target folder, all or nothing: every entry name is
// checked first, the entries are written to a staging folder beside the target,
// and only a whole archive is moved into place. On success the archive file is
// deleted; on failure nothing below the target has changed and the archive stays.
//
// Guards against hostile archives: names that climb out, links, two entries
// whose names differ only in case (or not at all), a total unpacked size over
// the cap, an entry that unpacks to far more than it takes in the archive, and
// an archive that would not fit in the free space. Plain value: safe to run on
// a worker thread.
class Zip
{
public:
    // Settings and their defaults.
    static constexpr const char* TotalCapKey = "zip/unpackedCapBytes";
    static constexpr const char* RatioCapKey = "zip/entryRatioCap";
    static constexpr const char* ReserveKey = "zip/reserveBytes";
    static constexpr qint64 DefaultTotalCap = 1024LL * 1024 * 1024;
    static constexpr double DefaultRatioCap = 200.0;
    static constexpr qint64 DefaultReserve = 16LL * 1024 * 1024;
    // Entries smaller than this are not judged by their ratio.
    static constexpr qint64 RatioFloor = 1024 * 1024;

    struct Limits
    {
        qint64 totalBytes = DefaultTotalCap;
        double entryRatio = DefaultRatioCap;
        qint64 reserveBytes = DefaultReserve; // left free on the disk after unpacking
        static Limits fromSettings();
    };

    // Reads the limits from the settings.
    explicit Zip(const QString& targetFolder);
    Zip(const QString& targetFolder, const Limits& limits);

    QString targetFolder() const { return m_target; }
    const Limits& limits() const { return m_limits; }

    // Unpacks at once on the calling thread.
    ZipResult unziple(const QString& archivePath) const;
    // The same on a worker thread.
    QFuture<ZipResult> unzipLater(const QString& archivePath) const;

    // Whether an entry name is a plain relative path that stays inside the target.
    static bool isSafeEntryName(const QString& name);

private:
    QString unpack(const QString& archivePath) const; // empty on success, else why not

    QString m_target;
    Limits m_limits;
};
