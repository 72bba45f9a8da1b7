// The navigation display's element table and its compass, pointer and symbol updates.
//
// Host variables read: MagneticHeading_deg, AutopilotHeadingHold_bool, AutopilotHeadingTarget_deg,
// AdfRelativeBearing_deg, Nav1RelativeBearing_deg, Nav2RelativeBearing_deg, GpsDrivesNav_bool,
// GpsDesiredTrack_rad, Nav1Course_deg, Nav1ToFrom_enum, LocaliserDeviation_raw,
// GlideslopeDeviation_raw, GlideslopeValid_bool, Nav1IsLandingSystem_bool, WindSpeed_kt,
// WindDirection_deg, OnGround_bool.
// State read: NDmode, NDmapStyle, NDrange, NAV1, NAV2, DriftAngle.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "displays/nd_elements.h"
#include "displays/nd_geometry.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/nd_selections.h"
#include "module/numeric.h"
#include "module/palette.h"
#include "module/readout.h"

namespace mirl::displays::nd {

using host::Var;
using mirl::ElementKind;
using mirl::NdMapStyle;
using mirl::NdMode;

namespace {

// Turns the host's GpsDesiredTrack_rad into the degrees used by the other angles here: 1.5708 rad
// becomes 90.
constexpr double kDegPerRad = 180.0 / std::numbers::pi;
// Needles take degrees clockwise from pointing right; a pointer drawn heading up turns 90 back.
constexpr double kUpright = 90.0;
constexpr double kHalfTurn = 180.0;

NdMapStyle Style() { return State.NDmapStyle; }
NdMode Mode() { return State.NDmode; }
bool Source(NeedleSource selection, NeedleSource source) { return selection == source; }
// The host gives a single ADF bearing, so there is one ADF pointer for both sides: it shows when
// either selector, or both, is on ADF. The VOR pointers differ, each following its own side's
// selector.
bool AnyAdf() { return Source(State.NAV1, NeedleSource::Adf) || Source(State.NAV2, NeedleSource::Adf); }
double Heading() { return Real(Var::MagneticHeading_deg); }
// The range labels' picture: one per range, 10 NM first.
double RangePicture() {
  // Clamping keeps the picture index inside the label bitmap whatever NDrange holds: a value below
  // the first range gives picture 0 and one above the last gives the last picture. ND Fake's own
  // rose labels differ here, falling back to picture 0 on both sides.
  return std::clamp(State.NDrange, kNdRangeFirst, kNdRangeLast) - kNdRangeFirst;
}

// Both conditions are needed: NAV1 must be tuned to a landing system and its glide slope must be
// valid. The scale and the diamond share this test, so they appear and vanish together.
bool GlideSlopeReceived() {
  return Integer(Var::Nav1IsLandingSystem_bool) != 0 && Integer(Var::GlideslopeValid_bool) != 0;
}

// Passes no value, because the plan compass does not turn with the heading as the arc and rose
// cards do.
double PlanCompass(mirl::ElementRow* e) { return ShowWhile(e, Style() == NdMapStyle::Plan); }
// The heading goes in with a plus sign here and a minus sign for the rose card below. A sprite's
// rotation runs opposite to a needle's, which is also why the arc pointers' table rows carry a
// factor of -1.0 while their updates pass the bearing as it is.
double ArcCompassCard(mirl::ElementRow* e) { return ShowWhile(e, Style() == NdMapStyle::Arc, Heading()); }
// Turns the card back by the heading, so the current heading stands at the top: at heading 90 the
// value is -90, which brings the card's right-hand side up. The card is no pointer, so kUpright is
// not taken off.
double RoseCompassCard(mirl::ElementRow* e) { return ShowWhile(e, Style() == NdMapStyle::Rose, -Heading()); }
// The ND's rule: the labels serve the plan layout as well, which is drawn at the rose's radius.
// The virtual-cockpit variant takes RoseOnlyRangeLabels instead; NdElementTable makes the choice.
double RoseRangeLabels(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Rose || Style() == NdMapStyle::Plan, RangePicture());
}
double RoseOnlyRangeLabels(mirl::ElementRow* e) { return ShowWhile(e, Style() == NdMapStyle::Rose, RangePicture()); }

double AdfPointerArc(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Arc && AnyAdf(), Real(Var::AdfRelativeBearing_deg));
}
// The bearing is already relative to the nose, so no heading is subtracted, only the quarter turn:
// a station dead ahead (0) gives -90, which points up, and one off the right wing (90) gives 0,
// which points right.
double AdfPointerRose(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Rose && AnyAdf(), Real(Var::AdfRelativeBearing_deg) - kUpright);
}
double Vor1PointerArc(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Arc && Source(State.NAV1, NeedleSource::Vor),
                   Real(Var::Nav1RelativeBearing_deg));
}
double Vor2PointerArc(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Arc && Source(State.NAV2, NeedleSource::Vor),
                   Real(Var::Nav2RelativeBearing_deg));
}
double Vor2PointerRose(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Rose && Source(State.NAV2, NeedleSource::Vor),
                   Real(Var::Nav2RelativeBearing_deg) - kUpright);
}
double Vor1PointerRose(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Rose && Source(State.NAV1, NeedleSource::Vor),
                   Real(Var::Nav1RelativeBearing_deg) - kUpright);
}

// The course the pointer and the deviation bar show, and whether they show at all.
struct Course {
  // False in modes other than Ls and Vor. The callers still compute a rotation then, but hand this
  // flag to ShowWhile as the condition.
  bool shown;
  double course_deg;
  // Only the deviation bar uses this; the course pointer keeps showing the course itself.
  bool from; // the VOR's from indication: the bar turns round
};
// The one place that decides which course applies, so that the pointer and the deviation bar
// cannot disagree about it. Both call it again on each update; nothing is kept between calls.
Course CurrentCourse() {
  const NdMode mode = Mode();
  if (mode != NdMode::Ls && mode != NdMode::Vor) return {false, 0.0, false};
  // GPS guidance is tested before NAV1 and replaces its course. A desired track has no to or from
  // side, so the bar is never turned round here.
  if (Integer(Var::GpsDrivesNav_bool) != 0) return {true, Real(Var::GpsDesiredTrack_rad) * kDegPerRad, false};
  return {mode != NdMode::Vor, Real(Var::Nav1Course_deg), Integer(Var::Nav1ToFrom_enum) < 0};
}
// Makes a magnetic course relative to the nose and takes off the needle's quarter turn: course 120
// at heading 30 gives 0, pointing right. The result is not wrapped, so course 10 at heading 350
// gives -430, the same direction as -70.
double CourseRotation(double course_deg) { return course_deg - Heading() - kUpright; }

// Feeds the sprite's y slot, where the table scales it by kDeviationPixelsPerUnit: a reading of
// 0.5 becomes -21.5 pixels.
double DeviationBarOffset(mirl::ElementRow* e) {
  return ShowWhile(e, CurrentCourse().shown, Real(Var::LocaliserDeviation_raw));
}
// Adds a half turn for a from indication: course 90 at heading 0 gives 0, or 180 with from set.
// The table's factor of -1.0 then converts this needle-style angle to the sprite's direction of
// rotation.
double DeviationBarRotation(mirl::ElementRow* e) {
  const Course k = CurrentCourse();
  return ShowWhile(e, k.shown, CourseRotation(k.course_deg + (k.from ? kHalfTurn : 0.0)));
}
double CoursePointer(mirl::ElementRow* e) {
  const Course k = CurrentCourse();
  return ShowWhile(e, k.shown, CourseRotation(k.course_deg));
}

// Chooses between the selected and preset markers. Their updates test it in opposite senses, so
// within the arc or the rose exactly one of the pair is shown.
bool HeadingHold() { return Integer(Var::AutopilotHeadingHold_bool) != 0; }
// Opposite in sign to the rose's version, and without the quarter turn, since this one drives a
// sprite and that one a needle. With heading 100 and target 130 the arc gets -30 and the rose gets
// 30 - 90 = -60.
double ArcHeadingTarget() { return Heading() - Real(Var::AutopilotHeadingTarget_deg); }
double RoseHeadingTarget() { return Real(Var::AutopilotHeadingTarget_deg) - Heading() - kUpright; }
double HeadingTargetArcSelected(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Arc && HeadingHold(), ArcHeadingTarget());
}
double HeadingTargetArcPreset(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Arc && !HeadingHold(), ArcHeadingTarget());
}
double HeadingTargetRoseSelected(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Rose && HeadingHold(), RoseHeadingTarget());
}
double HeadingTargetRosePreset(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Rose && !HeadingHold(), RoseHeadingTarget());
}
// The drift angle is already measured from the nose, so it needs no heading; the table's factor of
// -1.0 turns it the sprite's way. The track marks are hidden on the ground in both layouts.
double TrackArc(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Arc && !OnGround(), State.DriftAngle);
}
double TrackRose(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Rose && !OnGround(), State.DriftAngle - kUpright);
}
// The half turn makes the arrow point where the wind blows to rather than where it comes from:
// wind from 270 at heading 0 gives 450, the same as 90. No quarter turn comes off, as the bitmap
// stands upright, 8 wide by 15 high. The arrow has no layout condition and is hidden only when the
// wind speed is exactly zero.
double WindArrow(mirl::ElementRow* e) {
  return ShowWhile(e, Real(Var::WindSpeed_kt) != 0.0, Real(Var::WindDirection_deg) - Heading() + kHalfTurn);
}

// The bearing pointer symbol beside a side's source text: one picture per source.
enum class PointerSymbol : int32_t { Vor1 = 0, Vor2 = 1, Adf = 2 };
// Only the VOR picture depends on the side, so the caller passes it in; ADF uses the same picture
// on both. A selection that is neither reaches the last line with a false condition, so the symbol
// is hidden.
double PointerSymbolFor(mirl::ElementRow* e, NeedleSource selection, PointerSymbol vor) {
  if (Source(selection, NeedleSource::Vor)) return ShowWhile(e, true, static_cast<double>(vor));
  return ShowWhile(e, Source(selection, NeedleSource::Adf), static_cast<double>(PointerSymbol::Adf));
}

// The table's building blocks.
constexpr uint32_t kLit = host::ImageUseBright;
constexpr const char* kFont = "Zedoz Ireru";
constexpr int32_t kValueHeight = 10, kLabelHeight = 7;
constexpr uint32_t kChronoBackground = 0x5A5A1E;

// The base for the simple rows and for Needle. Parent 0 is the table's first row, the background,
// so that row must stay first. The update goes in source slot 0; sliders and sprites use slot 1
// for y movement, and sprites slot 2 for rotation.
constexpr mirl::ElementRow Picture(const char* name, ElementKind kind, int32_t bitmap, int32_t x, int32_t y,
                                   mirl::UpdateCallback update) {
  return {.name = name, .kind = kind, .bitmap = bitmap, .x = x, .y = y, .parent = 0, .flags = kLit,
          .sources = {{.update = update}}};
}

// A needle is a Picture row plus a pivot, the point in the bitmap about which it turns.
constexpr mirl::ElementRow Needle(const char* name, int32_t bitmap, int32_t x, int32_t y, int32_t pivot_x,
                                  int32_t pivot_y, mirl::UpdateCallback update) {
  mirl::ElementRow e = Picture(name, ElementKind::Needle, bitmap, x, y, update);
  e.detail = {.needle = {.pivot_x = pivot_x, .pivot_y = pivot_y}};
  return e;
}
// Pivots the bitmap at its middle on the rose's centre. Halves are rounded down: the ADF pointer,
// 160 by 9, pivots at (80, 4).
constexpr mirl::ElementRow RoseNeedle(const char* name, int32_t bitmap, int32_t length, int32_t height,
                                      mirl::UpdateCallback update) {
  return Needle(name, bitmap, kRoseCentreX, kRoseCentreY, length / 2, height / 2, update);
}
// A marker whose bitmap starts at the rose's centre and ends on its ring.
constexpr mirl::ElementRow RoseMarker(const char* name, int32_t bitmap, mirl::UpdateCallback update) {
  // Pivot x is 0, so the whole length reaches outward from the centre; pivot y is 7 / 2 = 3, the
  // middle row of the marker.
  return Needle(name, bitmap, kRoseCentreX, kRoseCentreY, 0, kRoseMarkerHeight / 2, update);
}

// An arc texture seen through its window over the whole map, turned about the arc's centre by the
// update's value times `factor`.
constexpr mirl::ElementRow ArcSprite(const char* name, int32_t bitmap, double factor, mirl::UpdateCallback update) {
  // The window is taken to be the bitmap numbered directly after the texture, so every arc texture
  // passed here must be followed by its own window in the bitmap numbering. The first two source
  // slots stay empty because the sprite only rotates.
  return {.name = name, .kind = ElementKind::Sprite, .bitmap = bitmap, .parent = 0, .flags = kLit,
          .sources = {{}, {}, {.update = update}},
          .detail = {.sprite = {.window_bitmap = bitmap + 1, .centre_x = kArcCentreX, .centre_y = kArcCentreY,
                                .factor_rotation = factor}}};
}

constexpr mirl::ElementRow Text(const char* name, int32_t x, int32_t y, int32_t chars, uint32_t colour,
                                mirl::UpdateCallback update, int32_t height = kValueHeight) {
  return {.name = name, .kind = ElementKind::String, .x = x, .y = y, .parent = 0, .flags = kLit,
          .sources = {{.update = update}},
          .detail = {.string = {.height = height, .font = kFont, .weight = 400, .text_colour = colour,
                                .char_count = chars}}};
}

// An update callback receives nothing but its row, so the fixed text is built into the function as
// a template argument, giving each label its own callback.
template <const char* Fixed>
double FixedText(mirl::ElementRow* e) {
  ShowWhile(e, true);
  SHOW(e, "%s", Fixed);
  return 0.0;
}
// Named arrays, because a string literal cannot itself be a template argument.
constexpr char kGs[] = "GS", kTas[] = "TAS", kSlash[] = "/";

} // namespace

double GlideSlopeScale(mirl::ElementRow* e) { return ShowWhile(e, GlideSlopeReceived()); }
// The table scales the reading by kGlideSlopePixelsPerUnit, so 0.5 moves the diamond 25 pixels
// from its resting place.
double GlideSlopeDiamond(mirl::ElementRow* e) {
  return ShowWhile(e, GlideSlopeReceived(), Real(Var::GlideslopeDeviation_raw));
}
double ArcRangeLabels(mirl::ElementRow* e) { return ShowWhile(e, Style() == NdMapStyle::Arc, RangePicture()); }
double ArcOverlay(mirl::ElementRow* e) { return ShowWhile(e, Style() == NdMapStyle::Arc); }
double RoseOverlay(mirl::ElementRow* e) { return ShowWhile(e, Style() == NdMapStyle::Rose); }
double LeftPointerSymbol(mirl::ElementRow* e) { return PointerSymbolFor(e, State.NAV1, PointerSymbol::Vor1); }
double RightPointerSymbol(mirl::ElementRow* e) { return PointerSymbolFor(e, State.NAV2, PointerSymbol::Vor2); }

// Builds the full table by value for the ND or its virtual-cockpit copy. Row order matters: the
// background must be row 0, which the others name as parent, and the map layer row 1, to match
// kMapLayerIndex. Later rows are drawn over earlier ones. Functions that share a name with a
// bitmap are written with nd:: to tell them apart.
std::array<mirl::ElementRow, kNdElementCount> NdElementTable(NdVariant variant) {
  // Switches three updates only: the rose range labels, the arrival time and the chronometer.
  // Positions, bitmaps and row count are the same in both variants.
  const bool vc = variant == NdVariant::NdForVc;
  using namespace bitmap;
  // clang-format off
  const mirl::ElementRow rows[] = {
      {.name = "background", .kind = ElementKind::StaticImage, .bitmap = NdFakeBackground, .parent = mirl::kNoParent},
      {.name = "map layer", .kind = ElementKind::StaticImage, .bitmap = NdMapLayer, .parent = 0,
       .flags = host::ImageCreateDibSection | kLit},
      Picture("glide slope scale", ElementKind::StaticImage, bitmap::GlideSlopeScale, kGlideSlopeScaleX, kGlideSlopeScaleY,
              nd::GlideSlopeScale),
      {.name = "glide slope diamond", .kind = ElementKind::Slider, .bitmap = DeviationDiamond,
       .x = kGlideSlopeDiamondX, .y = kGlideSlopeDiamondY, .parent = 0, .flags = kLit,
       .sources = {{}, {.update = nd::GlideSlopeDiamond}},
       .detail = {.slider = {.px_per_unit_y = kGlideSlopePixelsPerUnit}}},
      Picture("plan compass", ElementKind::Icon, NdPlanCompass, 0, kPlanCompassY, PlanCompass),
      ArcSprite("arc compass card", NdArcCompassCard, 1.0, ArcCompassCard),
      Picture("arc range labels", ElementKind::Icon, NdArcRangeLabels, kArcRangeLabelsX, kArcRangeLabelsY,
              nd::ArcRangeLabels),
      Needle("rose compass card", NdRoseCompassCard, kRoseCentreX, kRoseCentreY, kCompassCardSize / 2,
             kCompassCardSize / 2, RoseCompassCard),
      Picture("rose range labels", ElementKind::Icon, NdRoseRangeLabels, kRoseRangeLabelsX, kRoseRangeLabelsY,
              vc ? RoseOnlyRangeLabels : RoseRangeLabels),
      ArcSprite("ADF pointer arc", NdAdfPointerArc, -1.0, AdfPointerArc),
      RoseNeedle("ADF pointer rose", NdAdfPointerRose, kRosePointerLength, 9, AdfPointerRose),
      ArcSprite("VOR 1 pointer arc", NdVor1PointerArc, -1.0, Vor1PointerArc),
      ArcSprite("VOR 2 pointer arc", NdVor2PointerArc, -1.0, Vor2PointerArc),
      RoseNeedle("VOR 2 pointer rose", NdVor2PointerRose, kRosePointerLength, 11, Vor2PointerRose),
      RoseNeedle("VOR 1 pointer rose", NdVor1PointerRose, kRosePointerLength, 11, Vor1PointerRose),
      {.name = "deviation bar", .kind = ElementKind::Sprite, .bitmap = NdDeviationBar, .x = kDeviationBarX,
       .y = kDeviationBarY, .parent = 0, .flags = kLit,
       .sources = {{}, {.update = DeviationBarOffset}, {.update = DeviationBarRotation}},
       .detail = {.sprite = {.window_bitmap = NdDeviationBarWindow, .centre_x = kRoseCentreX,
                             .centre_y = kRoseCentreY, .factor_y = kDeviationPixelsPerUnit, .factor_rotation = -1.0}}},
      RoseNeedle("course pointer", NdCoursePointer, kCoursePointerWidth, kCoursePointerHeight, CoursePointer),
      ArcSprite("heading target arc selected", NdHeadingTargetArcSelected, 1.0, HeadingTargetArcSelected),
      ArcSprite("heading target arc preset", NdHeadingTargetArcPreset, 1.0, HeadingTargetArcPreset),
      RoseMarker("heading target rose selected", NdHeadingTargetRoseSelected, HeadingTargetRoseSelected),
      RoseMarker("heading target rose preset", NdHeadingTargetRosePreset, HeadingTargetRosePreset),
      ArcSprite("track arc", NdTrackArc, -1.0, TrackArc),
      RoseMarker("track rose", NdTrackRose, TrackRose),
      Needle("wind arrow", NdWindArrow, kWindArrowX, kWindArrowY, kWindArrowWidth / 2, kWindArrowHeight / 2,
             WindArrow),
      Picture("arc overlay", ElementKind::Icon, NdArcOverlay, 0, 0, nd::ArcOverlay),
      Picture("rose overlay", ElementKind::Icon, NdRoseOverlay, 0, 0, nd::RoseOverlay),

      // Texts.
      Text("GS label", 0, 3, 2, colour::White, FixedText<kGs>, kLabelHeight),
      Text("ground speed", 9, 0, 3, colour::Green, GroundSpeed),
      Text("TAS label", 32, 3, 3, colour::White, FixedText<kTas>, kLabelHeight),
      Text("true airspeed", 47, 0, 3, colour::Green, TrueAirspeed),
      Text("wind direction", 0, 10, 3, colour::Green, WindDirection),
      Text("wind slash", 21, 10, 1, colour::White, FixedText<kSlash>),
      Text("wind speed", 28, 10, 3, colour::Green, WindSpeed),
      Text("waypoint identifier", 135, 0, 5, colour::White, WaypointIdent),
      Text("waypoint course", 172, 0, 4, colour::Green, WaypointCourse),
      Text("waypoint distance", 165, 10, 5, colour::Green, WaypointDistance),
      Text("arrival time", 175, 20, 5, colour::Green, vc ? ArrivalTimeLastSeen : ArrivalTime),
      Text("VOR label", 128, 0, 4, colour::White, VorLabel),
      Text("VOR frequency", 158, 0, 6, colour::White, VorFrequency),
      Text("VOR course", 151, 10, 7, colour::White, VorCourse),
      Text("ILS identifier", 151, 0, 7, colour::White, IlsIdent),
      Text("ILS course", 151, 10, 7, colour::White, IlsCourse),
      [&] {
        // Text has no parameters for a background, so the row is built first and then given its
        // opaque fill. Doing it in a lambda called on the spot keeps the row at its place in the
        // list.
        mirl::ElementRow e = Text("chronometer", 0, 171, 5, colour::Green, vc ? NdForVcChronometer : NdChronometer);
        e.detail.string.background_colour = kChronoBackground;
        e.detail.string.opaque = 1;
        return e;
      }(),
  };
  // clang-format on
  const auto bottom = BottomRows();
  // The 43 rows above and the 8 bottom rows make 51. Without this check, a row added without
  // raising kNdElementCount would be written past the end of the table, and one removed would
  // leave a blank row at the end.
  static_assert(std::size(rows) + kBottomRowCount == kNdElementCount, "one row per element");
  std::array<mirl::ElementRow, kNdElementCount> table{};
  std::size_t n = 0;
  for (const mirl::ElementRow& e : rows) table[n++] = e;
  // The bottom rows come last here, after the overlays and texts, whereas ND Fake puts them before
  // its overlays.
  for (const mirl::ElementRow& e : bottom) table[n++] = e;
  return table;
}

std::array<mirl::ElementRow, kBottomRowCount> BottomRows() {
  using namespace bitmap;
  // Both symbols start from the same bitmap, the first of the set; the value from PointerSymbolFor
  // picks the picture. The outer braces are the std::array's and the inner ones those of the array
  // it holds.
  return {{
      Picture("left pointer symbol", ElementKind::Icon, NdPointerSymbolVor1, kPointerSymbolLeftX, kPointerSymbolY,
              LeftPointerSymbol),
      Picture("right pointer symbol", ElementKind::Icon, NdPointerSymbolVor1, kPointerSymbolRightX, kPointerSymbolY,
              RightPointerSymbol),
      Text("left source", 10, 180, 4, colour::White, LeftSource),
      Text("right source", 172, 180, 4, colour::White, RightSource),
      Text("left station", 10, 188, 6, colour::White, LeftStation),
      Text("right station", 162, 188, 6, colour::White, RightStation),
      Text("left distance", 10, 196, 6, colour::Green, LeftDistance),
      Text("right distance", 162, 196, 6, colour::Green, RightDistance),
  }};
}

} // namespace mirl::displays::nd
