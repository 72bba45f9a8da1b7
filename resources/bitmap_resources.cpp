// Lookup of the embedded pictures; the table itself is written by the art generator.
#include "resources/bitmap_resources.h"

#include <algorithm>

extern "C" __attribute__((visibility("default"))) const host::BitmapResource* MirlBitmap(int32_t id) {
  const host::BitmapResource* first = mirl::resources::kBitmapTable;
  const host::BitmapResource* last = first + mirl::resources::kBitmapCount;
  const host::BitmapResource* found =
      std::lower_bound(first, last, id, [](const host::BitmapResource& b, int32_t wanted) { return b.id < wanted; });
  return found != last && found->id == id ? found : nullptr;
}
