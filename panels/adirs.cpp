// ADIRS: the inertial reference panel.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement AdirsElements[] = {
    Background(bitmap::AdirsBackground),
};

} // namespace

host::GaugeDefinition AdirsGauge = MakeGauge("ADIRS", 264, AdirsElements, LightingCallback);

} // namespace mirl::panels
