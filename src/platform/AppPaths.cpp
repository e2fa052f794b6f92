#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString g_storage;
QString g_app;
}

namespace AppPaths {

QString storageFolder()
{
    if (!g_storage.isEmpty())
        return g_storage;
    const QString env = qEnvironmentVariable("DORV_STORAGE");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setStorageFolder(const QString& path) { g_storage = path; }

QString appFolder()
{
    if (!g_app.isEmpty())
        return g_app;
    const QString env = qEnvironmentVariable("DORV_APP_FOLDER");
    if (!env.isEmpty())
        return env;
#ifdef DORV_APP_DIR
    if (QDir(QStringLiteral(DORV_APP_DIR)).exists())
        return QStringLiteral(DORV_APP_DIR);
#endif
    return QCoreApplication::applicationDirPath();
}

void setAppFolder(const QString& path) { g_app = path; }

QString appFile(const QString& relative) { return QDir(appFolder()).filePath(relative); }

} // namespace AppPaths
