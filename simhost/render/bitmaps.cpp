/*
 * Turns bitmap resources into cairo ARGB32 surfaces and hands them out by id. One source decodes a
 * picture on the first request and then answers from its map, misses included; the other holds
 * surfaces its caller added or had painted. Both destroy their surfaces when they go, so a pointer
 * from Find is borrowed and must not outlive its source.
 */
#include "simhost/render/bitmaps.h"

namespace simhost::render {

Size Bitmaps::SizeOf(int32_t id) {
  cairo_surface_t* s = Find(id);
  if (s == nullptr) return {};
  return {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
}

cairo_surface_t* DecodeDib(const host::DibView& dib) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dib.width, dib.height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  // Pixels are written behind cairo's back, so this flush comes before the first access and the
  // mark_dirty call after the last.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  constexpr uint32_t kOpaque = 0xFF000000;
  for (int32_t y = 0; y < dib.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int32_t x = 0; x < dib.width; ++x) {
      const uint32_t bbggrr = dib.Pixel(x, y);
      // Red and blue change places: 0x00102030 becomes 0x00302010. The top byte must be zero, or
      // the shift would spill it into green.
      const uint32_t rgb = (bbggrr & 0xFF) << 16 | (bbggrr & 0xFF00) | bbggrr >> 16;
      row[x] = bbggrr == host::kTransparentColour ? 0 : kOpaque | rgb;
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

ModuleBitmaps::~ModuleBitmaps() {
  for (auto& [id, s] : decoded_) {
    if (s != nullptr) cairo_surface_destroy(s);
  }
}

cairo_surface_t* ModuleBitmaps::Find(int32_t id) {
  if (const auto it = decoded_.find(id); it != decoded_.end()) return it->second;
  const std::optional<host::DibView> b = lookup_ ? lookup_(id) : std::nullopt;
  cairo_surface_t* s = b ? DecodeDib(*b) : nullptr;
  decoded_[id] = s;
  return s;
}

TableBitmaps::~TableBitmaps() {
  for (auto& [id, s] : pictures_) cairo_surface_destroy(s);
}

void TableBitmaps::Add(int32_t id, cairo_surface_t* picture) {
  // A null picture changes nothing: an earlier one under this id stays.
  if (picture == nullptr) return;
  if (auto it = pictures_.find(id); it != pictures_.end()) cairo_surface_destroy(it->second);
  pictures_[id] = picture;
}

void TableBitmaps::AddSolid(int32_t id, int width, int height, uint32_t colour, double alpha) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // The low byte is red, so 0x000000FF paints pure red.
  cairo_set_source_rgba(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0,
                        alpha);
  cairo_paint(cr);
  cairo_destroy(cr);
  Add(id, s);
}

cairo_surface_t* TableBitmaps::Find(int32_t id) {
  const auto it = pictures_.find(id);
  return it == pictures_.end() ? nullptr : it->second;
}

} // namespace simhost::render
