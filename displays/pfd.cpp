// PFD: the primary flight display.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "displays/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::displays {
namespace {

host::GaugeElement PfdElements[] = {
    Background(bitmap::PfdBackground),
};

void ReadPfdParameter(const char*) {}
void ThrustDetentNotch() {}

void PfdCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::SetUp: ReadPfdParameter(gauge->parameters); break;
    case host::ServiceNumber::PreUpdate: ThrustDetentNotch(); break;
    default: break;
  }
}

} // namespace

host::GaugeDefinition PfdGauge = MakeGauge("PFD", 215, PfdElements, PfdCallback);

} // namespace mirl::displays
