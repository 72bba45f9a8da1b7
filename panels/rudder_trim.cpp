// Rudder Trim: the rudder trim knob and reset button.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "module/lighting.h"

namespace mirl::panels {
namespace {

host::GaugeElement RudderTrimElements[] = {
    Background(bitmap::RudderTrimBackground),
};

void TrimReset() {}

void RudderTrimCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  if (service != host::ServiceNumber::PreUpdate) return;
  LightingFollowsIntegLight(gauge);
  TrimReset();
}

} // namespace

host::GaugeDefinition RudderTrimGauge = MakeGauge("Rudder Trim", 63, RudderTrimElements, RudderTrimCallback);

} // namespace mirl::panels
