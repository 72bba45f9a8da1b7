// Draws gauges with cairo, every element kind as the gauge interface describes it, from a gauge
// definition, the values its elements' updates returned and a source of pictures. It knows nothing
// of the module or the host, so tests can feed it gauges of their own.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "module/gauge_table.h"
#include "simhost/render/bitmaps.h"
#include "simhost/render/drawing_surfaces.h"

namespace simhost::render {

using ElementValues = std::array<double, mirl::kMaxSources>;

struct GaugeInput {
  const mirl::GaugeRow* definition = nullptr;
  // Per element, in table order; missing rows count as zeros.
  const std::vector<ElementValues>* values = nullptr;
  // The published record of each element, in table order, as the host reads them; null for a gauge of
  // a test's own, drawn from its rows. With them, what the module changes while it runs (visibility,
  // light, a string's text, colours and highlight) is taken from the records; the layout that never
  // changes (pictures' places, needle points, fonts, boxes) from the rows.
  host::ElementHeader* const* records = nullptr;
  // The picture of an element's drawing surface, or null.
  std::function<const SurfacePicture*(int element)> surface;
  // Where the panel puts the gauge, in panel pixels. A width of 0 keeps the design size, a height of
  // 0 the background's proportions.
  int x = 0, y = 0, w = 0, h = 0;
};

struct RenderOptions {
  // The panel's light: 1 in daylight, lower at night. Elements without ImageUseBright are darkened to
  // this fraction; luminous ones are drawn lit.
  double light_level = 1.0;
};

// The panel light levels by name: "day" 1, "dusk" 0.6, "night" 0.25; or a number from 0 to 1.
// False for anything else.
bool ParseLightLevel(const std::string& text, double& level);

// Draws the gauge onto `cr` (whose user space is panel pixels), clipped to the gauge's rectangle.
void DrawGauge(cairo_t* cr, const GaugeInput& gauge, Bitmaps& bitmaps, const RenderOptions& options = {});

// The angle in degrees a needle shows for a value: linear between its points, held at the ends.
double NeedleAngle(const mirl::NeedleGeometry& needle, double value);
// Where a moving image's left (or top) edge sits relative to its window's for a value on one axis.
double MovingOffset(double value, double first, double second, double px_per_unit, double image_length,
                    double window_length);

} // namespace simhost::render
