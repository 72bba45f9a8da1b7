// The bitmap table as the art sees it: every row of resources/bitmaps.def with its size.
#pragma once

#include <cstdint>
#include <span>

#include "resources/art/recipes.h"
#include "resources/bitmaps.h"

namespace mirl::art {

struct BitmapRow {
  int32_t id;
  const char* name;
  int width;
  int height;
  const char* what;
};

inline constexpr BitmapRow kBitmapRows[] = {
#define BITMAP(id, name, width, height, what) {id, #name, width, height, what},
#include "resources/bitmaps.def"
#undef BITMAP
};

constexpr const BitmapRow* FindRow(int32_t id) {
  for (const BitmapRow& row : kBitmapRows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Where an element showing bitmap `id` covers a face, placed at (x, y) as its gauge table places it.
constexpr Box Placed(int32_t id, double x, double y) {
  const BitmapRow* row = FindRow(id);
  return {.x = x, .y = y, .w = row ? double(row->width) : 0.0, .h = row ? double(row->height) : 0.0};
}

// The smallest box holding both, grown by `margin` on every side.
constexpr Box Around(const Box& a, const Box& b, double margin) {
  const double x0 = (a.x < b.x ? a.x : b.x) - margin;
  const double y0 = (a.y < b.y ? a.y : b.y) - margin;
  const double x1 = (a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w) + margin;
  const double y1 = (a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h) + margin;
  return {.x = x0, .y = y0, .w = x1 - x0, .h = y1 - y0};
}

} // namespace mirl::art
