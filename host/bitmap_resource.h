// The module's pictures as the simulator finds them: Windows bitmap resources (RT_BITMAP), one per
// bitmap id, each a device-independent bitmap (an information header and the pixel rows, without the
// file header of a .bmp file). On Windows they sit in the DLL's resource section; the Linux module
// carries the same bytes and hands them out by id through one export, as a resource lookup would.
//
// Transparency is the simulator's: an element that uses transparency shows nothing where its picture
// is black, RGB(0,0,0), and every other colour opaque.
#pragma once

#include <cstdint>
#include <cstring>

namespace host {

// The bitmap information header's fields and the one kind of picture the module carries: 24 bits
// per pixel, uncompressed, rows bottom-up, each padded to a multiple of 4 bytes.
inline constexpr uint32_t kDibHeaderSize = 40;
inline constexpr uint16_t kDibBitsPerPixel = 24;
inline constexpr uint32_t kDibUncompressed = 0; // BI_RGB
inline constexpr uint32_t kDibRowAlignment = 4;
inline constexpr uint32_t kDibBytesPerPixel = kDibBitsPerPixel / 8;
inline constexpr uint16_t kBmpFileSignature = 0x4D42; // "BM", little-endian
inline constexpr uint32_t kBmpFileHeaderSize = 14;
// The resource type of a bitmap on Windows (RT_BITMAP).
inline constexpr int kBitmapResourceType = 2;
// The colour the simulator leaves out of an element drawn with transparency, 0x00BBGGRR.
inline constexpr uint32_t kTransparentColour = 0x000000;
// Our pictures never exceed this side; a header claiming more is not one of ours.
inline constexpr int32_t kDibMaxSide = 1 << 14;

constexpr uint32_t DibStride(int32_t width) {
  return (static_cast<uint32_t>(width) * kDibBytesPerPixel + kDibRowAlignment - 1) / kDibRowAlignment *
         kDibRowAlignment;
}

// A bitmap resource read in place: `Pixel(x, y)` counts rows from the top, as the gauges' design pixels do.
struct DibView {
  int32_t width = 0, height = 0;
  const uint8_t* rows = nullptr; // the bottom row first
  uint32_t stride = 0;

  // 0x00BBGGRR, as the module states colours.
  uint32_t Pixel(int32_t x, int32_t y) const {
    const uint8_t* p =
        rows + static_cast<uint32_t>(height - 1 - y) * stride + static_cast<uint32_t>(x) * kDibBytesPerPixel;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
};

// The picture in a resource's bytes; false (and `out` untouched) unless they hold a whole 24-bit
// uncompressed bottom-up bitmap of a sane size.
inline bool ReadDib(const uint8_t* data, uint32_t size, DibView& out) {
  if (data == nullptr || size < kDibHeaderSize) return false;
  auto u32 = [data](uint32_t at) {
    uint32_t v;
    std::memcpy(&v, data + at, sizeof v);
    return v;
  };
  auto u16 = [data](uint32_t at) {
    uint16_t v;
    std::memcpy(&v, data + at, sizeof v);
    return v;
  };
  const uint32_t header = u32(0);
  const auto width = static_cast<int32_t>(u32(4)), height = static_cast<int32_t>(u32(8));
  if (header != kDibHeaderSize || u16(12) != 1 || u16(14) != kDibBitsPerPixel || u32(16) != kDibUncompressed ||
      u32(32) != 0)
    return false;
  if (width <= 0 || height <= 0 || width > kDibMaxSide || height > kDibMaxSide) return false;
  const uint32_t stride = DibStride(width);
  if ((size - kDibHeaderSize) / stride < static_cast<uint32_t>(height)) return false;
  out = {.width = width, .height = height, .rows = data + kDibHeaderSize, .stride = stride};
  return true;
}

// The Linux module's stand-in for the resource section: the bytes of the bitmap resource with this
// id and their count, or null.
using BitmapResourceFn = const uint8_t* (*)(int32_t id, uint32_t* size);
inline constexpr const char* kBitmapResourceSymbol = "MirlBitmapResource";

} // namespace host
