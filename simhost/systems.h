// The aircraft's systems beyond flight: engines, fuel, electrics, hydraulics, radios, gear. Each
// lives in its own file under simhost/systems/ and is listed in simhost/systems/systems.def.
#pragma once

#include <cmath>
#include <cstdint>

namespace simhost {

class Host;

#define SYSTEM(Name)                                \
  void Step##Name(Host& host, double dt_s);         \
  bool Name##Event(Host& host, int32_t event, int32_t value);
#include "simhost/systems/systems.def"
#undef SYSTEM

// A variable's value as a whole number, as the simulator's integer variables hold one: toward zero,
// NaN as 0, the ends of the int range held. A scenario (or a fuzzer) can set a variable to anything.
inline int32_t WholeNumber(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Runs every system's step (while the flight model runs).
void StepSystems(Host& host, double dt_s);
// Hands an event the module sent to every system.
void SystemsEvent(Host& host, int32_t event, int32_t value);

} // namespace simhost
