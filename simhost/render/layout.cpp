/*
 * Converts between a gauge's design pixels and panel pixels. DesignSize comes first, GaugeScale
 * divides the panel's place by it, and PlacedSize and DisplayedSize multiply by that scale through
 * one shared rounding. Shown stands apart and walks the parent chain. Nothing is kept between
 * calls.
 */
#include "simhost/render/layout.h"

#include <algorithm>
#include <cmath>

namespace simhost::render {
namespace {

// Panels are a few thousand pixels at most; anything beyond is a mistake in a file.
constexpr double kMaxSide = 16384.0;

int Rounded(double v) {
  // Tested before lround, whose result is unspecified for NaN and infinity; such a side becomes 0,
  // which Size counts as empty.
  if (!std::isfinite(v) || v <= 0.0) return 0;
  return static_cast<int>(std::lround(std::min(v, kMaxSide)));
}

} // namespace

Size DesignSize(const mirl::GaugeRow& gauge, const BitmapSizeFn& size_of, int place_w, int place_h) {
  if (gauge.elements != nullptr && gauge.element_count > 0 && size_of) {
    const Size background = size_of(gauge.elements[0].bitmap);
    if (!background.Empty()) return background;
  }
  Size s{place_w, place_h};
  if (s.width <= 0) s.width = gauge.width_mm > 0 ? gauge.width_mm : 1;
  if (s.height <= 0) s.height = s.width;
  return s;
}

Scale GaugeScale(Size design, int place_w, int place_h) {
  if (design.Empty()) return {};
  Scale s;
  s.x = place_w > 0 ? static_cast<double>(place_w) / design.width : 1.0;
  // A 200 by 100 design placed 300 wide with height 0 scales by 1.5 both ways.
  s.y = place_h > 0 ? static_cast<double>(place_h) / design.height : s.x;
  return s;
}

Size PlacedSize(Size design, Scale scale) { return {Rounded(design.width * scale.x), Rounded(design.height * scale.y)}; }

Size DisplayedSize(const mirl::GaugeRow& gauge, int element, const BitmapSizeFn& size_of, Size design, Scale scale) {
  if (gauge.elements == nullptr || element < 0 || element >= gauge.element_count) return {};
  const mirl::ElementRow& e = gauge.elements[element];
  Size picture = size_of ? size_of(e.bitmap) : Size{};
  if (picture.Empty()) picture = {design.width - e.x, design.height - e.y};
  if (picture.Empty()) return {};
  return {Rounded(picture.width * scale.x), Rounded(picture.height * scale.y)};
}

bool Shown(const mirl::GaugeRow& gauge, int element) {
  int32_t i = element;
  // A chain without a loop has at most element_count elements, so the depth limit cannot cut it
  // short.
  for (int32_t depth = 0; i >= 0 && i < gauge.element_count && depth <= gauge.element_count; ++depth) {
    const mirl::ElementRow& e = gauge.elements[i];
    if (e.flags & host::ImageHidden) return false;
    i = e.parent;
  }
  return true;
}

} // namespace simhost::render
