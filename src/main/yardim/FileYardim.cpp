#include "FileYardim.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QStringList FileYardim::tree()
{
    return {QStringLiteral("videvirazo"), QStringLiteral("videvirazo/textler"), QStringLiteral("videvirazo/sesler"),
            QStringLiteral("videvirazo/resimler"), QStringLiteral("videvirazo/konular")};
}

FileYardim::FileYardim(const QString& base) : m_base(base)
{
    for (const QString& folder : tree())
        if (!CreateFolder(folder))
            return;
    m_treeMade = true;
}

bool FileYardim::CreateFolder(const QString& relative)
{
    const QString path = QDir(m_base).filePath(relative);
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (info.exists())
        return false; // a file in the way
    return QDir().mkpath(path);
}
