// A downloaded archive: any bytes, unpacked under small limits. Whatever it
// holds, nothing lands outside the target folder, and a failure leaves the
// target as it was.
#include "main/services/Zip.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {
QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_zip";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The entry-name check alone, on the input as a name.
    Zip::isSafeEntryName(QString::fromUtf8(bytes));

    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("level.zip"));
    const QString target = root.filePath(QStringLiteral("out/videvirazo"));
    QDir().mkpath(target);
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(bytes);
    }
    QFile marker(root.filePath(QStringLiteral("out/videvirazo/kept")));
    if (!marker.open(QIODevice::WriteOnly))
        return 0;
    marker.close();

    Zip::Limits limits;
    limits.totalBytes = 4 * 1024 * 1024;
    limits.entryRatio = 50;
    limits.reserveBytes = 0;
    const ZipResult r = Zip(target, limits).unziple(archive);

    // Nothing beside the target but the archive (kept on failure, gone on success).
    const QStringList outside = filesUnder(root.path()).filter(QRegularExpression(QStringLiteral("^(?!.*/out/videvirazo(/|$))")));
    for (const QString& f : outside)
        if (f != archive && f != root.filePath(QStringLiteral("out")))
            __builtin_trap();
    if (r.ok == QFile::exists(archive))
        __builtin_trap();
    if (!r.ok && filesUnder(target) != QStringList{marker.fileName()})
        __builtin_trap();
    return 0;
}
