// The overhead panel: Lights, Engine Starters, Heat, AC Elec, Fuel Hyd, Fire and ADIRS faces, their
// switches and their lit pushbuttons. Every face is laid out from its gauge's places in
// panels/overhead_geometry.h, so each switch is drawn where it is clicked; what only the picture
// carries (APU, dome light, cabin pressure, hydraulics, air conditioning, fire handles, keypad) is
// drawn here around them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "panels/overhead_geometry.h"
#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;
namespace oh = mirl::overhead;

constexpr Surface O = Surface::Opaque;
constexpr Surface T = Surface::Transparent;
constexpr double kDegree = std::numbers::pi / 180.0;

// The overhead's paint: a light blue-grey, with white engraved legends and white synoptic lines.
constexpr uint32_t kOverheadPaint = 0x7A6E62;
constexpr uint32_t kOverheadEdge = 0x4A4038;
constexpr uint32_t kSynopticLine = 0xE8E8E8;
constexpr uint32_t kFaceBlack = 0x141414;
constexpr uint32_t kDimLegend = 0x505050;
constexpr uint32_t kMetal = 0xC8C8C8;
constexpr uint32_t kFireGuard = 0x1C1CA8;     // the fire pushbuttons' red guard
constexpr uint32_t kDarkFireLight = 0x262650; // a FIRE legend whose light is off

constexpr TextStyle kTitle{HostFont::Legend, 6.5, true, colour::Legend};
constexpr TextStyle kLabel{HostFont::Legend, 5.5, true, colour::Legend};
constexpr TextStyle kSmall{HostFont::Legend, 4.5, true, colour::Legend};

constexpr Box At(oh::Spot s, int32_t id) { return Placed(id, s.x, s.y); }
[[maybe_unused]] constexpr Box Of(oh::Area a) {
  return {.x = static_cast<double>(a.x),
          .y = static_cast<double>(a.y),
          .w = static_cast<double>(a.w),
          .h = static_cast<double>(a.h)};
}
constexpr Box Pushbutton16(oh::Spot s) { return Placed(OnPushbutton, s.x, s.y); }

void Paint(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, kOverheadPaint);
  OutlineRect(cr, 0, 0, p.width, p.height, kOverheadEdge);
}

// A white frame line round a group of controls, open at the top for its title.
void Group(cairo_t* cr, const Box& b, std::string_view title) {
  SetColour(cr, kSynopticLine);
  cairo_set_line_width(cr, 1.0);
  cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1.0, b.h - 1.0);
  cairo_stroke(cr);
  if (title.empty()) return;
  const double w = title.size() * 4.2 + 6.0;
  FillRect(cr, b.cx() - w / 2.0, b.y - 1.0, w, 3.0, kOverheadPaint);
  DrawText(cr, b.cx(), b.y + 0.5, title, kTitle, Anchor::Centre);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour_ = kSynopticLine) {
  SetColour(cr, colour_);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A legend that is lit: its glyphs filled and outlined in their colour, so that even at the size of a
// 16 px pushbutton the legend reads in its full colour.
void LitLegend(cairo_t* cr, double x, double y, std::string_view text, const TextStyle& style) {
  const std::string s(text);
  cairo_select_font_face(cr, FamilyOf(style.font), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, style.size);
  cairo_text_extents_t ext, cap;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_text_extents(cr, "H", &cap);
  cairo_move_to(cr, x - ext.x_bearing - ext.width / 2.0, y + cap.height / 2.0);
  cairo_text_path(cr, s.c_str());
  SetColour(cr, style.colour);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

// A square lit pushbutton of the overhead: a dark face in a frame, an upper and a lower legend, each
// lit in its colour over a glow of it, or dim.
void SquareButton(cairo_t* cr, double x, double y, double size, std::string_view upper, bool upper_lit,
                  uint32_t upper_colour, std::string_view lower, bool lower_lit, uint32_t lower_colour) {
  FillRect(cr, x, y, size, size, colour::ButtonEdge);
  FillRect(cr, x + 1, y + 1, size - 2, size - 2, kFaceBlack);
  HLine(cr, x + 1, x + size - 1, static_cast<int>(y + size / 2.0), 0x262626);
  // A legend fills its half of the face, narrowed to fit its width.
  const auto fit = [size](std::string_view text) {
    constexpr double kCharWidthPerSize = 0.62;
    return std::min(size * 0.3, (size - 3.0) / (kCharWidthPerSize * std::max<std::size_t>(text.size(), 1)));
  };
  struct Half {
    std::string_view text;
    bool lit;
    uint32_t colour;
    double top, middle;
  };
  for (const Half& h : {Half{upper, upper_lit, upper_colour, y + 1, y + size * 0.28},
                        Half{lower, lower_lit, lower_colour, y + size / 2.0, y + size * 0.74}}) {
    if (h.text.empty()) continue;
    const TextStyle style{HostFont::Legend, fit(h.text), true, h.lit ? h.colour : kDimLegend};
    if (!h.lit) {
      DrawText(cr, x + size / 2.0, h.middle, h.text, style, Anchor::Centre);
      continue;
    }
    SetColour(cr, h.colour, 0.22);
    cairo_rectangle(cr, x + 1, h.top, size - 2, size / 2.0 - 1);
    cairo_fill(cr);
    LitLegend(cr, x + size / 2.0, h.middle, h.text, style);
  }
}

// A pushbutton drawn on a face only: never lit.
void FaceButton(cairo_t* cr, const Box& b, std::string_view upper, std::string_view lower) {
  SquareButton(cr, b.x, b.y, b.w, upper, false, colour::Amber, lower, false, colour::White);
}

// A legend over a control.
void Over(cairo_t* cr, const Box& b, std::string_view text, double gap = 4.0) {
  DrawText(cr, b.cx(), b.y - gap, text, kLabel, Anchor::Centre);
}

// A rotary selector drawn on a face, with its position legends.
void FaceKnob(cairo_t* cr, double cx, double cy, double r, double pointer_deg) {
  FillDisc(cr, cx, cy, r + 1.5, kOverheadEdge);
  PointerKnob(cr, cx, cy, r, pointer_deg);
}

// A guarded toggle: a nut with a lever up or down, in the top part of the picture.
void ToggleLever(cairo_t* cr, double cx, double cy, double nut_r, double lever, bool up) {
  FillDisc(cr, cx, cy, nut_r + 1.0, colour::ButtonEdge);
  cairo_pattern_t* nut = cairo_pattern_create_radial(cx - 1, cy - 1, 0.5, cx, cy, nut_r);
  cairo_pattern_add_color_stop_rgb(nut, 0.0, 0.92, 0.92, 0.92);
  cairo_pattern_add_color_stop_rgb(nut, 1.0, 0.45, 0.45, 0.45);
  cairo_set_source(cr, nut);
  cairo_arc(cr, cx, cy, nut_r, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(nut);
  const double tip = up ? cy - lever : cy + lever;
  SetColour(cr, colour::ButtonEdge);
  cairo_set_line_width(cr, 4.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, tip);
  cairo_stroke(cr);
  SetColour(cr, kMetal);
  cairo_set_line_width(cr, 3.2);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, tip);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The lever's round end, which shows at a glance which side of the nut it stands.
  FillDisc(cr, cx, tip, 2.6, colour::ButtonEdge);
  FillDisc(cr, cx, tip, 2.0, colour::White);
}

// Lights.
namespace lt = oh::lights;
constexpr Box kStrobe = At(lt::kStrobe.picture, ToggleSwitch);
constexpr Box kBeacon = At(lt::kBeacon.picture, ToggleSwitch);
constexpr Box kWing = At(lt::kWing.picture, ToggleSwitch);
constexpr Box kNavLogo = At(lt::kNavLogo.picture, ToggleSwitch);
constexpr Box kRunwayTurnoff = At(lt::kRunwayTurnoff.picture, ToggleSwitch);
constexpr Box kLandLeft = At(lt::kLandLeft, LandingLightSwitch);
constexpr Box kLandRight = At(lt::kLandRight, LandingLightSwitch);
constexpr Box kNose = At(lt::kNose.picture, ToggleSwitch);
constexpr Box kPanelSwitch = At(lt::kPanel.picture, ToggleSwitch);
constexpr Box kDome = At(lt::kDome, ToggleSwitch);
constexpr Box kSeatBelts = At(lt::kSeatBelts.picture, ToggleSwitch);
constexpr Box kNoSmoking = At(lt::kNoSmoking.picture, ToggleSwitch);
// The toggle's lever turns about this point of its picture; the lever reaches this far. The whole
// switch stays in the picture's top 14 rows: the face's bottom row of switches stands 16 rows above
// its lower edge.
constexpr double kToggleNutY = 7.0, kToggleNutR = 3.5, kToggleLever = 4.6;
constexpr double kToggleMarkOffset = 3.8; // the ON and OFF marks, above and below the nut

// The ON and OFF marks beside a toggle switch's lever.
void OnOffMarks(cairo_t* cr, const Box& sw, std::string_view on, std::string_view off) {
  const double x = sw.x + sw.w;
  DrawText(cr, x, sw.y + kToggleNutY - kToggleMarkOffset, on, kSmall, Anchor::Left);
  DrawText(cr, x, sw.y + kToggleNutY + kToggleMarkOffset, off, kSmall, Anchor::Left);
}

void DrawLightsFace(cairo_t* cr, const Picture& p) {
  Paint(cr, p);
  // EXT LT: two rows of switches, legends above each.
  Group(cr, {.x = 6, .y = 6, .w = 148, .h = 71}, "EXT LT");
  struct Legend {
    const Box& sw;
    const char* text;
  };
  for (const Legend& l : {Legend{kStrobe, "STROBE"}, Legend{kBeacon, "BEACON"}, Legend{kWing, "WING"},
                          Legend{kNavLogo, "NAV&LOGO"}, Legend{kRunwayTurnoff, "RWY TURN"}, Legend{kNose, "NOSE"}}) {
    Over(cr, l.sw, l.text, 3.5);
    OnOffMarks(cr, l.sw, "ON", "OFF");
  }
  DrawText(cr, (kLandLeft.x + kLandRight.x + kLandRight.w) / 2.0, kLandLeft.y - 3.5, "LAND", kLabel, Anchor::Centre);
  DrawText(cr, kLandLeft.x + kLandLeft.w + 2, kLandLeft.y + 6, "L", kSmall, Anchor::Left);
  DrawText(cr, kLandRight.x - 2, kLandRight.y + 6, "R", kSmall, Anchor::Right);
  // APU: the master switch and start pushbutton, drawn only.
  Group(cr, {.x = 160, .y = 6, .w = 38, .h = 71}, "APU");
  DrawText(cr, 179, 17, "MASTER SW", kSmall, Anchor::Centre);
  FaceButton(cr, {.x = 171, .y = 21, .w = 16, .h = 16}, "FAULT", "ON");
  DrawText(cr, 179, 46, "START", kSmall, Anchor::Centre);
  FaceButton(cr, {.x = 171, .y = 50, .w = 16, .h = 16}, "AVAIL", "ON");
  // INT LT above, SIGNS below.
  Group(cr, {.x = 204, .y = 6, .w = 100, .h = 35}, "INT LT");
  Over(cr, kPanelSwitch, "PANEL", 3.5);
  OnOffMarks(cr, kPanelSwitch, "ON", "OFF");
  Over(cr, kDome, "DOME", 3.5);
  OnOffMarks(cr, kDome, "BRT", "OFF");
  Group(cr, {.x = 204, .y = 45, .w = 100, .h = 32}, "SIGNS");
  // Small enough to stay inside the SIGNS frame.
  DrawText(cr, kSeatBelts.cx(), kSeatBelts.y - 3.5, "SEAT BELTS", kSmall, Anchor::Centre);
  OnOffMarks(cr, kSeatBelts, "ON", "OFF");
  DrawText(cr, kNoSmoking.cx(), kNoSmoking.y - 3.5, "NO SMOKING", kSmall, Anchor::Centre);
  OnOffMarks(cr, kNoSmoking, "ON", "OFF");
  // Annunciator light test, drawn only.
  Group(cr, {.x = 310, .y = 6, .w = 40, .h = 71}, "ANN LT");
  DrawText(cr, 330, 22, "TEST", kSmall, Anchor::Centre);
  ToggleLever(cr, 330, 36, kToggleNutR, kToggleLever, false);
  DrawText(cr, 330, 52, "BRT", kSmall, Anchor::Centre);
  DrawText(cr, 330, 60, "DIM", kSmall, Anchor::Centre);
}

// Picture 0 down (off), 1 up (on). The lever stays in the picture's top 14 rows, so a switch near a
// face's lower edge still shows which way it points.
void DrawToggleSwitch(cairo_t* cr, const Picture& p) {
  ToggleLever(cr, p.width / 2.0, kToggleNutY, kToggleNutR, kToggleLever, p.index == 1);
}

// Picture 0 retracted (lever down), 1 on (lever up), on a square plate.
void DrawLandingLightSwitch(cairo_t* cr, const Picture& p) {
  FillRect(cr, 2, 1, p.width - 4, p.height - 2, kOverheadEdge);
  FillRect(cr, 3, 2, p.width - 6, p.height - 4, 0x5A5048);
  ToggleLever(cr, p.width / 2.0, p.height / 2.0, kToggleNutR + 1.0, kToggleLever + 1.0, p.index == 1);
}

// Engine Starters.
namespace es = oh::engine_starters;
constexpr Box kEngine1Master = At(es::kEngine1Master.picture, Eng1MasterLever);
constexpr Box kEngine2Master = At(es::kEngine2Master.picture, Eng2MasterLever);
constexpr Box kModeSelector = At(es::kModeSelector, SelectorKnob);

void DrawEngineStartersFace(cairo_t* cr, const Picture& p) {
  Paint(cr, p);
  const double cx = kModeSelector.cx(), cy = kModeSelector.cy();
  FillDisc(cr, cx, cy, kModeSelector.w / 2.0 + 2.0, kOverheadEdge);
  DrawText(cr, cx, 5, "ENG MODE", kLabel, Anchor::Centre);
  DrawText(cr, cx, 13, "NORM", kSmall, Anchor::Centre);
  DrawText(cr, cx - 15, 19, "CRANK", kSmall, Anchor::Right);
  DrawText(cr, cx + 15, 16, "IGN", kSmall, Anchor::Left);
  DrawText(cr, cx + 15, 22, "START", kSmall, Anchor::Left);
  // Ticks at the three positions, 30 degrees apart.
  SetColour(cr, colour::Legend);
  cairo_set_line_width(cr, 1.0);
  for (const double a : {-30.0, 0.0, 30.0}) {
    cairo_move_to(cr, cx + std::sin(a * kDegree) * 13.5, cy - std::cos(a * kDegree) * 13.5);
    cairo_line_to(cr, cx + std::sin(a * kDegree) * 15.5, cy - std::cos(a * kDegree) * 15.5);
  }
  cairo_stroke(cr);
  DrawText(cr, (kEngine1Master.x + kEngine1Master.w + kModeSelector.x) / 2.0 - 2, 40, "MASTER", kSmall, Anchor::Centre);
  DrawText(cr, (kModeSelector.x + kModeSelector.w + kEngine2Master.x) / 2.0 + 2, 40, "MASTER", kSmall, Anchor::Centre);
}

// A master lever in its slot: picture 0 down (OFF), 1 up (ON); the engine's number on the plate.
void DrawMasterLever(cairo_t* cr, const Picture& p, const char* number) {
  FillRect(cr, 0, 0, p.width, p.height, kOverheadEdge);
  FillRect(cr, 1, 1, p.width - 2, p.height - 2, 0x2A2622);
  const double cx = p.width / 2.0;
  constexpr double kMark = 3.5, kKnobH = 10.0, kKnobW = 14.0;
  FillRect(cr, cx - 2, kMark + 4, 4, p.height - 2 * (kMark + 4), kFaceBlack);
  DrawText(cr, cx, kMark, "ON", kSmall, Anchor::Centre);
  DrawText(cr, cx, p.height - kMark, "OFF", kSmall, Anchor::Centre);
  DrawText(cr, p.width - 2, p.height / 2.0, number, kTitle, Anchor::Right);
  const double y = p.index == 1 ? kMark + 4 : p.height - kMark - 4 - kKnobH;
  const double x = cx - kKnobW / 2.0;
  FillRect(cr, x, y, kKnobW, kKnobH, colour::ButtonEdge);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + kKnobH);
  cairo_pattern_add_color_stop_rgb(body, 0.0, 0.55, 0.55, 0.55);
  cairo_pattern_add_color_stop_rgb(body, 1.0, 0.18, 0.18, 0.18);
  cairo_set_source(cr, body);
  cairo_rectangle(cr, x + 1, y + 1, kKnobW - 2, kKnobH - 2);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  HLine(cr, x + 2, x + kKnobW - 2, static_cast<int>(y + kKnobH / 2.0), colour::White);
}
void DrawEngine1Master(cairo_t* cr, const Picture& p) { DrawMasterLever(cr, p, "1"); }
void DrawEngine2Master(cairo_t* cr, const Picture& p) { DrawMasterLever(cr, p, "2"); }

// Heat.
namespace ht = oh::heat;
void DrawHeatFace(cairo_t* cr, const Picture& p) {
  Paint(cr, p);
  const Box wing = Pushbutton16(ht::kWingAntiIce.picture), eng1 = Pushbutton16(ht::kEngine1AntiIce.picture);
  const Box eng2 = Pushbutton16(ht::kEngine2AntiIce.picture), probe = Pushbutton16(ht::kProbeHeat.picture);
  const Box man_vs = Pushbutton16(ht::kManVs), mode_sel = Pushbutton16(ht::kModeSel);
  const Box ditching = Pushbutton16(ht::kDitching);
  Group(cr, {.x = 4, .y = 6, .w = 118, .h = 37}, "ANTI ICE");
  Over(cr, wing, "WING");
  Over(cr, eng1, "ENG 1");
  Over(cr, eng2, "ENG 2");
  Group(cr, {.x = 126, .y = 6, .w = 34, .h = 37}, "HEAT");
  Over(cr, probe, "PROBE");
  Group(cr, {.x = 166, .y = 6, .w = 194, .h = 37}, "CABIN PRESS");
  Over(cr, man_vs, "MAN V/S");
  Over(cr, mode_sel, "MODE SEL");
  Over(cr, ditching, "DITCHING");
  // The landing elevation knob, drawn only.
  DrawText(cr, 285, 16, "LDG ELEV", kLabel, Anchor::Centre);
  FaceKnob(cr, 285, 31, 8, -60);
  DrawText(cr, 270, 38, "AUTO", kSmall, Anchor::Right);
}

void DrawOnPushbutton(cairo_t* cr, const Picture& p) {
  SquareButton(cr, 0, 0, p.width, "", false, colour::Amber, "ON", p.index == 1, colour::Blue);
}

// Picture bits: 1 OFF lit (white, lower), 2 FAULT lit (amber, upper).
void DrawOffFaultPushbutton(cairo_t* cr, const Picture& p) {
  SquareButton(cr, 0, 0, p.width, "FAULT", (p.index & 2) != 0, colour::Amber, "OFF", (p.index & 1) != 0, colour::White);
}

void DrawXfeedPushbutton(cairo_t* cr, const Picture& p) {
  SquareButton(cr, 0, 0, p.width, "OPEN", p.index == 1, colour::Green, "ON", p.index == 1, colour::Blue);
}

// AC Elec.
namespace ac = oh::ac_elec;
void Voltmeter(cairo_t* cr, oh::Spot at) {
  const Box b{
      .x = static_cast<double>(at.x), .y = static_cast<double>(at.y), .w = ac::kVoltsWidth, .h = oh::kReadoutHeight};
  Well(cr, b.x, b.y, b.w, b.h);
  FillRect(cr, b.x, b.y, b.w, b.h, kFaceBlack);
  DrawText(cr, b.x + b.w + 2, b.cy(), "V", kSmall, Anchor::Left);
}

void DrawAcElecFace(cairo_t* cr, const Picture& p) {
  Paint(cr, p);
  const Box bat1 = Pushbutton16(ac::kBattery1.picture), bat2 = Pushbutton16(ac::kBattery2.picture);
  const Box gen1 = Pushbutton16(ac::kGenerator1.picture), gen2 = Pushbutton16(ac::kGenerator2.picture);
  // ELEC: the batteries and their voltmeters up top, the generators and bus tie on one line.
  Group(cr, {.x = 6, .y = 6, .w = 397, .h = 116}, "ELEC");
  Over(cr, bat1, "BAT 1");
  Over(cr, bat2, "BAT 2");
  Voltmeter(cr, {ac::kBattery1Volts.x, ac::kBattery1Volts.y});
  Voltmeter(cr, {ac::kBattery2Volts.x, ac::kBattery2Volts.y});
  DrawText(cr, (bat1.x + bat2.x + bat2.w) / 2.0, 52, "DC BAT BUS", kSmall, Anchor::Centre);
  Line(cr, bat1.cx(), bat1.y + bat1.h + 1, bat1.cx(), 56);
  Line(cr, bat2.cx(), bat2.y + bat2.h + 1, bat2.cx(), 56);
  Line(cr, bat1.cx(), 56.5, bat2.cx(), 56.5);
  struct Face {
    Box b;
    const char* name;
    const char* upper;
    const char* lower;
  };
  const Face bus[] = {
      {{.x = 158, .y = 93, .w = 16, .h = 16}, "APU GEN", "FAULT", "OFF"},
      {{.x = 220, .y = 93, .w = 16, .h = 16}, "BUS TIE", "", "OFF"},
      {{.x = 280, .y = 93, .w = 16, .h = 16}, "EXT PWR", "AVAIL", "ON"},
      {{.x = 52, .y = 93, .w = 16, .h = 16}, "IDG 1", "FAULT", "DISC"},
      {{.x = 382, .y = 93, .w = 16, .h = 16}, "IDG 2", "FAULT", "DISC"},
  };
  Over(cr, gen1, "GEN 1");
  Over(cr, gen2, "GEN 2");
  Line(cr, gen1.x + gen1.w + 1, gen1.cy(), gen2.x - 1, gen1.cy());
  for (const Face& f : bus) {
    FillRect(cr, f.b.x - 2, f.b.y - 1, f.b.w + 4, f.b.h + 2, kOverheadPaint);
    FaceButton(cr, f.b, f.upper, f.lower);
    Over(cr, f.b, f.name);
  }
  DrawText(cr, 110, 116, "AC BUS 1", kSmall, Anchor::Centre);
  DrawText(cr, 352, 116, "AC BUS 2", kSmall, Anchor::Centre);
  // AIR COND: packs, bleeds and the zone temperature knobs, drawn only.
  Group(cr, {.x = 6, .y = 134, .w = 397, .h = 96}, "AIR COND");
  const Face air[] = {
      {{.x = 40, .y = 200, .w = 16, .h = 16}, "PACK 1", "FAULT", "OFF"},
      {{.x = 352, .y = 200, .w = 16, .h = 16}, "PACK 2", "FAULT", "OFF"},
      {{.x = 110, .y = 200, .w = 16, .h = 16}, "ENG 1 BLEED", "FAULT", "OFF"},
      {{.x = 290, .y = 200, .w = 16, .h = 16}, "ENG 2 BLEED", "FAULT", "OFF"},
      {{.x = 200, .y = 200, .w = 16, .h = 16}, "APU BLEED", "FAULT", "ON"},
      {{.x = 352, .y = 152, .w = 16, .h = 16}, "HOT AIR", "FAULT", "OFF"},
  };
  Line(cr, 48, 192, 360, 192);
  for (const Face& f : air) {
    FaceButton(cr, f.b, f.upper, f.lower);
    Over(cr, f.b, f.name);
  }
  struct Knob {
    double x, y;
    const char* name;
  };
  for (const Knob& k : {Knob{60, 160, "COCKPIT"}, Knob{150, 160, "FWD CABIN"}, Knob{240, 160, "AFT CABIN"}}) {
    DrawText(cr, k.x, 146, k.name, kSmall, Anchor::Centre);
    FaceKnob(cr, k.x, k.y, 8, 0);
    DrawText(cr, k.x - 10, k.y + 9, "C", kSmall, Anchor::Right);
    DrawText(cr, k.x + 10, k.y + 9, "H", kSmall, Anchor::Left);
  }
  DrawText(cr, 300, 146, "PACK FLOW", kSmall, Anchor::Centre);
  FaceKnob(cr, 300, 160, 8, 0);
  DrawText(cr, 160, 222, "X BLEED", kSmall, Anchor::Centre);
  FaceKnob(cr, 160, 208, 6, 0);
}

// Fuel Hyd.
namespace fh = oh::fuel_hyd;
void DrawFuelHydFace(cairo_t* cr, const Picture& p) {
  Paint(cr, p);
  // HYD: the three systems and their pumps, drawn only.
  Group(cr, {.x = 6, .y = 6, .w = 431, .h = 84}, "HYD");
  struct System {
    double x;
    const char* name;
    uint32_t colour;
  };
  for (const System& s :
       {System{80, "GREEN", colour::Green}, System{222, "BLUE", colour::Blue}, System{370, "YELLOW", colour::Yellow}}) {
    DrawText(cr, s.x, 18, s.name, {HostFont::Legend, 5.5, true, s.colour}, Anchor::Centre);
    Line(cr, s.x, 23, s.x, 52, s.colour);
  }
  struct Face {
    Box b;
    const char* name;
    const char* upper;
    const char* lower;
  };
  const Face hyd[] = {
      {{.x = 72, .y = 56, .w = 16, .h = 16}, "ENG 1 PUMP", "FAULT", "OFF"},
      {{.x = 150, .y = 56, .w = 16, .h = 16}, "RAT MAN ON", "", ""},
      {{.x = 214, .y = 56, .w = 16, .h = 16}, "ELEC PUMP", "FAULT", "OFF"},
      {{.x = 296, .y = 56, .w = 16, .h = 16}, "PTU", "FAULT", "OFF"},
      {{.x = 362, .y = 56, .w = 16, .h = 16}, "ENG 2 PUMP", "FAULT", "OFF"},
  };
  for (const Face& f : hyd) {
    FaceButton(cr, f.b, f.upper, f.lower);
    DrawText(cr, f.b.cx(), f.b.y + f.b.h + 6, f.name, kSmall, Anchor::Centre);
  }
  // FUEL: the engines fed from the wing tanks, the cross-feed between them, the centre tank below.
  Group(cr, {.x = 6, .y = 96, .w = 431, .h = 77}, "FUEL");
  const Box l1 = Pushbutton16(fh::kLeftPump1.picture), l2 = Pushbutton16(fh::kLeftPump2.picture);
  const Box c1 = Pushbutton16(fh::kCentrePump1.picture), c2 = Pushbutton16(fh::kCentrePump2.picture);
  const Box r1 = Pushbutton16(fh::kRightPump1.picture), r2 = Pushbutton16(fh::kRightPump2.picture);
  const Box xfeed = Pushbutton16(fh::kCrossFeed.picture);
  // Each wing's pumps feed a manifold under the feed line, which runs from engine 1 through the
  // cross-feed valve to engine 2.
  const double feed_y = xfeed.cy() + 0.5;
  const double manifold_y = l1.y - 8.5;
  Line(cr, (l1.cx() + l2.cx()) / 2.0, feed_y, xfeed.x - 1, feed_y);
  Line(cr, xfeed.x + xfeed.w + 1, feed_y, (r1.cx() + r2.cx()) / 2.0, feed_y);
  for (const auto& [a, b] : {std::pair{&l1, &l2}, std::pair{&r1, &r2}}) {
    const double mid = (a->cx() + b->cx()) / 2.0 + 0.5;
    Line(cr, a->cx() + 0.5, manifold_y, b->cx() + 0.5, manifold_y);
    Line(cr, a->cx() + 0.5, manifold_y, a->cx() + 0.5, a->y - 1);
    Line(cr, b->cx() + 0.5, manifold_y, b->cx() + 0.5, b->y - 1);
    Line(cr, mid, 108, mid, manifold_y);
    DrawText(cr, a->cx() + 3, a->y - 4, "1", kSmall, Anchor::Left);
    DrawText(cr, b->cx() + 3, b->y - 4, "2", kSmall, Anchor::Left);
  }
  DrawText(cr, (l1.cx() + l2.cx()) / 2.0, 104, "ENG 1", kLabel, Anchor::Centre);
  DrawText(cr, (r1.cx() + r2.cx()) / 2.0, 104, "ENG 2", kLabel, Anchor::Centre);
  Over(cr, xfeed, "X FEED", 5);
  DrawText(cr, l1.x - 4, l1.y + 4, "L TK", kSmall, Anchor::Right);
  DrawText(cr, l1.x - 4, l1.y + 11, "PUMPS", kSmall, Anchor::Right);
  DrawText(cr, r1.x - 4, r1.y + 4, "R TK", kSmall, Anchor::Right);
  DrawText(cr, r1.x - 4, r1.y + 11, "PUMPS", kSmall, Anchor::Right);
  DrawText(cr, (c1.x + c2.x + c2.w) / 2.0, c1.y - 12, "CTR TK", kLabel, Anchor::Centre);
  DrawText(cr, c1.cx(), c1.y - 4, "PUMP 1", kSmall, Anchor::Centre);
  DrawText(cr, c2.cx(), c2.y - 4, "PUMP 2", kSmall, Anchor::Centre);
  const Box mode{.x = (c1.x + c2.x) / 2.0, .y = c1.y, .w = 16, .h = 16};
  FaceButton(cr, mode, "FAULT", "MAN");
  DrawText(cr, mode.cx(), mode.y - 4, "MODE SEL", kSmall, Anchor::Centre);
}

// Fire: a handle and two agent buttons for each engine, one agent for the APU.
void FireGroup(cairo_t* cr, double x, double w, const char* name, int agents) {
  Group(cr, {.x = x, .y = 6, .w = w, .h = 97}, name);
  const double cx = x + w / 2.0;
  // The fire pushbutton at rest: its FIRE light is dark until an engine burns (the gauge shows no
  // fire), under its red guard; ENG 1 and PUSH are engraved on the button.
  const Box handle{.x = cx - 34, .y = 16, .w = 68, .h = 34};
  FillRect(cr, handle.x - 3, handle.y - 3, handle.w + 6, handle.h + 6, kFireGuard);
  FillRect(cr, handle.x - 1, handle.y - 1, handle.w + 2, handle.h + 2, colour::ButtonEdge);
  FillRect(cr, handle.x, handle.y, handle.w, handle.h, kFaceBlack);
  HLine(cr, handle.x, handle.x + handle.w, static_cast<int>(handle.y), 0x303030);
  DrawText(cr, cx, handle.y + 8, name, kTitle, Anchor::Centre);
  DrawText(cr, cx, handle.y + 18, "FIRE", {HostFont::Legend, 6.5, true, kDarkFireLight}, Anchor::Centre);
  DrawText(cr, cx, handle.y + 27, "PUSH", kLabel, Anchor::Centre);
  const double spacing = 34.0;
  const double first = cx - spacing * (agents - 1) / 2.0;
  for (int i = 0; i < agents; ++i) {
    const Box agent{.x = first + i * spacing - 9, .y = 66, .w = 18, .h = 18};
    DrawText(cr, agent.cx(), agent.y - 5, agents == 1 ? "AGENT" : (i == 0 ? "AGENT 1" : "AGENT 2"), kSmall,
             Anchor::Centre);
    SquareButton(cr, agent.x, agent.y, agent.w, "SQUIB", false, colour::White, "DISCH", false, colour::Amber);
  }
  const Box test{.x = x + w - 24, .y = 86, .w = 16, .h = 12};
  FillDisc(cr, test.cx(), test.cy(), 5.5, colour::ButtonEdge);
  FillDisc(cr, test.cx(), test.cy(), 4.5, colour::ButtonBody);
  DrawText(cr, test.x - 2, test.cy(), "TEST", kSmall, Anchor::Right);
}

void DrawFireFace(cairo_t* cr, const Picture& p) {
  Paint(cr, p);
  FireGroup(cr, 6, 168, "ENG 1", 2);
  FireGroup(cr, 180, 156, "APU", 1);
  FireGroup(cr, 342, 168, "ENG 2", 2);
}

// ADIRS: the position display, its keypad and selectors, the three inertial references, and the
// flight control computers' pushbuttons along the bottom.
namespace ad = oh::adirs;
void DrawAdirsFace(cairo_t* cr, const Picture& p) {
  Paint(cr, p);
  Group(cr, {.x = 6, .y = 6, .w = 252, .h = 228}, "ADIRS");
  // The display: one dark window behind both readouts.
  const double display_w = ad::kLongitude.x + ad::kPositionWidth - ad::kLatitude.x;
  const Box display{
      .x = ad::kLatitude.x - 3.0, .y = ad::kLatitude.y - 3.0, .w = display_w + 6.0, .h = oh::kReadoutHeight + 6.0};
  Well(cr, display.x, display.y, display.w, display.h);
  FillRect(cr, display.x, display.y, display.w, display.h, kFaceBlack);
  DrawText(cr, ad::kLatitude.x, display.y + display.h + 5, "LAT", kSmall, Anchor::Left);
  DrawText(cr, ad::kLongitude.x, display.y + display.h + 5, "LONG", kSmall, Anchor::Left);
  // Data and system selectors, drawn only.
  DrawText(cr, 50, 50, "DATA", kSmall, Anchor::Centre);
  FaceKnob(cr, 50, 66, 9, 30);
  DrawText(cr, 50, 84, "PPOS", kSmall, Anchor::Centre);
  DrawText(cr, 214, 50, "SYS", kSmall, Anchor::Centre);
  FaceKnob(cr, 214, 66, 9, 0);
  DrawText(cr, 214, 84, "OFF  1  3  2", kSmall, Anchor::Centre);
  // The keypad: three columns of four keys.
  const char* const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "CLR", "0", "ENT"};
  for (int i = 0; i < 12; ++i) {
    const double x = 102 + (i % 3) * 22, y = 46 + (i / 3) * 17;
    FillRect(cr, x, y, 18, 13, colour::ButtonEdge);
    FillRect(cr, x + 1, y + 1, 16, 11, colour::ButtonBody);
    DrawText(cr, x + 9, y + 6.5, keys[i], kSmall, Anchor::Centre);
  }
  // The three references: mode selector, IR and ADR pushbuttons, ON BAT light.
  const double column[] = {48, 132, 216};
  const char* const names[] = {"IR 1", "IR 3", "IR 2"};
  for (int i = 0; i < 3; ++i) {
    const double x = column[i];
    DrawText(cr, x, 124, names[i], kLabel, Anchor::Centre);
    FaceKnob(cr, x, 142, 9, 0);
    DrawText(cr, x - 13, 156, "OFF", kSmall, Anchor::Right);
    DrawText(cr, x + 13, 156, "ATT", kSmall, Anchor::Left);
    DrawText(cr, x, 160, "NAV", kSmall, Anchor::Centre);
    const Box ir{.x = x - 20, .y = 176, .w = 16, .h = 16};
    const Box adr{.x = x + 4, .y = 176, .w = 16, .h = 16};
    FaceButton(cr, ir, "FAULT", "OFF");
    FaceButton(cr, adr, "FAULT", "OFF");
    DrawText(cr, ir.cx(), ir.y - 4, "IR", kSmall, Anchor::Centre);
    DrawText(cr, adr.cx(), adr.y - 4, "ADR", kSmall, Anchor::Centre);
  }
  FaceButton(cr, {.x = 124, .y = 212, .w = 16, .h = 16}, "ON BAT", "");
  // FLT CTL: ELAC 1, with SEC 1 and FAC 1 drawn beside it.
  Group(cr, {.x = 90, .y = 252, .w = 124, .h = 47}, "FLT CTL");
  const Box elac = Pushbutton16(ad::kElac1.picture);
  DrawText(cr, elac.cx(), elac.y - 5, "ELAC 1", kSmall, Anchor::Centre);
  for (const auto& [x, name] : {std::pair{104.0, "SEC 1"}, std::pair{172.0, "FAC 1"}}) {
    const Box b{.x = x, .y = elac.y, .w = 16, .h = 16};
    FaceButton(cr, b, "FAULT", "OFF");
    DrawText(cr, b.cx(), b.y - 5, name, kSmall, Anchor::Centre);
  }
}

constexpr Recipe kRecipes[] = {
    {.first = ToggleSwitch, .pictures = 2, .surface = T, .draw = DrawToggleSwitch},
    {.first = LightsBackground, .pictures = 1, .surface = O, .draw = DrawLightsFace},
    {.first = LandingLightSwitch, .pictures = 2, .surface = T, .draw = DrawLandingLightSwitch},
    {.first = HeatBackground, .pictures = 1, .surface = O, .draw = DrawHeatFace},
    {.first = AcElecBackground, .pictures = 1, .surface = O, .draw = DrawAcElecFace},
    {.first = FuelHydBackground, .pictures = 1, .surface = O, .draw = DrawFuelHydFace},
    {.first = FireBackground, .pictures = 1, .surface = O, .draw = DrawFireFace},
    {.first = OnPushbutton, .pictures = 2, .surface = O, .draw = DrawOnPushbutton},
    {.first = OffFaultPushbutton, .pictures = 4, .surface = O, .draw = DrawOffFaultPushbutton},
    {.first = XfeedPushbutton, .pictures = 2, .surface = O, .draw = DrawXfeedPushbutton},
    {.first = AdirsBackground, .pictures = 1, .surface = O, .draw = DrawAdirsFace},
    {.first = EngineStartersBackground, .pictures = 1, .surface = O, .draw = DrawEngineStartersFace},
    {.first = Eng1MasterLever, .pictures = 2, .surface = O, .draw = DrawEngine1Master},
    {.first = Eng2MasterLever, .pictures = 2, .surface = O, .draw = DrawEngine2Master},
};

} // namespace

std::span<const Recipe> OverheadRecipes() { return kRecipes; }

} // namespace mirl::art
