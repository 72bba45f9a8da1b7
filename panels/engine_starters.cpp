// Engine Starters: the engine start selector and master switches.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "module/lighting.h"

namespace mirl::panels {
namespace {

host::GaugeElement EngineStartersElements[] = {
    Background(bitmap::EngineStartersBackground),
};

void EngineStartSequenceStep() {}

void EngineStartersCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::PreUpdate) LightingFollowsIntegLight(gauge);
  EngineStartSequenceStep();
}

} // namespace

host::GaugeDefinition EngineStartersGauge = MakeGauge("Engine Starters", 158, EngineStartersElements, EngineStartersCallback);

} // namespace mirl::panels
