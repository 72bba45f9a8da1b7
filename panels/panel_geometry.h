// The two words every panel's geometry is written in, in design pixels of the gauge's background
// (origin top left): where an element's picture sits and where a mouse area takes its clicks.
#pragma once

#include <cstdint>

namespace mirl::panels {

struct Spot {
  int32_t x, y; // an element's top left
};

struct Area {
  int32_t x, y, w, h; // a mouse area
};

} // namespace mirl::panels
