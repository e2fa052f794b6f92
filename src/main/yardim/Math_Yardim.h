#pragma once

// Random whole numbers and a percentage. Stateless; make one where needed.
class Math_Yardim
{
public:
    // A whole number from a to b, both included: floor(a + r * (b + 1 - a)).
    double randomNumberRange(double a, double b) const;
    // The same value as a whole-number type.
    int randomIntRange(int a, int b) const;
    // a * 100 / b, fraction cut toward zero; 0 when b is 0.
    int yuzdeHesapla(int a, int b) const;
};
