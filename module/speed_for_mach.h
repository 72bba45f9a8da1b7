// The indicated airspeed that corresponds to a Mach number under the present conditions.
#pragma once

namespace mirl {

// The host's Mach variable is Mach x 65536 / 3.2.
inline constexpr double kMachRawScale = 3.2 / 65536.0;
// Stands in for the ratio of airspeed to Mach while the host reads Mach 0 (parked):
// the speed of sound at sea level in the standard atmosphere, where indicated and true airspeed agree.
inline constexpr double kSeaLevelSpeedOfSound_kt = 661.47;

double SpeedForMach(double mach);

} // namespace mirl
