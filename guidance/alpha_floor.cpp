// Alpha-Floor: the service gauge of the flight envelope protections.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "guidance/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::guidance {
namespace {

host::GaugeElement AlphaFloorElements[] = {
    Background(bitmap::None),
};

void FlapSpeedSwitch() {}
void EnvelopeProtections() {}

void AlphaFloorCallback(host::GaugeDefinition*, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::PreUpdate) EnvelopeProtections();
  FlapSpeedSwitch();
}

} // namespace

host::GaugeDefinition AlphaFloorGauge = MakeGauge("Alpha-Floor", 10, AlphaFloorElements, AlphaFloorCallback);

} // namespace mirl::guidance
