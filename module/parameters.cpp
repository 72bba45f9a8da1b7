/*
 * Turns parameter texts into numbers, with the caller's fallback standing in for whatever cannot
 * be used.
 */
#include "module/parameters.h"

#include <cmath>
#include <cstdio>

namespace mirl {

double ParameterReal(const char* text, double fallback) {
  if (text == nullptr || *text == '\0') return fallback;
  float value = 0.0f;
  if (std::sscanf(text, "%f", &value) != 1 || !std::isfinite(value)) return fallback;
  return value;
}

double ParameterWithin(const char* text, double fallback, double lowest, double highest) {
  const double value = ParameterReal(text, fallback);
  // The fallback itself is not held to the range.
  return value < lowest || value > highest ? fallback : value;
}

} // namespace mirl
