// One frame of the full panel: all 42 gauges placed, services 6 and 10, every element updated.
#include <benchmark/benchmark.h>

#include "simhost/host.h"

namespace {

std::vector<simhost::GaugePlacement> AllGauges(const simhost::Host& h) {
  std::vector<simhost::GaugePlacement> all;
  for (host::GaugeDefinition* const* g = h.Linkage().gauges; *g != nullptr; ++g) all.push_back({.name = (*g)->name});
  return all;
}

void FullPanelFrame(benchmark::State& state) {
  simhost::Host h;
  h.Place(AllGauges(h));
  for (auto _ : state) h.RunFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FullPanelFrame);
// A fixed count, so that an instruction count under callgrind divides into a per-frame figure:
//   valgrind --tool=callgrind --toggle-collect='simhost::Host::RunFrame()'
//            build/bin/mirl-bench --benchmark_filter=FixedFrames
BENCHMARK(FullPanelFrame)->Name("FixedFrames")->Iterations(1000);

} // namespace

BENCHMARK_MAIN();
