// Frames of the MCDU on each of its busiest pages, over the flight plan LFMN STP MRM LFML of the
// committed navigation data (with the ND copying the plan and the NavData gauge opening the database,
// as on a real panel). Every fourth frame or so formats the page (every 0.2 s at 18 frames a second).
//
// Under callgrind, bench/mcdu_callgrind.sh counts the instructions of the MCDU's own callback and
// line updates over a fixed number of frames and divides them into a per-frame figure:
//   bash bench/mcdu_callgrind.sh [build/bin/mirl-bench]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/units.h"
#include "simhost/gps_data.h"
#include "simhost/host.h"

namespace {

[[gnu::noinline]] void MeasuredMcduFrame(simhost::Host& h) { h.RunFrame(); }

struct PageSetUp {
  const char* name;
  std::vector<const char*> keys; // pressed on the MCDU from its menu
};

const PageSetUp kPages[] = {
    {.name = "Menu", .keys = {}},
    {.name = "Progress", .keys = {"PROG"}},
    {.name = "FlightPlan", .keys = {"F-PLAN", "R2"}},
    {.name = "AirportInfo", .keys = {"PROG", "L5"}},
    {.name = "Status", .keys = {"PROG", "NEXT PAGE"}},
};

void McduFrame(benchmark::State& state) {
  const PageSetUp& page = kPages[state.range(0)];
  state.SetLabel(page.name);
  simhost::Host h{{.navigation_data = simhost::DefaultNavigationData()}};
  h.Place({{.name = "MCDU"}, {.name = "ND"}, {.name = "NavData"}});
  std::vector<simhost::GpsWaypoint> plan;
  for (const char* id : {"LFMN", "STP", "MRM", "LFML"}) plan.push_back(simhost::ParseWaypoint(h.NavDataFolder(), {id}));
  h.Gps().SetPlan(plan);
  h.Set(host::Var::OnGround_bool, 0);
  h.Set(host::Var::Latitude_raw, 43.60 * host::units::kLatitudeRawPerDegree);
  h.Set(host::Var::Longitude_raw, 7.15 * host::units::kLongitudeRawPerDegree);
  h.Set(host::Var::GroundSpeed_fps, 489.0);
  simhost::UpdateGpsVariables(h);
  h.Advance(0.5);
  for (const char* key : page.keys) {
    h.Click("MCDU", key, simhost::Button::Left);
    h.Advance(0.5);
  }
  for (auto _ : state) MeasuredMcduFrame(h);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(McduFrame)->DenseRange(0, static_cast<int>(std::size(kPages)) - 1);
// A fixed count, so that an instruction count divides into a per-frame figure.
BENCHMARK(McduFrame)->Name("McduFixedFrames")->DenseRange(0, static_cast<int>(std::size(kPages)) - 1)->Iterations(1000);

} // namespace
