// The aircraft's systems beyond flight: engines, fuel, electrics, hydraulics, radios, gear. Each
// lives in its own file under simhost/systems/ and is listed in simhost/systems/systems.def.
#pragma once

#include <cstdint>

namespace simhost {

class Host;

#define SYSTEM(Name)                                \
  void Step##Name(Host& host, double dt_s);         \
  bool Name##Event(Host& host, int32_t event, int32_t value);
#include "simhost/systems/systems.def"
#undef SYSTEM

// Runs every system's step (while the flight model runs).
void StepSystems(Host& host, double dt_s);
// Hands an event the module sent to every system.
void SystemsEvent(Host& host, int32_t event, int32_t value);

} // namespace simhost
