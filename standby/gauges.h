// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "module/gauge_table.h"

namespace mirl::standby {

extern mirl::GaugeRow AirspeedGauge;
extern mirl::GaugeRow StdbyAltimeterGauge;
extern mirl::GaugeRow ClockGauge;
extern mirl::GaugeRow DdrmiGauge;
extern mirl::GaugeRow StandbyAttitudeGauge;
extern mirl::GaugeRow ChronoGauge;

} // namespace mirl::standby
