// The standby instruments, the clock, the chronometer pushbutton and the Debugger. Dials are drawn
// through the needles' own calibrations and faces are laid out from the gauges' element positions
// and mouse areas (standby/standby_geometry.h, cockpit/debugger_geometry.h), so every mark sits where
// its needle points and every control where it acts.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>

#include "cockpit/debugger_geometry.h"
#include "standby/standby_geometry.h"
#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;
using standby::Rect;
constexpr Surface O = Surface::Opaque;
constexpr Surface T = Surface::Transparent;
// Multiply degrees by this for cos, sin, cairo_arc and cairo_rotate, which all work in radians.
constexpr double kDegree = std::numbers::pi / 180.0;

// Instrument colours of our own: the dial black, the case round it, the needles' white.
constexpr uint32_t kDialBlack = 0x141414;
constexpr uint32_t kCase = 0x262626;
constexpr uint32_t kCaseRim = 0x4A4A4A;
constexpr uint32_t kScrew = 0x8A8A8A;
constexpr uint32_t kMarking = 0xF2F2F2;
constexpr uint32_t kSky = 0xC8823C;    // 0x00BBGGRR: a standby instrument's pale blue
constexpr uint32_t kEarth = 0x1E4A78;  // brown
constexpr uint32_t kSymbol = 0x00C8FF; // the aircraft symbol's yellow-orange
// Red is the low byte here: blue 1E, green 1E, red CC. The same digits written in RRGGBB order
// would give a blue stripe.
constexpr uint32_t kRedStripe = 0x1E1ECC;

constexpr TextStyle Marking(double size) { return {HostFont::Legend, size, true, kMarking}; }
constexpr TextStyle kPanelLegend{HostFont::Legend, 5.0, true, colour::Legend};

Box ToBox(const Rect& r) { return {.x = double(r.x), .y = double(r.y), .w = double(r.w), .h = double(r.h)}; }

// A point at `radius` from `centre` along the host's needle angle (0 right, clockwise).
struct Point {
  double x, y;
};
// Cairo's y grows downwards, so adding the sine makes positive angles turn clockwise on screen: 90
// at radius 10 lands 10 px below the centre, and -90 lands straight above it. Scales that count
// from the top therefore pass -90 plus their own angle.
Point Along(const Pivot& centre, double angle_deg, double radius) {
  return {centre.x + radius * std::cos(angle_deg * kDegree), centre.y + radius * std::sin(angle_deg * kDegree)};
}

// Strokes in whatever colour is current, so the caller has to set one first. The angle is shared
// by both ends and `inner` and `outer` are radii, which keeps the mark pointing at the centre. The
// line width stays changed afterwards.
void Tick(cairo_t* cr, const Pivot& centre, double angle_deg, double inner, double outer, double width) {
  const Point a = Along(centre, angle_deg, inner), b = Along(centre, angle_deg, outer);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
}

// Leaves the shadow colour and a 0.8 px line width set on the context, so a caller must choose its
// own colour before stroking or filling anything after it.
void Screw(cairo_t* cr, double x, double y) {
  FillDisc(cr, x, y, 2.0, kScrew);
  SetColour(cr, colour::PanelShadow);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, x - 1.4, y + 1.4);
  cairo_line_to(cr, x + 1.4, y - 1.4);
  cairo_stroke(cr);
}

// The square panel cut-out of a round instrument: paint, a screw in each corner, the black case.
void RoundCase(cairo_t* cr, const Picture& p, const Pivot& centre, double radius) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Panel);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PanelShadow);
  for (double x : {4.0, p.width - 4.0}) {
    for (double y : {4.0, p.height - 4.0}) Screw(cr, x, y);
  }
  // The rim goes first and the case covers all but its outermost pixel. In the other order the rim
  // disc would hide the case.
  FillDisc(cr, centre.x, centre.y, radius + 1.0, kCaseRim);
  FillDisc(cr, centre.x, centre.y, radius, kCase);
}

// A dial bitmap placed at (kDialX, kDialY) is drawn in the gauge's own pixels.
void InGaugePixels(cairo_t* cr) { cairo_translate(cr, -standby::kDialX, -standby::kDialY); }

// The airspeed, altimeter and clock share this radius. Their scale marks end at 27.5, half a pixel
// inside the disc, and their faces draw the case at 28 + 3 = 31, so a ring of case shows round the
// dial.
constexpr double kDialRadius = 28.0;

void DialDisc(cairo_t* cr) { FillDisc(cr, standby::kDialCentre.x, standby::kDialCentre.y, kDialRadius, kDialBlack); }

void Hub(cairo_t* cr, double x, double y, double r) {
  FillDisc(cr, x, y, r, 0x3A3A3A);
  FillDisc(cr, x, y, r * 0.5, 0x909090);
}

// A small knurled knob turned by its two halves, with its direction marks beside it.
void SettingKnob(cairo_t* cr, const Box& left, const Box& right) {
  // The knob is centred on the span from the left edge of the left half to the right edge of the
  // right half, which relies on the two lying side by side in that order. With halves at x 10 and
  // 18, each 8 wide and 14 high, the centre is (10 + 26) / 2 = 18 and the radius min(16, 14) / 2 =
  // 7. Only the left half's height and vertical centre are used.
  const double cx = (left.x + right.x + right.w) / 2.0, cy = left.cy();
  const double r = std::min(left.w + right.w, left.h) / 2.0;
  GripKnob(cr, cx, cy, r, 10, 0.0);
}

// A round pushbutton in the box, its legend beside it or on it.
void RoundButton(cairo_t* cr, const Box& b, const char* legend) {
  // One pixel is held back for the shadow ring, so the ring and not the body touches the box: a 12
  // px box gives a body of radius 5 inside a ring of radius 6.
  const double r = std::min(b.w, b.h) / 2.0 - 1.0;
  FillDisc(cr, b.cx(), b.cy(), r + 1.0, colour::PanelShadow);
  FillDisc(cr, b.cx(), b.cy(), r, colour::ButtonBody);
  FillDisc(cr, b.cx() - r * 0.25, b.cy() - r * 0.25, r * 0.45, 0x4E4E4E);
  // A null legend leaves the button blank.
  if (legend) DrawText(cr, b.cx(), b.cy(), legend, {HostFont::Legend, 3.6, true, colour::Legend}, Anchor::Centre);
}

// Airspeed.

void DrawAirspeedFace(cairo_t* cr, const Picture& p) { RoundCase(cr, p, standby::kDialCentre, kDialRadius + 3.0); }

void DrawAirspeedDial(cairo_t* cr, const Picture&) {
  // Has to come before any drawing, because the dial centre is given in gauge pixels and not in
  // this bitmap's. The shift stays in force for the rest of the function, so everything below can
  // use gauge coordinates directly.
  InGaugePixels(cr);
  DialDisc(cr);
  const Pivot& c = standby::kDialCentre;
  const std::span<const AimPoint> cal = standby::kAirspeedCalibration;
  SetColour(cr, kMarking);
  for (int kt = 60; kt <= 400; kt += 10) {
    // Long marks fall on every 20 knots from 60 to 140 and on every 50 from there up. So 140 and
    // 150 are both long, 150 through the first test, while 130 and 160 stay short.
    const bool major = kt % 50 == 0 || kt == 60 || kt == 80 || kt == 100 || kt == 120 || kt == 140;
    Tick(cr, c, CalibratedAngleDeg(c, cal, kt), major ? 22.5 : 24.5, 27.5, major ? 1.0 : 0.6);
  }
  // Each of these speeds also has a long mark above. 80, 120 and 150 have long marks but no
  // number. A speed added here should pass the long mark test too, or its number will sit against
  // a short mark.
  for (int kt : {60, 100, 140, 200, 250, 300, 350, 400}) {
    const Point at = Along(c, CalibratedAngleDeg(c, cal, kt), 17.5);
    char text[8];
    std::snprintf(text, sizeof text, "%d", kt);
    DrawText(cr, at.x, at.y, text, Marking(4.6), Anchor::Centre);
  }
  DrawText(cr, c.x, c.y + 9.5, "KNOTS", Marking(3.4), Anchor::Centre);
  DrawText(cr, c.x, c.y - 9.0, "IAS", Marking(3.6), Anchor::Centre);
}

// Pointing right from its pivot, as the host turns needles.
void DrawStandbyNeedle(cairo_t* cr, const Picture& p) {
  const double px = standby::kStandbyNeedlePivotX, py = standby::kStandbyNeedlePivotY;
  SetColour(cr, kMarking);
  // The blade is a thin five-point outline around the row py, widening slightly towards the
  // shoulder 6 px from the right edge and then closing to a point. The tip must stay on py, or the
  // needle would read off its true angle when turned about the pivot.
  cairo_move_to(cr, 1.0, py - 1.0);
  cairo_line_to(cr, p.width - 6.0, py - 1.1);
  cairo_line_to(cr, p.width - 0.5, py);
  cairo_line_to(cr, p.width - 6.0, py + 1.1);
  cairo_line_to(cr, 1.0, py + 1.0);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Drawn last so that the hub covers the blade where it crosses the pivot.
  Hub(cr, px, py, 2.6);
}

// Red and white stripes, as the maximum speed pointer is painted.
void DrawMaxSpeedPointer(cairo_t* cr, const Picture& p) {
  const double px = standby::kMaxSpeedPointerPivotX, py = standby::kMaxSpeedPointerPivotY;
  // The stripes begin 8 px out from the pivot. The stretch before that is a thin grey stem.
  const double x0 = px + 8.0, x1 = p.width - 0.5;
  FillRect(cr, px, py - 0.6, x0 - px, 1.2, 0x505050);
  constexpr double kStripe = 3.0;
  for (double x = x0; x < x1; x += kStripe) {
    // The last stripe is cut short at x1 so that it does not run past the pointer's end. Over a
    // length of 10 px the stripes are 3, 3, 3 and 1 px wide, coloured red, white, red, white.
    FillRect(cr, x, py - 1.5, std::min(kStripe, x1 - x), 3.0,
             static_cast<int>((x - x0) / kStripe) % 2 == 0 ? kRedStripe : colour::White);
  }
  FillDisc(cr, px, py, 2.0, 0x505050);
}

// Stdby Altimeter.

void DrawStdbyAltimeterFace(cairo_t* cr, const Picture& p) {
  RoundCase(cr, p, standby::kDialCentre, kDialRadius + 3.0);
  const Box align = ToBox(standby::kAlignArea);
  // The button takes a fixed 12 px square one pixel in from the area's top left corner, whatever
  // the size of the area itself. Moving the area moves the button, but enlarging it does not
  // enlarge the button.
  RoundButton(cr, {.x = align.x + 1, .y = align.y + 1, .w = 12, .h = 12}, "STD");
  SettingKnob(cr, ToBox(standby::kSettingDownArea), ToBox(standby::kSettingUpArea));
  const Box down = ToBox(standby::kSettingDownArea);
  DrawText(cr, down.x - 1.5, down.y - 2.0, "BARO", {HostFont::Legend, 3.4, true, colour::Legend}, Anchor::Left);
}

void DrawStdbyAltimeterDial(cairo_t* cr, const Picture&) {
  InGaugePixels(cr);
  DialDisc(cr);
  const Pivot& c = standby::kDialCentre;
  const std::span<const AimPoint> cal = standby::kAltimeterCalibration;
  SetColour(cr, kMarking);
  // One turn is 1000 ft, so the marks stop at 980 and the zero mark is not drawn twice.
  for (int ft = 0; ft < 1000; ft += 20) {
    const bool hundred = ft % 100 == 0;
    Tick(cr, c, CalibratedAngleDeg(c, cal, ft), hundred ? 23.0 : 25.5, 27.5, hundred ? 1.2 : 0.6);
  }
  for (int digit = 0; digit < 10; ++digit) {
    // Each digit stands for hundreds of feet: 3 is placed at the angle for 300 ft.
    const Point at = Along(c, CalibratedAngleDeg(c, cal, digit * 100.0), 19.5);
    const char text[2] = {static_cast<char>('0' + digit), '\0'};
    DrawText(cr, at.x, at.y, text, Marking(5.5), Anchor::Centre);
  }
  // The windows the digits show through.
  for (const Rect& r : {standby::kAltitudeDigits, standby::kSettingDigits}) {
    // The frame is one pixel larger on every side and must be painted before the background, which
    // then leaves only its border showing. Both come after the marks and digits, so a window hides
    // any part of them that it overlaps.
    FillRect(cr, r.x - 1, r.y - 1, r.w + 2, r.h + 2, kCaseRim);
    FillRect(cr, r.x, r.y, r.w, r.h, standby::kDigitBackground);
  }
  DrawText(cr, c.x, standby::kAltitudeDigits.y + standby::kAltitudeDigits.h + 3.5, "FEET", Marking(3.2),
           Anchor::Centre);
}

// A slide switch: the tab left in picture 0, right in picture 1.
void DrawTwoPositionSwitch(cairo_t* cr, const Picture& p) {
  FillRect(cr, 1, 4, p.width - 2, p.height - 8, colour::ButtonEdge);
  FillRect(cr, 2, 5, p.width - 4, p.height - 10, 0x101010);
  // The tab fills half of the inside, so the two pictures meet without overlapping. At a width of
  // 24 the tab is 10 px wide and covers 2 to 12 in picture 0 and 12 to 22 in picture 1.
  const double tab_w = (p.width - 4) / 2.0;
  const double x = p.index == 0 ? 2.0 : 2.0 + tab_w;
  FillRect(cr, x, 3, tab_w, p.height - 6, 0x9A9A9A);
  FillRect(cr, x + 1, 4, tab_w - 2, 1, colour::White);
  VLine(cr, static_cast<int>(x + tab_w / 2.0), 5, p.height - 4, 0x5A5A5A);
}

// Standby Attitude. The aircraft symbol and the bank scale are fixed art on the face; the sphere's
// window lets the symbol through.

constexpr double kSphereRadius = 35.5;

// Only adds to the current path and paints nothing, so that the caller decides what the shape
// does: the face fills it in colour and the window cuts it out. Both must use this one outline, or
// the hole would not match the symbol behind it.
void AircraftSymbol(cairo_t* cr) {
  const Pivot& c = standby::kAttitudeCentre;
  // Two wing bars with their drops, and the centre square.
  for (int side : {-1, 1}) {
    const double inner = c.x + side * 7.0, outer = c.x + side * 22.0;
    // The minimum picks the left edge on either side: on the left wing that is the outer end, on
    // the right wing the inner one.
    cairo_rectangle(cr, std::min(inner, outer), c.y - 1.0, std::fabs(outer - inner), 2.5);
    // The drops sit at the inner ends of the bars, within their length, and reach 2.5 px below
    // them. The overlap fills solid because cairo's default winding rule adds rectangles drawn in
    // the same direction.
    cairo_rectangle(cr, side < 0 ? inner - 2.0 : inner, c.y - 1.0, 2.0, 5.0);
  }
  cairo_rectangle(cr, c.x - 1.5, c.y - 1.5, 3.0, 3.0);
}

void DrawStandbyAttitudeFace(cairo_t* cr, const Picture& p) {
  const Pivot& c = standby::kAttitudeCentre;
  RoundCase(cr, p, c, kSphereRadius + 4.5);
  SetColour(cr, kMarking);
  // Zero is left out because the triangle below marks it. Multiples of 30 get the longer, heavier
  // mark.
  for (int bank : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) {
    const bool major = bank % 30 == 0;
    Tick(cr, c, -90.0 + bank, kSphereRadius + 0.5, kSphereRadius + (major ? 4.0 : 2.5), major ? 1.2 : 0.8);
  }
  // The zero index: a triangle at the top of the scale.
  SetColour(cr, kSymbol);
  // The tip points inwards, half a pixel outside the sphere, with the base 3.5 px further out.
  cairo_move_to(cr, c.x, c.y - kSphereRadius - 0.5);
  cairo_line_to(cr, c.x - 2.5, c.y - kSphereRadius - 4.0);
  cairo_line_to(cr, c.x + 2.5, c.y - kSphereRadius - 4.0);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetColour(cr, kSymbol);
  AircraftSymbol(cr);
  cairo_fill(cr);
}

// Sky above the middle row, earth below, the pitch ladder at the sphere's 1 px per degree.
void DrawStandbyAttitudeSphere(cairo_t* cr, const Picture& p) {
  const double horizon = p.height / 2.0, cx = p.width / 2.0;
  FillRect(cr, 0, 0, p.width, horizon, kSky);
  FillRect(cr, 0, horizon, p.width, p.height - horizon, kEarth);
  HLine(cr, 0, p.width, static_cast<int>(horizon), colour::White);
  const double scale = standby::kAttitudePxPerDegree;
  for (int deg = 5; deg <= 60; deg += 5) {
    const bool ten = deg % 10 == 0;
    const double half = ten ? 8.0 : 4.0;
    for (int side : {-1, 1}) {
      // Side 1 gives the row above the horizon and side -1 the one below, since y grows downwards.
      // At 1 px per degree in a picture 160 high, the 10 degree lines fall on rows 70 and 90. The
      // cast drops any fraction, so lines sit on whole rows.
      const int row = static_cast<int>(horizon - side * deg * scale);
      HLine(cr, cx - half, cx + half, row, colour::White);
      // Only the ten degree lines carry a number, and only at their right end.
      if (!ten) continue;
      char text[8];
      std::snprintf(text, sizeof text, "%d", deg);
      DrawText(cr, cx + half + 1.5, row + 0.5, text, {HostFont::Legend, 4.0, true, colour::White}, Anchor::Left);
    }
  }
}

// Opaque over the sphere's disc, clear outside it and over the aircraft symbol.
void DrawStandbyAttitudeSphereWindow(cairo_t* cr, const Picture&) {
  const Pivot& c = standby::kAttitudeCentre;
  FillDisc(cr, c.x, c.y, kSphereRadius, colour::White);
  // With this operator a fill erases to transparent and the source colour no longer matters. The
  // disc has to be painted first, or it would cover the hole again.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  AircraftSymbol(cr);
  cairo_fill(cr);
  // Puts back cairo's default operator, as anything drawn on this context later would otherwise
  // erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// DDRMI.

constexpr double kCardRadius = 36.0;

void DrawDdrmiFace(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Panel);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PanelShadow);
  for (double x : {4.0, p.width - 4.0}) Screw(cr, x, 4.0);
  for (const Rect& r : {standby::kDme1Window, standby::kDme2Window}) {
    // The name follows from which half of the panel the window starts in, so the order of the list
    // does not matter.
    DrawText(cr, r.x + r.w / 2.0, r.y - 5.0, r.x < p.width / 2 ? "DME-1" : "DME-2", kPanelLegend, Anchor::Centre);
  }
  const TextStyle small{HostFont::Legend, 4.2, true, colour::Legend};
  // One baseline for all four legends, measured from the left selector's top. The right pair uses
  // it as well, so the selectors are expected to stand level.
  const double row = standby::kLeftSelectorY + 23.5;
  DrawText(cr, standby::kLeftSelectorX + 2, row, "VOR1", small, Anchor::Centre);
  DrawText(cr, standby::kLeftSelectorX + 19, row, "ADF", small, Anchor::Centre);
  DrawText(cr, standby::kRightSelectorX + 1, row, "VOR2", small, Anchor::Centre);
  DrawText(cr, standby::kRightSelectorX + 18, row, "ADF", small, Anchor::Centre);
}

// Adds an outline to the path and leaves the painting to the caller. Starting a new sub-path keeps
// cairo from joining the first arc to an earlier point. The arcs run clockwise from the top right
// corner, and the straight sides are the lines cairo adds between one arc and the next. The radius
// should not exceed half of either side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -90 * kDegree, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, 90 * kDegree);
  cairo_arc(cr, x + r, y + h - r, r, 90 * kDegree, 180 * kDegree);
  cairo_arc(cr, x + r, y + r, r, 180 * kDegree, 270 * kDegree);
  cairo_close_path(cr);
}

// The instrument's black case, with the well the card turns in.
void DrawDdrmiFrame(cairo_t* cr, const Picture& p) {
  constexpr double kCorner = 8.0;
  SetColour(cr, kCaseRim);
  RoundedRect(cr, 0, 0, p.width, p.height, kCorner);
  cairo_fill(cr);
  SetColour(cr, kCase);
  // The corner radius shrinks by the same pixel as the inset, which keeps the rim equally wide
  // round the corners.
  RoundedRect(cr, 1, 1, p.width - 2, p.height - 2, kCorner - 1);
  cairo_fill(cr);
  // The centre is known in gauge pixels, so the frame's own position is taken off to get it in
  // this bitmap.
  const double cx = standby::kDdrmiCentre.x - standby::kDdrmiFrameX,
               cy = standby::kDdrmiCentre.y - standby::kDdrmiFrameY;
  // The well is 1.5 px wider than the card, leaving a thin dark ring round it.
  FillDisc(cr, cx, cy, kCardRadius + 1.5, kDialBlack);
}

void DrawDdrmiIndexMarks(cairo_t* cr, const Picture&) {
  const Pivot c{.x = double(standby::kCompassCardPivot) + 0.5, .y = double(standby::kCompassCardPivot) + 0.5};
  SetColour(cr, colour::White);
  // Starts at 45 because the lubber line takes the top. The marks straddle the card's edge, from
  // radius 35 to 37.
  for (int a = 45; a < 360; a += 45) Tick(cr, c, -90.0 + a, kCardRadius - 1.0, kCardRadius + 1.0, 1.2);
  // The lubber line at the top, and the aircraft in the middle.
  SetColour(cr, kSymbol);
  cairo_move_to(cr, c.x, c.y - kCardRadius + 5.0);
  cairo_line_to(cr, c.x - 2.5, c.y - kCardRadius);
  cairo_line_to(cr, c.x + 2.5, c.y - kCardRadius);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, c.x - 0.75, c.y - 6.0, 1.5, 11.0);
  cairo_rectangle(cr, c.x - 6.0, c.y - 2.0, 12.0, 1.5);
  cairo_rectangle(cr, c.x - 2.5, c.y + 4.0, 5.0, 1.2);
  cairo_fill(cr);
}

// North up at zero heading; the host turns it by minus the heading.
void DrawDdrmiCompassCard(cairo_t* cr, const Picture&) {
  const Pivot c{.x = double(standby::kCompassCardPivot), .y = double(standby::kCompassCardPivot)};
  FillDisc(cr, c.x, c.y, kCardRadius, 0x2C2C2C);
  SetColour(cr, kMarking);
  for (int deg = 0; deg < 360; deg += 5) {
    const bool ten = deg % 10 == 0;
    // Bearing 0 is at the top and bearings grow clockwise, so 90 comes out at angle 0, on the
    // right.
    Tick(cr, c, -90.0 + deg, kCardRadius - (ten ? 4.5 : 2.5), kCardRadius - 0.5, ten ? 0.9 : 0.6);
  }
  // Entry i belongs at i times 30 degrees, and the numbers are tens of degrees: "3" is 30 and "33"
  // is 330. The order must be kept, as the position comes from the index alone.
  constexpr const char* kLabels[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  for (int i = 0; i < 12; ++i) {
    // Saved and restored for each label, since rotations would otherwise add up. In the turned
    // frame each text is simply drawn above the origin at radius 27.5, so its top faces outwards.
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, i * 30.0 * kDegree);
    // Every third entry is one of N, E, S and W and gets the larger size.
    DrawText(cr, 0, -kCardRadius + 8.5, kLabels[i], Marking(i % 3 == 0 ? 6.0 : 4.8), Anchor::Centre);
    cairo_restore(cr);
  }
}

// Pointing right from the middle: the arrow head at the right end, the tail at the left.
void Pointer(cairo_t* cr, const Picture& p, double pivot_y, uint32_t colour, bool twin) {
  SetColour(cr, colour);
  const double head = p.width - 0.5, neck = p.width - 8.0;
  cairo_move_to(cr, head, pivot_y);
  cairo_line_to(cr, neck, pivot_y - 3.5);
  cairo_line_to(cr, neck, pivot_y + 3.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  const double offsets[] = {twin ? -1.6 : 0.0, twin ? 1.6 : 0.0};
  for (double offset : offsets) {
    cairo_move_to(cr, 1.0, pivot_y + offset);
    cairo_line_to(cr, neck, pivot_y + offset);
  }
  cairo_stroke(cr);
  // The tail's cross bar.
  cairo_move_to(cr, 3.0, pivot_y - 3.0);
  cairo_line_to(cr, 3.0, pivot_y + 3.0);
  cairo_stroke(cr);
}

void DrawDdrmiNeedle1(cairo_t* cr, const Picture& p) {
  // The half pixel moves the axis from the edge of the pivot row to its middle.
  Pointer(cr, p, standby::kNeedle1PivotY + 0.5, colour::White, false);
}
void DrawDdrmiNeedle2(cairo_t* cr, const Picture& p) {
  Pointer(cr, p, standby::kNeedle2PivotY + 0.5, colour::Green, true);
}

// Picture 0 on VOR, pointing up-left; picture 1 on ADF, up-right.
void DrawDdrmiSelector(cairo_t* cr, const Picture& p) {
  PointerKnob(cr, p.width / 2.0, p.height / 2.0, p.width / 2.0 - 2.0, p.index == 0 ? -40.0 : 40.0);
}

// Clock.

void DrawClockFace(cairo_t* cr, const Picture& p) {
  RoundCase(cr, p, standby::kDialCentre, kDialRadius + 3.0);
  const Box stopwatch = ToBox(standby::kStopwatchArea);
  // A fixed 13 px square at the area's top left corner, whatever the area's size.
  RoundButton(cr, {.x = stopwatch.x, .y = stopwatch.y, .w = 13, .h = 13}, "CHR");
  SettingKnob(cr, ToBox(standby::kClockKnobLeftArea), ToBox(standby::kClockKnobRightArea));
}

void DrawClockDial(cairo_t* cr, const Picture&) {
  InGaugePixels(cr);
  DialDisc(cr);
  const Pivot& c = standby::kDialCentre;
  const std::span<const AimPoint> cal = standby::kSecondsCalibration;
  SetColour(cr, kMarking);
  for (int s = 0; s < 60; ++s) {
    const bool five = s % 5 == 0;
    Tick(cr, c, CalibratedAngleDeg(c, cal, s), five ? 23.5 : 25.5, 27.5, five ? 1.1 : 0.6);
  }
  for (int s = 10; s <= 60; s += 10) {
    // The top of the dial is labelled 60 but placed at the angle for 0, because 60 % 60 is 0. This
    // keeps the lookup within the 0 to 59 range the marks use.
    const Point at = Along(c, CalibratedAngleDeg(c, cal, s % 60), 19.5);
    char text[8];
    std::snprintf(text, sizeof text, "%d", s);
    DrawText(cr, at.x, at.y, text, Marking(4.6), Anchor::Centre);
  }
  const Rect& w = standby::kClockWindow;
  FillRect(cr, w.x - 1, w.y - 1, w.w + 2, w.h + 2, kCaseRim);
  FillRect(cr, w.x, w.y, w.w, w.h, standby::kDigitBackground);
  DrawText(cr, c.x, w.y + w.h + 4.0, "LOC", Marking(3.6), Anchor::Centre);
}

void DrawClockSecondsHand(cairo_t* cr, const Picture& p) {
  // Aims for the middle of the pivot row, so that the 1 px hand fills exactly one row: for row 3
  // this is 3.5 and the bar runs from 3.0 to 4.0 without blurring.
  const double py = standby::kSecondsHandPivotY + 0.5;
  FillRect(cr, 0, py - 0.5, p.width - 5.0, 1.0, kMarking);
  FillRect(cr, p.width - 5.0, py - 0.75, 5.0, 1.5, colour::Amber);
  FillDisc(cr, standby::kSecondsHandPivotX, py, 1.5, kMarking);
}

// Chrono: the glareshield's CHRONO pushbutton, and the SIDE STICK PRIORITY button below it.
void DrawChronoFace(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Panel);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PanelShadow);
  const Box chrono = ToBox(standby::kChronoButtonArea);
  Well(cr, chrono.x, chrono.y, chrono.w, chrono.h);
  // The button is given only a size and draws from the origin, so the origin is moved to its area.
  // Restoring afterwards matters because the priority button below is placed in panel coordinates.
  cairo_save(cr);
  cairo_translate(cr, chrono.x, chrono.y);
  Pushbutton(cr, static_cast<int>(chrono.w), static_cast<int>(chrono.h), "CHRONO", false, colour::Green);
  cairo_restore(cr);
  // The priority button: red arrow lamp, its legend in two lines above.
  const Box priority{
      .x = chrono.x, .y = chrono.y + chrono.h + 14.0, .w = chrono.w, .h = p.height - chrono.y - chrono.h - 18.0};
  // The priority box starts 14 px below the chrono button, which leaves room for these two lines
  // at 8 and 3 px above it. Its height is worked out so that it ends 4 px above the panel's bottom
  // edge. A taller chrono button therefore shortens it.
  DrawText(cr, priority.cx(), priority.y - 8.0, "SIDE STICK", kPanelLegend, Anchor::Centre);
  DrawText(cr, priority.cx(), priority.y - 3.0, "PRIORITY", kPanelLegend, Anchor::Centre);
  Well(cr, priority.x, priority.y, priority.w, priority.h);
  FillRect(cr, priority.x, priority.y, priority.w, priority.h, colour::ButtonBody);
  SetColour(cr, 0x20205A);
  // Seven points make a block arrow pointing right: a shaft 8 px high, and a head 14 px high that
  // ends 9 px right of the centre.
  cairo_move_to(cr, priority.cx() - 8.0, priority.cy() - 4.0);
  cairo_line_to(cr, priority.cx() + 2.0, priority.cy() - 4.0);
  cairo_line_to(cr, priority.cx() + 2.0, priority.cy() - 7.0);
  cairo_line_to(cr, priority.cx() + 9.0, priority.cy());
  cairo_line_to(cr, priority.cx() + 2.0, priority.cy() + 7.0);
  cairo_line_to(cr, priority.cx() + 2.0, priority.cy() + 4.0);
  cairo_line_to(cr, priority.cx() - 8.0, priority.cy() + 4.0);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Debugger.

void DrawDebuggerFace(cairo_t* cr, const Picture& p) {
  using namespace debugger;
  FillRect(cr, 0, 0, p.width, p.height, 0x2A2A2A);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::Grey);
  const TextStyle title{HostFont::CourierNew, 11, true, colour::Legend};
  const TextStyle label{HostFont::CourierNew, 9, false, colour::Grey};
  DrawText(cr, 8, 12, "DEBUGGER", title, Anchor::Left);
  // Anchored at its right end, so the text grows leftwards and stays 3 px clear of the switch.
  DrawText(cr, kBeepSwitchArea.x - 3, kBeepSwitchArea.y + kBeepSwitchArea.h / 2.0, "NAV BEEP", label, Anchor::Right);
  for (const Line& line : {kFlapsLine, kLongitudeLine}) FillRect(cr, line.x, line.y, line.w, line.h, colour::Black);
  // Each line's name in the gap above its well: small enough for the few rows between the wells.
  const TextStyle name{HostFont::CourierNew, 7, true, colour::Grey};
  constexpr double kNameAbove = 3.5;
  DrawText(cr, kFlapsLine.x, kFlapsLine.y - kNameAbove, "FLAPS", name, Anchor::Left);
  DrawText(cr, kLongitudeLine.x, kLongitudeLine.y - kNameAbove, "LONGITUDE", name, Anchor::Left);
  Well(cr, kBeepSwitchArea.x, kBeepSwitchArea.y + 1, kBeepSwitchArea.w, kBeepSwitchArea.h - 1);
}

void DrawDebuggerLamp(cairo_t* cr, const Picture& p) {
  const bool lit = p.index == 1;
  FillRect(cr, 0, 0, p.width, p.height, colour::ButtonEdge);
  FillRect(cr, 1, 1, p.width - 2, p.height - 2, lit ? colour::Green : colour::LampOff);
  // A pale strip near the top edge, on the lit picture only.
  if (lit) FillRect(cr, 2, 2, p.width - 4, 2, 0xC0FFC0);
}

// Ties each bitmap to the function that paints it. Where `pictures` is 2, the function reads the
// picture's index to tell 0 from 1, so raising a count also needs a function that handles the new
// index. The opaque entries all fill their whole rectangle first. The transparent ones leave parts
// unpainted, and marking one of those opaque would lose its see-through parts.
constexpr Recipe kRecipes[] = {
    {.first = ClockBackground, .pictures = 1, .surface = O, .draw = DrawClockFace},
    {.first = ClockDial, .pictures = 1, .surface = T, .draw = DrawClockDial},
    {.first = ClockSecondsHand, .pictures = 1, .surface = T, .draw = DrawClockSecondsHand},
    {.first = ChronoBackground, .pictures = 1, .surface = O, .draw = DrawChronoFace},
    {.first = DdrmiBackground, .pictures = 1, .surface = O, .draw = DrawDdrmiFace},
    {.first = DdrmiFrame, .pictures = 1, .surface = T, .draw = DrawDdrmiFrame},
    {.first = DdrmiIndexMarks, .pictures = 1, .surface = T, .draw = DrawDdrmiIndexMarks},
    {.first = DdrmiCompassCard, .pictures = 1, .surface = T, .draw = DrawDdrmiCompassCard},
    {.first = DdrmiNeedle1, .pictures = 1, .surface = T, .draw = DrawDdrmiNeedle1},
    {.first = DdrmiNeedle2, .pictures = 1, .surface = T, .draw = DrawDdrmiNeedle2},
    {.first = DdrmiLeftSelector, .pictures = 2, .surface = T, .draw = DrawDdrmiSelector},
    {.first = DdrmiRightSelector, .pictures = 2, .surface = T, .draw = DrawDdrmiSelector},
    {.first = StandbyAttitudeBackground, .pictures = 1, .surface = O, .draw = DrawStandbyAttitudeFace},
    {.first = StandbyAttitudeSphere, .pictures = 1, .surface = O, .draw = DrawStandbyAttitudeSphere},
    {.first = StandbyAttitudeSphereWindow, .pictures = 1, .surface = T, .draw = DrawStandbyAttitudeSphereWindow},
    {.first = AirspeedBackground, .pictures = 1, .surface = O, .draw = DrawAirspeedFace},
    {.first = AirspeedDial, .pictures = 1, .surface = T, .draw = DrawAirspeedDial},
    {.first = StandbyNeedle, .pictures = 1, .surface = T, .draw = DrawStandbyNeedle},
    {.first = MaxSpeedPointer, .pictures = 1, .surface = T, .draw = DrawMaxSpeedPointer},
    {.first = StdbyAltimeterBackground, .pictures = 1, .surface = O, .draw = DrawStdbyAltimeterFace},
    {.first = StdbyAltimeterDial, .pictures = 1, .surface = T, .draw = DrawStdbyAltimeterDial},
    {.first = TwoPositionSwitch, .pictures = 2, .surface = T, .draw = DrawTwoPositionSwitch},
    {.first = DebuggerBackground, .pictures = 1, .surface = O, .draw = DrawDebuggerFace},
    {.first = DebuggerBeepLamp, .pictures = 2, .surface = O, .draw = DrawDebuggerLamp},
};

} // namespace

// The span views the constant table above, which lives as long as the program, so callers may keep
// it.
std::span<const Recipe> StandbyRecipes() { return kRecipes; }

} // namespace mirl::art
