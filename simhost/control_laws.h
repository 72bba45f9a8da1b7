// The flight control laws, one per axis: what the autopilot or the flight path asks for becomes a
// rate the aircraft flies and the surface deflection that flies it. The flight model flies the
// rates; the system display's flight-control page shows the deflections.
#pragma once

namespace simhost {

struct PitchLawLimits {
  static constexpr double kPathGainPerS = 1.0;        // flight path rate per radian of path still to go
  static constexpr double kMaxLoadFactorChange = 0.2; // g either side of the 1 g of level flight
};

struct RollLawLimits {
  static constexpr double kBankGainPerS = 1.0; // roll rate per degree of bank still to go
  static constexpr double kMaxRollRateDegPerS = 6.0;
  static constexpr double kMaxBankDeg = 25.0; // what the heading and navigation holds bank to
};

// Pitch: the load factor asked for to move the flight path from `path_rad` toward `wanted_rad` at
// true airspeed `tas_mps` and bank `bank_deg`, and the elevator that asks for it (host units,
// positive nose up, +-0.45 at the stops).
struct PitchCommand {
  double load_factor = 1.0;
  double elevator = 0.0;
};
PitchCommand PitchLaw(double wanted_rad, double path_rad, double tas_mps, double bank_deg);

// Roll: the roll rate toward `wanted_deg` from `bank_deg` (bank positive left wing down), and the
// aileron that flies it (host units, positive rolling right, +-0.45 at the stops).
struct RollCommand {
  double rate_deg_per_s = 0.0;
  double aileron = 0.0;
};
RollCommand RollLaw(double wanted_deg, double bank_deg);

// Yaw: the rudder stands where its trim puts it (host units, +-0.52 at the stops).
double YawLaw(double rudder_trim_rad);

} // namespace simhost
