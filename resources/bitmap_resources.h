// The pictures the module carries, as PNG bytes by id. The art generator (resources/art) draws them
// at build time and writes the table; the module only hands the bytes to the host.
#pragma once

#include <cstdint>

#include "host/gauge_interface.h"
#include "host/module_exports.h"

namespace mirl::resources {

// Every bitmap of resources/bitmaps.def, in the same ascending id order.
extern const host::BitmapResource kBitmapTable[];
extern const int32_t kBitmapCount;

} // namespace mirl::resources

// The module's export: the picture with this id, or null when the module carries none.
extern "C" const host::BitmapResource* MirlBitmap(int32_t id);
