// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "host/gauge_interface.h"

namespace mirl::ecam {

extern host::GaugeDefinition EwdGauge;
extern host::GaugeDefinition EwdForVcGauge;
extern host::GaugeDefinition WarningsGauge;
extern host::GaugeDefinition PageKeysGauge;
extern host::GaugeDefinition SdGauge;
extern host::GaugeDefinition SdBottomGauge;

} // namespace mirl::ecam
