// The drawing surfaces the host hands to elements that ask for one (FlagDrawingSurface): a device
// context of the element's displayed size, made before the gauge's next service 10, and the picture
// taken from it after that service whenever the module has cleared FlagRedraw. The renderer draws
// the taken picture in place of the element's bitmap. Standard library and platform only.
#pragma once

#include <cstdint>
#include <vector>

#include "module/gauge_table.h"
#include "platform/gdi.h"
#include "simhost/render/layout.h"

namespace simhost {

// A picture taken from a surface: width x height pixels 0x00RRGGBB, rows top to bottom.
struct SurfacePicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

class DrawingSurfaces {
 public:
  DrawingSurfaces() = default;
  ~DrawingSurfaces();
  DrawingSurfaces(DrawingSurfaces&& other) noexcept;
  DrawingSurfaces& operator=(DrawingSurfaces&& other) noexcept;
  DrawingSurfaces(const DrawingSurfaces&) = delete;
  DrawingSurfaces& operator=(const DrawingSurfaces&) = delete;

  // Every element asking for a surface gets one of its displayed size, once; its detail tells the
  // module the size and the device context.
  void Prepare(mirl::GaugeRow& gauge, const render::BitmapSizeFn& size_of, int place_w, int place_h);
  // Takes the picture of every surface whose element has FlagRedraw clear, then sets the flag again.
  void Take(mirl::GaugeRow& gauge);
  // Clears the elements' surface details and deletes the device contexts.
  void Release(mirl::GaugeRow& gauge);

  // The last picture taken from the element's surface; null when it has none.
  const SurfacePicture* Picture(int element) const;

 private:
  struct Surface {
    int element = -1;
    platform::HDC dc = nullptr;
    SurfacePicture shown;
  };
  void DeleteAll();
  std::vector<Surface> surfaces_;
  bool prepared_ = false;
};

} // namespace simhost
