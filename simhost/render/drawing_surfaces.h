// The drawing surfaces the host hands to elements that ask for one (ImageCreateDibSection): a device
// context of the element's displayed size, made before the gauge's next service 10, and the picture
// taken from it after that service whenever the module has cleared ImageOnScreen. The renderer draws
// the taken picture in place of the element's bitmap. Standard library and platform only.
//
// As in the simulator, the surface stays the element's and keeps what the module drew on it; the
// picture is a copy made when the module marks it new. A module that leaves its picture unchanged
// does not mark it, and the host copies nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "module/gauge_table.h"
#include "platform/gdi.h"
#include "simhost/render/layout.h"

namespace simhost {

// A picture taken from a surface: width x height pixels 0x00RRGGBB, rows top to bottom.
struct SurfacePicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint64_t taken = 0; // pictures taken from the surface so far, this one included
};

class DrawingSurfaces {
 public:
  DrawingSurfaces() = default;
  ~DrawingSurfaces();
  DrawingSurfaces(DrawingSurfaces&& other) noexcept;
  DrawingSurfaces& operator=(DrawingSurfaces&& other) noexcept;
  DrawingSurfaces(const DrawingSurfaces&) = delete;
  DrawingSurfaces& operator=(const DrawingSurfaces&) = delete;

  // Every static image asking for a surface (ImageCreateDibSection) gets one of its displayed size,
  // once: its record's hdc and hbmp, and the picture whose size the record's final image gives.
  // The row gives the layout's sizes; `elements` are the published records in row order.
  void Prepare(const mirl::GaugeRow& gauge, host::ElementHeader* const* elements, const render::BitmapSizeFn& size_of,
               int place_w, int place_h);
  // Takes the picture of every surface whose record has ImageOnScreen clear, then sets it again.
  void Take();
  // Takes the surfaces back from the records and deletes the device contexts.
  void Release();

  // The last picture taken from the element's surface; null when it has none.
  const SurfacePicture* Picture(int element) const;

 private:
  struct Surface {
    int element = -1;
    host::StaticImageElement* record = nullptr;
    std::unique_ptr<host::Image> image; // where the record's final image points
    int width = 0, height = 0;
    platform::HDC dc = nullptr; // the one the element draws on
    SurfacePicture shown;       // the last picture taken; none while `taken` is 0
  };
  void DeleteAll();
  std::vector<Surface> surfaces_;
  bool prepared_ = false;
};

} // namespace simhost
