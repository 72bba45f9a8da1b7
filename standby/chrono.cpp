// Chrono: the glareshield chronometer.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "standby/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::standby {
namespace {

host::GaugeElement ChronoElements[] = {
    Background(bitmap::ChronoBackground),
};

} // namespace

host::GaugeDefinition ChronoGauge = MakeGauge("Chrono", 65, ChronoElements, LightingCallback);

} // namespace mirl::standby
