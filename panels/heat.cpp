// Heat: the anti-ice, probe heat and cabin pressure panel.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement HeatElements[] = {
    Background(bitmap::HeatBackground),
};

} // namespace

host::GaugeDefinition HeatGauge = MakeGauge("Heat", 365, HeatElements, LightingCallback);

} // namespace mirl::panels
