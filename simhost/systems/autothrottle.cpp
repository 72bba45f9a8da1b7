// The host's throttle quadrant and autothrottle. The pilot's throttle is the throttle axis the
// interface module reports: it follows engine 1's lever while the autothrottle is off, and stays
// where the pilot left it while the autothrottle moves the levers to fly the speed hold, or holds
// climb thrust or idle through a level change (simhost/systems/autopilot.cpp).
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "host/fsuipc_offsets.h"
#include "host/units.h"
#include "simhost/finite.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

constexpr int32_t kAxisIdle = -16193, kAxisSpan = 32385;
constexpr int kAxisBytes = 2;
// The autothrottle flies the speed with the levers, between idle and the climb detent: they move
// with the speed still to win and against the speed already being won, so thrust settles where
// the speed holds.
constexpr double kClimbDetent = 0.85;
constexpr double kLeverPerKnotPerS = 0.02;  // lever rate per knot below the target
constexpr double kLeverPerKnotPerS2 = 0.15; // lever rate against each knot per second of acceleration
constexpr double kLeverRate = 0.15;         // per second, at most
using host::units::kMachRawPerMach;

void FlySpeed(Host& h, double dt) {
  const bool airspeed_hold = ReadFinite(h, Var::AutopilotAirspeedHold_bool) != 0.0;
  const bool mach_hold = ReadFinite(h, Var::AutopilotMachHold_bool) != 0.0;
  if ((!airspeed_hold && !mach_hold) || ReadFinite(h, Var::OnGround_bool) != 0.0) return;
  const double ias = ReadFinite(h, Var::IndicatedAirspeed_kt);
  double target = ReadFinite(h, Var::AutopilotAirspeedTarget_kt);
  if (mach_hold) {
    const double mach = ReadFinite(h, Var::MachNumber_raw) / kMachRawPerMach;
    target = mach > 0.0 ? ias * ReadFinite(h, Var::AutopilotMachTarget_mach) / mach : ias;
  }
  // Never past the maximum operating speed, whatever the target.
  target = std::min(target, MaxOperatingKt(h));
  const double rate =
      std::clamp(kLeverPerKnotPerS * (target - ias) - kLeverPerKnotPerS2 * h.Flight().acceleration_kt_per_s,
                 -kLeverRate, kLeverRate);
  for (Var v : {Var::Engine1ThrottleLever_ratio, Var::Engine2ThrottleLever_ratio})
    h.Set(v, std::clamp(ReadFinite(h, v) + rate * dt, 0.0, kClimbDetent));
}

} // namespace

// In a level change's climb or descent the levers go to the climb detent or to idle, and the path
// flies the speed.
void HoldThrust(Host& h, double lever, double dt) {
  for (Var v : {Var::Engine1ThrottleLever_ratio, Var::Engine2ThrottleLever_ratio})
    h.Set(v, std::clamp(ReadFinite(h, v) + std::clamp(lever - ReadFinite(h, v), -kLeverRate * dt, kLeverRate * dt), 0.0,
                        kClimbDetent));
}

void StepAutothrottle(Host& h, double dt_s) {
  if (ReadFinite(h, Var::AutothrustArmed_bool) != 0.0) {
    switch (h.Flight().thrust) {
      case ThrustMode::Climb: HoldThrust(h, kClimbDetent, dt_s); break;
      case ThrustMode::Idle: HoldThrust(h, 0.0, dt_s); break;
      case ThrustMode::Speed: FlySpeed(h, dt_s); break;
    }
    return;
  }
  const double lever = std::clamp(ReadFinite(h, Var::Engine1ThrottleLever_ratio), 0.0, 1.0);
  const int32_t axis = WholeNumber(std::round(lever * kAxisSpan)) + kAxisIdle;
  h.Fsuipc().SetUnsigned(host::Number(host::Offset::ThrottleAxisInput), static_cast<uint16_t>(static_cast<int16_t>(axis)),
                         kAxisBytes);
}

bool AutothrottleEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
