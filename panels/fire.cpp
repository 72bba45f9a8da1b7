// Fire: the engine and APU fire panel.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement FireElements[] = {
    Background(bitmap::FireBackground),
};

} // namespace

host::GaugeDefinition FireGauge = MakeGauge("Fire", 516, FireElements, LightingCallback);

} // namespace mirl::panels
