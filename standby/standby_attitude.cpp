// Standby Attitude: the standby attitude indicator.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "standby/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::standby {
namespace {

host::GaugeElement StandbyAttitudeElements[] = {
    Background(bitmap::StandbyAttitudeBackground),
};

} // namespace

host::GaugeDefinition StandbyAttitudeGauge = MakeGauge("Standby Attitude", 73, StandbyAttitudeElements, NoWorkCallback);

} // namespace mirl::standby
