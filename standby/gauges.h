// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "host/gauge_interface.h"

namespace mirl::standby {

extern host::GaugeDefinition AirspeedGauge;
extern host::GaugeDefinition StdbyAltimeterGauge;
extern host::GaugeDefinition ClockGauge;
extern host::GaugeDefinition DdrmiGauge;
extern host::GaugeDefinition StandbyAttitudeGauge;
extern host::GaugeDefinition ChronoGauge;

} // namespace mirl::standby
