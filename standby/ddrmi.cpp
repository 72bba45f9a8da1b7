// DDRMI: the distance and bearing indicator.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "standby/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::standby {
namespace {

host::GaugeElement DdrmiElements[] = {
    Background(bitmap::DdrmiBackground),
};

} // namespace

host::GaugeDefinition DdrmiGauge = MakeGauge("DDRMI", 99, DdrmiElements, NoWorkCallback);

} // namespace mirl::standby
