// The thrust lever quadrant of the Throttle gauge: the face with its lever slots and detents, the two
// levers, the pitch trim scale strips and the trim wheel strips with their windows. The strips are
// drawn for the ranges the gauge declares (guidance/throttle_geometry.h), so the value under each
// window's index is the one the host shows.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "guidance/throttle_geometry.h"
#include "tools/art/bitmap_table.h"
#include "tools/art/pfd_scales.h"

namespace mirl::art {
namespace {

using namespace bitmap;
namespace th = mirl::throttle;

constexpr Surface O = Surface::Opaque;
constexpr Surface T = Surface::Transparent;

constexpr uint32_t kConsole = 0x3A3836;
constexpr uint32_t kConsoleEdge = 0x1E1C1A;
constexpr uint32_t kSlot = 0x0C0C0C;
[[maybe_unused]] constexpr TextStyle kLabel{HostFont::Legend, 5.5, true, colour::Legend};
constexpr TextStyle kSmall{HostFont::Legend, 4.5, true, colour::Legend};

constexpr MovingScale kTrimScale{.first = th::kTrimScaleFirst,
                                 .second = th::kTrimScaleSecond,
                                 .bitmap = Height(PitchTrimScaleLeft),
                                 .window = Height(PitchTrimScaleLeftWindow)};
constexpr MovingScale kTrimWheel{.first = th::kTrimWheelFirst,
                                 .second = th::kTrimWheelSecond,
                                 .bitmap = Height(TrimWheelLeft),
                                 .window = Height(TrimWheelLeftWindow)};
// The strips move with minus the trim as it is shown (degrees, nose up positive).
constexpr double StripValue(double trim_deg) { return -trim_deg; }
// Where a lever's middle stands at a lever value, on the face.
constexpr double LeverMiddle(const th::Spot& lever, double value) {
  return lever.y + Height(ThrottleLever1) / 2.0 + value * th::kLeverPxPerUnit;
}

// The detents the levers pass, by lever value: take-off/go-around, flexible/maximum continuous,
// climb, idle, and full reverse.
struct Detent {
  double value;
  const char* name;
};
constexpr Detent kDetents[] = {
    {1.0, "TOGA"}, {0.9, "FLX"}, {0.8, "CL"}, {0.0, "IDLE"}, {-0.25, "REV"},
};

void DrawThrottleFace(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, kConsole);
  OutlineRect(cr, 0, 0, p.width, p.height, kConsoleEdge);
  // The slots the levers ride in, from full forward to full reverse.
  for (const th::Spot& lever : {th::kEngine1Lever, th::kEngine2Lever}) {
    const double cx = lever.x + Width(ThrottleLever1) / 2.0;
    const double top = LeverMiddle(lever, 1.0) - 3.0, bottom = LeverMiddle(lever, kDetents[4].value) + 3.0;
    FillRect(cr, cx - 2.5, top, 5.0, bottom - top, kSlot);
  }
  // Detent lines across both slots, named on the left.
  const double x0 = th::kEngine1Lever.x - 2, x1 = th::kEngine2Lever.x + Width(ThrottleLever2) + 2;
  for (const Detent& d : kDetents) {
    const int row = static_cast<int>(LeverMiddle(th::kEngine1Lever, d.value));
    HLine(cr, x0, x1, row, 0x9A9A9A);
    DrawText(cr, x0 - 1, row, d.name, kSmall, Anchor::Right);
  }
  // The reverse range in red between idle and full reverse.
  const double idle = LeverMiddle(th::kEngine1Lever, 0.0), rev = LeverMiddle(th::kEngine1Lever, kDetents[4].value);
  FillRect(cr, x1 + 1, idle, 2, rev - idle, colour::Red);
  DrawText(cr, (x0 + x1) / 2.0, p.height - 7, "THR LEVERS", kSmall, Anchor::Centre);
  // The trim scale windows' frames and their fixed index, at the windows' middles.
  for (const th::Spot& s : {th::kLeftTrimScale, th::kRightTrimScale}) {
    const double w = Width(PitchTrimScaleLeftWindow), h = Height(PitchTrimScaleLeftWindow);
    Well(cr, s.x, s.y, w, h);
    const double mid = s.y + h / 2.0;
    const bool left = s.x < p.width / 2;
    const double tip = left ? s.x + w + 1 : s.x - 1;
    const double base = left ? tip + 5 : tip - 5;
    SetColour(cr, colour::White);
    cairo_move_to(cr, tip, mid);
    cairo_line_to(cr, base, mid - 3);
    cairo_line_to(cr, base, mid + 3);
    cairo_close_path(cr);
    cairo_fill(cr);
    DrawText(cr, s.x + w / 2.0, s.y - 6, "TRIM", kSmall, Anchor::Centre);
  }
  DrawText(cr, th::kLeftTrimScale.x + 8, p.height - 7, "PITCH", kSmall, Anchor::Centre);
  DrawText(cr, th::kRightTrimScale.x + 8, p.height - 7, "PITCH", kSmall, Anchor::Centre);
}

// A lever's handle seen from above: a grey bar with its engine's number.
void DrawLever(cairo_t* cr, const Picture& p, const char* number) {
  const double h = p.height;
  FillRect(cr, p.width / 2.0 - 3, 0, 6, h, colour::ButtonEdge);
  cairo_pattern_t* bar = cairo_pattern_create_linear(0, 3, 0, h - 3);
  cairo_pattern_add_color_stop_rgb(bar, 0.0, 0.85, 0.85, 0.85);
  cairo_pattern_add_color_stop_rgb(bar, 1.0, 0.35, 0.35, 0.35);
  cairo_set_source(cr, bar);
  cairo_rectangle(cr, 1, 3, p.width - 2, h - 6);
  cairo_fill(cr);
  cairo_pattern_destroy(bar);
  OutlineRect(cr, 1, 3, p.width - 2, h - 6, colour::ButtonEdge);
  DrawText(cr, p.width / 2.0, h / 2.0, number, {HostFont::Legend, 8, true, colour::ButtonEdge}, Anchor::Centre);
}
void DrawThrottleLever1(cairo_t* cr, const Picture& p) { DrawLever(cr, p, "1"); }
void DrawThrottleLever2(cairo_t* cr, const Picture& p) { DrawLever(cr, p, "2"); }

// The pitch trim scale: a short tick each degree, a long one each five, numbered 5 and 10, a green
// line at zero; UP below the range, DN above it, so the scale moves up as the nose trims up.
void DrawPitchTrimScale(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Black);
  constexpr TextStyle kNumber{HostFont::Legend, 4.0, true, colour::Legend};
  constexpr int kRange = 13;
  for (int deg = -kRange; deg <= kRange; ++deg) {
    const int row = static_cast<int>(AtWindowCentre(kTrimScale, StripValue(deg)));
    const bool five = deg % 5 == 0;
    HLine(cr, five ? p.width - 8 : p.width - 4, p.width - 1, row, deg == 0 ? colour::Green : colour::White);
    if (five && deg != 0) {
      char text[8];
      std::snprintf(text, sizeof text, "%d", std::abs(deg));
      DrawText(cr, 1, row + 0.5, text, kNumber, Anchor::Left);
    }
  }
  DrawText(cr, p.width / 2.0, AtWindowCentre(kTrimScale, StripValue(kRange)) + 6, "UP", kSmall, Anchor::Centre);
  DrawText(cr, p.width / 2.0, AtWindowCentre(kTrimScale, StripValue(-kRange)) - 6, "DN", kSmall, Anchor::Centre);
}

// The trim wheel's rim: a ridged cylinder, with a white stripe where the trim is neutral so its turn
// shows.
void DrawTrimWheel(cairo_t* cr, const Picture& p) {
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, p.width, 0);
  cairo_pattern_add_color_stop_rgb(rim, 0.0, 0.10, 0.10, 0.10);
  cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.38, 0.38, 0.38);
  cairo_pattern_add_color_stop_rgb(rim, 1.0, 0.10, 0.10, 0.10);
  cairo_set_source(cr, rim);
  cairo_paint(cr);
  cairo_pattern_destroy(rim);
  constexpr int kRidgePitch = 4;
  for (int row = 1; row < p.height; row += kRidgePitch) HLine(cr, 1, p.width - 1, row, 0x0A0A0A);
  const double neutral = AtWindowCentre(kTrimWheel, 0.0);
  FillRect(cr, 1, neutral - 2, p.width - 2, 4, colour::White);
}

constexpr Recipe kRecipes[] = {
    {.first = ThrottleBackground, .pictures = 1, .surface = O, .draw = DrawThrottleFace},
    {.first = ThrottleLever1, .pictures = 1, .surface = T, .draw = DrawThrottleLever1},
    {.first = ThrottleLever2, .pictures = 1, .surface = T, .draw = DrawThrottleLever2},
    {.first = PitchTrimScaleLeft, .pictures = 1, .surface = O, .draw = DrawPitchTrimScale},
    {.first = PitchTrimScaleLeftWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PitchTrimScaleRight, .pictures = 1, .surface = O, .draw = DrawPitchTrimScale},
    {.first = PitchTrimScaleRightWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = TrimWheelLeft, .pictures = 1, .surface = O, .draw = DrawTrimWheel},
    {.first = TrimWheelLeftWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = TrimWheelRight, .pictures = 1, .surface = O, .draw = DrawTrimWheel},
    {.first = TrimWheelRightWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
};

} // namespace

std::span<const Recipe> ThrottleRecipes() { return kRecipes; }

} // namespace mirl::art
