// The navigation display: its glass, the rose, arc and plan compass cards with their range rings,
// the aircraft overlays, the bearing and course pointers, heading and track markers, the wind arrow,
// the range labels and the fixed compass artwork of ND Fake. Every ring and centre comes from the
// display's geometry (displays/nd_geometry.h), so the cards ring exactly the map the module draws.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>

#include "displays/nd_geometry.h"
#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;
using namespace displays::nd;
constexpr Surface O = Surface::Opaque;
constexpr Surface T = Surface::Transparent;
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

// Our own display colours: the course's light blue, and the glass, as black as the map it carries
// and the masks that bound the map.
constexpr uint32_t kLightBlue = 0xFFC060;
constexpr uint32_t kGlass = 0x000000;
// Round the wind arrow, which lies under the overlays, the mask leaves a hole.
constexpr double kWindArrowClearance = 9.0;
// The overlays' mask reaches this far over the cards' band, so that no seam opens at the card's
// soft rim however the card turns.
constexpr double kMaskOverlap = 1.5;
constexpr uint32_t kRangeRing = 0xE0E0E0;

constexpr TextStyle kCardDigits{HostFont::ZedozIreru, 9, false, colour::White};
constexpr TextStyle kCardDigitsLarge{HostFont::ZedozIreru, 10, true, colour::White};
constexpr TextStyle kRangeDigits{HostFont::ZedozIreru, 8, false, colour::Cyan};

// Ranges the range knob offers, 10 NM first.
constexpr int kRangesNm[] = {10, 20, 40, 80, 160, 320};

void Stroke(cairo_t* cr, uint32_t bbggrr, double width) {
  SetColour(cr, bbggrr);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t bbggrr, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  Stroke(cr, bbggrr, width);
}

// A point at `radius` from (cx, cy) in direction `bearing_deg`, clockwise from up.
struct Point {
  double x, y;
};
Point OnRing(double cx, double cy, double radius, double bearing_deg) {
  return {cx + radius * std::sin(bearing_deg * kDegree), cy - radius * std::cos(bearing_deg * kDegree)};
}

void DashedRing(cairo_t* cr, double cx, double cy, double radius, uint32_t bbggrr) {
  const double dashes[] = {2.0, 3.0};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  Stroke(cr, bbggrr, 1.0);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A compass card about (cx, cy): the ring at the map radius, ticks outward every 5 degrees (longer
// every 10), headings every 30 degrees in tens, upright at the top of the card.
void CompassCard(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  Stroke(cr, colour::White, 1.2);
  for (int d = 0; d < 360; d += 5) {
    const double length = d % 10 == 0 ? 7.0 : 3.5;
    const Point a = OnRing(cx, cy, radius, d), b = OnRing(cx, cy, radius + length, d);
    Line(cr, a.x, a.y, b.x, b.y, colour::White, 1.2);
  }
  for (int d = 0; d < 360; d += 30) {
    char text[4];
    std::snprintf(text, sizeof text, "%d", d / 10);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, d * kDegree);
    DrawText(cr, 0, -(radius + 14.0), text, d % 90 == 0 ? kCardDigitsLarge : kCardDigits, Anchor::Centre);
    cairo_restore(cr);
  }
}

// An arrow along `bearing_deg` through (cx, cy), from `tail` behind the centre to `head` ahead of it:
// one line, or two side by side for a second receiver's pointer.
void BearingPointer(cairo_t* cr, double cx, double cy, double bearing_deg, double tail, double head, bool twin,
                    uint32_t bbggrr) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, bearing_deg * kDegree);
  // Drawn pointing up: the head at -head.
  constexpr double kHead = 7.0, kHalf = 3.5, kTwinGap = 2.0;
  const double sides[] = {twin ? -kTwinGap : 0.0, twin ? kTwinGap : 0.0};
  for (double side : std::span(sides, twin ? 2 : 1)) {
    Line(cr, side, tail, side, -(head - kHead), bbggrr, 1.3);
    // The tail's cross stroke.
    Line(cr, side - kHalf + 1, tail - 6, side + kHalf - 1, tail - 6, bbggrr, 1.3);
  }
  cairo_move_to(cr, -kHalf - (twin ? kTwinGap : 0.0), -(head - kHead));
  cairo_line_to(cr, 0, -head);
  cairo_line_to(cr, kHalf + (twin ? kTwinGap : 0.0), -(head - kHead));
  Stroke(cr, bbggrr, 1.3);
  cairo_restore(cr);
}

// The aircraft symbol with its nose at (x, y), and the lubber line at the top of the ring.
void AircraftAndLubber(cairo_t* cr, double x, double y, double radius) {
  Line(cr, x, y, x, y + 14, colour::Yellow, 2.0);              // fuselage
  Line(cr, x - 9, y + 5, x + 9, y + 5, colour::Yellow, 2.0);   // wings
  Line(cr, x - 4, y + 12, x + 4, y + 12, colour::Yellow, 2.0); // tail
  Line(cr, x, y - radius - 2, x, y - radius - 10, colour::Yellow, 2.0);
}

// A marker on the ring at the top, pointing at the centre: heading target ("bug") or track diamond.
void HeadingBug(cairo_t* cr, double x, double y, uint32_t bbggrr) {
  // Two small horns either side of the ring line, open toward the centre.
  cairo_move_to(cr, x - 4, y - 6);
  cairo_line_to(cr, x - 4, y + 1);
  cairo_line_to(cr, x - 1, y + 4);
  cairo_move_to(cr, x + 4, y - 6);
  cairo_line_to(cr, x + 4, y + 1);
  cairo_line_to(cr, x + 1, y + 4);
  Stroke(cr, bbggrr, 1.5);
}

void TrackDiamond(cairo_t* cr, double x, double y, uint32_t bbggrr) {
  cairo_move_to(cr, x, y - 3.5);
  cairo_line_to(cr, x + 3, y);
  cairo_line_to(cr, x, y + 3.5);
  cairo_line_to(cr, x - 3, y);
  cairo_close_path(cr);
  Stroke(cr, bbggrr, 1.3);
}

// Needles on the rose: drawn pointing right from their pivot.
void DrawRoseMarker(cairo_t* cr, const Picture& p, uint32_t bbggrr, bool diamond) {
  cairo_save(cr);
  // The marker stands on the ring, which the bitmap reaches at x = radius; turn it to point right.
  const double y = p.height / 2.0;
  cairo_translate(cr, kRoseRadius + (diamond ? 0.0 : 2.5), y);
  cairo_rotate(cr, kPi / 2);
  if (diamond) {
    TrackDiamond(cr, 0, 0, bbggrr);
  } else {
    HeadingBug(cr, 0, 0, bbggrr);
  }
  cairo_restore(cr);
}

void DrawNdBackground(cairo_t* cr, const Picture& p) { FillRect(cr, 0, 0, p.width, p.height, kGlass); }

// The map shows only inside its ring, as on the display itself: the map layer is drawn first and
// every symbol wherever it falls, so the compass cards cover the band from the ring out to their
// edge (a band that looks the same however the card turns), and the overlays, drawn over
// everything but the texts, cover what lies beyond the card.
void MaskBand(cairo_t* cr, double cx, double cy, double inner, double outer) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, inner, 2 * kPi, 0);
  SetColour(cr, kGlass);
  cairo_fill(cr);
}
void MaskBeyond(cairo_t* cr, const Picture& p, double cx, double cy, double radius) {
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, p.width, p.height);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kWindArrowX, kWindArrowY, kWindArrowClearance, 0, 2 * kPi);
  SetColour(cr, kGlass);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawRoseOverlay(cairo_t* cr, const Picture& p) {
  MaskBeyond(cr, p, kRoseCentreX, kRoseCentreY, kCompassCardSize / 2.0 - kMaskOverlap);
  AircraftAndLubber(cr, kRoseCentreX, kRoseCentreY - 4, kRoseRadius - 4);
}

void DrawArcOverlay(cairo_t* cr, const Picture& p) {
  MaskBeyond(cr, p, kArcCentreX, kArcCentreY, kArcCardOuterRadius - kMaskOverlap);
  AircraftAndLubber(cr, kArcCentreX, kArcCentreY - 4, kArcRadius - 4);
}

void DrawRoseCard(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  MaskBand(cr, c, c, kRoseRadius, c);
  CompassCard(cr, c, c, kRoseRadius);
  DashedRing(cr, c, c, kRoseRadius / 2.0, kRangeRing);
}

void DrawArcCard(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  MaskBand(cr, c, c, kArcRadius, kArcCardOuterRadius);
  CompassCard(cr, c, c, kArcRadius);
  DashedRing(cr, c, c, kArcRadius / 2.0, kRangeRing);
}

void DrawPlanCompass(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, kRoseRadius, 0, 2 * kPi);
  Stroke(cr, colour::White, 1.2);
  DashedRing(cr, c, c, kRoseRadius / 2.0, kRangeRing);
  static constexpr const char* kLetters[] = {"N", "E", "S", "W"};
  for (int i = 0; i < 4; ++i) {
    const Point a = OnRing(c, c, kRoseRadius - 5, i * 90), b = OnRing(c, c, kRoseRadius + 5, i * 90);
    Line(cr, a.x, a.y, b.x, b.y, colour::White, 1.3);
    const Point t = OnRing(c, c, kRoseRadius - 13, i * 90);
    DrawText(cr, t.x, t.y, kLetters[i], kCardDigitsLarge, Anchor::Centre);
  }
}

void DrawHeadingTargetRose(cairo_t* cr, const Picture& p, uint32_t bbggrr) { DrawRoseMarker(cr, p, bbggrr, false); }
void DrawHeadingTargetRosePreset(cairo_t* cr, const Picture& p) { DrawHeadingTargetRose(cr, p, colour::Magenta); }
void DrawHeadingTargetRoseSelected(cairo_t* cr, const Picture& p) { DrawHeadingTargetRose(cr, p, colour::Cyan); }
void DrawTrackRose(cairo_t* cr, const Picture& p) { DrawRoseMarker(cr, p, colour::Green, true); }

// On the arc textures, markers stand at the top of the card.
void DrawArcMarker(cairo_t* cr, const Picture& p, uint32_t bbggrr, bool diamond) {
  const double c = p.width / 2.0;
  if (diamond) {
    TrackDiamond(cr, c, c - kArcRadius, bbggrr);
  } else {
    cairo_save(cr);
    cairo_translate(cr, c, c - kArcRadius - 2.5);
    cairo_scale(cr, 1.0, -1.0);
    HeadingBug(cr, 0, 0, bbggrr);
    cairo_restore(cr);
  }
}
void DrawHeadingTargetArcPreset(cairo_t* cr, const Picture& p) { DrawArcMarker(cr, p, colour::Magenta, false); }
void DrawHeadingTargetArcSelected(cairo_t* cr, const Picture& p) { DrawArcMarker(cr, p, colour::Cyan, false); }
void DrawTrackArc(cairo_t* cr, const Picture& p) { DrawArcMarker(cr, p, colour::Green, true); }

// Rose bearing pointers: needles pointing right, across the whole rose.
void RosePointer(cairo_t* cr, const Picture& p, bool twin, uint32_t bbggrr) {
  const double c = p.width / 2.0;
  BearingPointer(cr, c, p.height / 2.0, 90.0, c - 1.0, c - 0.5, twin, bbggrr);
}
void DrawAdfPointerRose(cairo_t* cr, const Picture& p) { RosePointer(cr, p, false, colour::Green); }
void DrawVor1PointerRose(cairo_t* cr, const Picture& p) { RosePointer(cr, p, false, colour::White); }
void DrawVor2PointerRose(cairo_t* cr, const Picture& p) { RosePointer(cr, p, true, colour::White); }

// Arc bearing pointers: pointing up through the card's centre, over the ring.
void ArcPointer(cairo_t* cr, const Picture& p, bool twin, uint32_t bbggrr) {
  const double c = p.width / 2.0;
  // Half a pixel right of the card's centre, the upright lines fill whole pixels and stay white.
  BearingPointer(cr, c + 0.5, c, 0.0, kArcRadius - 10, kArcRadius + 2, twin, bbggrr);
}
void DrawAdfPointerArc(cairo_t* cr, const Picture& p) { ArcPointer(cr, p, false, colour::Green); }
void DrawVor1PointerArc(cairo_t* cr, const Picture& p) { ArcPointer(cr, p, false, colour::White); }
void DrawVor2PointerArc(cairo_t* cr, const Picture& p) { ArcPointer(cr, p, true, colour::White); }

// The course pointer, pointing right from its pivot: an arrow with a gap for the deviation bar,
// and the deviation dots across it, one dot for each half of full scale.
void DrawCoursePointer(cairo_t* cr, const Picture& p) {
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  constexpr double kGap = 32.0, kHead = 9.0;
  const double tip = p.width - 1.0, tail = 1.0;
  Line(cr, cx + kGap, cy, tip - kHead, cy, kLightBlue, 2.0);
  cairo_move_to(cr, tip - kHead, cy - 4.5);
  cairo_line_to(cr, tip, cy);
  cairo_line_to(cr, tip - kHead, cy + 4.5);
  cairo_close_path(cr);
  Stroke(cr, kLightBlue, 1.5);
  Line(cr, tail, cy, cx - kGap, cy, kLightBlue, 2.0);
  const double full = -kDeviationPixelsPerUnit;
  for (double d : {-full, -full / 2, full / 2, full}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + d, 2.2, 0, 2 * kPi);
    Stroke(cr, colour::White, 1.2);
  }
}

// The deviation bar, along the course in the texture's own frame: across its middle.
void DrawDeviationBar(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  Line(cr, c - 28, c, c + 28, c, kLightBlue, 2.5);
}

// Drawn pointing up; the needle's turn by the wind's direction brings it round.
void DrawWindArrow(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  Line(cr, c, p.height - 1.0, c, 2.0, colour::Green, 1.5);
  cairo_move_to(cr, c - 3.0, 4.5);
  cairo_line_to(cr, c, 0.8);
  cairo_line_to(cr, c + 3.0, 4.5);
  Stroke(cr, colour::Green, 1.5);
}

// Picture 0 the first VOR's pointer, 1 the second's, 2 the ADF's: the pointer's shape, pointing up.
void DrawPointerSymbol(cairo_t* cr, const Picture& p) {
  const double c = p.width / 2.0;
  const bool twin = p.index == 1;
  BearingPointer(cr, c, p.height / 2.0, 0.0, p.height / 2.0 - 0.5, p.height / 2.0 - 0.5, twin,
                 p.index == 2 ? colour::Green : colour::White);
}

void RangeLabel(cairo_t* cr, double x, double y, int nm) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", nm);
  DrawText(cr, x, y, text, kRangeDigits, Anchor::Centre);
}

// The arc labels the half-range ring where it meets the labels' row, either side.
void DrawArcRangeLabels(cairo_t* cr, const Picture& p) {
  const int nm = kRangesNm[p.index];
  constexpr double kRow = kArcRangeLabelsHeight / 2.0;
  const double dy = kArcCentreY - (kArcRangeLabelsY + kRow);
  const double r = kArcRadius / 2.0;
  const double dx = std::sqrt(std::max(0.0, r * r - dy * dy));
  const double left = kArcCentreX - dx - kArcRangeLabelsX, right = kArcCentreX + dx - kArcRangeLabelsX;
  RangeLabel(cr, left - 8, kRow, nm / 2);
  RangeLabel(cr, right + 8, kRow, nm / 2);
}

// The rose labels its half-range ring and its outer ring toward the lower left, each label wholly
// inside the picture.
void DrawRoseRangeLabels(cairo_t* cr, const Picture& p) {
  const int nm = kRangesNm[p.index];
  const Point inner = OnRing(kRoseCentreX, kRoseCentreY, kRoseRadius / 2.0 + 6, 225);
  RangeLabel(cr, inner.x - kRoseRangeLabelsX, inner.y - kRoseRangeLabelsY, nm / 2);
  char text[16];
  std::snprintf(text, sizeof text, "%d", nm);
  DrawText(cr, 1.0, p.height - 6.0, text, kRangeDigits, Anchor::Left);
}

// ND Fake's fixed artwork: picture 0 the rose, north up, picture 1 the arc.
void DrawFakeCompass(cairo_t* cr, const Picture& p) {
  if (p.index == 0) {
    CompassCard(cr, kRoseCentreX, kRoseCentreY, kRoseRadius);
    DashedRing(cr, kRoseCentreX, kRoseCentreY, kRoseRadius / 2.0, kRangeRing);
  } else {
    CompassCard(cr, kArcCentreX, kArcCentreY, kArcRadius);
    DashedRing(cr, kArcCentreX, kArcCentreY, kArcRadius / 2.0, kRangeRing);
  }
}

constexpr Recipe kRecipes[] = {
    {.first = NdFakeBackground, .pictures = 1, .surface = O, .draw = DrawNdBackground},
    {.first = NdRoseOverlay, .pictures = 1, .surface = T, .draw = DrawRoseOverlay},
    {.first = NdRoseCompassCard, .pictures = 1, .surface = T, .draw = DrawRoseCard},
    {.first = NdHeadingTargetRosePreset, .pictures = 1, .surface = T, .draw = DrawHeadingTargetRosePreset},
    {.first = NdTrackRose, .pictures = 1, .surface = T, .draw = DrawTrackRose},
    {.first = NdWindArrow, .pictures = 1, .surface = T, .draw = DrawWindArrow},
    {.first = NdCoursePointer, .pictures = 1, .surface = T, .draw = DrawCoursePointer},
    {.first = NdDeviationBar, .pictures = 1, .surface = T, .draw = DrawDeviationBar},
    {.first = NdDeviationBarWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = NdVor2PointerRose, .pictures = 1, .surface = T, .draw = DrawVor2PointerRose},
    {.first = NdArcOverlay, .pictures = 1, .surface = T, .draw = DrawArcOverlay},
    {.first = NdArcCompassCard, .pictures = 1, .surface = T, .draw = DrawArcCard},
    {.first = NdArcCompassCardWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = NdHeadingTargetArcPreset, .pictures = 1, .surface = T, .draw = DrawHeadingTargetArcPreset},
    {.first = NdHeadingTargetArcPresetWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = NdHeadingTargetArcSelected, .pictures = 1, .surface = T, .draw = DrawHeadingTargetArcSelected},
    {.first = NdHeadingTargetArcSelectedWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = NdTrackArc, .pictures = 1, .surface = T, .draw = DrawTrackArc},
    {.first = NdTrackArcWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = NdHeadingTargetRoseSelected, .pictures = 1, .surface = T, .draw = DrawHeadingTargetRoseSelected},
    {.first = NdAdfPointerRose, .pictures = 1, .surface = T, .draw = DrawAdfPointerRose},
    {.first = NdAdfPointerArc, .pictures = 1, .surface = T, .draw = DrawAdfPointerArc},
    {.first = NdAdfPointerArcWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = NdVor1PointerArc, .pictures = 1, .surface = T, .draw = DrawVor1PointerArc},
    {.first = NdVor1PointerArcWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = NdVor2PointerArc, .pictures = 1, .surface = T, .draw = DrawVor2PointerArc},
    {.first = NdVor2PointerArcWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = NdPointerSymbolVor1, .pictures = 3, .surface = T, .draw = DrawPointerSymbol},
    {.first = NdArcRangeLabels, .pictures = 6, .surface = T, .draw = DrawArcRangeLabels},
    {.first = NdRoseRangeLabels, .pictures = 6, .surface = T, .draw = DrawRoseRangeLabels},
    {.first = NdFakeCompass, .pictures = 2, .surface = T, .draw = DrawFakeCompass},
    {.first = NdMapLayer, .pictures = 1, .surface = O, .draw = DrawBlack},
    {.first = NdVor1PointerRose, .pictures = 1, .surface = T, .draw = DrawVor1PointerRose},
    {.first = NdPlanCompass, .pictures = 1, .surface = T, .draw = DrawPlanCompass},
};

} // namespace

std::span<const Recipe> NdRecipes() { return kRecipes; }

} // namespace mirl::art
