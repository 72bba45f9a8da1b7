// Frames for the browser: what changed between two pictures of a window, as rectangles, and the
// message that carries the changed rectangles to a page as PNG pictures.
//
// A frame message is binary, little-endian:
//   header (16 bytes)  u8 kind (kFrameMessage), u8 0, u16 window width, u16 window height,
//                      u16 rectangle count, f64 simulation time of the frame (seconds)
//   per rectangle      u16 x, u16 y, u16 width, u16 height, u32 PNG length, the PNG's bytes
// The page draws the rectangles in order onto its picture of the window.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace simhost::serve {

constexpr uint8_t kFrameMessage = 1;
constexpr std::size_t kFrameHeaderBytes = 16;
constexpr std::size_t kRectangleHeaderBytes = 12;
// Pictures are compared in square tiles of this side; a run of changed tiles in a row of tiles is
// sent as one rectangle, so a changed text costs one small picture, not one per tile.
constexpr int kTileSide = 32;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// The rectangles, in rows of tiles from the top, where the two images of the same size and format
// differ; every rectangle if `before` is null (a first frame).
std::vector<Rect> ChangedRects(cairo_surface_t* before, cairo_surface_t* now);

// The frame message for the rectangles of `picture`.
std::string FrameMessage(cairo_surface_t* picture, const std::vector<Rect>& rects, double time_s);

// The whole picture as one frame message, for a page that starts or has fallen behind.
std::string FullFrameMessage(cairo_surface_t* picture, double time_s);

} // namespace simhost::serve
