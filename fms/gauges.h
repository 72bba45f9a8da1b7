// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "module/gauge_table.h"

namespace mirl::fms {

extern mirl::GaugeRow NavDataGauge;
extern mirl::GaugeRow McduGauge;

} // namespace mirl::fms
