/*
 * Gives elements that ask for one a device context to draw on, and copies what was drawn into
 * pictures for the renderer. Prepare writes the handles into the module's records, Take copies the
 * surfaces whose on-screen flag is clear, and Picture finds a copy by element index. Release
 * clears the records before deleting, so they must still exist when it runs; destruction and move
 * assignment delete contexts without touching the records.
 */
#include "simhost/render/drawing_surfaces.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace simhost {

DrawingSurfaces::~DrawingSurfaces() { DeleteAll(); }

// The source is left empty and unprepared, so its destructor deletes none of the contexts that
// moved here.
DrawingSurfaces::DrawingSurfaces(DrawingSurfaces&& other) noexcept
    : surfaces_(std::exchange(other.surfaces_, {})), prepared_(std::exchange(other.prepared_, false)) {}

DrawingSurfaces& DrawingSurfaces::operator=(DrawingSurfaces&& other) noexcept {
  if (this != &other) {
    DeleteAll();
    surfaces_ = std::exchange(other.surfaces_, {});
    prepared_ = std::exchange(other.prepared_, false);
  }
  return *this;
}

void DrawingSurfaces::DeleteAll() {
  for (Surface& s : surfaces_) {
    if (s.dc != nullptr) platform::DeleteDC(s.dc);
  }
  surfaces_.clear();
}

void DrawingSurfaces::Prepare(const mirl::GaugeRow& gauge, host::ElementHeader* const* elements,
                              const render::BitmapSizeFn& size_of, int place_w, int place_h) {
  // Missing input leaves prepared_ false, so a later call can still succeed. Once it is set,
  // further calls do nothing until Release, even if no surface was made.
  if (prepared_ || gauge.elements == nullptr || elements == nullptr) return;
  prepared_ = true;
  const render::Size design = render::DesignSize(gauge, size_of, place_w, place_h);
  const render::Scale scale = render::GaugeScale(design, place_w, place_h);
  for (int32_t i = 0; i < gauge.element_count; ++i) {
    host::ElementHeader* h = elements[i];
    if (h == nullptr || h->element_type != host::ElementType::StaticImage ||
        !(h->image_flags & host::ImageCreateDibSection))
      continue;
    const render::Size size = render::DisplayedSize(gauge, i, size_of, design, scale);
    platform::HDC dc = size.Empty() ? nullptr : platform::CreateSurfaceDC(size.width, size.height);
    if (dc == nullptr) continue;
    auto* record = reinterpret_cast<host::StaticImageElement*>(h);
    // Allocated on its own so that the address put in the record stays valid when surfaces_ grows
    // or is moved.
    auto image = std::make_unique<host::Image>(host::Image{.dim = {size.width, size.height}});
    record->image_data.final = image.get();
    // The platform's device context is the surface's bitmap as well.
    record->hdc = dc;
    record->hbmp = dc;
    // Set: nothing new to take until the module has drawn.
    h->image_flags |= host::ImageOnScreen;
    surfaces_.push_back({.element = i,
                         .record = record,
                         .image = std::move(image),
                         .width = size.width,
                         .height = size.height,
                         .dc = dc});
  }
}

void DrawingSurfaces::Take() {
  for (Surface& s : surfaces_) {
    if (s.record == nullptr || (s.record->header.image_flags & host::ImageOnScreen)) continue;
    int32_t w = 0, h = 0, stride = 0;
    const uint32_t* pixels = platform::SurfacePixels(s.dc, &w, &h, &stride);
    // The flag stays clear here, so the next Take tries this surface again.
    if (pixels == nullptr) continue; // nothing to take: the picture stays the one before
    s.shown.width = w;
    s.shown.height = h;
    s.shown.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Copied row by row because the stride, counted in pixels, can exceed the width: with width
    // 100 and stride 104, row 2 starts at 208 in the surface and at 200 in the copy.
    for (int32_t y = 0; y < h; ++y) {
      std::memcpy(s.shown.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                  pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                  static_cast<std::size_t>(w) * sizeof(uint32_t));
    }
    ++s.shown.taken;
    s.record->header.image_flags |= host::ImageOnScreen;
  }
}

void DrawingSurfaces::Release() {
  for (const Surface& s : surfaces_) {
    if (s.record == nullptr) continue;
    s.record->hdc = nullptr;
    s.record->hbmp = nullptr;
    s.record->image_data.final = nullptr;
  }
  // Comes after the loop because it also frees the images the records pointed to. The taken
  // pictures go with them, so Picture returns null until a new Prepare and Take.
  DeleteAll();
  prepared_ = false;
}

const SurfacePicture* DrawingSurfaces::Picture(int element) const {
  const auto it = std::find_if(surfaces_.begin(), surfaces_.end(), [&](const Surface& s) { return s.element == element; });
  if (it == surfaces_.end() || it->shown.taken == 0) return nullptr;
  return &it->shown;
}

} // namespace simhost
