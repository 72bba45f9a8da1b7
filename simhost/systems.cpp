/*
 * Expands the list of systems into direct calls in list order; an event reaches each system
 * whatever the earlier ones returned.
 */
#include "simhost/systems.h"

namespace simhost {

void StepSystems([[maybe_unused]] Host& host, [[maybe_unused]] double dt_s) {
#define SYSTEM(Name) Step##Name(host, dt_s);
#include "simhost/systems/systems.def"
#undef SYSTEM
}

void SystemsEvent([[maybe_unused]] Host& host, [[maybe_unused]] int32_t event, [[maybe_unused]] int32_t value) {
#define SYSTEM(Name) Name##Event(host, event, value);
#include "simhost/systems/systems.def"
#undef SYSTEM
}

} // namespace simhost
