#include "Timers.h"

#include <cmath>

namespace {
double g_scale = 1.0;
}

namespace Timers {

void setScale(double factor) { g_scale = factor; }
double scale() { return g_scale; }

int scaled(int ms)
{
    if (g_scale == 1.0)
        return ms;
    return std::max(0, static_cast<int>(std::lround(ms * g_scale)));
}

QTimer* make(QObject* parent, int ms, bool singleShot)
{
    auto* t = new QTimer(parent);
    t->setInterval(scaled(ms));
    t->setSingleShot(singleShot);
    return t;
}

} // namespace Timers
