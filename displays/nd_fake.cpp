// ND Fake: a navigation display with fixed compass artwork and no map.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "displays/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::displays {
namespace {

host::GaugeElement NdFakeElements[] = {
    Background(bitmap::NdFakeBackground),
};

} // namespace

host::GaugeDefinition NdFakeGauge = MakeGauge("ND Fake", 212, NdFakeElements, nullptr);

} // namespace mirl::displays
