// A drawn picture as the simulator's bitmap resource: a 24-bit device-independent bitmap whose
// black pixels, and only those, are where the picture is see-through (host/bitmap_resource.h).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace mirl::art {

// The picture's colour over black where it covers at least a little (what an anti-aliased edge shows
// on the black of a display), black where it is clear. A covered pixel that would be black, or so
// dark that a 16-bit reduction makes it black, is lifted to the darkest grey that stays opaque.
std::vector<uint8_t> EncodeDib(cairo_surface_t* surface);
// The same bitmap as a .bmp file: the file header before it.
std::vector<uint8_t> BmpFile(const std::vector<uint8_t>& dib);

} // namespace mirl::art
