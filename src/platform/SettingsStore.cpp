/*
 * Opens dorv.ini in the storage folder as INI settings; each call gives the caller its own
 * QSettings.
 */
#include "SettingsStore.h"

#include "AppPaths.h"

#include <QDir>

namespace SettingsStore {
std::unique_ptr<QSettings> open()
{
    return std::make_unique<QSettings>(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("dorv.ini")),
                                       QSettings::IniFormat);
}
}
