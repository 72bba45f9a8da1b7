// Clock: the cockpit clock with its stopwatch.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "standby/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::standby {
namespace {

host::GaugeElement ClockElements[] = {
    Background(bitmap::ClockBackground),
};

} // namespace

host::GaugeDefinition ClockGauge = MakeGauge("Clock", 69, ClockElements, NoWorkCallback);

} // namespace mirl::standby
