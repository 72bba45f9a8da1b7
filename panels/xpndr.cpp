// XPNDR: the transponder panel.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {

namespace {

host::GaugeElement XpndrElements[] = {
    Background(bitmap::XpndrBackground),
};

} // namespace

host::GaugeDefinition XpndrGauge = MakeGauge("XPNDR", 222, XpndrElements, LightingCallback);

} // namespace mirl::panels
