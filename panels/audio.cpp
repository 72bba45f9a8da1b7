// Audio: the audio control panel.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement AudioElements[] = {
    Background(bitmap::AudioBackground),
};

} // namespace

host::GaugeDefinition AudioGauge = MakeGauge("Audio", 222, AudioElements, LightingCallback);

} // namespace mirl::panels
