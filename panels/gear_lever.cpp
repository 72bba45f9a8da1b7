// Gear Lever: the landing gear lever.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement GearLeverElements[] = {
    Background(bitmap::GearLeverBackground),
};

} // namespace

host::GaugeDefinition GearLeverGauge = MakeGauge("Gear Lever", 55, GearLeverElements, LightingCallback);

} // namespace mirl::panels
