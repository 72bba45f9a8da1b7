/*
 * Offers a host two C entry points onto the cockpit's state: one lists it as a table of named
 * probes, the other resets it. Both work on the state table's rows, the MCDU's unit and the
 * navigation database. The rows' probes are expanded from cockpit_state.def, so a row added there
 * appears here by itself, while a new MCDU or database member needs its own entry in the list.
 */
#include "cockpit/cockpit_context.h"

#include <array>

#include "fms/mcdu_pages.h"
#include "fms/navdb.h"
#include "host/module_exports.h"
#include "module/cockpit_state.h"
#include "module/state_probe.h"

namespace mirl {

// The database is closed before it is overwritten: assigning the fresh one first would replace the
// record of its files, and Close would then have nothing of the old ones to work on.
void ResetCockpit() {
  ResetCockpitState();
  fms::ResetMcdu(fms::Mcdu);
  fms::Close(fms::Database);
  fms::Database = fms::NavDatabase{};
}

namespace {

using fms::Database;
using fms::Mcdu;

// The developer read-out: the table's rows in their order, then the MCDU's unit and the navigation
// database member by member.
const auto probes = std::to_array<host::StateProbe>({
#define STATE(name, type, initial, owner, key, order) Probe(#name, State.name),
#define STATE_ARRAY(name, type, extent, owner) Probe(#name, State.name),
#include "module/cockpit_state.def"
#undef STATE
#undef STATE_ARRAY
    Probe("McduPageTable", Mcdu.McduPageTable),
    Probe("McduCurrentPage", Mcdu.McduCurrentPage),
    Probe("McduReturnPage", Mcdu.McduReturnPage),
    Probe("McduSelectedLine", Mcdu.McduSelectedLine),
    Probe("McduScrollIndex", Mcdu.McduScrollIndex),
    Probe("McduLineWaypoint", Mcdu.McduLineWaypoint),
    Probe("McduInfoWaypoint", Mcdu.McduInfoWaypoint),
    Probe("AirportSearchRequest", Mcdu.AirportSearchRequest),
    Probe("McduRefreshTime", Mcdu.McduRefreshTime),
    Probe("InopSince", Mcdu.InopSince),
    Probe("McduPageTableBuilt", Mcdu.McduPageTableBuilt),
    Probe("FlightPlanDrawnScroll", Mcdu.FlightPlanDrawnScroll),
    Probe("AirportRunways", Mcdu.AirportRunways),
    Probe("AirportRunwayCount", Mcdu.AirportRunwayCount),
    Probe("AirportIls", Mcdu.AirportIls),
    Probe("AirportIlsCount", Mcdu.AirportIlsCount),
    Probe("AirportDrawnScroll", Mcdu.AirportDrawnScroll),
    Probe("AirportLastSubPage", Mcdu.AirportLastSubPage),
    Probe("SelectedRunwayEntry", Mcdu.SelectedRunwayEntry),
    Probe("AutoTuneFrequency", Mcdu.AutoTuneFrequency),
    Probe("AutoTuneCourse", Mcdu.AutoTuneCourse),
    Probe("NavDataFiles", Database.Files),
    Probe("NavDataRecordLength", Database.RecordLength),
    Probe("NavDataStart", Database.DataStart),
    Probe("NavDataUnavailable", Database.NavDataUnavailable),
    Probe("NavDataOpened", Database.Opened),
    Probe("NavDataLastSearchTime", Database.LastSearchTime),
});

} // namespace
} // namespace mirl

// Hands out the module's own table, which the caller must not free and may use only while the
// module stays loaded. A null count is allowed and skips just the size.
extern "C" __attribute__((visibility("default"))) const host::StateProbe* MirlStateProbes(int32_t* count) {
  if (count) *count = static_cast<int32_t>(mirl::probes.size());
  return mirl::probes.data();
}

// C linkage keeps the exported name unmangled, so that a host can look it up as written.
extern "C" __attribute__((visibility("default"))) void MirlResetCockpit() { mirl::ResetCockpit(); }
