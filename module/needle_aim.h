// Needles calibrated by where they point: "value v aims the needle at design pixel (x, y)". The host
// turns a needle by an angle (0 right, clockwise), so each aim point becomes the angle from the pivot
// to it, unwound so that the angles run on through a whole turn as the values do. The gauge tables
// and the art (which draws the dial marks under the needle) both read calibrations through here.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>

#include "module/gauge_table.h"

namespace mirl {

struct AimPoint {
  double value;
  double x, y; // where the needle points at this value, in the gauge's design pixels
};

struct Pivot {
  double x, y; // in the gauge's design pixels
};

// The host's angle from the pivot to (x, y): degrees, 0 pointing right, clockwise positive.
inline double AimAngleDeg(const Pivot& pivot, double x, double y) {
  return std::atan2(y - pivot.y, x - pivot.x) * 180.0 / std::numbers::pi;
}

// The angle of point i of a calibration, each point taken the short way round from the one before;
// half a turn is taken clockwise, as dials read.
inline double UnwoundAngleDeg(const Pivot& pivot, std::span<const AimPoint> points, std::size_t i) {
  if (points.empty()) return 0.0;
  double angle = AimAngleDeg(pivot, points[0].x, points[0].y);
  for (std::size_t k = 1; k <= i && k < points.size(); ++k) {
    double next = AimAngleDeg(pivot, points[k].x, points[k].y);
    while (next - angle > 180.0) next -= 360.0;
    while (next - angle <= -180.0) next += 360.0;
    angle = next;
  }
  return angle;
}

// The needle's angle at `value`, as the host finds it: linear between neighbouring points, held at
// the ends.
inline double CalibratedAngleDeg(const Pivot& pivot, std::span<const AimPoint> points, double value) {
  if (points.empty()) return 0.0;
  if (!(value > points.front().value)) return UnwoundAngleDeg(pivot, points, 0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (value <= points[i].value) {
      const double a0 = UnwoundAngleDeg(pivot, points, i - 1), a1 = UnwoundAngleDeg(pivot, points, i);
      const double span = points[i].value - points[i - 1].value;
      const double t = span > 0.0 ? (value - points[i - 1].value) / span : 1.0;
      return a0 + t * (a1 - a0);
    }
  }
  return UnwoundAngleDeg(pivot, points, points.size() - 1);
}

// The needle record for a bitmap turning about (pivot_x, pivot_y) of its own pixels, whose element
// stands on `pivot` of the gauge. At most kMaxNeedlePoints points are taken.
inline mirl::NeedleGeometry AimedNeedle(int32_t pivot_x, int32_t pivot_y, const Pivot& pivot,
                                        std::span<const AimPoint> points) {
  mirl::NeedleGeometry n{.pivot_x = pivot_x, .pivot_y = pivot_y, .point_count = 0, .points = {}};
  for (std::size_t i = 0; i < points.size() && i < static_cast<std::size_t>(mirl::kMaxNeedlePoints); ++i) {
    n.points[i] = {.value = points[i].value, .angle_deg = UnwoundAngleDeg(pivot, points, i)};
    n.point_count = static_cast<int32_t>(i + 1);
  }
  return n;
}

} // namespace mirl
