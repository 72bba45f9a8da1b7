/*
 * Hands out cairo pictures by number, either decoded from the module's PNG bytes on first request
 * or taken from a table filled beforehand. Both kinds of store own their surfaces and destroy them
 * at the end, so a pointer from Find is only borrowed and must not outlive the store. A picture
 * that is absent or cannot be decoded comes back as null.
 */
#include "simhost/render/bitmaps.h"

#include <cstring>

namespace simhost::render {
namespace {

struct PngReader {
  const uint8_t* data;
  uint32_t size;
  uint32_t at = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  // Comparing with what is left avoids the overflow that at + length could have; at never passes
  // size.
  if (length > r->size - r->at) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

} // namespace

Size Bitmaps::SizeOf(int32_t id) {
  cairo_surface_t* s = Find(id);
  if (s == nullptr) return {};
  return {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
}

cairo_surface_t* DecodePng(const uint8_t* png, uint32_t size) {
  if (png == nullptr || size == 0) return nullptr;
  PngReader reader{png, size};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
  // On failure cairo returns an error surface, not null, so the status is what tells, and that
  // surface is still released.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

ModuleBitmaps::~ModuleBitmaps() {
  for (auto& [id, s] : decoded_) {
    if (s != nullptr) cairo_surface_destroy(s);
  }
}

cairo_surface_t* ModuleBitmaps::Find(int32_t id) {
  if (const auto it = decoded_.find(id); it != decoded_.end()) return it->second;
  const host::BitmapResource* b = lookup_ ? lookup_(id) : nullptr;
  cairo_surface_t* s = b != nullptr ? DecodePng(b->png, b->png_size) : nullptr;
  // Null is stored as well, so a missing or unreadable picture is tried only once.
  decoded_[id] = s;
  return s;
}

TableBitmaps::~TableBitmaps() {
  for (auto& [id, s] : pictures_) cairo_surface_destroy(s);
}

// Takes ownership of the picture; one already stored under the same id is destroyed.
void TableBitmaps::Add(int32_t id, cairo_surface_t* picture) {
  if (picture == nullptr) return;
  if (auto it = pictures_.find(id); it != pictures_.end()) cairo_surface_destroy(it->second);
  pictures_[id] = picture;
}

void TableBitmaps::AddSolid(int32_t id, int width, int height, uint32_t colour, double alpha) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // Red is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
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
