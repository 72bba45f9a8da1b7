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

// The largest magnitude a real host reading keeps: 2^53, beyond which doubles no longer count in ones.
// No catalogue variable comes near it (the raw longitude, the largest, stays below 2^47), and the
// arithmetic of every display can square it and still stay finite.
inline constexpr double kLargestReading = 9007199254740992.0;

// A real host reading as the cockpit uses it, by the same rule as TruncateToInt: NaN gives 0 and the
// ends hold, so an infinity or an absurd number pegs its needle or readout at the end it points to.
// Zero rather than the last good reading, so that what a frame shows never depends on what came
// before it; and no NaN or infinity ever reaches an element's value, a comparison that NaN would
// make false, or a conversion to an integer. A variable whose meaning has its own value for "no
// reading" (a DME distance's negative) passes that as `if_not_a_number`.
inline double FiniteReading(double v, double if_not_a_number = 0.0) {
  if (std::isnan(v)) return if_not_a_number;
  if (v > kLargestReading) return kLargestReading;
  if (v < -kLargestReading) return -kLargestReading;
  return v;
}

// A counter of updates one step on, or back, holding at the ends of its type: the developer
// read-out can write any number into a counter of the cockpit state.
inline int32_t& CountUp(int32_t& n) {
  if (n < std::numeric_limits<int32_t>::max()) ++n;
  return n;
}
inline int32_t& CountDown(int32_t& n) {
  if (n > std::numeric_limits<int32_t>::min()) --n;
  return n;
}

} // namespace mirl
