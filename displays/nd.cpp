// ND: the navigation display with its moving map.
// ND for VC: the virtual-cockpit copy of the navigation display.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "displays/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::displays {
namespace {

host::GaugeElement NdElements[] = {
    Background(bitmap::None),
};

void ReleaseDrawingObjects() {}
void DrawMap(host::GaugeDefinition*) {}

void NdCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::Release: ReleaseDrawingObjects(); break;
    case host::ServiceNumber::PreDraw: DrawMap(gauge); break;
    default: break;
  }
}

host::GaugeElement NdForVcElements[] = {
    Background(bitmap::None),
};

} // namespace

host::GaugeDefinition NdGauge = MakeGauge("ND", 212, NdElements, NdCallback);
host::GaugeDefinition NdForVcGauge = MakeGauge("ND for VC", 212, NdForVcElements, NoWorkCallback);

} // namespace mirl::displays
