// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "module/gauge_table.h"

namespace mirl::guidance {

extern mirl::GaugeRow BaroGauge;
extern mirl::GaugeRow FcuGauge;
extern mirl::GaugeRow McpGauge;
extern mirl::GaugeRow FdGauge;
extern mirl::GaugeRow ThrottleGauge;
extern mirl::GaugeRow AlphaFloorGauge;

} // namespace mirl::guidance
