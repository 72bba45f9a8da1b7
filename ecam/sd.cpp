// SD: the system display, the lower ECAM screen.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "ecam/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::ecam {
namespace {

host::GaugeElement SdElements[] = {
    Background(bitmap::SdBackground),
};

void SelectSystemPage() {}

void SdCallback(host::GaugeDefinition*, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::PreUpdate) SelectSystemPage();
}

} // namespace

host::GaugeDefinition SdGauge = MakeGauge("SD", 198, SdElements, SdCallback);

} // namespace mirl::ecam
