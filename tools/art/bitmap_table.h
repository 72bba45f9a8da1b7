// The bitmap table as the art sees it: every row of module/bitmaps.def with its size.
#pragma once

#include <cstdint>
#include <iterator>

#include "module/bitmaps.h"
#include "tools/art/recipes.h"

namespace mirl::art {

struct BitmapRow {
  int32_t id;
  const char* name;
  int width;
  int height;
  const char* what;
};

inline constexpr BitmapRow kBitmapRows[] = {
#define BITMAP(number, symbol, w, h, text) {.id = number, .name = #symbol, .width = w, .height = h, .what = text},
#include "module/bitmaps.def"
#undef BITMAP
};

// Index of the row with this id, or -1. (An index, not a pointer: sanitizer builds cannot compare
// pointers in constant expressions.)
constexpr int RowIndex(int32_t id) {
  for (int i = 0; i < static_cast<int>(std::size(kBitmapRows)); ++i) {
    if (kBitmapRows[i].id == id) return i;
  }
  return -1;
}

constexpr const BitmapRow* FindRow(int32_t id) {
  const int i = RowIndex(id);
  return i < 0 ? nullptr : &kBitmapRows[i];
}

constexpr double Width(int32_t id) { return RowIndex(id) < 0 ? 0.0 : kBitmapRows[RowIndex(id)].width; }
constexpr double Height(int32_t id) { return RowIndex(id) < 0 ? 0.0 : kBitmapRows[RowIndex(id)].height; }

// Where an element showing bitmap `id` covers a face, placed at (x, y) as its gauge table places it.
constexpr Box Placed(int32_t id, double x, double y) { return {.x = x, .y = y, .w = Width(id), .h = Height(id)}; }

// The smallest box holding both, grown by `margin` on every side.
constexpr Box Around(const Box& a, const Box& b, double margin) {
  const double x0 = (a.x < b.x ? a.x : b.x) - margin;
  const double y0 = (a.y < b.y ? a.y : b.y) - margin;
  const double x1 = (a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w) + margin;
  const double y1 = (a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h) + margin;
  return {.x = x0, .y = y0, .w = x1 - x0, .h = y1 - y0};
}

} // namespace mirl::art
