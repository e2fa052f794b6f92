#include "Math_Yardim.h"

#include "RandomSource.h"

#include <cmath>

double Math_Yardim::randomNumberRange(double a, double b) const
{
    return std::floor(a + RandomSource::next() * (b + 1 - a));
}

int Math_Yardim::randomIntRange(int a, int b) const { return int(randomNumberRange(a, b)); }

int Math_Yardim::yuzdeHesapla(int a, int b) const
{
    if (b == 0)
        return 0;
    // C++ integer division cuts toward zero, as the fraction is cut.
    return int(qint64(a) * 100 / b);
}
