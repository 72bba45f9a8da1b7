// The engine and warning display: its face with the legends between the engine columns and the
// lines that part the message and memo columns, the dial frames, needle and marks, the reverser
// indication and the flap indicator. Everything sits where the E/WD gauge places its elements
// (ecam/ewd_geometry.h); the dials are drawn about the pivots its needles turn on.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ecam/ewd_geometry.h"
#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;
namespace g = ecam::ewd;

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr uint32_t kGlass = colour::Black;
constexpr uint32_t kBezel = 0x2A2A2A;
constexpr uint32_t kDim = 0x505050; // an unpowered dial
constexpr uint32_t kLegendGrey = 0xB4B4B4;
constexpr TextStyle kLegendText{HostFont::LucidaConsole, 6.5, false, colour::Cyan};
constexpr TextStyle kUnitText{HostFont::LucidaConsole, 6, false, colour::Cyan};
constexpr TextStyle kScaleText{HostFont::LucidaConsole, 5.5, false, colour::White};
constexpr TextStyle kFlapLabel{HostFont::LucidaConsole, 7.5, true, colour::Green};
constexpr TextStyle kSymbolText{HostFont::LucidaConsole, 6, false, kLegendGrey};
constexpr TextStyle kRevText{HostFont::LucidaConsole, 6.5, true, colour::Green};

// The angle (clockwise from right) from a pivot towards a point, as the gauge's needles turn.
double AngleTowards(g::Point pivot, g::Point to) {
  const double a = std::atan2(to.y - pivot.y, to.x - pivot.x) / kDegree;
  return a < 0.0 ? a + 360.0 : a;
}

struct DialScale {
  double from_deg, to_deg; // the arc, clockwise
  double red_from_deg;     // where the red zone starts
};

// Radius of the dial arcs; the needle's 22 px reach just past them.
constexpr double kArcRadius = 16.0;
constexpr double kTick = 3.0;

DialScale N1Dial(const g::EngineColumn& c) {
  const double zero = AngleTowards(c.n1_pivot, c.n1_zero), full = AngleTowards(c.n1_pivot, c.n1_full);
  return {.from_deg = zero, .to_deg = full, .red_from_deg = zero + (full - zero) * 101.0 / 100.0 - 4.0};
}

DialScale EgtDial(const g::EngineColumn& c) {
  const double zero = AngleTowards(c.egt_pivot, c.egt_zero), mid = AngleTowards(c.egt_pivot, c.egt_mid);
  const double full = mid + (mid - zero);
  return {.from_deg = zero, .to_deg = full, .red_from_deg = full - 12.0};
}

void Arc(cairo_t* cr, double cx, double cy, double r, double from_deg, double to_deg, uint32_t c, double width) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, from_deg * kDegree, to_deg * kDegree);
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Tick(cairo_t* cr, double cx, double cy, double deg, double inner, double outer, uint32_t c) {
  const double a = deg * kDegree;
  cairo_new_path(cr);
  cairo_move_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
  cairo_line_to(cr, cx + outer * std::cos(a), cy + outer * std::sin(a));
  SetColour(cr, c);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// One dial frame: the white arc with its ticks and red end, or a dim arc for a stopped engine. The
// picture's origin is the dial's place on the face.
void Dial(cairo_t* cr, g::Point dial, g::Point pivot, const DialScale& s, int ticks, bool lit, const char* low,
          const char* high) {
  const double cx = pivot.x - dial.x + 0.5, cy = pivot.y - dial.y + 0.5;
  if (!lit) {
    Arc(cr, cx, cy, kArcRadius, s.from_deg, s.to_deg, kDim, 1.2);
    return;
  }
  Arc(cr, cx, cy, kArcRadius, s.from_deg, s.red_from_deg, colour::White, 1.2);
  Arc(cr, cx, cy, kArcRadius, s.red_from_deg, s.to_deg, colour::Red, 2.0);
  for (int i = 0; i <= ticks; ++i) {
    const double deg = s.from_deg + (s.to_deg - s.from_deg) * i / ticks;
    Tick(cr, cx, cy, deg, kArcRadius - kTick, kArcRadius, colour::White);
  }
  const auto label = [&](double deg, const char* text) {
    const double a = deg * kDegree, r = kArcRadius - 7.0;
    DrawText(cr, cx + r * std::cos(a), cy + r * std::sin(a), text, kScaleText, Anchor::Centre);
  };
  label(s.from_deg + (s.to_deg - s.from_deg) * 0.5, low);
  label(s.from_deg + (s.to_deg - s.from_deg) * 0.95, high);
}

// Pictures: 0 stopped, 1 N1 of engine 1, 2 EGT of engine 1, 3 N1 of engine 2, 4 EGT of engine 2.
void DrawEwdDialFrame(cairo_t* cr, const Picture& p) {
  if (p.index == 0) {
    // A stopped engine's dial: as engine 1's N1 dial, dimmed (every dial has the same shape about its pivot).
    const g::EngineColumn& c = g::kEngine[0];
    Dial(cr, c.n1_dial, c.n1_pivot, N1Dial(c), 10, false, "", "");
    return;
  }
  const g::EngineColumn& c = g::kEngine[(p.index - 1) / 2];
  if (p.index % 2 == 1)
    Dial(cr, c.n1_dial, c.n1_pivot, N1Dial(c), 10, true, "5", "10");
  else
    Dial(cr, c.egt_dial, c.egt_pivot, EgtDial(c), 6, true, "", "");
}

// The needle points right from its pivot at (0, 1).
void DrawEcamNeedle(cairo_t* cr, const Picture& p) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 1.0, p.height / 2.0);
  cairo_line_to(cr, std::min(p.width - 1.0, kArcRadius + 2.0), p.height / 2.0);
  SetColour(cr, colour::Green);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
}

// The autothrust's thrust lever: a small white triangle on the inside of the arc.
void DrawEwdThrustLeverMark(cairo_t* cr, const Picture& p) {
  const double tip = kArcRadius - 1.0, mid = p.height / 2.0;
  cairo_move_to(cr, tip, mid);
  cairo_line_to(cr, tip - 4.0, mid - 2.5);
  cairo_line_to(cr, tip - 4.0, mid + 2.5);
  cairo_close_path(cr);
  SetColour(cr, colour::White);
  cairo_fill(cr);
}

// The pilot's throttle: a cyan ring just outside the arc.
void DrawEwdThrottleAxisMark(cairo_t* cr, const Picture& p) {
  cairo_arc(cr, kArcRadius + 3.5, p.height / 2.0, 1.8, 0, 2 * std::numbers::pi);
  SetColour(cr, colour::Cyan);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// Picture 0 nothing, picture 1 the green REV of a deployed reverser.
void DrawEwdReverser(cairo_t* cr, const Picture& p) {
  if (p.index == 0) return;
  OutlineRect(cr, 0, 0, p.width, p.height, colour::Green);
  DrawText(cr, p.width / 2.0, p.height / 2.0, "REV", kRevText, Anchor::Centre);
}

void DrawEwdFlapSymbol(cairo_t* cr, const Picture& p) {
  DrawText(cr, 2.5, p.height / 2.0, "S", kSymbolText, Anchor::Centre);
  DrawText(cr, p.width - 2.5, p.height / 2.0, "F", kSymbolText, Anchor::Centre);
}

// The flap indicator: slat marks down to the left, flap marks down to the right, where each
// configuration puts them, and its name below.
struct TrackMark {
  double x, y;
};
// The indicator is 75 px wide but the display ends 4 px before its right edge: the marks stay inside.
constexpr TrackMark kSlats[] = {{26, 4}, {19, 8}, {13, 12}, {7, 16}};
constexpr TrackMark kFlaps[] = {{35, 4}, {42, 7}, {49, 10}, {56, 13}, {63, 16}};
struct FlapConfiguration {
  int slat, flap;
  const char* name;
};
constexpr FlapConfiguration kConfigurations[g::kFlapPictures] = {
    {0, 0, ""}, {1, 0, "1"}, {1, 1, "1+F"}, {2, 2, "2"}, {2, 3, "3"}, {3, 4, "FULL"},
};

void Triangle(cairo_t* cr, TrackMark m, bool left, uint32_t c, bool filled, double scale = 1.0) {
  const double dx = left ? -scale : scale;
  cairo_new_path(cr);
  cairo_move_to(cr, m.x, m.y);
  cairo_line_to(cr, m.x + 4.0 * dx, m.y + 2.0 * scale);
  cairo_line_to(cr, m.x + 1.0 * dx, m.y + 5.0 * scale);
  cairo_close_path(cr);
  SetColour(cr, c);
  if (filled) {
    cairo_fill(cr);
  } else {
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
}

void DrawEwdFlapConfig(cairo_t* cr, const Picture& p) {
  const FlapConfiguration& f = kConfigurations[p.index];
  for (const TrackMark& m : kSlats) FillRect(cr, m.x - 0.5, m.y + 1.5, 1.5, 1.5, colour::White);
  for (const TrackMark& m : kFlaps) FillRect(cr, m.x - 0.5, m.y + 1.5, 1.5, 1.5, colour::White);
  Triangle(cr, kSlats[f.slat], true, colour::Green, true);
  Triangle(cr, kFlaps[f.flap], false, colour::Green, true);
  DrawText(cr, 30.0, p.height - 5.0, f.name, kFlapLabel, Anchor::Centre);
}

// Where the handle asks the flaps to go: hollow cyan marks round the green ones once they are there
// (none with the handle up).
void DrawEwdFlapHandle(cairo_t* cr, const Picture& p) {
  if (p.index == 0) return;
  const FlapConfiguration& f = kConfigurations[p.index];
  constexpr double kRound = 1.6;
  Triangle(cr, {kSlats[f.slat].x + 1.0, kSlats[f.slat].y - 1.5}, true, colour::Cyan, false, kRound);
  Triangle(cr, {kFlaps[f.flap].x - 1.0, kFlaps[f.flap].y - 1.5}, false, colour::Cyan, false, kRound);
}

// The face: dark glass in its bezel, the legends of the engine columns between them, FOB, and the
// lines above and between the message and memo columns.
void DrawEwdFace(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, kBezel);
  FillRect(cr, 2, 2, p.width - 4, p.height - 4, kGlass);
  const double between = (g::kEngine[0].n1_pivot.x + g::kEngine[1].n1_pivot.x) / 2.0 + 0.5;
  DrawText(cr, between, 26, "N1", kLegendText, Anchor::Centre);
  DrawText(cr, between, 34, "%", kUnitText, Anchor::Centre);
  DrawText(cr, between, 72, "EGT", kLegendText, Anchor::Centre);
  DrawText(cr, between, 80, "\u00B0C", kUnitText, Anchor::Centre);
  DrawText(cr, between, 97, "N2", kLegendText, Anchor::Centre);
  DrawText(cr, between, 104, "%", kUnitText, Anchor::Centre);
  DrawText(cr, between, 114, "F.F", kLegendText, Anchor::Centre);
  DrawText(cr, between, 121, "KG/H", kUnitText, Anchor::Centre);
  const g::TextBox& fob = g::kFuelOnBoard;
  DrawText(cr, fob.x - 2, fob.y + fob.h / 2.0, "FOB:", kLegendText, Anchor::Right);
  DrawText(cr, fob.x + fob.w + 1, fob.y + fob.h / 2.0, "KG", kUnitText, Anchor::Left);
  DrawText(cr, g::kFlapSymbol.x + 37, g::kFlapSymbol.y + 4, "FLAP", kSymbolText, Anchor::Centre);
  // The lines: under the engine columns, and between the two lower columns.
  const int top = g::kLineY[0] - 4;
  HLine(cr, 6, p.width - 6, top, kLegendGrey);
  VLine(cr, g::kMemoX - 3, top + 3, g::kLineY[g::kLines - 1] + g::kLineH, kLegendGrey);
  // The centre column's parting line, between the engines and the thrust and fuel readouts.
  VLine(cr, g::kThrustDetent.x - 6, 8, top - 6, kDim);
}

constexpr Surface O = Surface::Opaque;
constexpr Surface T = Surface::Transparent;

constexpr Recipe kRecipes[] = {
    {.first = EwdBackground, .pictures = 1, .surface = O, .draw = DrawEwdFace},
    {.first = EwdThrottleAxisMark, .pictures = 1, .surface = T, .draw = DrawEwdThrottleAxisMark},
    {.first = EwdThrustLeverMark, .pictures = 1, .surface = T, .draw = DrawEwdThrustLeverMark},
    {.first = EcamNeedle, .pictures = 1, .surface = T, .draw = DrawEcamNeedle},
    {.first = EwdReverser, .pictures = 2, .surface = T, .draw = DrawEwdReverser},
    {.first = EwdFlapSymbol, .pictures = 1, .surface = T, .draw = DrawEwdFlapSymbol},
    {.first = EwdFlapConfig, .pictures = g::kFlapPictures, .surface = T, .draw = DrawEwdFlapConfig},
    {.first = EwdFlapHandle, .pictures = g::kFlapPictures, .surface = T, .draw = DrawEwdFlapHandle},
    {.first = EwdDialFrame, .pictures = 5, .surface = T, .draw = DrawEwdDialFrame},
};

} // namespace

std::span<const Recipe> EwdRecipes() { return kRecipes; }

} // namespace mirl::art
