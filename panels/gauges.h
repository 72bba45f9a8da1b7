// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "host/gauge_interface.h"

namespace mirl::panels {

// Gives other sources access to gauge objects defined once elsewhere, such as LightsGauge in its
// panel's source, so a name changed here must change there too or its users fail to link.
extern host::GaugeDefinition LightsGauge;
// Drawing this gauge also runs its automatic autobrake disarming, which sits in the light
// callbacks.
extern host::GaugeDefinition LandingGearGauge;
extern host::GaugeDefinition GearLeverGauge;
extern host::GaugeDefinition ParkingBrakeGauge;
extern host::GaugeDefinition SpoilersGauge;
extern host::GaugeDefinition RadioGauge;
extern host::GaugeDefinition XpndrGauge;
extern host::GaugeDefinition AudioGauge;
extern host::GaugeDefinition FlapsGauge;
extern host::GaugeDefinition RudderTrimGauge;
extern host::GaugeDefinition EngineStartersGauge;
extern host::GaugeDefinition HeatGauge;
extern host::GaugeDefinition AcElecGauge;
extern host::GaugeDefinition FuelHydGauge;
extern host::GaugeDefinition FireGauge;
extern host::GaugeDefinition AdirsGauge;

} // namespace mirl::panels
