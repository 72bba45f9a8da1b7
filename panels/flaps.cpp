// Flaps: the flaps lever.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement FlapsElements[] = {
    Background(bitmap::FlapsBackground),
};

} // namespace

host::GaugeDefinition FlapsGauge = MakeGauge("Flaps", 89, FlapsElements, LightingCallback);

} // namespace mirl::panels
