// Lookup of the embedded bitmap resources by id; the index itself is written by the art generator.
#include "module/bitmap_resources.h"

#include <algorithm>

extern "C" __attribute__((visibility("default"))) const uint8_t* MirlBitmapResource(int32_t id, uint32_t* size) {
  using mirl::resources::EmbeddedBitmap;
  const EmbeddedBitmap* first = mirl::resources::kBitmapIndex;
  const EmbeddedBitmap* last = first + mirl::resources::kBitmapCount;
  const EmbeddedBitmap* found =
      std::lower_bound(first, last, id, [](const EmbeddedBitmap& b, int32_t wanted) { return b.id < wanted; });
  if (found == last || found->id != id) return nullptr;
  if (size != nullptr) *size = found->size;
  return mirl::resources::kBitmapBytes + found->offset;
}
