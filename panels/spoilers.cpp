// Spoilers: the speed brake lever. Down from RET it extends the spoilers to the first position and
// then in steps to FULL; up it retracts them and, from RET, arms the ground spoilers, drawn at ARMED.
// On every call the gauge deploys the armed ground spoilers on a fast ground roll that is not a
// takeoff.
//
// Host variables read: SpoilerHandle_pos16k, GroundSpoilersArmed_bool, OnGround_bool,
// GroundSpeedMetric_mps.
// Events sent: SetSpoilerHandle, ArmSpoilers, DisarmSpoilers, DeployGroundSpoilers.
// Sounds: set_flap.
// State read: TakeoffRoll. State written: none.
#include <algorithm>

#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lighting.h"
#include "module/numeric.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/pedestal_geometry.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace pedestal;
using namespace pedestal::spoilers;

// The host reads exactly 1 for armed spoilers and for the aircraft on the ground.
constexpr double kArmed = 1.0, kOnGround = 1.0;
constexpr double kGroundSpoilerSpeedMps = 30.86; // 60 kt
constexpr double kRetracted = 0.0;

bool Armed() { return Real(Var::GroundSpoilersArmed_bool) == kArmed; }

double Handle(mirl::ElementRow*) { return Armed() ? kArmedValue : Real(Var::SpoilerHandle_pos16k); }

mirl::ElementRow SpoilersElements[] = {
    Background(bitmap::SpoilersBackground),
    Lever("speed brake handle", bitmap::SpoilerHandle, kHandle, kPxPerUnit, WithLighting<Handle>),
};

// A new handle position, never beyond the lever's travel.
void MoveHandle(double to) { Send(Event::SetSpoilerHandle, TruncateToInt(std::clamp(to, kRetracted, kHandleFull))); }

// Keyboard shortcuts work the lever through these two areas too.
int32_t Up(mirl::MouseAreaRow*, uint32_t) {
  const double h = Real(Var::SpoilerHandle_pos16k);
  if (h <= kRetracted || Armed()) Send(Event::ArmSpoilers);
  else MoveHandle(h == kFirstStep ? kRetracted : h - kStep);
  PlaySound(Sound::set_flap);
  return kHandled;
}

int32_t Down(mirl::MouseAreaRow*, uint32_t) {
  if (Armed()) {
    Send(Event::DisarmSpoilers);
    PlaySound(Sound::set_flap);
    return kHandled;
  }
  const double h = Real(Var::SpoilerHandle_pos16k);
  if (!(h < kHandleFull)) return kHandled;
  MoveHandle(h == kRetracted ? kFirstStep : h + kStep);
  PlaySound(Sound::set_flap);
  return kHandled;
}

mirl::MouseAreaRow SpoilersAreas[] = {
    WholeGauge(bitmap::SpoilersBackground, kHelpId),
    ChildArea("lever up", kLeverUpArea, Up, host::CursorDown),
    ChildArea("lever down", kLeverDownArea, Down, host::CursorUp),
    kEndParent,
    kEndList,
};

// The ground spoilers deploy on a landing or rejected takeoff roll; the host is told on every call
// while that lasts.
void SpoilersCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::PreUpdate) LightingFollowsIntegLight(gauge);
  if (Real(Var::OnGround_bool) == kOnGround && Armed() && Real(Var::GroundSpeedMetric_mps) > kGroundSpoilerSpeedMps &&
      !State.TakeoffRoll)
    Send(Event::DeployGroundSpoilers);
}

} // namespace

mirl::GaugeRow SpoilersGauge = MakeGauge("Spoilers", kWidthMm, SpoilersElements, SpoilersAreas, SpoilersCallback);

} // namespace mirl::panels
