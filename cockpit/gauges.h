// The module's own gauges, and the whole gauge table in the order the host sees it.
#pragma once

#include "module/gauge_table.h"

namespace mirl::module {

extern mirl::GaugeRow KbGauge;
extern mirl::GaugeRow DebuggerGauge;

} // namespace mirl::module

namespace mirl {
// The whole gauge table in linkage order, then a null (cockpit/linkage.cpp).
extern GaugeRow* const GaugeRows[host::kGaugeCount + 1];
} // namespace mirl

// The gauge headers as a host reads them.
extern "C" host::Linkage Linkage;
