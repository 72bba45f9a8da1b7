// Small pieces the standby gauges share: the dial pivot as an element position, the parent mouse area
// of a face, the digit windows, and holding a host value inside a dial's range.
#pragma once

#include <cmath>
#include <cstdint>

#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "module/gauge_table.h"
#include "standby/standby_geometry.h"

namespace mirl::standby {

inline constexpr int32_t kRoot = 0;

// Inside [low, high]; a value that is not a number at all shows as the low end.
inline double Limit(double v, double low, double high) {
  if (std::isnan(v)) return low;
  return v < low ? low : (v > high ? high : v);
}

// A value that is not a number shows as 0.
inline double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// Elements stand on their pivot; the dial's is on whole pixels.
constexpr int32_t DialX() { return static_cast<int32_t>(kDialCentre.x); }
constexpr int32_t DialY() { return static_cast<int32_t>(kDialCentre.y); }

// A window of seven-segment digits.
constexpr mirl::StringGeometry Digits(const Rect& box, int32_t characters, uint32_t colour = kDigitColour,
                                      uint32_t highlight = 0) {
  return {.width = box.w,
          .height = box.h,
          .font = kDigitFont,
          .weight = kDigitWeight,
          .text_colour = colour,
          .background_colour = kDigitBackground,
          .highlight_colour = highlight,
          .char_count = characters,
          .opaque = 1};
}

} // namespace mirl::standby
