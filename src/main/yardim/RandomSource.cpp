#include "RandomSource.h"

#include <QRandomGenerator>

#include <optional>

namespace {
std::optional<QRandomGenerator> g_seeded;
std::function<double()> g_source;
}

namespace RandomSource {

double next()
{
    if (g_source) {
        const double r = g_source();
        // Keep the promise of [0, 1) whatever a test source returns.
        return r < 0.0 ? 0.0 : (r >= 1.0 ? 0.0 : r);
    }
    if (g_seeded)
        return g_seeded->generateDouble();
    return QRandomGenerator::global()->generateDouble();
}

void seed(quint32 value)
{
    g_source = {};
    g_seeded.emplace(value);
}

void setSource(std::function<double()> source)
{
    g_seeded.reset();
    g_source = std::move(source);
}

void reset()
{
    g_source = {};
    g_seeded.reset();
}

} // namespace RandomSource
