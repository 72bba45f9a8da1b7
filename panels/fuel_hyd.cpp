// Fuel Hyd: the fuel and hydraulic panel.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement FuelHydElements[] = {
    Background(bitmap::FuelHydBackground),
};

} // namespace

host::GaugeDefinition FuelHydGauge = MakeGauge("Fuel Hyd", 443, FuelHydElements, LightingCallback);

} // namespace mirl::panels
