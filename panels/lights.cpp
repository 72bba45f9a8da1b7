// Lights: the overhead exterior, APU and interior light switches and the cabin signs.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement LightsElements[] = {
    Background(bitmap::LightsBackground),
};

} // namespace

host::GaugeDefinition LightsGauge = MakeGauge("Lights", 356, LightsElements, LightingCallback);

} // namespace mirl::panels
