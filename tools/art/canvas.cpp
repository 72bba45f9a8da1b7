/*
 * Wraps cairo in small drawing steps and builds panel parts from them. Rectangles, pixel lines,
 * discs and text all set their colour through SetColour, and the buttons, wells and knobs are
 * layered from these, back to front. All share the caller's cairo context and do not save or
 * restore it, so colour, line width and font stay changed afterwards. Callers should come in with
 * an empty path, because a fill or stroke also takes in whatever path is already there.
 */
#include "tools/art/canvas.h"

#include <cmath>
#include <numbers>
#include <string>

namespace mirl::art {
namespace {

struct FontRow {
  HostFont font;
  const char* family;
};

// "Quartz" is a seven-segment face; plain "DSEG7" would silently fall back to a text face.
constexpr FontRow kFonts[] = {
    {.font = HostFont::Quartz, .family = "DSEG7 Classic"},
    {.font = HostFont::LucidaConsole, .family = "DejaVu Sans Mono"},
    {.font = HostFont::ZedozIreru, .family = "DejaVu Sans Mono"},
    {.font = HostFont::CourierNew, .family = "Liberation Mono"},
    {.font = HostFont::Tahoma, .family = "DejaVu Sans"},
    {.font = HostFont::Legend, .family = "DejaVu Sans Condensed"},
};

constexpr double kDegree = std::numbers::pi / 180.0;

} // namespace

const char* FamilyOf(HostFont font) {
  for (const FontRow& row : kFonts) {
    if (row.font == font) return row.family;
  }
  return "DejaVu Sans";
}

// Red is in the low byte, the reverse of the usual RRGGBB. Ground, 0x2A5A8E, gives red 0x8E, green
// 0x5A and blue 0x2A.
void SetColour(cairo_t* cr, uint32_t bbggrr, double alpha) {
  const double r = (bbggrr & 0xFF) / 255.0;
  const double g = ((bbggrr >> 8) & 0xFF) / 255.0;
  const double b = ((bbggrr >> 16) & 0xFF) / 255.0;
  cairo_set_source_rgba(cr, r, g, b, alpha);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, uint32_t bbggrr) {
  SetColour(cr, bbggrr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void OutlineRect(cairo_t* cr, double x, double y, double w, double h, uint32_t bbggrr) {
  SetColour(cr, bbggrr);
  cairo_set_line_width(cr, 1.0);
  // A stroke is centred on its path, so the path runs through pixel centres. With x = 0 and w = 10
  // it goes from 0.5 to 9.5, and the line covers pixels 0 and 9 without blurring.
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1.0, h - 1.0);
  cairo_stroke(cr);
}

void FillDisc(cairo_t* cr, double cx, double cy, double r, uint32_t bbggrr) {
  SetColour(cr, bbggrr);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

void HLine(cairo_t* cr, double x0, double x1, int row, uint32_t bbggrr) { FillRect(cr, x0, row, x1 - x0, 1.0, bbggrr); }

void VLine(cairo_t* cr, int column, double y0, double y1, uint32_t bbggrr) {
  FillRect(cr, column, y0, 1.0, y1 - y0, bbggrr);
}

void DrawText(cairo_t* cr, double x, double y, std::string_view text, const TextStyle& style, Anchor anchor) {
  const std::string s(text);
  cairo_select_font_face(cr, FamilyOf(style.font), CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // Centre on the height of a capital, so that short and tall legends line up.
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  double left = x - ext.x_bearing;
  if (anchor == Anchor::Centre) left = x - ext.x_bearing - ext.width / 2.0;
  if (anchor == Anchor::Right) left = x - ext.x_bearing - ext.width;
  SetColour(cr, style.colour);
  // cairo places text by its baseline, half a capital's height below the wanted middle. With
  // capitals 8 high and y = 20, the baseline is at 24 and they span 16 to 24.
  cairo_move_to(cr, left, y + cap.height / 2.0);
  cairo_show_text(cr, s.c_str());
  // Showing text leaves a current point behind, and a following cairo_arc would draw a line from
  // it to the arc's start.
  cairo_new_path(cr);
}

void Pushbutton(cairo_t* cr, int w, int h, std::string_view legend, bool lit, uint32_t lit_colour) {
  FillRect(cr, 0, 0, w, h, colour::ButtonEdge);
  FillRect(cr, 1, 1, w - 2, h - 2, colour::ButtonBody);
  HLine(cr, 1, w - 1, 1, colour::KnobRidge);
  // The lamp bar: over half the width, across the upper part.
  const double bar_w = w * 0.55;
  const double bar_y = h > 18 ? 4.0 : 3.0;
  FillRect(cr, (w - bar_w) / 2.0, bar_y, bar_w, 2.0, lit ? lit_colour : colour::LampOff);
  if (lit) {
    SetColour(cr, lit_colour, 0.35);
    cairo_rectangle(cr, (w - bar_w) / 2.0 - 1.0, bar_y - 1.0, bar_w + 2.0, 4.0);
    cairo_fill(cr);
  }
  // The middle of the space under the bar: for h = 20 the bar ends at 6, so the legend is centred
  // at 13.
  const double legend_y = bar_y + 2.0 + (h - bar_y - 2.0) / 2.0;
  DrawText(cr, w / 2.0, legend_y, legend, {HostFont::Legend, 6.5, true, colour::Legend}, Anchor::Centre);
}

void Well(cairo_t* cr, double x, double y, double w, double h) {
  FillRect(cr, x - 1, y - 1, w + 2, h + 2, colour::PanelShadow);
  HLine(cr, x - 1, x + w + 1, static_cast<int>(y + h + 1), colour::PanelLight);
}

void GripKnob(cairo_t* cr, double cx, double cy, double r, int ridges, double turn) {
  FillDisc(cr, cx, cy, r, colour::ButtonEdge);
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(body, 0.0, 0.42, 0.42, 0.42);
  cairo_pattern_add_color_stop_rgb(body, 1.0, 0.16, 0.16, 0.16);
  cairo_set_source(cr, body);
  cairo_arc(cr, cx, cy, r - 1.0, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  SetColour(cr, colour::KnobRidge);
  cairo_set_line_width(cr, 1.0);
  const double pitch = 2 * std::numbers::pi / ridges;
  for (int i = 0; i < ridges; ++i) {
    // Angles run clockwise from straight up, hence sine for x and minus cosine for y. With 12
    // ridges and a turn of 0.5, the first ridge is at 15 degrees.
    const double a = (i + turn) * pitch;
    cairo_move_to(cr, cx + std::sin(a) * (r - 1.0), cy - std::cos(a) * (r - 1.0));
    cairo_line_to(cr, cx + std::sin(a) * r * 0.62, cy - std::cos(a) * r * 0.62);
  }
  cairo_stroke(cr);
  FillDisc(cr, cx, cy, r * 0.45, colour::KnobBody);
}

void PointerKnob(cairo_t* cr, double cx, double cy, double r, double angle_deg) {
  FillDisc(cr, cx, cy, r, colour::ButtonEdge);
  FillDisc(cr, cx, cy, r - 1.0, colour::KnobBody);
  const double a = angle_deg * kDegree;
  SetColour(cr, colour::White);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx + std::sin(a) * r * 0.2, cy - std::cos(a) * r * 0.2);
  cairo_line_to(cr, cx + std::sin(a) * (r - 2.0), cy - std::cos(a) * (r - 2.0));
  cairo_stroke(cr);
  // Puts back cairo's default cap, so that later strokes on this context do not get round ends.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

} // namespace mirl::art
