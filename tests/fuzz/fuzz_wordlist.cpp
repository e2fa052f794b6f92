// A word-list file as it comes out of a downloaded archive: any bytes.
#include "main/text/textYukle.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_wordlist";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The decoder alone, and under another name.
    const std::optional<QString> value = textYukle::formValue(bytes, "yabanci");
    textYukle::formValue(bytes, "");

    // The whole reader, from a file: it answers once, and with what the decoder read.
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes);
    }
    textYukle reader(path);
    int answers = 0;
    QObject::connect(&reader, &textYukle::success, [&answers] { ++answers; });
    QObject::connect(&reader, &textYukle::error, [&answers] { ++answers; });
    QCoreApplication::processEvents();
    if (answers != 1 || reader.getData() != value.value_or(QString()))
        __builtin_trap();
    return 0;
}
