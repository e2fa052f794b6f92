/*
 * Clamps the progress percentage and announces only real changes.
 */
#include "bekleyin.h"

#include <algorithm>

void bekleyin::setValue(qreal percent)
{
    percent = std::clamp(percent, 0.0, 100.0);
    // Fuzzy comparison fails near 0, hence the +1.
    if (qFuzzyCompare(percent + 1, m_value + 1))
        return;
    m_value = percent;
    emit valueChanged();
}
