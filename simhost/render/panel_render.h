// A panel window as a picture: its size (size_mm is the window's size in pixels), the panel's
// background, and every gauge the host has placed, where the panel file puts it.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/render/bitmaps.h"
#include "simhost/render/renderer.h"

namespace simhost::render {

// The window's size: size_mm, or for a window without one (a virtual cockpit) the extent of its gauges.
Size WindowSize(const PanelWindow& window, const Host& host, Bitmaps& bitmaps);

// Draws the window onto `cr` at the origin. Gauges the host has not placed are left out.
void DrawWindow(cairo_t* cr, const PanelWindow& window, const Host& host, Bitmaps& bitmaps,
                const RenderOptions& options = {});

// A new image surface of the window's size with the window drawn on it; the caller destroys it.
cairo_surface_t* RenderWindow(const PanelWindow& window, const Host& host, Bitmaps& bitmaps,
                              const RenderOptions& options = {});

// The gauge under a point of the window, the topmost (last drawn) first, and the point in the
// gauge's design pixels, which is where its mouse areas are given.
struct GaugePoint {
  std::string gauge;
  int x = 0, y = 0;
};
std::optional<GaugePoint> GaugeAt(const PanelWindow& window, const Host& host, Bitmaps& bitmaps, double x, double y);

// "window00-main-panel-t30.png": the section, the title in lower case with dashes, the time.
std::string PictureName(const PanelWindow& window, double time_s);

// "window02-pedestal-throttle-t150.png": a gauge's own picture, cut from that window.
std::string GaugePictureName(const PanelWindow& window, const std::string& gauge, double time_s);

// Writes a surface as PNG; throws Error when it cannot.
void WritePng(cairo_surface_t* picture, const std::filesystem::path& file);

} // namespace simhost::render
