// The Linux module's bitmap resources (host/bitmap_resource.h): the same bytes the Windows DLL holds
// in its resource section, carried inside the module and handed out by id. The art generator
// (tools/art) draws them at build time and writes the index; the Windows build has none of
// this, its pictures are real resources.
#pragma once

#include <cstdint>

namespace mirl::resources {

struct EmbeddedBitmap {
  int32_t id;
  uint32_t offset; // into kBitmapBytes
  uint32_t size;
};

// Every bitmap of module/bitmaps.def, in the same ascending id order.
extern const EmbeddedBitmap kBitmapIndex[];
extern const int32_t kBitmapCount;
extern const uint8_t* const kBitmapBytes;

} // namespace mirl::resources

// The module's export, a host::BitmapResourceFn: the resource with this id and its size, or null.
extern "C" const uint8_t* MirlBitmapResource(int32_t id, uint32_t* size);
