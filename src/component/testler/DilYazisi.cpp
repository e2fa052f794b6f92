/*
 * Derives direction and font family from a language code, and a pixel size from a width; unlisted
 * codes run left to right.
 */
#include "DilYazisi.h"

#include <algorithm>
#include <cmath>

namespace DilYazisi {

bool rtl(const QString& sortlang)
{
    return sortlang == QLatin1String("ar") || sortlang == QLatin1String("iw");
}

QString family(const QString& sortlang)
{
    if (rtl(sortlang))
        return QStringLiteral("arabicFont");
    if (sortlang == QLatin1String("kr"))
        return QStringLiteral("gulim");
    return {};
}

int size(double factor, double width)
{
    // The epsilon keeps 0.06 x 1000 at 60, not 59.
    const int cut = int(std::floor(factor * width + 1e-9));
    // For example, 0.06 x 200 gives 12, which is raised to 16.
    return std::max(minimumSize, cut);
}

} // namespace DilYazisi
