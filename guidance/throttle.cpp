// Throttle: the thrust lever quadrant and pitch trim scales.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "guidance/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "module/lighting.h"
#include "module/parameters.h"

namespace mirl::guidance {
namespace {

host::GaugeElement ThrottleElements[] = {
    Background(bitmap::ThrottleBackground),
};

// Reverse thrust lever travel, as a multiple of the forward travel.
double ReverseTravelFactor = 1.0;

void ThrottleCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::SetUp: ReverseTravelFactor = ParameterReal(gauge->parameters, 1.0); break;
    case host::ServiceNumber::PreUpdate: LightingFollowsIntegLight(gauge); break;
    default: break;
  }
}

} // namespace

host::GaugeDefinition ThrottleGauge = MakeGauge("Throttle", 196, ThrottleElements, ThrottleCallback);

} // namespace mirl::guidance
