// DDRMI: the distance and bearing indicator. Two DME windows above a heading-up compass card, over
// which a single white needle points to VOR 1 or the ADF and a double green needle to VOR 2 or the
// ADF, as the two selectors below choose.
//
// Host variables read: Nav1DmeDistance_nm, Nav2DmeDistance_nm, MagneticHeading_deg,
// Nav1RelativeBearing_deg, Nav2RelativeBearing_deg, AdfRelativeBearing_deg.
// Events sent: none.
// Sounds: CLICK (selectors).
// State written: its own DdrmiLeftSelector and DdrmiRightSelector, not stored.
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/palette.h"
#include "module/readout.h"
#include "module/sound_bank.h"
#include "standby/gauges.h"
#include "standby/standby_geometry.h"
#include "standby/standby_support.h"

namespace mirl::standby {
namespace {

using host::Var;

constexpr int32_t kHelpId = 43866;

using LeftSource = DdrmiLeftSource;
using RightSource = DdrmiRightSource;

// Converts a bearing, 0 with the station ahead, into the needle's angle, where 0 points right: a
// station ahead gives -90, one at 90 gives 0. Nothing is wrapped, so 350 becomes 260. A reading
// that isn't finite counts as bearing 0 and leaves the needle pointing straight up.
double Needle(Var bearing) { return Finite(Real(bearing)) + kBearingToNeedle_deg; }

// Negative when no distance is received; not a number is no distance either.
constexpr double kNoDistance_nm = -1.0;

void Distance(mirl::ElementRow* e, Var dme) {
  const double nm = Real(dme, kNoDistance_nm);
  // Not a number fails this comparison and so falls through to the dashes; testing for a negative
  // value instead would print it. Zero counts as a distance and shows as "0.0". Both texts are
  // five characters wide, matching kDmeDigitCount: 12.3 gives " 12.3".
  if (nm >= 0.0) SHOW(e, "%5.1f", nm);
  else SHOW(e, " --.-");
}

// The reading leaves through SHOW as text on the element; the 0.0 returned only satisfies the
// callback's signature.
double Dme1(mirl::ElementRow* e) {
  Distance(e, Var::Nav1DmeDistance_nm);
  return 0.0;
}

double Dme2(mirl::ElementRow* e) {
  Distance(e, Var::Nav2DmeDistance_nm);
  return 0.0;
}

// The card turns against the heading, which brings the current heading to the top: 90 turns it by
// -90. It takes no kBearingToNeedle_deg, since that shift belongs to the needles.
double CompassCard(mirl::ElementRow*) { return -Finite(Real(Var::MagneticHeading_deg)); }

// The selector is read afresh on each call, so a click needs no further signal to move the needle.
// A value other than Vor2 selects the ADF.
double Needle2(mirl::ElementRow*) {
  return Needle(State.DdrmiRightSelector == RightSource::Vor2 ? Var::Nav2RelativeBearing_deg
                                                              : Var::AdfRelativeBearing_deg);
}

double Needle1(mirl::ElementRow*) {
  return Needle(State.DdrmiLeftSelector == LeftSource::Vor1 ? Var::Nav1RelativeBearing_deg
                                                            : Var::AdfRelativeBearing_deg);
}

// The enumerator's number itself is the icon's value, so renumbering the sources would change
// which picture stands for which.
double LeftSelector(mirl::ElementRow*) { return static_cast<double>(State.DdrmiLeftSelector); }
double RightSelector(mirl::ElementRow*) { return static_cast<double>(State.DdrmiRightSelector); }

// Builds the rows that turn about kDdrmiCentre, the card and both needles. The pivot is the point
// of the bitmap that lands on that centre. With no calibration given, unlike the dials using
// AimedNeedle, the callback has to return an angle in degrees.
constexpr mirl::ElementRow Pointer(const char* name, int32_t bitmap, int32_t pivot_x, int32_t pivot_y,
                                   mirl::UpdateCallback update) {
  return {.name = name,
          .kind = mirl::ElementKind::Needle,
          .bitmap = bitmap,
          .x = static_cast<int32_t>(kDdrmiCentre.x),
          .y = static_cast<int32_t>(kDdrmiCentre.y),
          .parent = kRoot,
          .sources = {{.update = update}},
          .detail = {.needle = {.pivot_x = pivot_x, .pivot_y = pivot_y}}};
}

// clang-format off
mirl::ElementRow DdrmiElements[] = {
    Background(bitmap::DdrmiBackground),
    {.name = "frame", .kind = mirl::ElementKind::StaticImage, .bitmap = bitmap::DdrmiFrame, .x = kDdrmiFrameX,
     .y = kDdrmiFrameY, .parent = kRoot},
    {.name = "DME 1 distance", .kind = mirl::ElementKind::String, .x = kDme1Window.x, .y = kDme1Window.y,
     .parent = kRoot, .sources = {{.update = Dme1}},
     .detail = {.string = Digits(kDme1Window, kDmeDigitCount, colour::White)}},
    {.name = "DME 2 distance", .kind = mirl::ElementKind::String, .x = kDme2Window.x, .y = kDme2Window.y,
     .parent = kRoot, .sources = {{.update = Dme2}},
     .detail = {.string = Digits(kDme2Window, kDmeDigitCount, colour::White)}},
    Pointer("compass card", bitmap::DdrmiCompassCard, kCompassCardPivot, kCompassCardPivot, CompassCard),
    {.name = "index marks", .kind = mirl::ElementKind::StaticImage, .bitmap = bitmap::DdrmiIndexMarks,
     .x = kIndexMarksX, .y = kIndexMarksY, .parent = kRoot},
    Pointer("needle 2", bitmap::DdrmiNeedle2, kNeedle2PivotX, kNeedle2PivotY, Needle2),
    Pointer("needle 1", bitmap::DdrmiNeedle1, kNeedle1PivotX, kNeedle1PivotY, Needle1),
    {.name = "left selector", .kind = mirl::ElementKind::Icon, .bitmap = bitmap::DdrmiLeftSelector,
     .x = kLeftSelectorX, .y = kLeftSelectorY, .parent = kRoot, .sources = {{.update = LeftSelector}}},
    {.name = "right selector", .kind = mirl::ElementKind::Icon, .bitmap = bitmap::DdrmiRightSelector,
     .x = kRightSelectorX, .y = kRightSelectorY, .parent = kRoot, .sources = {{.update = RightSelector}}},
};
// clang-format on

int32_t ToggleLeft(mirl::MouseAreaRow*, uint32_t) {
  // A value other than Vor1 goes back to Vor1, so the selector can't get stuck.
  State.DdrmiLeftSelector = State.DdrmiLeftSelector == LeftSource::Vor1 ? LeftSource::Adf : LeftSource::Vor1;
  PlaySound(Sound::CLICK);
  return 1;
}

// Independent of the left selector: both can stand on the ADF, and then the two needles get the
// same angle.
int32_t ToggleRight(mirl::MouseAreaRow*, uint32_t) {
  State.DdrmiRightSelector = State.DdrmiRightSelector == RightSource::Vor2 ? RightSource::Adf : RightSource::Vor2;
  PlaySound(Sound::CLICK);
  return 1;
}

// The selector areas are children of the whole-gauge area, so a new one belongs before EndParent.
mirl::MouseAreaRow DdrmiAreas[] = {
    WholeGauge(bitmap::DdrmiBackground, kHelpId),
    ChildArea("left selector", kLeftSelectorArea, ToggleLeft),
    ChildArea("right selector", kRightSelectorArea, ToggleRight),
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};

} // namespace

// Stands outside the unnamed namespace because gauges.h declares it extern for the gauge table.
mirl::GaugeRow DdrmiGauge = MakeGauge("DDRMI", 99, DdrmiElements, DdrmiAreas, NoWorkCallback);

} // namespace mirl::standby
