/*
 * Shared gauge callbacks; both ignore the extra word, even the window handle that comes with
 * WindowHandover.
 */
#include "module/gauge_support.h"

#include "module/lighting.h"

namespace mirl {

void LightingCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  // Any service but PreUpdate leaves the row untouched.
  if (service == host::ServiceNumber::PreUpdate) LightingFollowsIntegLight(gauge);
}

void NoWorkCallback(mirl::GaugeRow*, host::ServiceNumber, uintptr_t) {}

} // namespace mirl
