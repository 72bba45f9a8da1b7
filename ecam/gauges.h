// The gauges of this subsystem, as the module's gauge table lists them.
#pragma once

#include "module/gauge_table.h"

namespace mirl::ecam {

extern mirl::GaugeRow EwdGauge;
extern mirl::GaugeRow EwdForVcGauge;
extern mirl::GaugeRow WarningsGauge;
extern mirl::GaugeRow PageKeysGauge;
extern mirl::GaugeRow SdGauge;
extern mirl::GaugeRow SdBottomGauge;

} // namespace mirl::ecam
