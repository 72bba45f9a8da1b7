// The module's own gauges, and the whole gauge table in the order the host sees it.
#pragma once

#include "host/gauge_interface.h"

namespace mirl::module {

extern host::GaugeDefinition KbGauge;
extern host::GaugeDefinition DebuggerGauge;

} // namespace mirl::module

// The whole gauge table, as the host reads it (module/linkage.cpp).
extern "C" host::ModuleLinkage Linkage;
