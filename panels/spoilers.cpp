// Spoilers: the speed brake lever with ground spoiler arming.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "module/lighting.h"

namespace mirl::panels {
namespace {

host::GaugeElement SpoilersElements[] = {
    Background(bitmap::SpoilersBackground),
};

void GroundSpoilerCheck() {}

void SpoilersCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::PreUpdate) LightingFollowsIntegLight(gauge);
  GroundSpoilerCheck();
}

} // namespace

host::GaugeDefinition SpoilersGauge = MakeGauge("Spoilers", 89, SpoilersElements, SpoilersCallback);

} // namespace mirl::panels
