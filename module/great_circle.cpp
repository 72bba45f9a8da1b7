#include "module/great_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirl {

GreatCircleResult GreatCircle(double from_latitude_deg, double from_longitude_deg, double to_latitude_deg,
                              double to_longitude_deg) {
  constexpr double kRadPerDeg = std::numbers::pi / 180.0;
  constexpr double kNmPerRad = 10800.0 / std::numbers::pi;
  const double p1 = from_latitude_deg * kRadPerDeg, p2 = to_latitude_deg * kRadPerDeg;
  const double dl = (to_longitude_deg - from_longitude_deg) * kRadPerDeg;
  // Rounding can carry the cosine of a tiny arc past 1; equal points must give 0, not NaN.
  const double cosine = std::clamp(std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl), -1.0, 1.0);
  double course = std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
  // A course a hair west of north wraps to just under a full turn, never onto it.
  if (course < 0.0) course += 2.0 * std::numbers::pi;
  if (course >= 2.0 * std::numbers::pi) course = 0.0;
  return {.distance_nm = std::acos(cosine) * kNmPerRad, .course_rad = course};
}

} // namespace mirl
