// Radio: the radio management panel.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement RadioElements[] = {
    Background(bitmap::RadioBackground),
};

} // namespace

host::GaugeDefinition RadioGauge = MakeGauge("Radio", 222, RadioElements, LightingCallback);

} // namespace mirl::panels
