#include "platform/lines.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

// Inside the library, where no other definition can take its place, so that it is inlined.
bool TiesAway(int64_t dx, int64_t dy) {
  if (dy > 0) return dx <= 0 && -dx <= dy; // 3; not 1, 2 or 4
  if (dx < 0) return true;                 // 5 and 6
  return dx > -dy;                         // 8; not 7
}

} // namespace

bool TiesAwayFromStart(int64_t dx, int64_t dy) { return TiesAway(dx, dy); }

bool SolidLineInside(const PixelBuffer& b, uint32_t pixel, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (x0 < 0 || y0 < 0 || x1 < 0 || y1 < 0 || x0 >= b.width || x1 >= b.width || y0 >= b.height || y1 >= b.height)
    return false;
  const int64_t dx = static_cast<int64_t>(x1) - x0, dy = static_cast<int64_t>(y1) - y0;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int64_t n = std::max(adx, ady); // pixels drawn: the end point is left out
  const bool x_major = adx >= ady;
  const int64_t stride = b.stride;
  uint32_t* at = b.pixels + static_cast<std::ptrdiff_t>(y0) * stride + x0;
  if (dy == 0) { // across a row
    uint32_t* first = dx > 0 ? at : at - (n - 1);
    for (int64_t i = 0; i < n; ++i) first[i] = pixel;
    return true;
  }
  if (dx == 0) { // down a column
    const int64_t step = dy > 0 ? stride : -stride;
    for (int64_t i = 0; i < n; ++i, at += step) *at = pixel;
    return true;
  }
  // Pixel i lies on the minor axis at the rounding of the exact line, (2 i m + tie) / 2n: stepped
  // from the first pixel, one step along the major axis each pixel and one along the minor axis
  // whenever the remainder passes the denominator.
  const int64_t major_stride = x_major ? (dx < 0 ? -1 : 1) : (dy < 0 ? -stride : stride);
  const int64_t minor_stride = x_major ? (dy < 0 ? -stride : stride) : (dx < 0 ? -1 : 1);
  const int64_t rise = 2 * (x_major ? ady : adx), run = 2 * n;
  int64_t remainder = TiesAway(dx, dy) ? n : n - 1;
  for (int64_t i = 0; i < n; ++i) {
    *at = pixel;
    at += major_stride;
    if ((remainder += rise) >= run) {
      remainder -= run;
      at += minor_stride;
    }
  }
  return true;
}

} // namespace platform
