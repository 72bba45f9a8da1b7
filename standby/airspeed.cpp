// Airspeed: the standby airspeed indicator.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "standby/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::standby {
namespace {

host::GaugeElement AirspeedElements[] = {
    Background(bitmap::AirspeedBackground),
};

} // namespace

host::GaugeDefinition AirspeedGauge = MakeGauge("Airspeed", 69, AirspeedElements, NoWorkCallback);

} // namespace mirl::standby
