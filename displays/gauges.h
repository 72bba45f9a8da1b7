// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "host/gauge_interface.h"

namespace mirl::displays {

extern host::GaugeDefinition PfdGauge;
extern host::GaugeDefinition NdGauge;
extern host::GaugeDefinition NdFakeGauge;
extern host::GaugeDefinition NdForVcGauge;

} // namespace mirl::displays
