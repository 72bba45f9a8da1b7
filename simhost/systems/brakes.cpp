// The wheel brakes' automatic part as the simulator works it: once the ground spoilers are out on a
// landing or a rejected takeoff, the autobrake applies the brakes at its selector's level until it
// is switched off; then it lets go of the brakes it applied, and only of those. The selector itself
// steps with the increase and decrease events (a row of the event effects table).
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/finite.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

// Brake application, 0 to the full brake, by selector position 0 RTO, 1 OFF, 2 LO, 3 MED, 4, 5 MAX. The
// levels are the autobrake's own, so it can tell its braking from the pilot's.
constexpr double kLevels[] = {31128.0, 0.0, 11468.0, 19660.0, 19660.0, 31128.0};
constexpr double kSpoilersOut = 8192.0; // surface position, half out
constexpr double kRollingMps = 0.5;

bool AutobrakeLevel(double brake) {
  return brake != 0.0 && std::find(std::begin(kLevels), std::end(kLevels), brake) != std::end(kLevels);
}

} // namespace

void StepBrakes(Host& h, double) {
  const double setting = ReadFinite(h, Var::AutobrakeSetting_enum);
  const int position = WholeNumber(std::clamp(setting, 0.0, static_cast<double>(std::size(kLevels) - 1)));
  const double level = kLevels[position];
  const bool braking = level > 0.0 && ReadFinite(h, Var::OnGround_bool) != 0.0 &&
                       ReadFinite(h, Var::LeftSpoiler_pos16k) >= kSpoilersOut &&
                       ReadFinite(h, Var::GroundSpeedMetric_mps) > kRollingMps;
  if (braking) {
    h.Set(Var::LeftBrake_raw, level);
    h.Set(Var::RightBrake_raw, level);
  } else if (AutobrakeLevel(ReadFinite(h, Var::LeftBrake_raw)) && AutobrakeLevel(ReadFinite(h, Var::RightBrake_raw))) {
    h.Set(Var::LeftBrake_raw, 0.0);
    h.Set(Var::RightBrake_raw, 0.0);
  }
}

bool BrakesEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
