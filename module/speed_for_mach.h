// The indicated airspeed that corresponds to a Mach number under the present conditions.
#pragma once

#include "host/units.h"

namespace mirl {

inline constexpr double kMachRawScale = host::units::kMachPerMachRaw;
// Stands in for the ratio of airspeed to Mach while the host reads Mach 0 (parked):
// the speed of sound at sea level in the standard atmosphere, where indicated and true airspeed agree.
inline constexpr double kSeaLevelSpeedOfSound_kt = 661.47;

double SpeedForMach(double mach);

} // namespace mirl
