// Fire: the engine and APU fire panel, fire handles and agent buttons. A picture only: nothing on it
// is clickable and nothing on it changes.
// Host variables read, events sent, sounds, state written: none.
#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "panels/gauges.h"

namespace mirl::panels {
namespace {

mirl::ElementRow FireElements[] = {
    Background(bitmap::FireBackground),
};

} // namespace

mirl::GaugeRow FireGauge = MakeGauge("Fire", 516, FireElements, LightingCallback);

} // namespace mirl::panels
