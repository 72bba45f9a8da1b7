// The MCDU's face: the dark glass the twelve lines are written on, the line keys beside it and the
// function keys below, each with its legend. Every box comes from the MCDU's own geometry, so a key
// is drawn where its mouse area is and the glass where the lines are written.
#include <array>
#include <numbers>

#include "fms/mcdu_geometry.h"
#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;
namespace m = fms::mcdu;

static_assert(Width(McduFace) == m::kFaceWidth && Height(McduFace) == m::kFaceHeight,
              "the face bitmap is as large as the gauge's areas say");

constexpr Box BoxOf(const m::KeyBox& k) {
  return {.x = double(k.x), .y = double(k.y), .w = double(k.w), .h = double(k.h)};
}

constexpr uint32_t kBezel = 0x4B4540; // the unit's case, a little warmer than the panel
constexpr uint32_t kBezelLight = 0x6E665E;
constexpr uint32_t kKeyFace = 0x2C2A28;
constexpr uint32_t kKeyTop = 0x4A4744;
constexpr uint32_t kScreenGlass = 0x0A0A0A;
constexpr uint32_t kScreenRim = 0x1E1E1E;
constexpr double kKeyCorner = 2.0;
constexpr TextStyle kKeyLegend{HostFont::Legend, 6.0, true, colour::Legend};
constexpr double kLegendLineGap = 6.5; // between the two lines of a two-word legend

struct FunctionKeyArt {
  m::KeyBox box;
  const char* upper; // first line of the legend, or the only one
  const char* lower; // second line, or null
};

enum class Arrow { None, Up, Down };

struct ArrowKeyArt {
  m::KeyBox box;
  Arrow arrow;
};

constexpr FunctionKeyArt kFunctionKeys[] = {
    {.box = m::kProgKey, .upper = "PROG"},
    {.box = m::kInitKey, .upper = "INIT"},
    {.box = m::kPrevPageKey, .upper = "PREV", .lower = "PAGE"},
    {.box = m::kClearKey, .upper = "CLR"},
    {.box = m::kFlightPlanKey, .upper = "F-PLAN"},
    {.box = m::kRadNavKey, .upper = "RAD", .lower = "NAV"},
    {.box = m::kDataKey, .upper = "DATA"},
    {.box = m::kNextPageKey, .upper = "NEXT", .lower = "PAGE"},
    {.box = m::kMenuKey, .upper = "MCDU", .lower = "MENU"},
};

constexpr ArrowKeyArt kArrowKeys[] = {
    {.box = m::kUpArrowKey, .arrow = Arrow::Up},
    {.box = m::kDownArrowKey, .arrow = Arrow::Down},
};

void RoundedBox(cairo_t* cr, const Box& b, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x + b.w - r, b.y + r, r, -std::numbers::pi / 2, 0);
  cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, std::numbers::pi / 2);
  cairo_arc(cr, b.x + r, b.y + b.h - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, b.x + r, b.y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr);
}

// A key cap in its well: dark, with a lighter top edge.
void KeyCap(cairo_t* cr, const Box& b) {
  Well(cr, b.x, b.y, b.w, b.h);
  SetColour(cr, kKeyFace);
  RoundedBox(cr, b, kKeyCorner);
  cairo_fill(cr);
  HLine(cr, b.x + kKeyCorner, b.x + b.w - kKeyCorner, static_cast<int>(b.y) + 1, kKeyTop);
}

// The short bar a line key carries, and the tick on the glass's edge that points at its line.
void LineKeyArt(cairo_t* cr, int key_index) {
  const Box b = BoxOf(m::LineKey(key_index));
  KeyCap(cr, b);
  FillRect(cr, b.x + 6, b.cy() - 0.5, b.w - 12, 1.5, colour::Legend);
  const bool right = key_index >= m::kLines;
  const double tick_x = right ? m::kScreen.x + m::kScreen.w - 4 : m::kScreen.x + 1;
  FillRect(cr, tick_x, b.cy() - 0.5, 3, 1, colour::Grey);
}

void FunctionKeyLegend(cairo_t* cr, const FunctionKeyArt& k) {
  const Box b = BoxOf(k.box);
  KeyCap(cr, b);
  if (k.lower == nullptr) {
    DrawText(cr, b.cx(), b.cy(), k.upper, kKeyLegend, Anchor::Centre);
  } else {
    DrawText(cr, b.cx(), b.cy() - kLegendLineGap / 2, k.upper, kKeyLegend, Anchor::Centre);
    DrawText(cr, b.cx(), b.cy() + kLegendLineGap / 2, k.lower, kKeyLegend, Anchor::Centre);
  }
}

void ArrowKey(cairo_t* cr, const ArrowKeyArt& k) {
  const Box b = BoxOf(k.box);
  KeyCap(cr, b);
  constexpr double kHalfWidth = 5.0, kHalfHeight = 4.0;
  const double tip = k.arrow == Arrow::Up ? -kHalfHeight : kHalfHeight;
  SetColour(cr, colour::Legend);
  cairo_move_to(cr, b.cx(), b.cy() + tip);
  cairo_line_to(cr, b.cx() + kHalfWidth, b.cy() - tip);
  cairo_line_to(cr, b.cx() - kHalfWidth, b.cy() - tip);
  cairo_close_path(cr);
  cairo_fill(cr);
}

} // namespace

void DrawMcduFace(cairo_t* cr, const Picture& p) {
  cairo_pattern_t* paint = cairo_pattern_create_linear(0, 0, 0, p.height);
  cairo_pattern_add_color_stop_rgb(paint, 0.0, 0.27, 0.28, 0.30);
  cairo_pattern_add_color_stop_rgb(paint, 1.0, 0.20, 0.21, 0.23);
  cairo_set_source(cr, paint);
  cairo_paint(cr);
  cairo_pattern_destroy(paint);
  OutlineRect(cr, 0, 0, p.width, p.height, kBezel);
  OutlineRect(cr, 1, 1, p.width - 2, p.height - 2, kBezelLight);

  const Box glass = BoxOf(m::kScreen);
  FillRect(cr, glass.x - 3, glass.y - 3, glass.w + 6, glass.h + 6, kBezel);
  Well(cr, glass.x - 1, glass.y - 1, glass.w + 2, glass.h + 2);
  FillRect(cr, glass.x - 1, glass.y - 1, glass.w + 2, glass.h + 2, kScreenRim);
  FillRect(cr, glass.x, glass.y, glass.w, glass.h, kScreenGlass);

  for (int k = 0; k < m::kLineKeys; ++k) LineKeyArt(cr, k);
  for (const FunctionKeyArt& k : kFunctionKeys) FunctionKeyLegend(cr, k);
  for (const ArrowKeyArt& k : kArrowKeys) ArrowKey(cr, k);
}

namespace {

constexpr Recipe kRecipes[] = {
    {.first = McduFace, .pictures = 1, .surface = Surface::Opaque, .draw = DrawMcduFace},
};

} // namespace

std::span<const Recipe> McduRecipes() { return kRecipes; }

} // namespace mirl::art
