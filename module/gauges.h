// The module's own gauges, and the whole gauge table in the order the host sees it.
#pragma once

#include "module/gauge_table.h"

namespace mirl::module {

extern mirl::GaugeRow KbGauge;
extern mirl::GaugeRow DebuggerGauge;

} // namespace mirl::module

// The whole gauge table, as the host reads it (module/linkage.cpp).
extern "C" host::ModuleLinkage Linkage;
