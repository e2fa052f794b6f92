#pragma once

#include <QString>

// The two folders the application works with: the read-only application
// folder (shipped database, assets, sounds) and the writable storage folder.
namespace AppPaths {

QString storageFolder();
void setStorageFolder(const QString& path);

QString appFolder();
void setAppFolder(const QString& path);

// A file below the application folder, e.g. "sesler/dogru.mp3".
QString appFile(const QString& relative);

} // namespace AppPaths
