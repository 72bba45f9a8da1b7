#include "simhost/control_laws.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace simhost {
namespace {

constexpr double kGravity = 9.80665;
constexpr double kFullAileron = 0.45, kFullElevator = 0.45, kFullRudder = 0.52;
constexpr double kRudderPerTrimRad = 1.0;
constexpr double kSlowestMps = 20.0; // below this the path law asks no more than at this speed
constexpr double kSteepestBankDeg = 60.0;

double Radians(double deg) { return deg * std::numbers::pi / 180.0; }

} // namespace

PitchCommand PitchLaw(double wanted_rad, double path_rad, double tas_mps, double bank_deg) {
  using L = PitchLawLimits;
  const double speed = std::max(tas_mps, kSlowestMps);
  const double path_rate = L::kPathGainPerS * (wanted_rad - path_rad);
  const double change = std::clamp(speed * path_rate / kGravity, -L::kMaxLoadFactorChange, L::kMaxLoadFactorChange);
  // In a turn the lift also carries the weight the bank takes off the vertical.
  const double bank_cos = std::cos(Radians(std::clamp(bank_deg, -kSteepestBankDeg, kSteepestBankDeg)));
  PitchCommand c;
  c.load_factor = (std::cos(path_rad) + change) / bank_cos;
  c.elevator = std::clamp(change / L::kMaxLoadFactorChange * kFullElevator, -kFullElevator, kFullElevator);
  return c;
}

RollCommand RollLaw(double wanted_deg, double bank_deg) {
  using L = RollLawLimits;
  RollCommand c;
  // Bank positive left wing down: rolling right lowers it.
  c.rate_deg_per_s =
      std::clamp(L::kBankGainPerS * (wanted_deg - bank_deg), -L::kMaxRollRateDegPerS, L::kMaxRollRateDegPerS);
  c.aileron = std::clamp(-c.rate_deg_per_s / L::kMaxRollRateDegPerS * kFullAileron, -kFullAileron, kFullAileron);
  return c;
}

double YawLaw(double rudder_trim_rad) {
  return std::clamp(rudder_trim_rad * kRudderPerTrimRad, -kFullRudder, kFullRudder);
}

} // namespace simhost
