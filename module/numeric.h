// Conversions of host values, which can be anything, to the whole numbers the cockpit shows and sends.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace mirl {

// Toward zero, as every shown and sent value is; NaN gives 0 and the ends hold.
inline int32_t TruncateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

} // namespace mirl
