#include "module/gauge_support.h"

#include "module/lighting.h"

namespace mirl {

void LightingCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::PreUpdate) LightingFollowsIntegLight(gauge);
}

void NoWorkCallback(host::GaugeDefinition*, host::ServiceNumber, uintptr_t) {}

} // namespace mirl
