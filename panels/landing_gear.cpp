// Landing Gear: the gear indication lights and the autobrake selector.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement LandingGearElements[] = {
    Background(bitmap::LandingGearBackground),
};

} // namespace

host::GaugeDefinition LandingGearGauge = MakeGauge("Landing Gear", 71, LandingGearElements, LightingCallback);

} // namespace mirl::panels
