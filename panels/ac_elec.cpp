// AC Elec: the electrical and air-conditioning panel.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "panels/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::panels {
namespace {

host::GaugeElement AcElecElements[] = {
    Background(bitmap::AcElecBackground),
};

} // namespace

host::GaugeDefinition AcElecGauge = MakeGauge("AC Elec", 409, AcElecElements, LightingCallback);

} // namespace mirl::panels
