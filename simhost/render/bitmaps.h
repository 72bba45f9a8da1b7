// Where the renderer finds the module's pictures, as cairo image surfaces by bitmap id.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "host/bitmap_resource.h"
#include "simhost/render/layout.h"

namespace simhost::render {

class Bitmaps {
 public:
  virtual ~Bitmaps() = default;
  // The picture with this id, owned by the source; null when there is none.
  virtual cairo_surface_t* Find(int32_t id) = 0;
  Size SizeOf(int32_t id);
};

// The module's own pictures, its bitmap resources found by id, each decoded once: the transparent
// colour see-through, every other pixel opaque, as the simulator draws an element with transparency.
class ModuleBitmaps : public Bitmaps {
 public:
  using Lookup = std::function<std::optional<host::DibView>(int32_t id)>;
  explicit ModuleBitmaps(Lookup lookup) : lookup_(std::move(lookup)) {}
  ~ModuleBitmaps() override;
  ModuleBitmaps(const ModuleBitmaps&) = delete;
  ModuleBitmaps& operator=(const ModuleBitmaps&) = delete;
  cairo_surface_t* Find(int32_t id) override;

 private:
  Lookup lookup_;
  std::map<int32_t, cairo_surface_t*> decoded_; // null entries: looked up, none there
};

// Pictures given by the caller, for tests and tools.
class TableBitmaps : public Bitmaps {
 public:
  TableBitmaps() = default;
  ~TableBitmaps() override;
  TableBitmaps(const TableBitmaps&) = delete;
  TableBitmaps& operator=(const TableBitmaps&) = delete;
  // Takes ownership of the surface.
  void Add(int32_t id, cairo_surface_t* picture);
  // A width x height picture filled with one colour 0x00BBGGRR (fully transparent with alpha 0).
  void AddSolid(int32_t id, int width, int height, uint32_t colour, double alpha = 1.0);
  cairo_surface_t* Find(int32_t id) override;

 private:
  std::map<int32_t, cairo_surface_t*> pictures_;
};

// A bitmap resource as a cairo image surface with its transparent colour see-through.
cairo_surface_t* DecodeDib(const host::DibView& dib);

} // namespace simhost::render
