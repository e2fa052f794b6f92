#pragma once

#include <QString>

class ViewData;

// Screens of the course navigation push the next screen by name through the
// navigator; the navigator keeps the names' views (tests swap them).
namespace ScreenPush {
// Pushes the screen named `screen` ("egzersizler", "konu_listesi", ...) with data.
// False when no navigator runs.
bool to(const QString& screen, ViewData* data);
} // namespace ScreenPush
