// E/WD: the engine and warning display, the upper ECAM screen. Two engine columns (N1 dial with the
// thrust lever and throttle axis marks, EGT dial, N2, fuel flow), thrust detent and N1 limit, fuel
// on board, the flap indicator, and the message and memo columns with the title screen and the
// checklists. No clickable areas. Its callback is the ECAM's computer (ecam/warning_logic.cpp).
//
// Host variables read by the elements: Engine1N1_pct, Engine2N1_pct, Engine1N2_pct, Engine2N2_pct,
// Engine1Egt_rankine, Engine2Egt_rankine, Engine1FuelFlow_pph, Engine2FuelFlow_pph,
// Engine1ThrottleLever_ratio, Engine2ThrottleLever_ratio, Engine1Reverser_ratio,
// Engine2Reverser_ratio, RightTankQuantity_gal, LeftTankQuantity_gal, CentreTankQuantity_gal,
// FlapHandle_pos16k, FlapSurface_pos16k, SimulationTime_s, AutobrakeSetting_enum,
// LandingLights_bool, GroundSpoilersArmed_bool, AutothrustArmed_bool; and those of the evaluation.
// Events sent: AutothrustArmToggle and ThrottleIdle (the idle cut of the autothrust); the flap
// sequencing of the evaluation.
// Sounds: Clicker (autothrust cut at idle).
// State written: ThrustDetent, FuelUsed1, FuelUsed2, FuelOnBoardKg, MemoSlots and MemoSlotStart
// (timed memos expire here); and everything the evaluation writes.
// State read: MessageList, MemoSlots, FlapThreshold, ChecklistState, WarningActive, GearDownLocked,
// ThrustLeverPercent, Engine1Running, Engine2Running, AutolandActive, SeatBelt, NoSmoking.
#include <cmath>
#include <iterator>
#include <numbers>

#include "ecam/ewd_geometry.h"
#include "ecam/ewd_updates.h"
#include "ecam/gauges.h"
#include "ecam/warning_logic.h"
#include "module/bitmaps.h"
#include "module/gauge_support.h"

namespace mirl::ecam {
namespace ewd {
namespace {

using mirl::ElementKind;

// The display lights its own pictures and texts; its background takes the panel's light.
constexpr uint32_t kLit = host::ImageUseBright;
constexpr int32_t kRoot = 0;

// The needle and marks point right in their bitmaps and turn about their left end's middle row.
constexpr int32_t kNeedlePivotX = 0, kNeedlePivotY = 1;

double Degrees(double rad) { return rad * 180.0 / std::numbers::pi; }

// The angle (clockwise from right, 0 ... 360) from a pivot towards a point of the face.
double AngleTowards(Point pivot, Point to) {
  const double a = Degrees(std::atan2(to.y - pivot.y, to.x - pivot.x));
  return a < 0.0 ? a + 360.0 : a;
}

mirl::ElementDetail N1Scale(const EngineColumn& c) {
  mirl::ElementDetail d{.needle = {.pivot_x = kNeedlePivotX, .pivot_y = kNeedlePivotY, .point_count = 3}};
  d.needle.points[0] = {kN1Zero, AngleTowards(c.n1_pivot, c.n1_zero)};
  d.needle.points[1] = {kN1Half, AngleTowards(c.n1_pivot, c.n1_half)};
  d.needle.points[2] = {kN1Full, AngleTowards(c.n1_pivot, c.n1_full)};
  return d;
}

mirl::ElementDetail EgtScale(const EngineColumn& c) {
  mirl::ElementDetail d{.needle = {.pivot_x = kNeedlePivotX, .pivot_y = kNeedlePivotY, .point_count = 3}};
  const double zero = AngleTowards(c.egt_pivot, c.egt_zero), mid = AngleTowards(c.egt_pivot, c.egt_mid);
  d.needle.points[0] = {kEgtZero, zero};
  d.needle.points[1] = {kEgtMid, mid};
  d.needle.points[2] = {kEgtFull, mid + (mid - zero)};
  return d;
}

constexpr mirl::ElementDetail Text(const TextBox& b, uint32_t colour = colour::Green) {
  return {.string = {.width = b.w,
                     .height = b.h,
                     .font = kFont,
                     .weight = kFontWeight,
                     .text_colour = colour,
                     .highlight_colour = kHighlight,
                     .char_count = b.chars,
                     .align = mirl::TextAlign::Centre}};
}

mirl::ElementRow Icon(const char* name, int32_t bitmap, Point at, mirl::UpdateCallback update) {
  return {.name = name, .kind = ElementKind::Icon, .bitmap = bitmap, .x = at.x, .y = at.y, .parent = kRoot,
          .flags = kLit, .sources = {{.update = update}}};
}

mirl::ElementRow Needle(const char* name, int32_t bitmap, Point pivot, mirl::ElementDetail scale,
                        mirl::UpdateCallback update) {
  return {.name = name, .kind = ElementKind::Needle, .bitmap = bitmap, .x = pivot.x, .y = pivot.y, .parent = kRoot,
          .flags = kLit, .sources = {{.update = update}}, .detail = scale};
}

mirl::ElementRow String(const char* name, const TextBox& b, mirl::UpdateCallback update) {
  return {.name = name, .kind = ElementKind::String, .x = b.x, .y = b.y, .parent = kRoot, .flags = kLit,
          .sources = {{.update = update}}, .detail = Text(b)};
}

// Element names, by engine.
struct EngineNames {
  const char *n1_dial, *egt_dial, *n1_needle, *lever_mark, *axis_mark, *n1, *egt_needle, *egt, *n2, *fuel_flow,
      *reverser;
};
constexpr EngineNames kNames[2] = {
    {"N1 dial 1", "EGT dial 1", "N1 needle 1", "thrust lever mark 1", "throttle axis mark 1", "N1 1",
     "EGT needle 1", "EGT 1", "N2 1", "fuel flow 1", "reverser 1"},
    {"N1 dial 2", "EGT dial 2", "N1 needle 2", "thrust lever mark 2", "throttle axis mark 2", "N1 2",
     "EGT needle 2", "EGT 2", "N2 2", "fuel flow 2", "reverser 2"},
};

// One engine column in drawing order: dials, the marks under the needle, values.
template <int E>
void AddEngine(mirl::ElementRow*& at) {
  const EngineColumn& c = kEngine[E];
  const EngineNames& n = kNames[E];
  *at++ = Icon(n.n1_dial, bitmap::EwdDialFrame, c.n1_dial, DialFrameN1<E>);
  *at++ = Icon(n.egt_dial, bitmap::EwdDialFrame, c.egt_dial, DialFrameEgt<E>);
  *at++ = Needle(n.lever_mark, bitmap::EwdThrustLeverMark, c.n1_pivot, N1Scale(c), ThrustLeverMark<E>);
  *at++ = Needle(n.axis_mark, bitmap::EwdThrottleAxisMark, c.n1_pivot, N1Scale(c), ThrottleAxisMark<E>);
  *at++ = Needle(n.n1_needle, bitmap::EcamNeedle, c.n1_pivot, N1Scale(c), N1Needle<E>);
  *at++ = String(n.n1, c.n1_value, N1Value<E>);
  *at++ = Needle(n.egt_needle, bitmap::EcamNeedle, c.egt_pivot, EgtScale(c), EgtNeedle<E>);
  *at++ = String(n.egt, c.egt_value, EgtValue<E>);
  *at++ = String(n.n2, c.n2_value, N2Value<E>);
  *at++ = String(n.fuel_flow, c.fuel_flow, FuelFlow<E>);
}

constexpr const char* kMessageNames[kLines] = {"message line 1", "message line 2", "message line 3",
                                               "message line 4", "message line 5"};
constexpr const char* kMemoNames[kLines] = {"memo slot 0", "memo slot 1", "memo slot 2", "memo slot 3",
                                            "memo slot 4"};
constexpr mirl::UpdateCallback kMessageUpdates[kLines] = {MessageLine<0>, MessageLine<1>, MessageLine<2>,
                                                          MessageLine<3>, MessageLine<4>};
constexpr mirl::UpdateCallback kMemoUpdates[kLines] = {MemoLine<0>, MemoLine<1>, MemoLine<2>, MemoLine<3>, MemoLine<4>};

} // namespace

std::array<mirl::ElementRow, kElementCount> ElementTable() {
  std::array<mirl::ElementRow, kElementCount> t{};
  mirl::ElementRow* at = t.data();
  *at++ = DisplayBackground(bitmap::EwdBackground);
  AddEngine<0>(at);
  AddEngine<1>(at);
  *at++ = String("fuel on board", kFuelOnBoard, FuelOnBoard);
  *at++ = String("thrust detent", kThrustDetent, ThrustDetentText);
  *at++ = String("N1 limit", kN1Limit, N1LimitText);
  // After the thrust detent: a deployed reverser sets the detent to reverse for the rest of the frame.
  *at++ = Icon(kNames[0].reverser, bitmap::EwdReverser, kEngine[0].reverser, Reverser<0>);
  *at++ = Icon(kNames[1].reverser, bitmap::EwdReverser, kEngine[1].reverser, Reverser<1>);
  *at++ = Icon("flap symbol", bitmap::EwdFlapSymbol, kFlapSymbol, FlapSymbol);
  *at++ = Icon("flap configuration", bitmap::EwdFlapConfig, kFlapIndicator, FlapConfiguration);
  *at++ = Icon("flap handle", bitmap::EwdFlapHandle, kFlapIndicator, FlapHandle);
  for (int n = 0; n < kLines; ++n) *at++ = String(kMessageNames[n], MessageLine(n), kMessageUpdates[n]);
  for (int n = 0; n < kLines; ++n) *at++ = String(kMemoNames[n], MemoLine(n), kMemoUpdates[n]);
  return t;
}

} // namespace ewd

namespace {

std::array<mirl::ElementRow, ewd::kElementCount> EwdElements = ewd::ElementTable();
// clang-format off
mirl::MouseAreaRow EwdAreas[] = {
    {.name = "whole display", .kind = mirl::MouseAreaKind::Parent, .x = 0, .y = 0, .w = ewd::kWidth, .h = ewd::kHeight,
     .cursor = host::CursorNone, .help_id = ewd::kHelpId},
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

void EwdCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::SetUp:
      ewd::RestartTitle();
      WarningLogicSetUp(gauge->parameters);
      break;
    case host::ServiceNumber::PreDraw: FsuipcExchange(); break;
    default: break;
  }
  EvaluateWarnings();
}

} // namespace

mirl::GaugeRow EwdGauge =
    MakeGauge("E/WD", 225, EwdElements.data(), EwdElements.size(), EwdAreas, std::size(EwdAreas), EwdCallback);

} // namespace mirl::ecam
