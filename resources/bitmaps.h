// Bitmap ids of the art carried inside the module, one name per id of resources/bitmaps.def.
#pragma once

#include <cstdint>

namespace bitmap {

inline constexpr int32_t None = 0;

#define BITMAP(id, name, width, height, what) inline constexpr int32_t name = id;
#include "resources/bitmaps.def"
#undef BITMAP

} // namespace bitmap
