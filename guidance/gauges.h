// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "host/gauge_interface.h"

namespace mirl::guidance {

extern host::GaugeDefinition BaroGauge;
extern host::GaugeDefinition FcuGauge;
extern host::GaugeDefinition McpGauge;
extern host::GaugeDefinition FdGauge;
extern host::GaugeDefinition ThrottleGauge;
extern host::GaugeDefinition AlphaFloorGauge;

} // namespace mirl::guidance
