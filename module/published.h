// The records a host reads, derived from the module's own tables: one gauge header per gauge row,
// one element record of its published kind per element row, one mouse rectangle per mouse-area row,
// and the calls that lead from the host's convention back to the rows' callbacks.
//
// The rows stay what gauge code reads and writes. Each published element sits in a wrapper beside
// a pointer to its row; whenever the host calls into the module (a gauge callback, an element's
// update, a mouse function), what the host may have changed is taken into the rows first, and what
// the module changed is given back to the published records before the call returns.
#pragma once

#include <cstdint>

#include "host/gauge_interface.h"
#include "module/gauge_table.h"

namespace mirl::published {

// Derives the published records of every gauge row, in linkage order, into the module's static
// storage, and fills `gauges` (one header per row, then a null). Runs once, when the module is loaded.
void Publish(GaugeRow* const* rows, int count, host::GaugeHeader** gauges);

// The test-only look-up of our own hosts: the rows behind a published gauge header, or null.
const PublishedTables* TablesOf(const host::GaugeHeader* gauge);

} // namespace mirl::published
