#pragma once

#include <QtGlobal>

#include <functional>

// The one source of randomness behind the random ranges and the shuffle.
// System randomness by default; tests seed it to get a fixed sequence.
namespace RandomSource {

// A number uniform in [0, 1).
double next();
// A fixed sequence from now on (the same seed gives the same numbers).
void seed(quint32 value);
// Any source of numbers in [0, 1); an empty function restores the default.
void setSource(std::function<double()> source);
// Back to system randomness.
void reset();

} // namespace RandomSource
