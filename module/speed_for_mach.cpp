#include "module/speed_for_mach.h"

#include <cmath>

#include "module/host_access.h"

namespace mirl {

double SpeedForMach(double mach) {
  const double ias = Real(host::Var::IndicatedAirspeed_kt);
  host::ModuleVar& record = Lookup(host::Var::MachNumber_raw);
  const double current = host_access_detail::RealOf(record.var_type, record.var_value, 0.0) * kMachRawScale;
  // Stored back only where the record holds a real: a whole-number form cannot keep the fraction.
  if (record.var_type == host::VarType::Float64) record.var_value.n = current;
  if (!(current > 0.0) || !std::isfinite(current)) return mach * kSeaLevelSpeedOfSound_kt;
  const double speed = ias * mach / current;
  return std::isfinite(speed) ? speed : mach * kSeaLevelSpeedOfSound_kt;
}

} // namespace mirl
