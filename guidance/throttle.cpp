// Throttle: the thrust lever quadrant with the pitch trim scales and wheels either side. No mouse
// areas: the levers follow the simulator's, or the throttle axis while the autothrust is armed; a
// lever in reverse travels as far as the reverse travel factor (the gauge's parameter text) makes it.
//
// Host variables read: AutothrustArmed_bool, Engine1ThrottleLever_ratio, Engine2ThrottleLever_ratio,
// ElevatorTrim_rad.
// Events sent: none. Sounds: none. State written: ReverseTravelFactor (from the parameter text); reads
// ThrustLeverPercent.
#include "guidance/throttle_geometry.h"

#include "guidance/gauges.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/parameters.h"

namespace mirl::guidance {
namespace {

using host::Var;
using namespace throttle;

constexpr int32_t kRoot = 0;
// A reverse range longer than this, or one running the wrong way, is no quadrant's.
constexpr double kLongestReverseTravel = 4.0;
constexpr double kPercent = 100.0;

double Lever(Var lever) {
  if (On(Var::AutothrustArmed_bool)) return State.ThrustLeverPercent / kPercent;
  const double position = Real(lever);
  return position < 0.0 ? position * State.ReverseTravelFactor : position;
}

double Engine1Lever(mirl::ElementRow*) { return Lever(Var::Engine1ThrottleLever_ratio); }
double Engine2Lever(mirl::ElementRow*) { return Lever(Var::Engine2ThrottleLever_ratio); }
double TrimScale(mirl::ElementRow*) { return Real(Var::ElevatorTrim_rad) * kTrimScalePerRadian; }
double TrimWheel(mirl::ElementRow*) { return Real(Var::ElevatorTrim_rad) * kTrimWheelPerRadian; }

constexpr mirl::ElementRow ThrustLever(const char* name, int32_t bitmap, Spot at, mirl::UpdateCallback update) {
  return {.name = name,
          .kind = mirl::ElementKind::Slider,
          .bitmap = bitmap,
          .x = at.x,
          .y = at.y,
          .parent = kRoot,
          .sources = {{}, {.update = update}},
          .detail = {.slider = {.px_per_unit_x = 0.0, .px_per_unit_y = kLeverPxPerUnit}}};
}

// A strip moving up and down behind its window (the strip's id + 1).
constexpr mirl::ElementRow Strip(const char* name, int32_t bitmap, Spot at, double first, double second,
                                 mirl::UpdateCallback update, uint32_t flags) {
  return {.name = name,
          .kind = mirl::ElementKind::MovingImage,
          .bitmap = bitmap,
          .x = at.x,
          .y = at.y,
          .parent = kRoot,
          .flags = flags,
          .sources = {{}, {.update = update}},
          .detail = {.moving = {.window_bitmap = bitmap + 1, .min_y = first, .max_y = second}}};
}

mirl::ElementRow ThrottleElements[] = {
    Background(bitmap::ThrottleBackground),
    ThrustLever("engine 1 lever", bitmap::ThrottleLever1, kEngine1Lever, Engine1Lever),
    ThrustLever("engine 2 lever", bitmap::ThrottleLever2, kEngine2Lever, Engine2Lever),
    Strip("left pitch trim scale", bitmap::PitchTrimScaleLeft, kLeftTrimScale, kTrimScaleFirst, kTrimScaleSecond,
          WithLighting<TrimScale>, 0),
    Strip("right pitch trim scale", bitmap::PitchTrimScaleRight, kRightTrimScale, kTrimScaleFirst, kTrimScaleSecond,
          WithLighting<TrimScale>, 0),
    Strip("left trim wheel", bitmap::TrimWheelLeft, kLeftTrimWheel, kTrimWheelFirst, kTrimWheelSecond, TrimWheel, 0),
    Strip("right trim wheel", bitmap::TrimWheelRight, kRightTrimWheel, kTrimWheelFirst, kTrimWheelSecond, TrimWheel, 0),
};

void ThrottleCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::SetUp:
      State.ReverseTravelFactor = ParameterWithin(gauge->parameters, kDefaultReverseTravel, 0.0, kLongestReverseTravel);
      break;
    case host::ServiceNumber::PreUpdate: LightingFollowsIntegLight(gauge); break;
    default: break;
  }
}

} // namespace

mirl::GaugeRow ThrottleGauge = MakeGauge("Throttle", 196, ThrottleElements, ThrottleCallback);

} // namespace mirl::guidance
