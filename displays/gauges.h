// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "module/gauge_table.h"

namespace mirl::displays {

extern mirl::GaugeRow PfdGauge;
extern mirl::GaugeRow NdGauge;
extern mirl::GaugeRow NdFakeGauge;
extern mirl::GaugeRow NdForVcGauge;

} // namespace mirl::displays
