// `mirl-sim run`: the panel in an SDL2 window, in real time. The mouse reaches the gauges' mouse
// areas through the host's hit test (Host::ClickAt), the cursor shows what an area does (plus on a
// knob's increasing half, minus on its decreasing half, a hand on a button), the keyboard reaches the
// host's keyboard device, and the module's sounds play through SDL2 audio from data/sounds.
//
// Tab and Shift+Tab switch between the panel's windows (the main panel, the overhead, the pedestal,
// ...); every other key goes to the cockpit. Closing the window ends the run.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace simhost::window {

// The window's size as a multiple of the panel's pixels, at most and at least.
inline constexpr double kMinZoom = 0.25, kMaxZoom = 4.0;

struct RunRequest {
  std::filesystem::path panel;
  std::filesystem::path scenario; // run first, as fast as it goes; then the window runs in real time
  std::filesystem::path flight_plan; // the GPS flight plan (simhost/gps_data.h); empty: none
  std::string script;             // a window script (simhost/window/script.h); empty: a person drives
  double light_level = 1.0;
  double zoom = 1.0;              // window pixels per panel pixel
};

// Returns 0, 1 when an expectation of the scenario or the script failed, 2 when the window or the
// input cannot be used. Each click is reported on `out`, problems on `err`.
int RunPanel(const RunRequest& request, std::ostream& out, std::ostream& err);

} // namespace simhost::window
