// The EFIS control panel: Baro (altimeter setting), MCP (display mode, range, options, needles) and FD.
// Faces are laid out from the gauges' element positions and mouse areas.
#include <cmath>
#include <numbers>

#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;

constexpr TextStyle kLegend{HostFont::Legend, 6, true, colour::Legend};
constexpr TextStyle kScaleLegend{HostFont::Legend, 5.5, true, colour::Legend};
constexpr double kDegree = std::numbers::pi / 180.0;

// Baro.
constexpr Box kBaroWindow{.x = 4, .y = 5, .w = 50, .h = 16};
constexpr Box kInHgMark{.x = 0, .y = 26, .w = 24, .h = 12};
constexpr Box kHpaMark{.x = 36, .y = 26, .w = 22, .h = 12};
constexpr Box kSettingDown{.x = 0, .y = 39, .w = 17, .h = 28};
constexpr Box kSettingUp{.x = 44, .y = 39, .w = 14, .h = 28};
constexpr Box kUnitSelector = Placed(BaroUnitSelector, 15, 37);
// The STD knob turns about this point of its picture.
constexpr double kStdKnobPivotX = 13, kStdKnobPivotY = 12;

// MCP.
constexpr Box kOptionButtons[] = {
    Placed(McpCstrLamp, 7, 7), Placed(McpWptLamp, 34, 7),   Placed(McpVordLamp, 61, 7),
    Placed(McpNdbLamp, 88, 7), Placed(McpArptLamp, 115, 7),
};
constexpr Box kModeKnob = Placed(McpKnob, 28, 49);
constexpr Box kRangeKnob = Placed(McpKnob, 101, 49);
constexpr Box kLeftSelector = Placed(McpNeedleSelectorAdf, 26, 83);
constexpr Box kRightSelector = Placed(McpNeedleSelectorAdf, 99, 83);
constexpr Box kLeftSelectorLeft{.x = 18, .y = 79, .w = 22, .h = 16};
constexpr Box kLeftSelectorRight{.x = 40, .y = 79, .w = 22, .h = 16};
constexpr Box kRightSelectorLeft{.x = 91, .y = 79, .w = 22, .h = 16};
constexpr Box kRightSelectorRight{.x = 113, .y = 79, .w = 22, .h = 16};
constexpr const char* kModeLegends[] = {"LS", "VOR", "NAV", "ARC", "PLAN"};
constexpr const char* kRangeLegends[] = {"10", "20", "40", "80", "160", "320"};

// The rotary knob pictures step 30 degrees each; SelectorKnobCentre points straight up, so the
// three-picture knobs (first picture SelectorKnob) turn left, centre, right.
constexpr double kKnobStepDeg = 30.0;
constexpr int kUpPicture = SelectorKnobCentre - McpKnob;
constexpr double kLegendRadius = 20.0;
constexpr double kTickInner = 13.0, kTickOuter = 15.0;

// FD.
constexpr Box kFdButtons[] = {Placed(FdLamp, 0, 0), Placed(LsLamp, 32, 0)};

double KnobAngleDeg(int picture) { return (picture - kUpPicture) * kKnobStepDeg; }

void PaintPanel(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Panel);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PanelShadow);
}

// A scale of legends around a rotary knob, one at each picture's pointer direction; legends to the
// sides are set off from the knob rather than centred on their direction, so their width clears it.
void KnobScale(cairo_t* cr, const Box& knob, const char* const* legends, int count) {
  SetColour(cr, colour::Legend);
  cairo_set_line_width(cr, 1.0);
  for (int k = 0; k < count; ++k) {
    const double a = KnobAngleDeg(k) * kDegree;
    cairo_move_to(cr, knob.cx() + std::sin(a) * kTickInner, knob.cy() - std::cos(a) * kTickInner);
    cairo_line_to(cr, knob.cx() + std::sin(a) * kTickOuter, knob.cy() - std::cos(a) * kTickOuter);
  }
  cairo_stroke(cr);
  constexpr double kSide = 0.6; // beyond this share of the radius sideways a legend is set off
  for (int k = 0; k < count; ++k) {
    const double a = KnobAngleDeg(k) * kDegree;
    const double s = std::sin(a);
    const Anchor anchor = s > kSide ? Anchor::Left : (s < -kSide ? Anchor::Right : Anchor::Centre);
    const double r = anchor == Anchor::Centre ? kLegendRadius + 5.0 : kLegendRadius - 2.0;
    DrawText(cr, knob.cx() + s * r, knob.cy() - std::cos(a) * r, legends[k], kScaleLegend, anchor);
  }
}

// Legends over the selector's three positions, at the middles of its two mouse areas and between.
void Selector(cairo_t* cr, const Box& left_area, const Box& right_area, const char* number) {
  const double y = left_area.y - 2.0;
  DrawText(cr, left_area.x + 2, y, "ADF", kScaleLegend, Anchor::Centre);
  DrawText(cr, left_area.x + left_area.w, y, "OFF", kScaleLegend, Anchor::Centre);
  DrawText(cr, right_area.x + right_area.w - 2, y, "VOR", kScaleLegend, Anchor::Centre);
  DrawText(cr, left_area.x - 4, left_area.cy() + 2, number, kLegend, Anchor::Right);
}

} // namespace

void DrawBaroFace(cairo_t* cr, const Picture& p) {
  PaintPanel(cr, p);
  Well(cr, kBaroWindow.x, kBaroWindow.y, kBaroWindow.w, kBaroWindow.h);
  FillRect(cr, kBaroWindow.x, kBaroWindow.y, kBaroWindow.w, kBaroWindow.h, colour::WindowBackground);
  DrawText(cr, kInHgMark.cx(), kInHgMark.cy(), "inHg", kLegend, Anchor::Centre);
  DrawText(cr, kHpaMark.cx(), kHpaMark.cy(), "hPa", kLegend, Anchor::Centre);
  FillDisc(cr, kUnitSelector.cx(), kUnitSelector.cy(), kUnitSelector.w / 2.0 + 2.0, colour::PanelShadow);
  // The setting turns down on the left half and up on the right half.
  DrawText(cr, kSettingDown.x + 4, kSettingDown.y + kSettingDown.h - 3, "-", kLegend, Anchor::Centre);
  DrawText(cr, kSettingUp.x + kSettingUp.w - 4, kSettingUp.y + kSettingUp.h - 3, "+", kLegend, Anchor::Centre);
}

// Picture = MainAltiMode: 0 tab on the hPa mark, 1 on the inHg mark.
void DrawBaroUnitSelector(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  const double inner = c - 4.0;
  SetColour(cr, 0x7E7E7E);
  cairo_arc(cr, c, c, c, 0, 2 * std::numbers::pi);
  cairo_arc_negative(cr, c, c, inner, 2 * std::numbers::pi, 0);
  cairo_fill(cr);
  const Box& mark = p.index == 0 ? kHpaMark : kInHgMark;
  const double a = std::atan2(mark.cx() - kUnitSelector.cx(), kUnitSelector.cy() - mark.cy());
  SetColour(cr, colour::White);
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, c + std::sin(a) * inner, c - std::cos(a) * inner);
  cairo_line_to(cr, c + std::sin(a) * (c - 0.5), c - std::cos(a) * (c - 0.5));
  cairo_stroke(cr);
}

// Drawn pointing right: the needle's angle 0 is the picture as drawn.
void DrawBaroStdKnob(cairo_t* cr, const Picture&) { PointerKnob(cr, kStdKnobPivotX, kStdKnobPivotY, 11.0, 90.0); }

void DrawMcpFace(cairo_t* cr, const Picture& p) {
  PaintPanel(cr, p);
  for (const Box& b : kOptionButtons) Well(cr, b.x, b.y, b.w, b.h);
  for (const Box& k : {kModeKnob, kRangeKnob}) FillDisc(cr, k.cx(), k.cy(), k.w / 2.0 + 2.0, colour::PanelShadow);
  KnobScale(cr, kModeKnob, kModeLegends, std::size(kModeLegends));
  KnobScale(cr, kRangeKnob, kRangeLegends, std::size(kRangeLegends));
  for (const Box& s : {kLeftSelector, kRightSelector}) Well(cr, s.x, s.y, s.w, s.h);
  Selector(cr, kLeftSelectorLeft, kLeftSelectorRight, "1");
  Selector(cr, kRightSelectorLeft, kRightSelectorRight, "2");
}

void DrawRotaryKnob(cairo_t* cr, const Picture& p) {
  PointerKnob(cr, p.width / 2.0, p.height / 2.0, p.width / 2.0, KnobAngleDeg(p.index));
}

// Picture 0 ADF (lever left), 1 OFF (centre), 2 VOR (right).
void DrawMcpNeedleSelector(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::ButtonEdge);
  FillRect(cr, 2, p.height / 2.0 - 1.0, p.width - 4, 2, colour::ButtonBody);
  constexpr double kLeverWidth = 8.0;
  const double travel = p.width - 2.0 - kLeverWidth;
  const double x = 1.0 + travel * p.index / 2.0;
  FillRect(cr, x, 1, kLeverWidth, p.height - 2, 0xB0B0B0);
  VLine(cr, static_cast<int>(x + kLeverWidth / 2.0), 2, p.height - 2, colour::ButtonEdge);
}

void DrawFdFace(cairo_t* cr, const Picture& p) {
  PaintPanel(cr, p);
  for (const Box& b : kFdButtons) FillRect(cr, b.x, b.y, b.w, b.h, colour::PanelShadow);
}

} // namespace mirl::art
