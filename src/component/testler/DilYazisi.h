#pragma once

#include <QString>

// How a language's text is written on the question widgets and word cards:
// its direction, its font family and the whole-pixel sizes of the size bands.
namespace DilYazisi {

// "ar" and "iw" run right to left.
bool rtl(const QString& sortlang);
// "arabicFont" for Arabic and Hebrew, "gulim" for Korean, else empty (the
// application font).
QString family(const QString& sortlang);
// factor x width cut to a whole number, never below the smallest readable
// size of a control's text (16 px).
int size(double factor, double width);

inline constexpr int minimumSize = 16;

} // namespace DilYazisi
