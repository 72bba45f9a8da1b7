// Solid one-pixel lines straight into a 32-bit pixel buffer, pixel for pixel as LineTo draws them
// with a cosmetic solid pen: the end point left out, and where the line passes exactly halfway
// between two pixels, the one GDI takes for the line's direction. The Linux drawing layer draws its
// lines with it; a caller that has a surface's pixels (SurfacePixels) may draw on them with it
// directly, on either system, instead of a call per line.
#pragma once

#include <cstdint>

#include "platform/export.h"

namespace platform {

struct PixelBuffer {
  uint32_t* pixels;
  int32_t width, height, stride; // stride: pixels from one row to the next
};

// Where the line passes halfway between two pixels, whether GDI takes the one away from its start:
// in octants 3, 5, 6 and 8 (counted anticlockwise from +x, y down).
MIRL_PLATFORM_API bool TiesAwayFromStart(int64_t dx, int64_t dy);

// The line from (x0, y0) up to, but not including, (x1, y1) in `pixel`, when both ends lie on the
// buffer; false, having drawn nothing, when one does not.
MIRL_PLATFORM_API bool SolidLineInside(const PixelBuffer& buffer, uint32_t pixel, int32_t x0, int32_t y0, int32_t x1,
                                       int32_t y1);

} // namespace platform
