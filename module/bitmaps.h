// Bitmap ids of the art carried inside the module: one name per id of module/bitmaps.def, and one
// alias for an image several gauges share.
#pragma once

#include <cstdint>

namespace bitmap {

inline constexpr int32_t None = 0;

#define BITMAP(id, name, width, height, what) inline constexpr int32_t name = id;
#include "module/bitmaps.def"
#undef BITMAP

struct Size {
  int32_t width, height;
};

// A bitmap's size as its row gives it; zero for an id without a row.
constexpr Size SizeOf(int32_t id) {
#define BITMAP(number, name, w, h, what) \
  if (id == number) return {.width = w, .height = h};
#include "module/bitmaps.def"
#undef BITMAP
  return {};
}

// The three 10 mm service gauges (KB, NavData, Alpha-Floor) each show this single black image.
inline constexpr int32_t ServiceGaugeImage = NavDataImage;

} // namespace bitmap
