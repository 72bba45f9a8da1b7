// Bitmap ids of the art carried inside the module: one name per id of resources/bitmaps.def, and one
// alias for an image several gauges share.
#pragma once

#include <cstdint>

namespace bitmap {

inline constexpr int32_t None = 0;

#define BITMAP(id, name, width, height, what) inline constexpr int32_t name = id;
#include "resources/bitmaps.def"
#undef BITMAP

// The three 10 mm service gauges (KB, NavData, Alpha-Floor) each show this single black image.
inline constexpr int32_t ServiceGaugeImage = NavDataImage;

} // namespace bitmap
