// The default panel over the default flight as mirl-sim flies it (its navigation data, the receivers
// hearing Nice), 60 frames a second, at the gate cold and dark (2 s into the flight) and in the
// climbing turn (230 s): with the map passes that would draw the picture already shown left out, and
// with every pass drawn (MapRedrawEveryPass), as before they were left out.
//
// Under callgrind, bench/on_change.sh counts the instructions of each frame and of the ND's map pass:
//   bash bench/on_change.sh [build/bin/mirl-bench]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/scenario.h"

namespace {

constexpr double kFramePeriod_s = 1.0 / 60.0;
constexpr double kColdAndDark_s = 2.0;
constexpr double kClimbingTurn_s = 230.0;

// The frames measured, apart from those that bring the aircraft where it is measured, so that
// callgrind can count these alone (--toggle-collect).
[[gnu::noinline]] void MeasuredFrame(simhost::Host& h) { h.RunFrame(); }

void DefaultFlightFrame(benchmark::State& state, double at_s, bool every_pass) {
  const std::filesystem::path data(MIRL_DATA_DIR);
  const simhost::Scenario scenario =
      simhost::FlownUntil(simhost::ReadScenario(data / "scenarios" / "default.scn"), at_s);
  simhost::HostOptions options =
      simhost::HostOptionsFor(scenario, {.flight_model = true, .navigation_data = simhost::DefaultNavigationData()});
  options.frame_period_s = kFramePeriod_s;
  simhost::Host h(options);
  h.Place(simhost::ReadPanel(data / "panels" / "default" / "panel.cfg", simhost::GaugeNames(h)).Gauges());
  if (!h.SetState("MapRedrawEveryPass", every_pass ? 1.0 : 0.0)) state.SkipWithError("no MapRedrawEveryPass");
  simhost::RunScenario(scenario, h, [](const std::string&) {});
  for (auto _ : state) MeasuredFrame(h);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(DefaultFlightFrame, ColdAndDark, kColdAndDark_s, false)
    ->Name("OnChangeColdAndDarkFixedFrames")
    ->Iterations(1000);
BENCHMARK_CAPTURE(DefaultFlightFrame, ColdAndDarkEveryPass, kColdAndDark_s, true)
    ->Name("EveryPassColdAndDarkFixedFrames")
    ->Iterations(1000);
BENCHMARK_CAPTURE(DefaultFlightFrame, ClimbingTurn, kClimbingTurn_s, false)
    ->Name("OnChangeClimbingTurnFixedFrames")
    ->Iterations(1000);
BENCHMARK_CAPTURE(DefaultFlightFrame, ClimbingTurnEveryPass, kClimbingTurn_s, true)
    ->Name("EveryPassClimbingTurnFixedFrames")
    ->Iterations(1000);

} // namespace
