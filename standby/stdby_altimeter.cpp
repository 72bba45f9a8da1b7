// Stdby Altimeter: the standby altimeter with its own barometric setting.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "standby/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::standby {
namespace {

host::GaugeElement StdbyAltimeterElements[] = {
    Background(bitmap::StdbyAltimeterBackground),
};

} // namespace

host::GaugeDefinition StdbyAltimeterGauge = MakeGauge("Stdby Altimeter", 69, StdbyAltimeterElements, NoWorkCallback);

} // namespace mirl::standby
