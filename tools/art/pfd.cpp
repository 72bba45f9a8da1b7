// The primary flight display: background, fixed scale art, the speed, altitude and heading tapes with
// their symbol strips, the attitude sphere, pointers, director bars, landing system scales and boxes.
// Positions are design pixels of the 215 x 200 display, as the PFD gauge places its elements.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "tools/art/pfd_scales.h"

namespace mirl::art {
namespace {

using namespace bitmap;

constexpr double kDegree = std::numbers::pi / 180.0;

// Where the PFD places its windows and fixed pieces.
constexpr Box kSpeedWindow = Placed(PfdSpeedTapeWindow, 9, 45);
constexpr Box kAltitudeWindow = Placed(PfdAltitudeTapeWindow, 150, 45);
constexpr Box kHeadingWindow = Placed(PfdHeadingTapeWindow, 46, 171);
constexpr Box kSphereWindow = Placed(PfdAttitudeSphereWindow, 47, 45);
constexpr Box kVerticalSpeedBack = Placed(PfdVerticalSpeedScaleBack, 199, 64);
constexpr Box kReadoutStrip = Placed(PfdAltitudeReadoutStrip, 174, 43);
constexpr Box kDrumWindow = Placed(PfdAltitudeDrumWindow, 175, 90);
// The attitude centre: where the sphere's texture is centred and the bank pointer turns.
constexpr double kCentreX = 94.5, kCentreY = 100.5;
// The vertical speed pointer's tip runs down x = 187 through these rows (ft/min: row).
struct VerticalSpeedMark {
  int fpm;
  double row;
};
constexpr VerticalSpeedMark kVerticalSpeedMarks[] = {
    {.fpm = -6000, .row = 146}, {.fpm = -4000, .row = 138}, {.fpm = -2000, .row = 130},
    {.fpm = -1000, .row = 115}, {.fpm = 0, .row = 100},     {.fpm = 1000, .row = 85},
    {.fpm = 2000, .row = 70},   {.fpm = 4000, .row = 62},   {.fpm = 6000, .row = 54},
};
constexpr double kVerticalSpeedTipX = 187;
// FMA columns start at x 8, 58, 97, 129 and 173; the lines run between them.
constexpr int kFmaColumnLines[] = {54, 94, 126, 170};
constexpr double kFmaHeight = 28;
// Bank scale marks, degrees either side of wings level, on a circle just beyond the bank pointer's tip.
constexpr int kBankMarks[] = {10, 20, 30, 45};
constexpr double kBankScaleInner = 57, kBankScaleOuter = 61, kBankScaleLongOuter = 64;

constexpr TextStyle kTapeDigits{HostFont::LucidaConsole, 8, true, colour::White};

// One pixel row (column) holds the exact place of a value: the one it falls in.
int PixelOf(double exact) { return static_cast<int>(std::floor(exact)); }

void Stroke(cairo_t* cr, uint32_t bbggrr, double width) {
  SetColour(cr, bbggrr);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A filled shape with a thin dark edge, as display symbols are drawn.
void FillOutlined(cairo_t* cr, uint32_t bbggrr) {
  SetColour(cr, bbggrr);
  cairo_fill_preserve(cr);
  SetColour(cr, colour::Black);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Alternating blocks from `from` towards `to` (either direction), as the speed limit strips are painted.
void StripBlocks(cairo_t* cr, double x, double w, double from, double to, uint32_t first, uint32_t second) {
  constexpr double kBlock = 6;
  const double step = to > from ? kBlock : -kBlock;
  int n = 0;
  for (double y = from; (step > 0) ? y < to : y > to; y += step, ++n) {
    const double top = step > 0 ? y : y + step;
    FillRect(cr, x, top, w, kBlock, n % 2 == 0 ? first : second);
  }
}

// The bank scale and the aircraft symbol, in display pixels. They belong to the fixed art under the
// sphere, so the sphere's window has holes of exactly these shapes for them to show through.
void AttitudeSymbols(cairo_t* cr) {
  SetColour(cr, colour::White);
  cairo_set_line_width(cr, 1.2);
  for (int deg : kBankMarks) {
    for (int side : {-1, 1}) {
      const double a = side * deg * kDegree;
      const double outer = deg == 30 ? kBankScaleLongOuter : kBankScaleOuter;
      cairo_move_to(cr, kCentreX + std::sin(a) * kBankScaleInner, kCentreY - std::cos(a) * kBankScaleInner);
      cairo_line_to(cr, kCentreX + std::sin(a) * outer, kCentreY - std::cos(a) * outer);
    }
  }
  cairo_stroke(cr);
  cairo_move_to(cr, kCentreX, kCentreY - kBankScaleInner);
  cairo_line_to(cr, kCentreX - 4, kCentreY - kBankScaleLongOuter);
  cairo_line_to(cr, kCentreX + 4, kCentreY - kBankScaleLongOuter);
  cairo_close_path(cr);
  SetColour(cr, colour::Yellow);
  cairo_fill(cr);

  // Two wing bars with their inner legs, and the centre square, yellow on black.
  constexpr double kWingInner = 13, kWingOuter = 33, kWingHalfThickness = 1.5, kLegDepth = 6, kLegWidth = 3;
  constexpr double kSquare = 5;
  for (int side : {-1, 1}) {
    const double inner = kCentreX + side * kWingInner;
    const double outer = kCentreX + side * kWingOuter;
    cairo_move_to(cr, outer, kCentreY - kWingHalfThickness);
    cairo_line_to(cr, inner, kCentreY - kWingHalfThickness);
    cairo_line_to(cr, inner, kCentreY + kLegDepth);
    cairo_line_to(cr, inner - side * kLegWidth, kCentreY + kLegDepth);
    cairo_line_to(cr, inner - side * kLegWidth, kCentreY + kWingHalfThickness);
    cairo_line_to(cr, outer, kCentreY + kWingHalfThickness);
    cairo_close_path(cr);
    FillOutlined(cr, colour::Yellow);
  }
  cairo_rectangle(cr, kCentreX - kSquare / 2, kCentreY - kSquare / 2, kSquare, kSquare);
  SetColour(cr, colour::Black);
  cairo_fill_preserve(cr);
  Stroke(cr, colour::Yellow, 1.2);
}

void SpeedTriangle(cairo_t* cr, const Picture& p, uint32_t bbggrr) {
  const double ref = AtWindowCentre(kSpeedSymbolScale, kSpeedSymbolAtReference);
  const double tip = Width(PfdSpeedTape);
  cairo_move_to(cr, tip, ref);
  cairo_line_to(cr, p.width - 0.5, ref - 4.5);
  cairo_line_to(cr, p.width - 0.5, ref + 4.5);
  cairo_close_path(cr);
  FillOutlined(cr, bbggrr);
}

void AltitudeBracket(cairo_t* cr, uint32_t bbggrr) {
  const double ref = AtWindowCentre(kAltitudeSymbolScale, kAltitudeSymbolAtReference);
  cairo_move_to(cr, 8, ref - 9);
  cairo_line_to(cr, 1.5, ref - 9);
  cairo_line_to(cr, 1.5, ref - 3);
  cairo_line_to(cr, 5, ref);
  cairo_line_to(cr, 1.5, ref + 3);
  cairo_line_to(cr, 1.5, ref + 9);
  cairo_line_to(cr, 8, ref + 9);
  Stroke(cr, bbggrr, 1.6);
}

void HeadingTriangle(cairo_t* cr, const Picture& p, uint32_t bbggrr) {
  const double c = AtWindowCentre(kHeadingSymbolScale, kHeadingSymbolAtReference);
  cairo_move_to(cr, c, p.height - 1.0);
  cairo_line_to(cr, c - 4.5, 1.5);
  cairo_line_to(cr, c + 4.5, 1.5);
  cairo_close_path(cr);
  FillOutlined(cr, bbggrr);
}

} // namespace

// Opaque where the sphere shows, clear where the fixed art's bank scale and aircraft symbol lie.
void DrawPfdAttitudeSphereWindow(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::White);
  cairo_save(cr);
  cairo_translate(cr, -kSphereWindow.x, -kSphereWindow.y);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  AttitudeSymbols(cr);
  cairo_restore(cr);
}

void DrawPfdBackground(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Black);
  for (const Box& b : {kSpeedWindow, kAltitudeWindow, kHeadingWindow}) {
    FillRect(cr, b.x, b.y, b.w, b.h, colour::TapeGrey);
  }
}

void DrawPfdScaleArt(cairo_t* cr, const Picture&) {
  // Tape frames: white lines just outside the top and bottom of each tape window.
  for (const Box& b : {kSpeedWindow, kAltitudeWindow}) {
    HLine(cr, b.x, b.x + b.w, static_cast<int>(b.y) - 1, colour::White);
    HLine(cr, b.x, b.x + b.w, static_cast<int>(b.y + b.h), colour::White);
  }
  // Speed reference: the yellow index beside the tape at the window's middle.
  const double speed_ref = kSpeedWindow.cy();
  FillRect(cr, kSpeedWindow.x + kSpeedWindow.w, speed_ref - 1, 8, 2, colour::Yellow);
  cairo_move_to(cr, kSpeedWindow.x + kSpeedWindow.w, speed_ref);
  cairo_line_to(cr, kSpeedWindow.x + kSpeedWindow.w + 5, speed_ref - 3.5);
  cairo_line_to(cr, kSpeedWindow.x + kSpeedWindow.w + 5, speed_ref + 3.5);
  cairo_close_path(cr);
  SetColour(cr, colour::Yellow);
  cairo_fill(cr);
  // Heading reference: a yellow line down to the middle of the heading window.
  VLine(cr, PixelOf(kHeadingWindow.cx()), kHeadingWindow.y - 8, kHeadingWindow.y + 4, colour::Yellow);

  // Vertical speed scale: a grey backing from beyond the 6000 ft/min rows, a tick where the pointer's
  // tip passes each mark, half ticks between the marks up to 2000, and the 1, 2 and 6 legends.
  constexpr double kBackingMargin = 4;
  constexpr int kHalfTicksUpTo = 2000;
  const double top = kVerticalSpeedMarks[std::size(kVerticalSpeedMarks) - 1].row - kBackingMargin;
  const double bottom = kVerticalSpeedMarks[0].row + kBackingMargin;
  const double right = kVerticalSpeedBack.x + kVerticalSpeedBack.w;
  cairo_move_to(cr, kVerticalSpeedTipX, top);
  cairo_line_to(cr, kVerticalSpeedBack.x, top - 2 * kBackingMargin);
  cairo_line_to(cr, right, top - 2 * kBackingMargin);
  cairo_line_to(cr, right, bottom + 2 * kBackingMargin);
  cairo_line_to(cr, kVerticalSpeedBack.x, bottom + 2 * kBackingMargin);
  cairo_line_to(cr, kVerticalSpeedTipX, bottom);
  cairo_close_path(cr);
  SetColour(cr, colour::TapeGrey);
  cairo_fill(cr);
  const VerticalSpeedMark* previous = nullptr;
  for (const VerticalSpeedMark& m : kVerticalSpeedMarks) {
    const int fpm_abs = std::abs(m.fpm);
    const double len = m.fpm == 0 ? 8 : 4;
    HLine(cr, kVerticalSpeedTipX, kVerticalSpeedTipX + len, PixelOf(m.row),
          m.fpm == 0 ? colour::Yellow : colour::White);
    if (previous && std::abs(previous->fpm) <= kHalfTicksUpTo && fpm_abs <= kHalfTicksUpTo) {
      HLine(cr, kVerticalSpeedTipX, kVerticalSpeedTipX + 2, PixelOf((previous->row + m.row) / 2), colour::White);
    }
    previous = &m;
    if (fpm_abs == 1000 || fpm_abs == 2000 || fpm_abs == 6000) {
      char digit[12];
      std::snprintf(digit, sizeof digit, "%d", fpm_abs / 1000);
      DrawText(cr, kVerticalSpeedTipX + 8, m.row + 0.5, digit, {HostFont::LucidaConsole, 7, true, colour::White},
               Anchor::Centre);
    }
  }

  // FMA column lines.
  for (int x : kFmaColumnLines) VLine(cr, x, 1, kFmaHeight, colour::Grey);
  AttitudeSymbols(cr);
}

// Zero point: the range 42900 ... 0 over a 4400-row tape seen through 112 rows moves the tape
// (4400 - 112) / 42900 = 0.09995 px per foot; the window's middle (row 56) shows 42900 ft at row 56,
// so 0 ft lies at row 56 + 4288 = 4344, the top edge holds about 43460 ft and the bottom about -560 ft.
void DrawPfdAltitudeTape(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::TapeGrey);
  constexpr int kTick = 100, kLabel = 500, kLowest = -500, kHighest = 43500;
  for (int ft = kLowest; ft <= kHighest; ft += kTick) {
    const int row = PixelOf(AtWindowCentre(kAltitudeTapeScale, ft));
    const bool labelled = ft % kLabel == 0;
    HLine(cr, 0, labelled ? 5 : 3, row, colour::White);
    if (!labelled) continue;
    char text[16];
    std::snprintf(text, sizeof text, "%03d", ft / 100);
    DrawText(cr, 6, row + 0.5, text, kTapeDigits, Anchor::Left);
  }
}

// Zero point: range 99 ... 0 over 54 rows seen through 21 moves the drum 33 / 99 = 1/3 px per foot;
// the window's middle (row 10.5) shows 99 at row 10.5, so a value L sits at 10.5 + (99 - L) / 3.
// Labels every 20 ft, carried past both ends so the drum never shows a gap.
void DrawPfdAltitudeDrum(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Black);
  constexpr int kStep = 20, kFrom = -60, kTo = 160;
  for (int ft = kFrom; ft <= kTo; ft += kStep) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", ((ft % 100) + 100) % 100);
    DrawText(cr, p.width / 2.0, AtWindowCentre(kDrumScale, ft), text, {HostFont::LucidaConsole, 7, true, colour::Green},
             Anchor::Centre);
  }
}

// Zero point: range 600 ... 0 over 891 rows seen through 112 moves the tape 779 / 600 = 1.298 px per
// knot; the window's middle (row 56) shows 600 kt at row 56, so 0 kt lies at row 835 and 100 kt at
// row 705.2. Nothing is drawn below 30 kt, the lowest speed the tape shows.
void DrawPfdSpeedTape(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::TapeGrey);
  VLine(cr, p.width - 1, 0, p.height, colour::White);
  constexpr int kTick = 10, kLabel = 20, kLowest = 30, kHighest = 640;
  for (int kt = kLowest; kt <= kHighest; kt += kTick) {
    const int row = PixelOf(AtWindowCentre(kSpeedTapeScale, kt));
    HLine(cr, p.width - 5, p.width - 1, row, colour::White);
    if (kt % kLabel != 0) continue;
    char text[16];
    std::snprintf(text, sizeof text, "%d", kt);
    DrawText(cr, p.width - 6, row + 0.5, text, kTapeDigits, Anchor::Right);
  }
}

// Zero point: range 0 ... 360 over 817 columns seen through 97 moves the tape 2 px per degree; the
// window's middle (column 48.5) shows 0 degrees at column 48.5, so heading H sits at 48.5 + 2H and the
// tape runs from -24 to 384 degrees, wrapping round through north at both ends.
void DrawPfdHeadingTape(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::TapeGrey);
  constexpr int kTick = 5, kLabel = 10, kLarge = 30, kFrom = -25, kTo = 385;
  for (int deg = kFrom; deg <= kTo; deg += kTick) {
    const int column = PixelOf(AtWindowCentre(kHeadingTapeScale, deg));
    const bool labelled = deg % kLabel == 0;
    VLine(cr, column, 0, labelled ? 5 : 3, colour::White);
    if (!labelled) continue;
    const int heading = ((deg % 360) + 360) % 360;
    char text[16];
    std::snprintf(text, sizeof text, "%d", heading / kLabel);
    const bool large = heading % kLarge == 0;
    DrawText(cr, column + 0.5, 13, text, {HostFont::LucidaConsole, large ? 9.0 : 7.0, true, colour::White},
             Anchor::Centre);
  }
}

// The texture's middle (row 225) is the horizon: it is what the display centre shows at zero pitch.
// Sky above, ground below; the pitch ladder at 2 px per degree, every 2.5 degrees, numbered every 10.
void DrawPfdAttitudeSphere(cairo_t* cr, const Picture& p) {
  const double horizon = p.height / 2.0;
  const double cx = p.width / 2.0;
  FillRect(cr, 0, 0, p.width, horizon, colour::Blue);
  FillRect(cr, 0, horizon, p.width, p.height - horizon, colour::Ground);
  HLine(cr, 0, p.width, PixelOf(horizon), colour::White);
  constexpr double kStep = 2.5, kMax = 80;
  for (double deg = kStep; deg <= kMax; deg += kStep) {
    const bool ten = std::fmod(deg, 10.0) == 0;
    const bool five = std::fmod(deg, 5.0) == 0;
    const double half = ten ? 18 : (five ? 9 : 4);
    for (int side : {-1, 1}) {
      const int row = PixelOf(horizon - side * deg * kPitchPxPerDegree);
      HLine(cr, cx - half, cx + half, row, colour::White);
      if (!ten) continue;
      char text[16];
      std::snprintf(text, sizeof text, "%d", static_cast<int>(deg));
      const TextStyle style{HostFont::LucidaConsole, 7, true, colour::White};
      DrawText(cr, cx - half - 3, row + 0.5, text, style, Anchor::Right);
      DrawText(cr, cx + half + 3, row + 0.5, text, style, Anchor::Left);
    }
  }
}

// Symbol strips: the symbol stands at the row the reference value puts at the window's middle,
// 56 + 112 x 43.07 / 86.14 = row 112 for speeds, 56 + 112 x 546 / 1092 = row 112 for altitudes.
void DrawPfdAltitudeTargetPreset(cairo_t* cr, const Picture&) { AltitudeBracket(cr, colour::Magenta); }
void DrawPfdAltitudeTargetSelected(cairo_t* cr, const Picture&) { AltitudeBracket(cr, colour::Cyan); }
void DrawPfdSpeedTargetPreset(cairo_t* cr, const Picture& p) { SpeedTriangle(cr, p, colour::Magenta); }
void DrawPfdSpeedTargetSelected(cairo_t* cr, const Picture& p) { SpeedTriangle(cr, p, colour::Cyan); }

// Speeds above the maximum: the red and black pole ends at the reference row and runs upwards.
void DrawPfdMaxSpeedStrip(cairo_t* cr, const Picture& p) {
  const double ref = AtWindowCentre(kSpeedSymbolScale, kSpeedSymbolAtReference);
  StripBlocks(cr, Width(PfdSpeedTape), p.width - Width(PfdSpeedTape), ref, 0, colour::Red, colour::Black);
}

// Speeds below the stall speed: amber and black from the reference row downwards.
void DrawPfdStallStrip(cairo_t* cr, const Picture& p) {
  const double ref = AtWindowCentre(kSpeedSymbolScale, kSpeedSymbolAtReference);
  StripBlocks(cr, Width(PfdSpeedTape), p.width - Width(PfdSpeedTape), ref, p.height, colour::Amber, colour::Black);
}

void DrawPfdLowestSelectableSpeed(cairo_t* cr, const Picture& p) {
  const double ref = AtWindowCentre(kSpeedSymbolScale, kSpeedSymbolAtReference);
  const double x = Width(PfdSpeedTape);
  FillRect(cr, x - 2, ref, p.width - x + 2, 1, colour::Amber);
  FillRect(cr, x, ref, 2, p.height - ref, colour::Amber);
}

void DrawPfdManagedSpeedDot(cairo_t* cr, const Picture& p) {
  const double ref = AtWindowCentre(kSpeedSymbolScale, kSpeedSymbolAtReference);
  FillDisc(cr, (Width(PfdSpeedTape) + p.width) / 2.0, ref, 2.5, colour::Green);
}

void DrawPfdGroundLine(cairo_t* cr, const Picture& p) {
  const double ref = AtWindowCentre(kAltitudeSymbolScale, kAltitudeSymbolAtReference);
  FillRect(cr, 0, ref, p.width, 2, colour::Red);
  cairo_save(cr);
  constexpr double kRibbon = 5;
  cairo_rectangle(cr, p.width - kRibbon, ref, kRibbon, p.height - ref);
  cairo_clip(cr);
  SetColour(cr, colour::Red);
  cairo_set_line_width(cr, 1.5);
  for (double y = ref - kRibbon; y < p.height; y += 4) {
    cairo_move_to(cr, p.width - kRibbon, y + kRibbon);
    cairo_line_to(cr, p.width, y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Trend up: value 0 puts the bitmap's top at the window's top, so the reference line (the window's
// bottom, row 55) coincides with bitmap row 55 and the tip stays there at every value while the
// window slides down the shaft: the arrow shows trend x 55 / 43.07 px above the reference.
void DrawPfdSpeedTrendUp(cairo_t* cr, const Picture& p) {
  const double tip = Height(PfdSpeedTrendUpWindow);
  const double x = p.width - 3.5;
  FillRect(cr, x - 1, tip, 2, p.height - tip, colour::Yellow);
  cairo_move_to(cr, x, tip);
  cairo_line_to(cr, x - 3, tip + 6);
  cairo_line_to(cr, x + 3, tip + 6);
  cairo_close_path(cr);
  SetColour(cr, colour::Yellow);
  cairo_fill(cr);
}

// Trend down: the reference line is the window's top; value 0 puts the bitmap's bottom at the window's
// bottom, so the reference sits at bitmap row 112 - 56 = 56 and the tip stays at row 56.
void DrawPfdSpeedTrendDown(cairo_t* cr, const Picture& p) {
  const double tip = p.height - Height(PfdSpeedTrendDownWindow);
  const double x = p.width - 3.5;
  FillRect(cr, x - 1, 0, 2, tip, colour::Yellow);
  cairo_move_to(cr, x, tip);
  cairo_line_to(cr, x - 3, tip - 6);
  cairo_line_to(cr, x + 3, tip - 6);
  cairo_close_path(cr);
  SetColour(cr, colour::Yellow);
  cairo_fill(cr);
}

// Heading symbols: 24.25 puts column 48.5 + 97 x 24.25 / 48.5 = 97 at the window's middle.
void DrawPfdTrackDiamond(cairo_t* cr, const Picture&) {
  const double c = AtWindowCentre(kHeadingSymbolScale, kHeadingSymbolAtReference);
  cairo_move_to(cr, c, 1);
  cairo_line_to(cr, c + 3.5, 6.5);
  cairo_line_to(cr, c, 12);
  cairo_line_to(cr, c - 3.5, 6.5);
  cairo_close_path(cr);
  Stroke(cr, colour::Green, 1.5);
}

void DrawPfdHeadingCross(cairo_t* cr, const Picture& p) {
  const double c = AtWindowCentre(kHeadingSymbolScale, kHeadingSymbolAtReference);
  const double m = p.height / 2.0;
  cairo_move_to(cr, c - 4, m - 4);
  cairo_line_to(cr, c + 4, m + 4);
  cairo_move_to(cr, c + 4, m - 4);
  cairo_line_to(cr, c - 4, m + 4);
  Stroke(cr, colour::Red, 2.0);
}

void DrawPfdHeadingTargetPreset(cairo_t* cr, const Picture& p) { HeadingTriangle(cr, p, colour::Magenta); }
void DrawPfdHeadingTargetSelected(cairo_t* cr, const Picture& p) { HeadingTriangle(cr, p, colour::Cyan); }

// Drawn pointing up at the bank scale; it turns about (6, 55), so its tip is 55 px from the centre.
void DrawPfdBankPointer(cairo_t* cr, const Picture&) {
  constexpr double kAxis = 6.5;
  cairo_move_to(cr, kAxis, 0.5);
  cairo_line_to(cr, kAxis + 5, 8);
  cairo_line_to(cr, kAxis - 5, 8);
  cairo_close_path(cr);
  FillOutlined(cr, colour::Yellow);
  cairo_rectangle(cr, kAxis - 5, 9.5, 10, 2.5);
  FillOutlined(cr, colour::Yellow);
}

// A full green line: vertical speed pointer and flight director bars.
void DrawPfdGreenLine(cairo_t* cr, const Picture& p) { FillRect(cr, 0, 0, p.width, p.height, colour::Green); }

void DrawPfdVerticalSpeedScaleBack(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::TapeGrey);
}

// Black behind the drum and the vertical speed digits; the yellow readout frame round the drum
// window, open towards the altitude tape.
void DrawPfdAltitudeReadoutStrip(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Black);
  const int top = static_cast<int>(kDrumWindow.y - kReadoutStrip.y) - 2;
  const int bottom = static_cast<int>(kDrumWindow.y + kDrumWindow.h - kReadoutStrip.y) + 1;
  HLine(cr, 0, p.width, top, colour::Yellow);
  HLine(cr, 0, p.width, bottom, colour::Yellow);
  VLine(cr, p.width - 1, top, bottom + 1, colour::Yellow);
}

void DrawPfdStdLabel(cairo_t* cr, const Picture& p) {
  DrawText(cr, p.width / 2.0, p.height / 2.0, "STD", {HostFont::LucidaConsole, 10, true, colour::Cyan}, Anchor::Centre);
}

// Green marks at both ends of the bar.
void DrawPfdMarkerBar(cairo_t* cr, const Picture& p) {
  constexpr double kMark = 10;
  for (double x : {0.0, p.width - kMark}) {
    FillRect(cr, x, 0, kMark, 1, colour::Green);
    FillRect(cr, x, p.height - 1, kMark, 1, colour::Green);
  }
}

void DrawPfdSidestickFrame(cairo_t* cr, const Picture& p) {
  constexpr double kLeg = 8;
  const double w = p.width, h = p.height;
  for (double x : {0.0, w - 1.5}) {
    FillRect(cr, x, 0, 1.5, kLeg, colour::White);
    FillRect(cr, x, h - kLeg, 1.5, kLeg, colour::White);
  }
  for (double y : {0.0, h - 1.5}) {
    FillRect(cr, 0, y, kLeg, 1.5, colour::White);
    FillRect(cr, w - kLeg, y, kLeg, 1.5, colour::White);
  }
}

void DrawPfdSidestickCross(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  FillRect(cr, c - 1, 0, 2, p.height, colour::White);
  FillRect(cr, 0, c - 1, p.width, 2, colour::White);
}

void DrawPfdThrustModeBox(cairo_t* cr, const Picture& p) { OutlineRect(cr, 0, 0, p.width, p.height, colour::White); }

// Turns a full circle while the display starts: a ring of marks round the name, so the turn shows.
void DrawPfdStartupImage(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  FillRect(cr, 0, 0, p.width, p.height, colour::Black);
  constexpr int kMarks = 36;
  for (int i = 0; i < kMarks; ++i) {
    const double a = i * 2 * std::numbers::pi / kMarks;
    const double shade = 0.25 + 0.75 * i / kMarks;
    cairo_set_source_rgb(cr, 0.25 * shade, shade, 0.25 * shade);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, c + std::sin(a) * (c - 12), c - std::cos(a) * (c - 12));
    cairo_line_to(cr, c + std::sin(a) * (c - 4), c - std::cos(a) * (c - 4));
    cairo_stroke(cr);
  }
  cairo_arc(cr, c, c, c - 16, 0, 2 * std::numbers::pi);
  Stroke(cr, colour::Grey, 1);
  DrawText(cr, c, c - 8, "MIRL", {HostFont::Tahoma, 26, true, colour::White}, Anchor::Centre);
  DrawText(cr, c, c + 16, "SELF TEST", {HostFont::LucidaConsole, 10, true, colour::Green}, Anchor::Centre);
}

// Landing system scales: dots at 1 and 2 dot deviation either side of a yellow centre mark; the
// diamonds move 50 px (glide slope) and 40 px (localiser) per unit, so the outer dots sit there.
void DrawGlideSlopeScale(cairo_t* cr, const Picture& p) {
  constexpr double kFullScale = 50;
  const double c = p.height / 2.0;
  FillRect(cr, 0, PixelOf(c), p.width, 1, colour::Yellow);
  for (double d : {-kFullScale, -kFullScale / 2, kFullScale / 2, kFullScale}) {
    cairo_arc(cr, p.width / 2.0, c + d, 1.8, 0, 2 * std::numbers::pi);
    Stroke(cr, colour::White, 1.0);
  }
}

void DrawLocaliserScale(cairo_t* cr, const Picture& p) {
  constexpr double kFullScale = 40;
  const double c = p.width / 2.0;
  FillRect(cr, PixelOf(c), 0, 1, p.height, colour::Yellow);
  for (double d : {-kFullScale, -kFullScale / 2, kFullScale / 2, kFullScale}) {
    cairo_arc(cr, c + d, p.height / 2.0, 1.8, 0, 2 * std::numbers::pi);
    Stroke(cr, colour::White, 1.0);
  }
}

void DrawDeviationDiamond(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  cairo_move_to(cr, c, 0.7);
  cairo_line_to(cr, p.width - 0.7, c);
  cairo_line_to(cr, c, p.height - 0.7);
  cairo_line_to(cr, 0.7, c);
  cairo_close_path(cr);
  Stroke(cr, colour::Magenta, 1.3);
}

} // namespace mirl::art
