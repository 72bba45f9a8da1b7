// Any parameter text on any gauge: every gauge of the default panel is placed again with a text of
// the fuzzer's (the PFD's radio altimeter offset, the E/WD's flap angles, the Warnings' stall
// threshold, the Throttle's reverse travel, and whatever the others make of one), then frames run.
// The module's readers of those texts also get each text directly. The input is the texts one after
// another, each ended by a NUL byte, in the panel's gauge order.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "module/flap_table.h"
#include "module/parameters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simhost::Host& h = fuzzing::Cockpit();
  fuzzing::Restart(h);
  fuzzing::Bytes bytes(data, size);
  std::vector<simhost::GaugePlacement> gauges = fuzzing::DefaultGauges();
  for (simhost::GaugePlacement& g : gauges) {
    g.parameters = bytes.Text(200);
    const mirl::FlapTable t = mirl::ComputeFlapTable(g.parameters.c_str());
    if (t.position_count < 2 || t.position_count > mirl::kMaxFlapPositions || t.steps != t.position_count - 1)
      __builtin_trap();
    const double v = mirl::ParameterWithin(g.parameters.c_str(), 1.0, 0.0, 4.0);
    if (!(v >= 0.0 && v <= 4.0)) __builtin_trap();
  }
  h.Unload();
  h.Place(gauges);
  fuzzing::Frames(h, 3);
  return 0;
}
