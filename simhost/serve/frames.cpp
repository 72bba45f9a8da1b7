/*
 * Finds which parts of a window's picture changed and packs them into the binary message a page
 * draws. ChangedRects compares two cairo images tile by tile and joins neighbouring changes;
 * FrameMessage writes a header and then each rectangle as a PNG taken straight from the picture's
 * memory. Nothing is kept between calls, so the caller holds both pictures and must pass
 * FrameMessage the newer one.
 */
#include "simhost/serve/frames.h"

#include <algorithm>
#include <cstring>

#include "simhost/host.h"

namespace simhost::serve {
namespace {

constexpr int kBytesPerPixel = 4; // cairo's RGB24 and ARGB32 alike

// The rows of a tile lie a stride apart in memory, so each is compared by itself. With a stride of
// 3200 bytes the tile at x 32, y 32 starts at 32 * 3200 + 32 * 4 = 102528.
bool TileDiffers(const unsigned char* a, const unsigned char* b, int stride, int x, int y, int w, int h) {
  const std::size_t offset = static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * kBytesPerPixel;
  const std::size_t bytes = static_cast<std::size_t>(w) * kBytesPerPixel;
  for (int row = 0; row < h; ++row) {
    const std::size_t at = offset + static_cast<std::size_t>(row) * stride;
    if (std::memcmp(a + at, b + at, bytes) != 0) return true;
  }
  return false;
}

// Low byte first, whatever the machine's own order: 800 (0x0320) becomes 0x20, 0x03. Values
// outside 0 to 65535 are clamped rather than wrapped.
void Put16(std::string& out, int value) {
  const auto v = static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, std::size_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The bits are copied out as an integer so that shifting can put them in little-endian order.
void PutDouble(std::string& out, double value) {
  uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Cairo calls this with each piece of the PNG; closure is the string AppendPng passed.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// One rectangle of the picture as PNG, through a surface that shares the picture's pixels.
void AppendPng(std::string& out, cairo_surface_t* picture, const Rect& r) {
  unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  // The picture's own stride makes each row of the part skip to the next row of the picture.
  cairo_surface_t* part = cairo_image_surface_create_for_data(
      data + static_cast<std::size_t>(r.y) * stride + static_cast<std::size_t>(r.x) * kBytesPerPixel,
      cairo_image_surface_get_format(picture), r.w, r.h, stride);
  const cairo_status_t status = cairo_surface_write_to_png_stream(part, Append, &out);
  // Frees only the wrapper, not the shared pixels, and comes before the throw so that a failure
  // does not leak it.
  cairo_surface_destroy(part);
  if (status != CAIRO_STATUS_SUCCESS)
    throw Error(std::string("cannot encode a frame: ") + cairo_status_to_string(status));
}

} // namespace

std::vector<Rect> ChangedRects(cairo_surface_t* before, cairo_surface_t* now) {
  cairo_surface_flush(now);
  const int width = cairo_image_surface_get_width(now), height = cairo_image_surface_get_height(now);
  const int stride = cairo_image_surface_get_stride(now);
  // Without a comparable earlier picture each tile counts as changed, giving one full-width
  // rectangle per row of tiles.
  const bool comparable = before != nullptr && cairo_image_surface_get_width(before) == width &&
                          cairo_image_surface_get_height(before) == height &&
                          cairo_image_surface_get_stride(before) == stride;
  if (comparable) cairo_surface_flush(before);
  const unsigned char* a = comparable ? cairo_image_surface_get_data(before) : nullptr;
  const unsigned char* b = cairo_image_surface_get_data(now);
  std::vector<Rect> rects;
  for (int ty = 0; ty < height; ty += kTileSide) {
    const int th = std::min(kTileSide, height - ty);
    // Left edge of the open run, or -1. In a picture 100 wide, changes in the tiles at 32 and 64
    // give x 32, w 64.
    int run_start = -1;
    for (int tx = 0; tx < width; tx += kTileSide) {
      const bool changed = a == nullptr || TileDiffers(a, b, stride, tx, ty, std::min(kTileSide, width - tx), th);
      if (changed && run_start < 0) run_start = tx;
      if (!changed && run_start >= 0) {
        rects.push_back({.x = run_start, .y = ty, .w = tx - run_start, .h = th});
        run_start = -1;
      }
    }
    if (run_start >= 0) rects.push_back({.x = run_start, .y = ty, .w = width - run_start, .h = th});
  }
  return rects;
}

std::string FrameMessage(cairo_surface_t* picture, const std::vector<Rect>& rects, double time_s) {
  cairo_surface_flush(picture);
  std::string out;
  out.push_back(static_cast<char>(kFrameMessage));
  out.push_back(0);
  Put16(out, cairo_image_surface_get_width(picture));
  Put16(out, cairo_image_surface_get_height(picture));
  Put16(out, static_cast<int>(rects.size()));
  PutDouble(out, time_s);
  for (const Rect& r : rects) {
    Put16(out, r.x);
    Put16(out, r.y);
    Put16(out, r.w);
    Put16(out, r.h);
    // The PNG's length is known only once it is written, so four zero bytes hold its place. For
    // the first rectangle they stand at 24, and the PNG starts at 28.
    const std::size_t length_at = out.size();
    Put32(out, 0);
    const std::size_t start = out.size();
    AppendPng(out, picture, r);
    const std::size_t length = out.size() - start;
    for (int i = 0; i < 4; ++i) out[length_at + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
  }
  return out;
}

std::string FullFrameMessage(cairo_surface_t* picture, double time_s) {
  cairo_surface_flush(picture);
  const Rect whole{
      .x = 0, .y = 0, .w = cairo_image_surface_get_width(picture), .h = cairo_image_surface_get_height(picture)};
  return FrameMessage(picture, {whole}, time_s);
}

} // namespace simhost::serve
