// Bitmap ids of the art carried inside the module: one name per id of module/bitmaps.def, each
// named by its picture.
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

} // namespace bitmap
