// The flight control unit: face, window labels, managed dots, pushbuttons and knobs. The face is laid
// out from the FCU gauge's own element positions and mouse areas, so every control sits where it acts.
#include <cmath>
#include <numbers>

#include "guidance/fcu.h"
#include "guidance/fcu_geometry.h"
#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;

namespace geo = guidance::fcu_geometry;

constexpr Box WindowBox(const geo::WindowPlace& w) {
  return {.x = static_cast<double>(w.x),
          .y = static_cast<double>(w.y),
          .w = static_cast<double>(w.width),
          .h = static_cast<double>(guidance::kWindowHeight)};
}
constexpr Box At(int32_t id, const geo::Place& p) { return Placed(id, p.x, p.y); }
constexpr Box Face(const geo::Box& b) {
  return {.x = static_cast<double>(b.x),
          .y = static_cast<double>(b.y),
          .w = static_cast<double>(b.w),
          .h = static_cast<double>(b.h)};
}

// Windows (string elements) and the pictures around them, where the FCU gauge places them.
constexpr Box kSpeedWindow = WindowBox(geo::kSpeedWindow);
constexpr Box kHeadingWindow = WindowBox(geo::kHeadingWindow);
constexpr Box kAltitudeWindow = WindowBox(geo::kAltitudeWindow);
constexpr Box kVsWindow = WindowBox(geo::kVerticalSpeedWindow);
constexpr Box kSpdLabel = At(FcuSpdLabel, geo::kSpdMachLabel);
constexpr Box kHdgLabel = At(FcuHdgLabel, geo::kHdgCourseLabel);
constexpr Box kHdgVsLabel = At(FcuHdgVsLabel, geo::kHdgVsTrkFpaLabel);
constexpr Box kAltVsLabel = At(FcuAltVsLabel, geo::kAltVsLabel);
constexpr Box kSpeedDot = At(FcuManagedDot, geo::kSpeedDot);
constexpr Box kHeadingDot = At(FcuManagedDot, geo::kHeadingDot);
constexpr Box kAltitudeDot = At(FcuManagedDot, geo::kAltitudeDot);

// Lamps, at their mouse areas.
constexpr Box kLamps[] = {
    At(FcuAp1Lamp, geo::kAp1Lamp), At(FcuAp2Lamp, geo::kAp2Lamp), At(FcuAthrLamp, geo::kAthrLamp),
    At(FcuLocLamp, geo::kLocLamp), At(FcuLvlLamp, geo::kLvlLamp), At(FcuApprLamp, geo::kApprLamp),
};

// Knobs as placed; their centres are the centres of the push and pull areas.
constexpr Box kSpeedKnob = At(FcuSpeedKnob, geo::kSpeedKnob);
constexpr Box kHeadingKnob = At(FcuHeadingKnob, geo::kHeadingKnob);
constexpr Box kAltitudeRing = At(FcuAltitudeStepRing, geo::kAltitudeStepRing);
constexpr Box kVsKnob = At(FcuSpeedKnob, geo::kVsKnob);

// Plain buttons and marks of the face (mouse areas).
constexpr Box kSpdMachButton = Face(geo::kSpdMachButton);
constexpr Box kHdgVsButton = Face(geo::kHdgVsTrkFpaButton);
constexpr Box kMark100 = Face(geo::kMark100);
constexpr Box kMark1000 = Face(geo::kMark1000);

// The window displays are one dark glass each: speed, heading, the small mode display, altitude with V/S.
constexpr double kGlassMargin = 2;
constexpr Box kSpeedGlass = Around(Around(kSpdLabel, kSpeedWindow, 0), kSpeedDot, kGlassMargin);
constexpr Box kHeadingGlass = Around(Around(kHdgLabel, kHeadingWindow, 0), kHeadingDot, kGlassMargin);
constexpr Box kModeGlass = Around(kHdgVsLabel, kHdgVsLabel, kGlassMargin + 2);
constexpr Box kAltitudeGlass =
    Around(Around(Around(kAltVsLabel, kAltitudeWindow, 0), kAltitudeDot, 0), kVsWindow, kGlassMargin);

constexpr TextStyle kLegend{HostFont::Legend, 6, true, colour::Legend};
constexpr TextStyle kWindowLabel{HostFont::Legend, 6, true, colour::Amber};

// Knob grips: ridges round the rim; a turn picture moves them on by a share of one ridge.
constexpr int kSpeedKnobRidges = 18;
constexpr int kHeadingKnobRidges = 20;
constexpr int kAltitudeKnobRidges = 10;
constexpr int kHeadingKnobPictures = 8;
constexpr int kTwoPictureKnob = 2;
// The knob well shows this much around each knob.
constexpr double kWellRim = 2.0;

// The direction from a knob's centre to a mark, in degrees clockwise from up.
double BearingTo(const Box& knob, const Box& mark) {
  return std::atan2(mark.cx() - knob.cx(), knob.cy() - mark.cy()) * 180.0 / std::numbers::pi;
}

void Glass(cairo_t* cr, const Box& b) {
  Well(cr, b.x, b.y, b.w, b.h);
  FillRect(cr, b.x, b.y, b.w, b.h, colour::WindowBackground);
}

void KnobWell(cairo_t* cr, const Box& knob) {
  FillDisc(cr, knob.cx(), knob.cy(), knob.w / 2.0 + kWellRim, colour::PanelShadow);
}

void RoundButton(cairo_t* cr, const Box& b) {
  FillDisc(cr, b.cx(), b.cy(), b.w / 2.0 + 1.0, colour::PanelShadow);
  FillDisc(cr, b.cx(), b.cy(), b.w / 2.0 - 0.5, colour::ButtonBody);
  FillDisc(cr, b.cx() - 1.0, b.cy() - 1.0, b.w / 4.0, colour::KnobRidge);
}

void Label(cairo_t* cr, const Picture& p, const char* text) {
  FillRect(cr, 0, 0, p.width, p.height, colour::WindowBackground);
  DrawText(cr, 1, p.height / 2.0, text, kWindowLabel, Anchor::Left);
}

} // namespace

void DrawFcuFace(cairo_t* cr, const Picture& p) {
  cairo_pattern_t* paint = cairo_pattern_create_linear(0, 0, 0, p.height);
  cairo_pattern_add_color_stop_rgb(paint, 0.0, 0.42, 0.40, 0.37);
  cairo_pattern_add_color_stop_rgb(paint, 1.0, 0.32, 0.30, 0.28);
  cairo_set_source(cr, paint);
  cairo_paint(cr);
  cairo_pattern_destroy(paint);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PanelShadow);

  for (const Box& glass : {kSpeedGlass, kHeadingGlass, kModeGlass, kAltitudeGlass}) Glass(cr, glass);
  for (const Box& knob : {kSpeedKnob, kHeadingKnob, kAltitudeRing, kVsKnob}) KnobWell(cr, knob);
  for (const Box& lamp : kLamps) Well(cr, lamp.x, lamp.y, lamp.w, lamp.h);
  RoundButton(cr, kSpdMachButton);
  RoundButton(cr, kHdgVsButton);

  // Legends beside the controls that carry none of their own.
  DrawText(cr, kSpdMachButton.cx(), kSpdMachButton.y + kSpdMachButton.h + 5, "SPD", kLegend, Anchor::Centre);
  DrawText(cr, kSpdMachButton.cx() + 1, kSpdMachButton.y + kSpdMachButton.h + 12, "MACH", kLegend, Anchor::Centre);
  DrawText(cr, kHdgVsButton.x - 2, kHdgVsButton.cy() - 3, "HDG", kLegend, Anchor::Right);
  DrawText(cr, kHdgVsButton.x - 2, kHdgVsButton.cy() + 4, "V/S", kLegend, Anchor::Right);
  DrawText(cr, kHdgVsButton.x + kHdgVsButton.w + 2, kHdgVsButton.cy() - 3, "TRK", kLegend, Anchor::Left);
  DrawText(cr, kHdgVsButton.x + kHdgVsButton.w + 2, kHdgVsButton.cy() + 4, "FPA", kLegend, Anchor::Left);
  DrawText(cr, kMark100.cx(), kMark100.cy(), "100", kLegend, Anchor::Centre);
  DrawText(cr, kMark1000.cx(), kMark1000.cy(), "1000", kLegend, Anchor::Centre);
  // The V/S knob's push levels off; the panel says so beside it.
  const double vs_legend_x = (kAltitudeRing.x + kAltitudeRing.w + kVsKnob.x) / 2.0 + 4;
  DrawText(cr, vs_legend_x, kVsKnob.cy() - 4, "PUSH TO", kLegend, Anchor::Centre);
  DrawText(cr, vs_legend_x, kVsKnob.cy() + 3, "LEVEL OFF", kLegend, Anchor::Centre);
  DrawText(cr, kVsKnob.cx(), kVsKnob.y - 5, "UP", kLegend, Anchor::Centre);
  DrawText(cr, kVsKnob.cx(), kVsKnob.y + kVsKnob.h + 5, "DN", kLegend, Anchor::Centre);
  DrawText(cr, kSpeedKnob.cx(), kSpeedKnob.y - 5, "SPD", kLegend, Anchor::Centre);
  DrawText(cr, kHeadingKnob.cx(), kHeadingKnob.y - 5, "HDG", kLegend, Anchor::Centre);
  DrawText(cr, kAltitudeRing.cx(), kAltitudeRing.y + kAltitudeRing.h + 5, "ALT", kLegend, Anchor::Centre);
}

void DrawFcuHdgLabel(cairo_t* cr, const Picture& p) { Label(cr, p, p.index == 0 ? "HDG" : "COURSE"); }

void DrawFcuSpdLabel(cairo_t* cr, const Picture& p) { Label(cr, p, p.index == 0 ? "SPD" : "MACH"); }

void DrawFcuManagedDot(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::WindowBackground);
  if (p.index == 1) FillDisc(cr, p.width / 2.0, p.height / 2.0, p.width / 2.0 - 0.6, colour::Amber);
}

// "ALT" over the altitude window, "LVL/CH" between, "V/S" over the vertical speed window.
void DrawFcuAltVsLabel(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::WindowBackground);
  const double mid = p.height / 2.0;
  const double vs_centre = kVsWindow.cx() - kAltVsLabel.x;
  DrawText(cr, 0, mid, "ALT", kWindowLabel, Anchor::Left);
  DrawText(cr, (vs_centre + 16) / 2.0, mid, "LVL/CH", kWindowLabel, Anchor::Centre);
  DrawText(cr, vs_centre, mid, "V/S", kWindowLabel, Anchor::Centre);
  SetColour(cr, colour::Amber);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, 16, std::floor(mid) + 0.5);
  cairo_line_to(cr, (vs_centre + 16) / 2.0 - 14, std::floor(mid) + 0.5);
  cairo_move_to(cr, (vs_centre + 16) / 2.0 + 14, std::floor(mid) + 0.5);
  cairo_line_to(cr, vs_centre - 8, std::floor(mid) + 0.5);
  cairo_stroke(cr);
}

void DrawFcuHdgVsLabel(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::WindowBackground);
  DrawText(cr, p.width / 2.0, p.height / 2.0, p.index == 0 ? "HDG V/S" : "TRK FPA", kWindowLabel, Anchor::Centre);
}

// The outer ring of the altitude knob, its tab on the 100 or the 1000 mark.
void DrawFcuAltitudeStepRing(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  const double inner = Width(FcuAltitudeKnob) / 2.0;
  SetColour(cr, 0x7E7E7E);
  cairo_arc(cr, c, c, c, 0, 2 * std::numbers::pi);
  cairo_arc_negative(cr, c, c, inner, 2 * std::numbers::pi, 0);
  cairo_fill(cr);
  SetColour(cr, colour::ButtonEdge);
  cairo_set_line_width(cr, 1.0);
  cairo_arc(cr, c, c, c - 0.5, 0, 2 * std::numbers::pi);
  cairo_stroke(cr);
  const double a = BearingTo(kAltitudeRing, p.index == 0 ? kMark100 : kMark1000) * std::numbers::pi / 180.0;
  SetColour(cr, colour::White);
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, c + std::sin(a) * (inner + 1.5), c - std::cos(a) * (inner + 1.5));
  cairo_line_to(cr, c + std::sin(a) * (c - 1.0), c - std::cos(a) * (c - 1.0));
  cairo_stroke(cr);
}

void DrawFcuHeadingKnob(cairo_t* cr, const Picture& p) {
  GripKnob(cr, p.width / 2.0, p.height / 2.0, p.width / 2.0, kHeadingKnobRidges,
           double(p.index) / kHeadingKnobPictures);
}

void DrawFcuSpeedKnob(cairo_t* cr, const Picture& p) {
  GripKnob(cr, p.width / 2.0, p.height / 2.0, p.width / 2.0, kSpeedKnobRidges, double(p.index) / kTwoPictureKnob);
}

void DrawFcuAltitudeKnob(cairo_t* cr, const Picture& p) {
  GripKnob(cr, p.width / 2.0, p.height / 2.0, p.width / 2.0, kAltitudeKnobRidges, double(p.index) / kTwoPictureKnob);
}

} // namespace mirl::art
