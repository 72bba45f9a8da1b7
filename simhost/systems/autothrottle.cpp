// The host's throttle quadrant and autothrottle. The pilot's throttle is the throttle axis the
// interface module reports: it follows engine 1's lever while the autothrottle is off, and stays
// where the pilot left it while the autothrottle moves the levers to fly the speed hold.
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "host/fsuipc_offsets.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

constexpr int32_t kAxisIdle = -16193, kAxisSpan = 32385;
constexpr int kAxisBytes = 2;
// The lever the autothrottle sets for a climb, level flight and a descent, and how much more per
// knot below the target speed.
constexpr double kClimbLever = 0.85, kLevelLever = 0.62, kDescentLever = 0.05;
constexpr double kLeverPerKnot = 0.03;
constexpr double kClimbingRaw = 26.0, kDescendingRaw = -26.0; // vertical speed, m/s x 256 (about 300 ft/min)
constexpr double kLeverRate = 0.15;                           // per second

double Read(const Host& h, Var v) {
  const double x = h.Get(v);
  return std::isfinite(x) ? x : 0.0;
}

void FlySpeed(Host& h, double dt) {
  const bool speed_hold = Read(h, Var::AutopilotAirspeedHold_bool) != 0.0 || Read(h, Var::AutopilotMachHold_bool) != 0.0;
  if (!speed_hold || Read(h, Var::OnGround_bool) != 0.0) return;
  const double vs = Read(h, Var::VerticalSpeed_raw);
  double lever = vs > kClimbingRaw ? kClimbLever : vs < kDescendingRaw ? kDescentLever : kLevelLever;
  if (Read(h, Var::AutopilotAirspeedHold_bool) != 0.0)
    lever += kLeverPerKnot * (Read(h, Var::AutopilotAirspeedTarget_kt) - Read(h, Var::IndicatedAirspeed_kt));
  lever = std::clamp(lever, 0.0, 1.0);
  for (Var v : {Var::Engine1ThrottleLever_ratio, Var::Engine2ThrottleLever_ratio}) {
    const double now = Read(h, v);
    h.Set(v, now < lever ? std::min(lever, now + kLeverRate * dt) : std::max(lever, now - kLeverRate * dt));
  }
}

} // namespace

void StepAutothrottle(Host& h, double dt_s) {
  if (Read(h, Var::AutothrustArmed_bool) != 0.0) {
    FlySpeed(h, dt_s);
    return;
  }
  const double lever = std::clamp(Read(h, Var::Engine1ThrottleLever_ratio), 0.0, 1.0);
  const int32_t axis = WholeNumber(std::round(lever * kAxisSpan)) + kAxisIdle;
  h.Fsuipc().SetUnsigned(host::Number(host::Offset::ThrottleAxisInput), static_cast<uint16_t>(static_cast<int16_t>(axis)),
                         kAxisBytes);
}

bool AutothrottleEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
