#include "tools/art/dib.h"

#include <algorithm>

#include "host/bitmap_resource.h"

namespace mirl::art {
namespace {

// The lowest channel value that survives a reduction to 5 bits per channel (the simulator's 16-bit
// pictures): a darker pixel would turn into the transparent colour.
constexpr uint8_t kDarkestOpaque = 8;
// Coverage from which a pixel counts as part of the picture, on cairo's 0 ... 255 scale.
constexpr uint32_t kCoveredFrom = 128;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

} // namespace

std::vector<uint8_t> EncodeDib(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const bool has_alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int cairo_stride = cairo_image_surface_get_stride(surface);
  const uint32_t stride = host::DibStride(width);

  std::vector<uint8_t> dib;
  dib.reserve(host::kDibHeaderSize + stride * height);
  Put32(dib, host::kDibHeaderSize);
  Put32(dib, uint32_t(width));
  Put32(dib, uint32_t(height)); // positive: the bottom row first
  Put16(dib, 1);                // planes
  Put16(dib, host::kDibBitsPerPixel);
  Put32(dib, host::kDibUncompressed);
  Put32(dib, stride * uint32_t(height));
  Put32(dib, 0); // pixels per metre, across and down: not given
  Put32(dib, 0);
  Put32(dib, 0); // colours used: none, there is no palette
  Put32(dib, 0);
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * cairo_stride);
    for (int x = 0; x < width; ++x) {
      // cairo keeps colour premultiplied by coverage: the picture's colour over black already.
      const uint32_t v = row[x];
      const uint32_t alpha = has_alpha ? v >> 24 : 0xFF;
      uint8_t r = uint8_t(v >> 16), g = uint8_t(v >> 8), b = uint8_t(v);
      if (std::max({r, g, b}) < kDarkestOpaque) {
        const uint8_t lifted = alpha >= kCoveredFrom ? kDarkestOpaque : 0;
        r = g = b = lifted;
      }
      dib.push_back(b);
      dib.push_back(g);
      dib.push_back(r);
    }
    for (uint32_t pad = uint32_t(width) * host::kDibBytesPerPixel; pad < stride; ++pad) dib.push_back(0);
  }
  return dib;
}

std::vector<uint8_t> BmpFile(const std::vector<uint8_t>& dib) {
  std::vector<uint8_t> file;
  file.reserve(host::kBmpFileHeaderSize + dib.size());
  Put16(file, host::kBmpFileSignature);
  Put32(file, uint32_t(host::kBmpFileHeaderSize + dib.size()));
  Put32(file, 0);                                               // reserved
  Put32(file, host::kBmpFileHeaderSize + host::kDibHeaderSize); // where the pixels start
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

} // namespace mirl::art
