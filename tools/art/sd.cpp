// The lower ECAM: the system display's nine pages and their symbols, the strip below it, the ECAM
// control panel and the master warning and caution lights. Dials are drawn through the needles' own
// scale points and every legend is set beside the readout it names (ecam/sd_geometry.h,
// ecam/ecam_panel_geometry.h), so a needle points at its marks and a key sits under its mouse area.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>

#include "ecam/ecam_panel_geometry.h"
#include "ecam/sd_geometry.h"
#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;
namespace sd = ecam::sd;
namespace panel = ecam::panel;
constexpr Surface O = Surface::Opaque;
constexpr Surface T = Surface::Transparent;
constexpr double kDegree = std::numbers::pi / 180.0;

// The display's own colours besides the palette: the glass (black, as the gear doors' shut picture
// is), its frame, and the dim grey of secondary lines.
constexpr uint32_t kGlass = colour::Black;
constexpr uint32_t kBezel = 0x303030;
constexpr uint32_t kDimLine = 0x606060;

constexpr TextStyle kTitle{HostFont::LucidaConsole, 8.0, true, colour::White};
constexpr TextStyle kLabel{HostFont::LucidaConsole, 6.5, false, colour::White};
constexpr TextStyle kUnit{HostFont::LucidaConsole, 6.0, false, colour::Cyan};
constexpr TextStyle kMark{HostFont::LucidaConsole, 5.5, false, colour::White};

// The dial arcs lie just inside the needle's reach; the marks stand out from them.
constexpr double kArcRadius = sd::kNeedleReach - 2.0;
constexpr double kMarkOut = 3.0;

// Where a text box of the pages sits, as a box of design pixels.
Box Of(const sd::TextBox& t) {
  return {.x = double(t.x), .y = double(t.y), .w = double(sd::Width(t)), .h = double(sd::kTextHeight)};
}
Box IconAt(int32_t id, sd::Point p) { return Placed(id, p.x, p.y); }

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t c, double width = 1.0) {
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void StrokeRect(cairo_t* cr, const Box& b, uint32_t c, double width = 1.0) {
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1.0, b.h - 1.0);
  cairo_stroke(cr);
}

// A page title, underlined, as each page opens.
void Title(cairo_t* cr, double x, double y, std::string_view text, Anchor anchor = Anchor::Left) {
  DrawText(cr, x, y, text, kTitle, anchor);
  const double w = text.size() * kTitle.size * 0.6;
  const double x0 = anchor == Anchor::Left ? x : anchor == Anchor::Centre ? x - w / 2.0 : x - w;
  HLine(cr, x0, x0 + w, static_cast<int>(y + 5.0), colour::White);
}

// The page's black glass.
void Glass(cairo_t* cr, const Picture& p) { FillRect(cr, 0, 0, p.width, p.height, kGlass); }

// A point at `radius` from the pivot along a host angle (0 right, clockwise).
double Px(const Pivot& c, double angle_deg, double radius) { return c.x + std::cos(angle_deg * kDegree) * radius; }
double Py(const Pivot& c, double angle_deg, double radius) { return c.y + std::sin(angle_deg * kDegree) * radius; }

// A dial: its arc from the first scale point to the last, a mark at each, the labels beside them.
void DialScale(cairo_t* cr, const sd::Dial& d, std::span<const char* const> labels = {}) {
  const auto points = sd::Points(d);
  if (points.empty()) return;
  const double first = UnwoundAngleDeg(d.pivot, points, 0);
  const double last = UnwoundAngleDeg(d.pivot, points, points.size() - 1);
  SetColour(cr, colour::White);
  cairo_set_line_width(cr, 1.0);
  cairo_new_path(cr);
  if (last >= first)
    cairo_arc(cr, d.pivot.x, d.pivot.y, kArcRadius, first * kDegree, last * kDegree);
  else
    cairo_arc_negative(cr, d.pivot.x, d.pivot.y, kArcRadius, first * kDegree, last * kDegree);
  cairo_stroke(cr);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double a = UnwoundAngleDeg(d.pivot, points, i);
    Line(cr, Px(d.pivot, a, kArcRadius), Py(d.pivot, a, kArcRadius), Px(d.pivot, a, kArcRadius + kMarkOut),
         Py(d.pivot, a, kArcRadius + kMarkOut), colour::White);
    if (i < labels.size() && labels[i] != nullptr) {
      const double r = kArcRadius - 5.0;
      DrawText(cr, Px(d.pivot, a, r), Py(d.pivot, a, r), labels[i], kMark, Anchor::Centre);
    }
  }
  FillDisc(cr, d.pivot.x, d.pivot.y, 1.5, kDimLine);
}

// A readout's frame: a dim box just round its text.
void ReadoutFrame(cairo_t* cr, const sd::TextBox& t) {
  const Box b = Of(t);
  StrokeRect(cr, {.x = b.x - 1, .y = b.y - 1, .w = b.w + 2, .h = b.h + 2}, kDimLine);
}

// Page 1, engine.

constexpr const char* kOilQuantityMarks[] = {"0", "10", "20"};
constexpr const char* kPercentMarks[] = {"0", "5", "10"};

void DrawEnginePage(cairo_t* cr, const Picture& p) {
  Glass(cr, p);
  for (int e = 0; e < 2; ++e) {
    DialScale(cr, sd::kOilQuantityDial[e], kOilQuantityMarks);
    DialScale(cr, sd::kOilPressureDial[e], kPercentMarks);
    DialScale(cr, sd::kN2Dial[e], kPercentMarks);
  }
  // The legends between the two engines' dials, on each dial's row.
  const double between = (sd::kOilQuantityDial[0].pivot.x + sd::kOilQuantityDial[1].pivot.x) / 2.0;
  DrawText(cr, between, sd::kOilQuantityDial[0].pivot.y - 8, "OIL", kLabel, Anchor::Centre);
  DrawText(cr, between, sd::kOilQuantityDial[0].pivot.y + 1, "QT", kUnit, Anchor::Centre);
  DrawText(cr, between, sd::kOilPressureDial[0].pivot.y - 8, "OIL", kLabel, Anchor::Centre);
  DrawText(cr, between, sd::kOilPressureDial[0].pivot.y + 1, "PSI", kUnit, Anchor::Centre);
  DrawText(cr, between, sd::kN2Dial[0].pivot.y - 8, "N2", kLabel, Anchor::Centre);
  DrawText(cr, between, sd::kN2Dial[0].pivot.y + 1, "%", kUnit, Anchor::Centre);
  for (int e = 0; e < 2; ++e) {
    DrawText(cr, sd::kN2Dial[e].pivot.x, p.height - 6, e == 0 ? "1" : "2", kTitle, Anchor::Centre);
    ReadoutFrame(cr, sd::kVibrationText[e]);
  }
  // The vibration column on the right.
  const Box v1 = Of(sd::kVibrationText[0]), v2 = Of(sd::kVibrationText[1]);
  Title(cr, (v1.x + v2.x + v2.w) / 2.0, 6, "ENGINE", Anchor::Centre);
  DrawText(cr, (v1.x + v2.x + v2.w) / 2.0, v1.y - 6, "VIB", kLabel, Anchor::Centre);
  DrawText(cr, v1.cx(), v1.y + v1.h + 5, "1", kUnit, Anchor::Centre);
  DrawText(cr, v2.cx(), v2.y + v2.h + 5, "2", kUnit, Anchor::Centre);
  VLine(cr, static_cast<int>(v1.x - 6), 2, p.height - 2, kDimLine);
}

// Page 2, cabin pressure.

void DrawCabinPressurePage(cairo_t* cr, const Picture& p) {
  Glass(cr, p);
  Title(cr, p.width / 2.0, 6, "CAB PRESS", Anchor::Centre);
  constexpr const char* kDifferentialMarks[] = {"0", "30"};
  constexpr const char* kVerticalSpeedMarks[] = {"2", "0", "2"};
  constexpr const char* kAltitudeMarks[] = {"0", "10"};
  DialScale(cr, sd::kDifferentialDial, kDifferentialMarks);
  DialScale(cr, sd::kCabinVerticalSpeedDial, kVerticalSpeedMarks);
  DialScale(cr, sd::kCabinAltitudeDial, kAltitudeMarks);
  const auto below = [&](const sd::Dial& d, const char* label, const char* unit) {
    DrawText(cr, d.pivot.x, d.pivot.y + 26, label, kLabel, Anchor::Centre);
    DrawText(cr, d.pivot.x, d.pivot.y + 34, unit, kUnit, Anchor::Centre);
  };
  below(sd::kDifferentialDial, "DELTA P", "FT x1000");
  below(sd::kCabinVerticalSpeedDial, "V/S", "FT/MIN x1000");
  below(sd::kCabinAltitudeDial, "CAB ALT", "FT x1000");
  // Climb and descent halves of the vertical speed scale.
  const Pivot vs = sd::kCabinVerticalSpeedDial.pivot;
  DrawText(cr, vs.x + 6, vs.y - 14, "UP", kUnit, Anchor::Left);
  DrawText(cr, vs.x + 6, vs.y + 14, "DN", kUnit, Anchor::Left);
  HLine(cr, 6, p.width - 6, 100, kDimLine);
  DrawText(cr, 10, 112, "MODE SEL", kLabel, Anchor::Left);
  DrawText(cr, 70, 112, "AUTO", {HostFont::LucidaConsole, 6.5, false, colour::Green}, Anchor::Left);
  DrawText(cr, 10, 126, "SAFETY", kLabel, Anchor::Left);
  DrawText(cr, 70, 126, "CLOSED", {HostFont::LucidaConsole, 6.5, false, colour::Green}, Anchor::Left);
}

// Page 3, electrical: batteries, buses and generators, wired as they feed each other.

Box Elec(sd::ElecValue v) { return Of(sd::kElecText[static_cast<int>(v)]); }

void ElecBox(cairo_t* cr, const Box& b, std::string_view label, std::string_view unit) {
  StrokeRect(cr, {.x = b.x - 3, .y = b.y - 11, .w = b.w + 16, .h = b.h + 14}, colour::White);
  DrawText(cr, b.x - 1, b.y - 6, label, kLabel, Anchor::Left);
  DrawText(cr, b.x + b.w + 2, b.cy(), unit, kUnit, Anchor::Left);
}

void DrawElecPage(cairo_t* cr, const Picture& p) {
  using V = sd::ElecValue;
  Glass(cr, p);
  Title(cr, 3, 6, "ELEC");
  const Box bat1 = Elec(V::Battery1), bat2 = Elec(V::Battery2), gen1 = Elec(V::Generator1), gen2 = Elec(V::Generator2);
  const Box volts = Elec(V::MainBusVolts), amps = Elec(V::MainBusAmps), avionics = Elec(V::AvionicsBus),
            batbus = Elec(V::BatteryBus);
  // Wiring first, so the boxes stand over it.
  const double bus_y = avionics.cy();
  Line(cr, bat1.cx(), bat1.y + bat1.h + 3, bat1.cx(), bus_y - 14, colour::Green);
  Line(cr, bat2.cx(), bat2.y + bat2.h + 3, bat2.cx(), bus_y - 14, colour::Green);
  Line(cr, bat1.cx(), bus_y - 14, bat2.cx(), bus_y - 14, colour::Green);
  Line(cr, avionics.cx(), bus_y - 14, avionics.cx(), avionics.y - 11, colour::Green);
  Line(cr, volts.x + volts.w + 13, bus_y, avionics.x - 3, bus_y, colour::Green);
  Line(cr, avionics.x + avionics.w + 13, bus_y, batbus.x - 3, bus_y, colour::Green);
  Line(cr, gen1.cx(), gen1.y - 11, gen1.cx(), bus_y + 14, colour::Green);
  Line(cr, gen2.cx(), gen2.y - 11, gen2.cx(), bus_y + 14, colour::Green);
  Line(cr, gen1.cx(), bus_y + 14, gen2.cx(), bus_y + 14, colour::Green);
  Line(cr, avionics.cx(), bus_y + 14, avionics.cx(), avionics.y + avionics.h + 3, colour::Green);
  ElecBox(cr, bat1, "BAT 1", "V");
  ElecBox(cr, bat2, "BAT 2", "V");
  ElecBox(cr, avionics, "AVIONICS", "V");
  ElecBox(cr, batbus, "BAT BUS", "V");
  ElecBox(cr, gen1, "GEN 1", "V");
  ElecBox(cr, gen2, "GEN 2", "V");
  // The main bus box holds its volts and its amps.
  StrokeRect(cr, {.x = volts.x - 3, .y = volts.y - 11, .w = volts.w + 16, .h = amps.y + amps.h - volts.y + 14},
             colour::White);
  DrawText(cr, volts.x - 1, volts.y - 6, "MAIN", kLabel, Anchor::Left);
  DrawText(cr, volts.x + volts.w + 2, volts.cy(), "V", kUnit, Anchor::Left);
  DrawText(cr, amps.x + amps.w + 2, amps.cy(), "A", kUnit, Anchor::Left);
  const Box load = IconAt(SdBatteryLoad, sd::kBatteryLoadIcon);
  DrawText(cr, load.cx(), load.y - 5, "LOAD", kUnit, Anchor::Centre);
  DrawText(cr, gen1.cx(), gen1.y + gen1.h + 12, "ENG 1", kMark, Anchor::Centre);
  DrawText(cr, gen2.cx(), gen2.y + gen2.h + 12, "ENG 2", kMark, Anchor::Centre);
}

// Page 4, hydraulics: each system's pressure over its reservoir.

constexpr const char* kSystemNames[2] = {"GREEN", "YELLOW"};
constexpr uint32_t kSystemColours[2] = {colour::Green, colour::Yellow};

void DrawHydraulicsPage(cairo_t* cr, const Picture& p) {
  Glass(cr, p);
  Title(cr, p.width - 4, 6, "HYD", Anchor::Right);
  for (int s = 0; s < 2; ++s) {
    const Box pressure = Of(sd::kHydraulicPressureText[s]);
    const sd::Point m = sd::kReservoirMarker[s];
    const double marker_w = Width(SdReservoirMarker), marker_h = Height(SdReservoirMarker);
    DrawText(cr, pressure.cx(), pressure.y - 20, kSystemNames[s],
             {HostFont::LucidaConsole, 7.0, true, kSystemColours[s]}, Anchor::Centre);
    Line(cr, pressure.cx(), pressure.y - 14, pressure.cx(), pressure.y - 3, kSystemColours[s]);
    ReadoutFrame(cr, sd::kHydraulicPressureText[s]);
    DrawText(cr, pressure.x + pressure.w + 3, pressure.cy(), "PSI", kUnit, Anchor::Left);
    // The reservoir: a scale beside the marker's travel, from empty (the marker's place) to full.
    const double empty_y = m.y + marker_h / 2.0;
    const double full_y = empty_y + sd::kReservoirPxPerUnit;
    // The scale stops under the pressure readout; a full reservoir's marker stands beside it.
    const double scale_x = m.x + marker_w + 1.5;
    const double scale_top = std::max(full_y, pressure.y + pressure.h + 3.0);
    Line(cr, scale_x, scale_top, scale_x, empty_y + 2, colour::White);
    for (double level : {0.0, 0.5}) {
      const double y = empty_y + level * sd::kReservoirPxPerUnit;
      Line(cr, scale_x, y, scale_x + 3, y, colour::White);
    }
    // The amber low band at the bottom of the reservoir.
    FillRect(cr, scale_x + 1, empty_y - 0.2 * -sd::kReservoirPxPerUnit, 2, 0.2 * -sd::kReservoirPxPerUnit + 2,
             colour::Amber);
    DrawText(cr, scale_x + 6, (scale_top + empty_y) / 2.0, "RSVR", kLabel, Anchor::Left);
    DrawText(cr, pressure.cx(), empty_y + 14, s == 0 ? "ENG 1 PUMP" : "ENG 2 PUMP", kMark, Anchor::Centre);
  }
  HLine(cr, 4, p.width - 4, 112, kDimLine);
  DrawText(cr, 8, 124, "PTU", kLabel, Anchor::Left);
  DrawText(cr, 40, 124, "AUTO", {HostFont::LucidaConsole, 6.5, false, colour::Green}, Anchor::Left);
}

// Page 5, fuel: the tanks along the wing, the feed lines up to the engines, the cross-feed between.

Box TankBox(sd::Tank t) { return Of(sd::kTankText[static_cast<int>(t)]); }

void DrawFuelPage(cairo_t* cr, const Picture& p) {
  using sd::Tank;
  Glass(cr, p);
  Title(cr, 3, 6, "FUEL");
  const Box left_valve = IconAt(SdFeedValve, sd::kFeedValveIcon[0]);
  const Box right_valve = IconAt(SdFeedValve, sd::kFeedValveIcon[1]);
  const Box centre_left = IconAt(SdFeedValve, sd::kFeedValveIcon[2]);
  const Box centre_right = IconAt(SdFeedValve, sd::kFeedValveIcon[3]);
  const Box crossfeed = IconAt(SdCrossfeedValve, sd::kCrossfeedIcon);
  const Box left_main = TankBox(Tank::LeftMain), right_main = TankBox(Tank::RightMain), centre = TankBox(Tank::Centre);
  // Feed lines: each main tank up through its valve to its engine; the centre tank up to the cross line.
  const double cross_y = crossfeed.cy();
  // Each inner tank feeds its engine's valve: up from the tank, across under the cross line, up.
  const double jog_y = (cross_y + left_main.y - 3) / 2.0 + 2.0;
  for (const auto& [valve, tank] : {std::pair{left_valve, left_main}, std::pair{right_valve, right_main}}) {
    Line(cr, tank.cx(), tank.y - 3, tank.cx(), jog_y, colour::Green);
    Line(cr, tank.cx(), jog_y, valve.cx(), jog_y, colour::Green);
    Line(cr, valve.cx(), jog_y, valve.cx(), valve.y + valve.h, colour::Green);
  }
  Line(cr, left_valve.cx(), left_valve.y, left_valve.cx(), 3, colour::Green);
  Line(cr, right_valve.cx(), right_valve.y, right_valve.cx(), 3, colour::Green);
  Line(cr, left_valve.cx(), cross_y, crossfeed.x, cross_y, colour::Green);
  Line(cr, crossfeed.x + crossfeed.w, cross_y, right_valve.cx(), cross_y, colour::Green);
  for (const Box& v : {centre_left, centre_right}) {
    Line(cr, v.cx(), cross_y, v.cx(), v.y, colour::Green);
    Line(cr, v.cx(), v.y + v.h, v.cx(), centre.y - 3, colour::Green);
  }
  DrawText(cr, left_valve.x - 3, 6, "1", kTitle, Anchor::Right);
  DrawText(cr, right_valve.x + right_valve.w + 3, 6, "2", kTitle, Anchor::Left);
  // Fuel on board.
  const Box fob = Of(sd::kFuelOnBoardText);
  DrawText(cr, fob.x - 3, fob.cy(), "FOB", kLabel, Anchor::Right);
  DrawText(cr, fob.x + fob.w + 3, fob.cy(), "KG", kUnit, Anchor::Left);
  // The tanks in a row, outer to outer, inside the wing's outline.
  for (Tank t : {Tank::LeftOuter, Tank::LeftMain, Tank::Centre, Tank::RightMain, Tank::RightOuter}) {
    const Box b = TankBox(t);
    StrokeRect(cr, {.x = b.x - 2, .y = b.y - 3, .w = b.w + 4, .h = b.h + 6}, colour::White);
  }
  const Box lo = TankBox(Tank::LeftOuter), ro = TankBox(Tank::RightOuter);
  SetColour(cr, kDimLine);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, lo.x - 4, lo.y + lo.h + 8);
  cairo_line_to(cr, lo.x - 4, lo.y - 9);
  cairo_line_to(cr, ro.x + ro.w + 4, ro.y - 9);
  cairo_line_to(cr, ro.x + ro.w + 4, ro.y + ro.h + 8);
  cairo_close_path(cr);
  cairo_stroke(cr);
  DrawText(cr, p.width / 2.0, lo.y + lo.h + 16, "KG", kUnit, Anchor::Centre);
  DrawText(cr, lo.cx(), lo.y + lo.h + 16, "OUTER", kMark, Anchor::Centre);
  DrawText(cr, ro.cx(), ro.y + ro.h + 16, "OUTER", kMark, Anchor::Centre);
  DrawText(cr, left_main.cx(), left_main.y + left_main.h + 16, "INNER", kMark, Anchor::Centre);
  DrawText(cr, right_main.cx(), right_main.y + right_main.h + 16, "INNER", kMark, Anchor::Centre);
  DrawText(cr, centre.cx(), centre.y + centre.h + 24, "CTR", kMark, Anchor::Centre);
  DrawText(cr, centre_left.x - 3, cross_y + 6, "X FEED", kMark, Anchor::Right);
}

// Page 6, doors: the fuselage seen from above, the doors on its sides.

void DrawDoorsPage(cairo_t* cr, const Picture& p) {
  Glass(cr, p);
  Title(cr, 3, 6, "DOOR");
  const Box left = IconAt(SdLeftDoor, sd::kLeftDoorIcon), right = IconAt(SdRightDoor, sd::kRightDoorIcon);
  const Box rear = IconAt(SdRearDoor, sd::kRearDoorIcon);
  const double x0 = left.x + left.w, x1 = right.x, cx = (x0 + x1) / 2.0;
  SetColour(cr, colour::White);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, x0, p.height - 16);
  cairo_line_to(cr, x0, 28);
  cairo_curve_to(cr, x0, 12, cx - 8, 4, cx, 4);
  cairo_curve_to(cr, cx + 8, 4, x1, 12, x1, 28);
  cairo_line_to(cr, x1, p.height - 16);
  cairo_line_to(cr, cx + 6, p.height - 3);
  cairo_line_to(cr, cx - 6, p.height - 3);
  cairo_close_path(cr);
  cairo_stroke(cr);
  // Cabin windows along both sides, dim.
  for (double y = 48; y < p.height - 24; y += 8) {
    FillRect(cr, x0 + 3, y, 2, 3, kDimLine);
    FillRect(cr, x1 - 5, y, 2, 3, kDimLine);
  }
  DrawText(cr, left.x - 3, left.cy(), "CABIN", kLabel, Anchor::Right);
  DrawText(cr, right.x + right.w + 3, right.cy(), "CABIN", kLabel, Anchor::Left);
  DrawText(cr, rear.x - 3, rear.cy(), "CARGO", kLabel, Anchor::Right);
  DrawText(cr, cx, 60, "FWD", kUnit, Anchor::Centre);
}

// The door pictures: closed, a green outline; open, filled amber.
void DrawDoor(cairo_t* cr, const Picture& p) {
  if (p.index == 1) {
    FillRect(cr, 1, 1, p.width - 2, p.height - 2, colour::Amber);
  } else {
    StrokeRect(cr, {.x = 1, .y = 1, .w = p.width - 2.0, .h = p.height - 2.0}, colour::Green);
  }
}

// Page 7, wheels.

void DrawWheelsPage(cairo_t* cr, const Picture& p) {
  Glass(cr, p);
  Title(cr, 3, 6, "WHEEL");
  const Box gs = Of(sd::kGroundSpeedText);
  DrawText(cr, gs.x - 3, gs.cy(), "GS", kLabel, Anchor::Right);
  DrawText(cr, gs.x - 3, gs.y + gs.h + 5, "KT", kUnit, Anchor::Right);
  // Brake temperatures over each wheel pair, the brake release indication between them.
  for (int side = 0; side < 2; ++side) {
    const Box outer = Of(sd::kBrakeTemperatureText[side * 2]), inner = Of(sd::kBrakeTemperatureText[side * 2 + 1]);
    for (const Box& w : {outer, inner}) {
      StrokeRect(cr, {.x = w.x, .y = w.y + w.h + 15, .w = w.w, .h = 18}, colour::White);
      HLine(cr, w.x + 2, w.x + w.w - 2, static_cast<int>(w.y + w.h + 24), kDimLine);
    }
    const Box brake = IconAt(SdBrake, sd::kBrakeIcon[side]);
    DrawText(cr, brake.cx(), brake.y + brake.h + 14, side == 0 ? "1" : "2", kUnit, Anchor::Centre);
  }
  const Box t = Of(sd::kBrakeTemperatureText[1]), u = Of(sd::kBrakeTemperatureText[2]);
  DrawText(cr, (t.x + t.w + u.x) / 2.0, t.cy(), "\u00b0C", kUnit, Anchor::Centre);
  DrawText(cr, (t.x + t.w + u.x) / 2.0, t.y + t.h + 10, "BRAKES", kLabel, Anchor::Centre);
  DrawText(cr, (t.x + t.w + u.x) / 2.0, 72, "LDG GEAR", kLabel, Anchor::Centre);
}

// The gear pictures: 0 at an end of its travel, the bay only; 1 near an end, amber legs; 2 travelling,
// red legs. Only the upper rows are drawn: the gear doors' picture below may cover the last two.
void DrawGear(cairo_t* cr, const Picture& p) {
  const double w = p.width;
  SetColour(cr, colour::White);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, 2.5, 8.5);
  cairo_line_to(cr, 2.5, 1.5);
  cairo_line_to(cr, w - 2.5, 1.5);
  cairo_line_to(cr, w - 2.5, 8.5);
  cairo_stroke(cr);
  if (p.index == 0) return;
  const uint32_t c = p.index == 1 ? colour::Amber : colour::Red;
  for (double cx : {w * 0.3, w * 0.7}) {
    SetColour(cr, c);
    cairo_move_to(cr, cx - 5, 3);
    cairo_line_to(cr, cx + 5, 3);
    cairo_line_to(cr, cx, 9);
    cairo_close_path(cr);
    if (p.index == 2)
      cairo_fill(cr);
    else
      cairo_stroke(cr);
  }
}

// The gear doors below each bay (picture 0 is the black of the service gauges: doors shut): 1 in
// transit, amber doors hanging open; 2 open with the gear down and locked, green.
void DrawGearDoors(cairo_t* cr, const Picture& p) {
  const uint32_t c = p.index == 1 ? colour::Amber : colour::Green;
  const double w = p.width;
  Line(cr, 1.5, 1, 5, p.height - 3, c, 1.5);
  Line(cr, w - 1.5, 1, w - 5, p.height - 3, c, 1.5);
  if (p.index != 2) return;
  for (double cx : {w * 0.32, w * 0.68}) {
    SetColour(cr, colour::Green);
    cairo_move_to(cr, cx - 5, 2);
    cairo_line_to(cr, cx + 5, 2);
    cairo_line_to(cr, cx, 9);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  DrawText(cr, w / 2.0, 12.5, "DN", {HostFont::LucidaConsole, 5.0, true, colour::Green}, Anchor::Centre);
}

// The brake release indication: 0 released, a dim ring; 1 applied, green.
void DrawBrake(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  SetColour(cr, p.index == 1 ? colour::Green : kDimLine);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, c, p.height / 2.0, c - 1.5, 0, 2 * std::numbers::pi);
  if (p.index == 1)
    cairo_fill(cr);
  else
    cairo_stroke(cr);
}

// Page 8, flight controls.

void SurfaceScale(cairo_t* cr, sd::Point marker, double px_per_unit, double scale_x, const char* label) {
  const double mid = marker.y + Height(SdSurfaceMarker) / 2.0;
  const double reach = sd::kSurfaceLimit * std::fabs(px_per_unit);
  Line(cr, scale_x, mid - reach, scale_x, mid + reach, colour::White);
  for (double y : {mid - reach, mid, mid + reach}) Line(cr, scale_x - 1.5, y, scale_x + 1.5, y, colour::White);
  // Up is where the surface goes when the marker climbs.
  DrawText(cr, scale_x, mid + reach + 7, label, kLabel, Anchor::Centre);
}

void DrawFlightControlsPage(cairo_t* cr, const Picture& p) {
  Glass(cr, p);
  Title(cr, p.width - 4, 6, "F/CTL", Anchor::Right);
  // Spoilers: each stands up from its surface line.
  const Box ls = Placed(SdLeftSpoilerWindow, sd::kLeftSpoiler.x, sd::kLeftSpoiler.y);
  const Box rs = Placed(SdRightSpoilerWindow, sd::kRightSpoiler.x, sd::kRightSpoiler.y);
  for (const Box& s : {ls, rs}) HLine(cr, s.x - 1, s.x + s.w + 1, static_cast<int>(s.y + s.h), colour::White);
  DrawText(cr, (ls.x + ls.w + rs.x) / 2.0, ls.cy(), "SPLR", kLabel, Anchor::Centre);
  DrawText(cr, ls.cx(), ls.y + ls.h + 6, "L", kUnit, Anchor::Centre);
  DrawText(cr, rs.cx(), rs.y + rs.h + 6, "R", kUnit, Anchor::Centre);
  // Pitch trim.
  const Box trim = Of(sd::kPitchTrimText);
  DrawText(cr, trim.cx(), trim.y - 5, "PITCH TRIM", kLabel, Anchor::Centre);
  // Rudder.
  constexpr const char* kRudderMarks[] = {nullptr, nullptr, nullptr};
  DialScale(cr, sd::kRudderDial, kRudderMarks);
  DrawText(cr, sd::kRudderDial.pivot.x, sd::kRudderDial.pivot.y + 24, "RUD", kLabel, Anchor::Centre);
  // Ailerons and elevators, each marker beside its scale.
  const double marker_w = Width(SdSurfaceMarker);
  SurfaceScale(cr, sd::kAileronMarker[0], sd::kSurfacePxPerUnit, sd::kAileronMarker[0].x + marker_w + 2, "L AIL");
  SurfaceScale(cr, sd::kAileronMarker[1], sd::kSurfacePxPerUnit, sd::kAileronMarker[1].x - 2, "R AIL");
  SurfaceScale(cr, sd::kElevatorMarker[0], sd::kSurfacePxPerUnit, sd::kElevatorMarker[0].x + marker_w + 2, "L ELEV");
  SurfaceScale(cr, sd::kElevatorMarker[1], sd::kSurfacePxPerUnit, sd::kElevatorMarker[1].x - 2, "R ELEV");
}

// A surface position marker: a green diamond, the same on either side of its scale.
void DrawSurfaceMarker(cairo_t* cr, const Picture& p) {
  SetColour(cr, colour::Green);
  cairo_move_to(cr, p.width / 2.0, 0);
  cairo_line_to(cr, p.width, p.height / 2.0);
  cairo_line_to(cr, p.width / 2.0, p.height);
  cairo_line_to(cr, 0, p.height / 2.0);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The rudder and ECAM needles point right from their pivot at (0, 1).
void DrawGreenNeedle(cairo_t* cr, const Picture& p) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Line(cr, sd::kNeedlePivotX + 1.0, sd::kNeedlePivotY + 0.5, p.width - 1.0, sd::kNeedlePivotY + 0.5, colour::Green,
       2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A spoiler seen through its window: the upper half is the window's view of a stowed spoiler (empty,
// the surface line is the page's), the lower half a green arrow that rises into view as it deploys.
void DrawSpoiler(cairo_t* cr, const Picture& p) {
  const double top = p.height / 2.0, c = p.width / 2.0;
  SetColour(cr, colour::Green);
  cairo_move_to(cr, c, top + 1);
  cairo_line_to(cr, p.width - 1.5, top + 5);
  cairo_line_to(cr, 1.5, top + 5);
  cairo_close_path(cr);
  cairo_fill(cr);
  FillRect(cr, c - 1, top + 5, 2, p.height - top - 6, colour::Green);
}

// Page 9, cruise.

void DrawCruisePage(cairo_t* cr, const Picture& p) {
  Glass(cr, p);
  Title(cr, p.width / 2.0 + 10, 6, "CRUISE", Anchor::Centre);
  DrawText(cr, 3, 8, "ENG", {HostFont::LucidaConsole, 7.0, true, colour::Green}, Anchor::Left);
  const Box f1 = Of(sd::kFuelUsedText[0]), f2 = Of(sd::kFuelUsedText[1]);
  DrawText(cr, (f1.x + f1.w + f2.x) / 2.0, f1.cy() - 4, "F.USED", kLabel, Anchor::Centre);
  DrawText(cr, (f1.x + f1.w + f2.x) / 2.0, f1.cy() + 5, "KG", kUnit, Anchor::Centre);
  const Box o1 = Of(sd::kCruiseOilText[0]), o2 = Of(sd::kCruiseOilText[1]);
  DrawText(cr, (o1.x + o1.w + o2.x) / 2.0, o1.cy() - 4, "OIL", kLabel, Anchor::Centre);
  DrawText(cr, (o1.x + o1.w + o2.x) / 2.0, o1.cy() + 5, "QT", kUnit, Anchor::Centre);
  const Box v1 = Of(sd::kVibrationText[0]), v2 = Of(sd::kVibrationText[1]);
  DrawText(cr, (v1.x + v2.x + v2.w) / 2.0, v1.y - 6, "VIB", kLabel, Anchor::Centre);
  for (const sd::TextBox& t : sd::kVibrationText) ReadoutFrame(cr, t);
  DrawText(cr, v1.cx(), v1.y + v1.h + 5, "1", kUnit, Anchor::Centre);
  DrawText(cr, v2.cx(), v2.y + v2.h + 5, "2", kUnit, Anchor::Centre);
  HLine(cr, 3, p.width - 3, 80, kDimLine);
  DrawText(cr, 3, 88, "AIR", {HostFont::LucidaConsole, 7.0, true, colour::Green}, Anchor::Left);
  const Box vs = Of(sd::kCruiseCabinVerticalSpeedText), alt = Of(sd::kCruiseCabinAltitudeText);
  DrawText(cr, vs.x - 4, vs.cy(), "CAB V/S", kLabel, Anchor::Right);
  DrawText(cr, vs.x + vs.w + 2, vs.cy(), "FT/MN", kUnit, Anchor::Left);
  DrawText(cr, vs.x - 4, alt.cy(), "CAB ALT", kLabel, Anchor::Right);
  DrawText(cr, alt.x + alt.w + 2, alt.cy(), "FT", kUnit, Anchor::Left);
}

// Electrical and fuel symbols.

// The battery load: an arrow into the battery, green while it charges normally, amber discharging.
void DrawBatteryLoad(cairo_t* cr, const Picture& p) {
  const uint32_t c = p.index == 1 ? colour::Green : colour::Amber;
  const double mid = p.height / 2.0;
  Line(cr, 1, mid, p.width - 5, mid, c, 1.5);
  SetColour(cr, c);
  if (p.index == 1) {
    cairo_move_to(cr, p.width - 1, mid);
    cairo_line_to(cr, p.width - 6, mid - 3.5);
    cairo_line_to(cr, p.width - 6, mid + 3.5);
  } else {
    cairo_move_to(cr, 0, mid);
    cairo_line_to(cr, 5, mid - 3.5);
    cairo_line_to(cr, 5, mid + 3.5);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A valve: a ring with its flow bar, green in line with the flow when open, amber across it when shut.
void Valve(cairo_t* cr, const Picture& p, bool open, bool flow_across) {
  const double c = p.width / 2.0, r = c - 1.0;
  const uint32_t col = open ? colour::Green : colour::Amber;
  SetColour(cr, kGlass);
  cairo_arc(cr, c, c, r, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  SetColour(cr, col);
  cairo_set_line_width(cr, 1.2);
  cairo_arc(cr, c, c, r, 0, 2 * std::numbers::pi);
  cairo_stroke(cr);
  const bool vertical = open != flow_across;
  if (vertical)
    Line(cr, c, 1.5, c, p.height - 1.5, col, 1.5);
  else
    Line(cr, 1.5, c, p.width - 1.5, c, col, 1.5);
}
void DrawFeedValve(cairo_t* cr, const Picture& p) { Valve(cr, p, p.index == 1, false); }
void DrawCrossfeedValve(cairo_t* cr, const Picture& p) { Valve(cr, p, p.index == 1, true); }

// A reservoir level marker: a green pointer toward its scale on the right.
void DrawReservoirMarker(cairo_t* cr, const Picture& p) {
  SetColour(cr, colour::Green);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, p.width, p.height / 2.0);
  cairo_line_to(cr, 0, p.height);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The display's glass and frame, which the pages cover.
void DrawSdBackground(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, kGlass);
  OutlineRect(cr, 0, 0, p.width, p.height, kBezel);
}

// The strip below the display: legends before each readout, the time between its two fields.
void DrawSdBottom(cairo_t* cr, const Picture& p) {
  namespace b = ecam::sd_bottom;
  FillRect(cr, 0, 0, p.width, p.height, kGlass);
  OutlineRect(cr, 0, 0, p.width, p.height, kBezel);
  const auto left_of = [&](const b::TextBox& t, const char* label) {
    DrawText(cr, t.x - 3, t.y + t.h / 2.0, label, kLabel, Anchor::Right);
  };
  const auto right_of = [&](const b::TextBox& t, const char* unit) {
    DrawText(cr, t.x + t.w + 2, t.y + t.h / 2.0, unit, kUnit, Anchor::Left);
  };
  left_of(b::kTotalAirTemperature, "TAT");
  right_of(b::kTotalAirTemperature, "\u00b0C");
  left_of(b::kStaticAirTemperature, "SAT");
  right_of(b::kStaticAirTemperature, "\u00b0C");
  DrawText(cr, (b::kHours.x + b::kHours.w + b::kMinutes.x) / 2.0, b::kMinutes.y + b::kMinutes.h / 2.0, "H", kUnit,
           Anchor::Centre);
  DrawText(cr, b::kHours.x + b::kHours.w / 2.0, 5, "GMT", kUnit, Anchor::Centre);
  left_of(b::kZeroFuelWeight, "ZFW");
  left_of(b::kGrossWeight, "GW");
  VLine(cr, 64, 3, p.height - 3, kDimLine);
  VLine(cr, 130, 3, p.height - 3, kDimLine);
}

// The ECAM control panel.

Box ToBox(const panel::Box& b) { return {.x = double(b.x), .y = double(b.y), .w = double(b.w), .h = double(b.h)}; }

void PaintPanel(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Panel);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PanelShadow);
}

// A key drawn on the face: a pushbutton body in its well, its legend on it (in two lines when given two).
void FaceKey(cairo_t* cr, const panel::Box& k, std::string_view legend, std::string_view second_line = {}) {
  const Box b = ToBox(k);
  Well(cr, b.x, b.y, b.w, b.h);
  cairo_save(cr);
  cairo_translate(cr, b.x, b.y);
  Pushbutton(cr, k.w, k.h, second_line.empty() ? legend : "", false, colour::White);
  cairo_restore(cr);
  if (second_line.empty()) return;
  const TextStyle small{HostFont::Legend, 5.0, true, colour::Legend};
  DrawText(cr, b.cx(), b.y + b.h * 0.52, legend, small, Anchor::Centre);
  DrawText(cr, b.cx(), b.y + b.h * 0.80, second_line, small, Anchor::Centre);
}

void DrawPageKeysFace(cairo_t* cr, const Picture& p) {
  PaintPanel(cr, p);
  const TextStyle legend{HostFont::Legend, 5.5, true, colour::Legend};
  FaceKey(cr, panel::kToConfigKey, "T.O", "CONFIG");
  FaceKey(cr, panel::kEmerCancKey, "EMER", "CANC");
  FaceKey(cr, panel::kAllKey, "ALL");
  FaceKey(cr, panel::kClrKey, "CLR");
  FaceKey(cr, panel::kBleedKey, "BLEED");
  FaceKey(cr, panel::kCondKey, "COND");
  FaceKey(cr, panel::kApuKey, "APU");
  for (const panel::Box& k : panel::kBlankKeys) FaceKey(cr, k, "");
  // The lit keys' wells; their pictures cover the keys themselves.
  for (const panel::KeyLight& k : panel::kKeyLights) Well(cr, k.key.x, k.key.y, k.key.w, k.key.h);
  // The integral lighting knob and its scale.
  const Box knob = Placed(IntegLightKnob, panel::kIntegLightKnobX, panel::kIntegLightKnobY);
  FillDisc(cr, knob.cx(), knob.cy(), knob.w / 2.0 + 2.5, colour::PanelShadow);
  DrawText(cr, knob.cx(), ToBox(panel::kIntegLightArea).y - 6, "INTEG LT", legend, Anchor::Centre);
  DrawText(cr, knob.x - 4, knob.y + knob.h + 4, "OFF", legend, Anchor::Right);
  DrawText(cr, knob.x + knob.w + 4, knob.y + knob.h + 4, "BRT", legend, Anchor::Left);
  DrawText(cr, 135, p.height - 8, "ECAM CONTROL PANEL", legend, Anchor::Centre);
  // A line under the system page keys, as the panel groups them.
  HLine(cr, panel::kEngKey.x, panel::kAllKey.x + panel::kAllKey.w, panel::kEngKey.y - 3, colour::PanelLight);
}

// The knob's pointer: picture 0 off, turned to the left; picture 1 on, to the right.
void DrawIntegLightKnob(cairo_t* cr, const Picture& p) {
  PointerKnob(cr, p.width / 2.0, p.height / 2.0, p.width / 2.0, p.index == 1 ? 135.0 : -135.0);
}

// A system page key: picture 0 dark, picture 1 its bar lit green.
void DrawPageKey(cairo_t* cr, const Picture& p) {
  Pushbutton(cr, p.width, p.height, p.label ? p.label : "", p.index == 1, colour::Green);
}

// The warning lights.

void DrawWarningsFace(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Panel);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PanelShadow);
  for (int32_t y : {panel::kMasterWarningY, panel::kMasterCautionY}) {
    Well(cr, 1, y + 1, p.width - 2, Height(MasterWarningLight) - 2);
  }
}

// A master light: a glass in its colour, dark or lit, with MASTER and its word on it.
void MasterLight(cairo_t* cr, const Picture& p, uint32_t lit_colour, uint32_t dark_colour, const char* word) {
  const bool lit = p.index == 1;
  FillRect(cr, 0, 0, p.width, p.height, colour::ButtonEdge);
  FillRect(cr, 1, 1, p.width - 2, p.height - 2, lit ? lit_colour : dark_colour);
  if (lit) {
    SetColour(cr, colour::White, 0.25);
    cairo_rectangle(cr, 2, 2, p.width - 4, 3);
    cairo_fill(cr);
  }
  const uint32_t text = lit ? colour::White : 0x505050;
  const TextStyle style{HostFont::Legend, 7.0, true, text};
  DrawText(cr, p.width / 2.0, p.height * 0.33, "MASTER", style, Anchor::Centre);
  DrawText(cr, p.width / 2.0, p.height * 0.68, word, style, Anchor::Centre);
}
void DrawMasterWarning(cairo_t* cr, const Picture& p) { MasterLight(cr, p, colour::Red, 0x14143A, "WARN"); }
void DrawMasterCaution(cairo_t* cr, const Picture& p) { MasterLight(cr, p, colour::Amber, 0x14283A, "CAUT"); }

// clang-format off
constexpr Recipe kRecipes[] = {
    {.first = WarningsBackground, .pictures = 1, .surface = O, .draw = DrawWarningsFace},
    {.first = MasterWarningLight, .pictures = 2, .surface = O, .draw = DrawMasterWarning},
    {.first = MasterCautionLight, .pictures = 2, .surface = O, .draw = DrawMasterCaution},
    {.first = PageKeysBackground, .pictures = 1, .surface = O, .draw = DrawPageKeysFace},
    {.first = IntegLightKnob, .pictures = 2, .surface = T, .draw = DrawIntegLightKnob},
    {.first = FctlKeyLight, .pictures = 2, .surface = O, .draw = DrawPageKey, .label = "F/CTL"},
    {.first = EngKeyLight, .pictures = 2, .surface = O, .draw = DrawPageKey, .label = "ENG"},
    {.first = ElecKeyLight, .pictures = 2, .surface = O, .draw = DrawPageKey, .label = "ELEC"},
    {.first = FuelKeyLight, .pictures = 2, .surface = O, .draw = DrawPageKey, .label = "FUEL"},
    {.first = HydKeyLight, .pictures = 2, .surface = O, .draw = DrawPageKey, .label = "HYD"},
    {.first = DoorKeyLight, .pictures = 2, .surface = O, .draw = DrawPageKey, .label = "DOOR"},
    {.first = WheelKeyLight, .pictures = 2, .surface = O, .draw = DrawPageKey, .label = "WHEEL"},
    {.first = PressKeyLight, .pictures = 2, .surface = O, .draw = DrawPageKey, .label = "PRESS"},
    {.first = SdBackground, .pictures = 1, .surface = O, .draw = DrawSdBackground},
    {.first = SdFlightControlsPage, .pictures = 1, .surface = O, .draw = DrawFlightControlsPage},
    {.first = SdSurfaceMarker, .pictures = 1, .surface = T, .draw = DrawSurfaceMarker},
    {.first = SdRudderNeedle, .pictures = 1, .surface = T, .draw = DrawGreenNeedle},
    {.first = SdLeftSpoiler, .pictures = 1, .surface = T, .draw = DrawSpoiler},
    {.first = SdRightSpoiler, .pictures = 1, .surface = T, .draw = DrawSpoiler},
    {.first = SdBatteryLoad, .pictures = 2, .surface = T, .draw = DrawBatteryLoad},
    {.first = SdElecPage, .pictures = 1, .surface = O, .draw = DrawElecPage},
    {.first = SdEnginePage, .pictures = 1, .surface = O, .draw = DrawEnginePage},
    {.first = SdFuelPage, .pictures = 1, .surface = O, .draw = DrawFuelPage},
    {.first = SdDoorsPage, .pictures = 1, .surface = O, .draw = DrawDoorsPage},
    {.first = SdLeftDoor, .pictures = 2, .surface = T, .draw = DrawDoor},
    {.first = SdFeedValve, .pictures = 2, .surface = T, .draw = DrawFeedValve},
    {.first = SdCrossfeedValve, .pictures = 2, .surface = T, .draw = DrawCrossfeedValve},
    {.first = SdGearDoorsTransit, .pictures = 2, .surface = T, .draw = [](cairo_t* cr, const Picture& p) {
       DrawGearDoors(cr, {.id = p.id, .width = p.width, .height = p.height, .index = p.index + 1});
     }},
    {.first = SdNoseGear, .pictures = 3, .surface = T, .draw = DrawGear},
    {.first = SdLeftGear, .pictures = 3, .surface = T, .draw = DrawGear},
    {.first = SdRightGear, .pictures = 3, .surface = T, .draw = DrawGear},
    {.first = SdWheelsPage, .pictures = 1, .surface = O, .draw = DrawWheelsPage},
    {.first = SdBrake, .pictures = 2, .surface = T, .draw = DrawBrake},
    {.first = SdCruisePage, .pictures = 1, .surface = O, .draw = DrawCruisePage},
    {.first = SdHydraulicsPage, .pictures = 1, .surface = O, .draw = DrawHydraulicsPage},
    {.first = SdReservoirMarker, .pictures = 1, .surface = T, .draw = DrawReservoirMarker},
    {.first = SdRightDoor, .pictures = 2, .surface = T, .draw = DrawDoor},
    {.first = SdRearDoor, .pictures = 2, .surface = T, .draw = DrawDoor},
    {.first = SdCabinPressurePage, .pictures = 1, .surface = O, .draw = DrawCabinPressurePage},
    {.first = SdBottomBackground, .pictures = 1, .surface = O, .draw = DrawSdBottom},
};
// clang-format on

} // namespace

std::span<const Recipe> SdRecipes() { return kRecipes; }

} // namespace mirl::art
