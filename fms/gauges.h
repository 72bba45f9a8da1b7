// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "host/gauge_interface.h"

namespace mirl::fms {

extern host::GaugeDefinition NavDataGauge;
extern host::GaugeDefinition McduGauge;

} // namespace mirl::fms
