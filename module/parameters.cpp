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

} // namespace mirl
