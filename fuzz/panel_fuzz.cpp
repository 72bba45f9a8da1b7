// Any panel file, as the host places and draws it: the gauges it names at the positions and sizes
// it gives (the default panel's gauges, any of them, in any window, at any int), one frame, then
// every window drawn as a picture.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "simhost/panel.h"
#include "simhost/render/bitmaps.h"
#include "simhost/render/panel_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simhost::Host& h = fuzzing::Cockpit();
  fuzzing::Restart(h);
  static const std::vector<std::string> names = simhost::GaugeNames(h);
  static simhost::render::ModuleBitmaps bitmaps([&h](int32_t id) { return h.Bitmap(id); });
  const std::string text(reinterpret_cast<const char*>(data), size);
  simhost::Panel panel;
  try {
    panel = simhost::ParsePanel(text, "fuzz.cfg", names);
  } catch (const simhost::Error&) {
    return 0; // a panel refused in words: beyond a limit, or a window section twice
  }
  h.Unload();
  try {
    h.Place(panel.Gauges());
  } catch (const simhost::Error&) {
    return 0; // a panel the host refuses to place, in words
  }
  h.RunFrame();
  for (const simhost::PanelWindow& w : panel.windows) {
    cairo_surface_t* picture = simhost::render::RenderWindow(w, h, bitmaps);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) __builtin_trap();
    cairo_surface_destroy(picture);
  }
  h.ForgetRecords();
  return 0;
}
