// MCDU: the multipurpose control and display unit.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "fms/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "module/lighting.h"

namespace mirl::fms {
namespace {

host::GaugeElement McduElements[] = {
    Background(bitmap::McduFace),
};

void BuildPageTableAndInopTiming() {}
void RefreshPage() {}
void AutoTune() {}

void McduCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::PreUpdate: LightingFollowsIntegLight(gauge); break;
    case host::ServiceNumber::PreDraw: BuildPageTableAndInopTiming(); break;
    default: break;
  }
  RefreshPage();
  AutoTune();
}

} // namespace

host::GaugeDefinition McduGauge = MakeGauge("MCDU", 249, McduElements, McduCallback);

} // namespace mirl::fms
