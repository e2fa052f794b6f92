#pragma once

#include "vuk/ViewData.h"

#include <QString>

// A readable list of the navigation object's fields, for the placeholder screens.
namespace ScreenSummary {
QString describe(const QString& screen, const ViewData* data);
}
