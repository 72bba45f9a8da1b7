// Warnings: the master warning and master caution lights.
// Page Keys: the ECAM control panel with the system page keys.
// SD Bottom: the strip below the system display.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "ecam/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/parameters.h"
#include "module/lighting.h"

namespace mirl::ecam {
namespace {

host::GaugeElement WarningsElements[] = {
    Background(bitmap::WarningsBackground),
};

void WarningsCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::SetUp) State.StallThreshold = ParameterReal(gauge->parameters, kDefaultStallThreshold);
}

host::GaugeElement PageKeysElements[] = {
    Background(bitmap::PageKeysBackground),
};

void LightingOffWithoutBattery() {}

void PageKeysCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  if (service != host::ServiceNumber::PreUpdate) return;
  LightingFollowsIntegLight(gauge);
  LightingOffWithoutBattery();
}

host::GaugeElement SdBottomElements[] = {
    Background(bitmap::SdBottomBackground),
};

} // namespace

host::GaugeDefinition WarningsGauge = MakeGauge("Warnings", 31, WarningsElements, WarningsCallback);
host::GaugeDefinition PageKeysGauge = MakeGauge("Page Keys", 222, PageKeysElements, PageKeysCallback);
host::GaugeDefinition SdBottomGauge = MakeGauge("SD Bottom", 198, SdBottomElements, nullptr);

} // namespace mirl::ecam
