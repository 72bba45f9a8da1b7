// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "module/gauge_table.h"

namespace mirl::panels {

extern mirl::GaugeRow LightsGauge;
extern mirl::GaugeRow LandingGearGauge;
extern mirl::GaugeRow GearLeverGauge;
extern mirl::GaugeRow ParkingBrakeGauge;
extern mirl::GaugeRow SpoilersGauge;
extern mirl::GaugeRow RadioGauge;
extern mirl::GaugeRow XpndrGauge;
extern mirl::GaugeRow AudioGauge;
extern mirl::GaugeRow FlapsGauge;
extern mirl::GaugeRow RudderTrimGauge;
extern mirl::GaugeRow EngineStartersGauge;
extern mirl::GaugeRow HeatGauge;
extern mirl::GaugeRow AcElecGauge;
extern mirl::GaugeRow FuelHydGauge;
extern mirl::GaugeRow FireGauge;
extern mirl::GaugeRow AdirsGauge;

} // namespace mirl::panels
