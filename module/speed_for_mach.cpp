/*
 * Scales the present indicated airspeed by wanted over current Mach, with a fixed speed per Mach
 * as fallback.
 */
#include "module/speed_for_mach.h"

#include <cmath>

#include "module/host_access.h"

namespace mirl {

double SpeedForMach(double mach) {
  const double ias = Real(host::Var::IndicatedAirspeed_kt);
  host::HostVariable& record = Lookup(host::Var::MachNumber_raw);
  const double current = record.value.real * kMachRawScale;
  record.value.real = current;
  // Written as a negation so that NaN also takes the fallback.
  if (!(current > 0.0) || !std::isfinite(current)) return mach * kSeaLevelSpeedOfSound_kt;
  // At 280 kt and Mach 0.7, Mach 0.8 gives 320 kt.
  const double speed = ias * mach / current;
  return std::isfinite(speed) ? speed : mach * kSeaLevelSpeedOfSound_kt;
}

} // namespace mirl
