#pragma once

#include "vuk/ViewData.h"

#include <QString>

#include <functional>

// A readable list of the navigation object's fields, for the placeholder screens.
namespace ScreenSummary {
QString describe(const QString& screen, const ViewData* data);
// Runs changed whenever any field of the navigation object changes.
void watch(ViewData* data, QObject* receiver, const std::function<void()>& changed);
}
