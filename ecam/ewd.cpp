// E/WD: the engine and warning display, the upper ECAM screen.
// E/WD for VC: the virtual-cockpit copy of the engine and warning display.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "ecam/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "module/flap_table.h"

namespace mirl::ecam {
namespace {

host::GaugeElement EwdElements[] = {
    Background(bitmap::EwdBackground),
};

void ResetChecklistAndTitle() {}
void FsuipcExchange() {}
void EvaluateWarnings() {}

void EwdCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::SetUp:
      ResetChecklistAndTitle();
      BuildFlapTable(gauge->parameters);
      break;
    case host::ServiceNumber::PreDraw: FsuipcExchange(); break;
    default: break;
  }
  EvaluateWarnings();
}

host::GaugeElement EwdForVcElements[] = {
    Background(bitmap::EwdBackground),
};

} // namespace

host::GaugeDefinition EwdGauge = MakeGauge("E/WD", 225, EwdElements, EwdCallback);
host::GaugeDefinition EwdForVcGauge = MakeGauge("E/WD for VC", 225, EwdForVcElements, NoWorkCallback);

} // namespace mirl::ecam
