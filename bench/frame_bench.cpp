// One frame of the full panel: services 6 and 10 to every gauge, then every element updated.
// DefaultFlight*: the default panel over the default flight at its phases, as users run it.
//
// Under callgrind, bench/frame_callgrind.sh divides the instructions of a fixed number of frames
// into a per-frame figure and splits it between the host and the module:
//   bash bench/frame_callgrind.sh [build/bin/mirl-bench]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/scenario.h"

namespace {

// The frames measured, apart from those that bring the aircraft where it is measured, so that
// callgrind can count these alone (--toggle-collect).
[[gnu::noinline]] void MeasuredFrame(simhost::Host& h) { h.RunFrame(); }

std::vector<simhost::GaugePlacement> AllGauges(const simhost::Host& h) {
  std::vector<simhost::GaugePlacement> all;
  for (host::GaugeHeader* const* g = h.Linkage().gauges; *g != nullptr; ++g) all.push_back({.name = (*g)->gauge_name});
  return all;
}

// Every gauge of the module on a parked aircraft.
void FullPanelFrame(benchmark::State& state) {
  simhost::Host h;
  h.Place(AllGauges(h));
  for (auto _ : state) MeasuredFrame(h);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FullPanelFrame);
// A fixed count, so that an instruction count divides into a per-frame figure.
BENCHMARK(FullPanelFrame)->Name("FixedFrames")->Iterations(1000);

// The default panel in the default scenario's climbing turn: 230 s into the flight, half a minute
// after lift-off from Nice, climbing on the autopilot in the managed turn toward Cannes with the
// autothrust on, the host's flight model flying.
constexpr double kClimbingTurn_s = 230.0;
// Frames as a window shows them, 60 a second.
constexpr double kFramePeriod_s = 1.0 / 60.0;

// The scenario's commands up to the moment `until_s`, the advance that passes it cut there.
simhost::Scenario Until(simhost::Scenario scenario, double until_s) {
  std::vector<simhost::ScenarioCommand> kept;
  double t = 0.0;
  for (simhost::ScenarioCommand& c : scenario.commands) {
    if (!c.words.empty() && c.words[0] == "expect") continue;
    if (c.words.size() == 2 && c.words[0] == "advance") {
      const double step = std::stod(c.words[1]);
      if (t + step >= until_s) {
        c.words[1] = std::to_string(until_s - t);
        kept.push_back(c);
        break;
      }
      t += step;
    }
    kept.push_back(c);
  }
  scenario.commands = kept;
  return scenario;
}

// The gauges of the module's first working panel; the other 34 have come since.
const std::vector<std::string> kFirstGauges = {"Baro", "FCU", "MCP", "FD", "PFD", "NavData", "KB", "Debugger"};

// `only` empty: every gauge of the default panel; else those of them it names.
void ClimbingTurnFrame(benchmark::State& state, const std::vector<std::string>& only) {
  const std::filesystem::path data(MIRL_DATA_DIR);
  const simhost::Scenario scenario =
      Until(simhost::ReadScenario(data / "scenarios" / "default.scn"), kClimbingTurn_s);
  simhost::HostOptions options;
  options.flight_model = scenario.flight_model.value_or(false);
  options.navigation_data = simhost::DefaultNavigationData(); // as mirl-sim gives it: the receivers hear Nice
  options.frame_period_s = kFramePeriod_s;
  simhost::Host h(options);
  std::vector<simhost::GaugePlacement> gauges =
      simhost::ReadPanel(data / "panels" / "default" / "panel.cfg", simhost::GaugeNames(h)).Gauges();
  if (!only.empty())
    std::erase_if(gauges, [&](const simhost::GaugePlacement& g) { return std::find(only.begin(), only.end(), g.name) == only.end(); });
  h.Place(gauges);
  // The crew's clicks on gauges left off the panel have nowhere to go; the flight still flies.
  simhost::Scenario flown = scenario;
  if (!only.empty()) {
    std::erase_if(flown.commands, [&](const simhost::ScenarioCommand& c) {
      return c.words.size() > 1 && c.words[0] == "click" && std::find(only.begin(), only.end(), c.words[1]) == only.end();
    });
  }
  simhost::RunScenario(flown, h, [](const std::string&) {});
  for (auto _ : state) MeasuredFrame(h);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(ClimbingTurnFrame, DefaultPanel, std::vector<std::string>{});
BENCHMARK_CAPTURE(ClimbingTurnFrame, FirstGauges, kFirstGauges);
BENCHMARK_CAPTURE(ClimbingTurnFrame, DefaultPanel, std::vector<std::string>{})
    ->Name("ClimbingTurnFixedFrames")->Iterations(1000);
BENCHMARK_CAPTURE(ClimbingTurnFrame, FirstGauges, kFirstGauges)->Name("ClimbingTurnFirstGaugesFixedFrames")->Iterations(1000);

// The default panel over the default flight as mirl-sim flies it (its frame period, the navigation
// data it gives its simulator folder), measured at each phase in frames as a window shows them.
void DefaultFlightFrame(benchmark::State& state, double at_s) {
  const std::filesystem::path data(MIRL_DATA_DIR);
  const simhost::Scenario scenario = Until(simhost::ReadScenario(data / "scenarios" / "default.scn"), at_s);
  simhost::HostOptions options = simhost::HostOptionsFor(scenario, {});
  options.navigation_data = simhost::DefaultNavigationData();
  simhost::Host h(options);
  h.Place(simhost::ReadPanel(data / "panels" / "default" / "panel.cfg", simhost::GaugeNames(h)).Gauges());
  simhost::RunScenario(scenario, h, [](const std::string&) {});
  h.SetFramePeriod(kFramePeriod_s);
  for (auto _ : state) MeasuredFrame(h);
  state.SetItemsProcessed(state.iterations());
}
// The phases at the moments the scenario's PHASE comments name, and the climbing turn above.
constexpr double kParkedColdAndDark_s = 2.0, kTaxi_s = 140.0, kCruise_s = 900.0, kFinalApproach_s = 1760.0;
BENCHMARK_CAPTURE(DefaultFlightFrame, Parked, kParkedColdAndDark_s)->Name("DefaultFlightParked")->Iterations(1000);
BENCHMARK_CAPTURE(DefaultFlightFrame, Taxi, kTaxi_s)->Name("DefaultFlightTaxi")->Iterations(1000);
BENCHMARK_CAPTURE(DefaultFlightFrame, ClimbingTurn, kClimbingTurn_s)
    ->Name("DefaultFlightClimbingTurn")
    ->Iterations(1000);
BENCHMARK_CAPTURE(DefaultFlightFrame, Cruise, kCruise_s)->Name("DefaultFlightCruise")->Iterations(1000);
BENCHMARK_CAPTURE(DefaultFlightFrame, Approach, kFinalApproach_s)->Name("DefaultFlightApproach")->Iterations(1000);

} // namespace

BENCHMARK_MAIN();
