// One periodic save of the settings file: the KB gauge's frame in which its ten seconds have
// passed, with the three doors, the decision height and the chronometer changed since the save
// before, so that every key of the save is written (with both fuel-used counts, which every save
// writes): one rewrite of the file, one fsync. The wall time includes the disk; callgrind counts the instructions of the save alone:
//   bash bench/save_callgrind.sh [build/bin/mirl-bench]
#include <benchmark/benchmark.h>

#include "host/catalogue.h"
#include "simhost/host.h"

namespace {

using host::Var;

// Past the save period, so that the KB gauge's next frame saves.
constexpr double kPastSavePeriod_s = 11.0;

[[gnu::noinline]] void MeasuredFrame(simhost::Host& h) { h.RunFrame(); }

void SaveFrame(benchmark::State& state) {
  simhost::Host h;
  h.Place({{.name = "KB"}, {.name = "Chrono"}});
  h.Advance(1.0); // the settings loaded
  h.Click("Chrono", "CHRONO", simhost::Button::Left);
  h.SetTime(h.Time() + kPastSavePeriod_s);
  h.RunFrame(); // the first save remembers what the next ones compare with
  int step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++step;
    for (Var door : {Var::LeftDoor_raw, Var::RightDoor_raw, Var::RearDoor_raw}) h.Set(door, step % 2 == 0 ? 0.0 : 1.0);
    h.Set(Var::DecisionHeight_m, 60.0 + step % 50);
    h.SetTime(h.Time() + kPastSavePeriod_s);
    state.ResumeTiming();
    MeasuredFrame(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SaveFrame)->Unit(benchmark::kMicrosecond);
// A fixed count, so that an instruction count divides into a per-save figure.
BENCHMARK(SaveFrame)->Name("SaveFixedFrames")->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
