// Baro: the main altimeter setting with its unit selector and standard-setting knob.
// MCP: the EFIS control panel: display mode and range, map options, needle selectors.
// FD: the flight director and landing-system buttons.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "guidance/efis.h"
#include "guidance/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::guidance {
namespace {

host::GaugeElement BaroElements[] = {
    Background(bitmap::None),
};

host::GaugeElement McpElements[] = {
    Background(bitmap::McpBackground),
};

host::GaugeElement FdElements[] = {
    Background(bitmap::None),
};

} // namespace

void ApplyNdMode() {}
void ApplyNdRange() {}

host::GaugeDefinition BaroGauge = MakeGauge("Baro", 92, BaroElements, LightingCallback);
host::GaugeDefinition McpGauge = MakeGauge("MCP", 142, McpElements, LightingCallback);
host::GaugeDefinition FdGauge = MakeGauge("FD", 53, FdElements, NoWorkCallback);

} // namespace mirl::guidance
