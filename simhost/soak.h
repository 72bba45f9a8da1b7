// The soak: one scenario run again and again on one host, for hours of simulation time, with the
// process's resident memory and CPU time sampled as it goes, to show that nothing grows.
#pragma once

#include <filesystem>
#include <ostream>

namespace simhost {

struct SoakRequest {
  std::filesystem::path scenario;
  std::filesystem::path panel;  // the gauges to place, unless the scenario names its own
  double hours = 24.0;          // of simulation time
  double sample_every_s = 60.0; // of simulation time
};

// Resident memory of this process in kB, from /proc/self/status; 0 where there is none.
long ResidentKilobytes();

// Writes one line per sample: simulated hours, frames, CPU seconds, resident kB and the scenario
// runs done; then a summary line starting with '#'. Returns the expectations that failed over all runs.
int RunSoak(const SoakRequest& request, std::ostream& samples, std::ostream& summary);

} // namespace simhost
