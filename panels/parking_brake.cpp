// Parking Brake: the parking brake handle.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement ParkingBrakeElements[] = {
    Background(bitmap::ParkingBrakeBackground),
};

} // namespace

host::GaugeDefinition ParkingBrakeGauge = MakeGauge("Parking Brake", 63, ParkingBrakeElements, LightingCallback);

} // namespace mirl::panels
