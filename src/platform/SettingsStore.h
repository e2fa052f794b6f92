#pragma once

#include <QSettings>
#include <memory>

// The small local settings store "dorv" (keys "dbupdate", "yuklendi",
// "rate1", "rate2"), kept in the storage folder.
namespace SettingsStore {
std::unique_ptr<QSettings> open();
}
