// Where a gauge's elements land on a panel: the design size every position is given in, the scale
// to the size the panel gives the gauge, and the displayed size of an element's picture. Shared by
// the host, which sizes the drawing surfaces, and the renderer, so both agree to the pixel.
// Standard library only: the host core uses it without cairo.
#pragma once

#include <cstdint>
#include <functional>

#include "module/gauge_table.h"

namespace simhost::render {

struct Size {
  int width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// The size of the module's picture with this id; empty when there is none.
using BitmapSizeFn = std::function<Size(int32_t id)>;

// The gauge's background (element 0) gives its design size; without one the panel's size is taken.
Size DesignSize(const mirl::GaugeRow& gauge, const BitmapSizeFn& size_of, int place_w, int place_h);

struct Scale {
  double x = 1.0, y = 1.0;
};
// From design pixels to panel pixels. A width of 0 keeps the design size; a height of 0 keeps the
// background's proportions.
Scale GaugeScale(Size design, int place_w, int place_h);
// The gauge's size on the panel, in panel pixels.
Size PlacedSize(Size design, Scale scale);

// The displayed size of an element's picture: its bitmap's size times the scale, rounded. Without a
// bitmap, the rest of the gauge from the element's position to the design's right and bottom edges.
Size DisplayedSize(const mirl::GaugeRow& gauge, int element, const BitmapSizeFn& size_of, Size design, Scale scale);

// Whether an element and all its ancestors are shown; the guard stops a looped parent chain.
bool Shown(const mirl::GaugeRow& gauge, int element);

} // namespace simhost::render
