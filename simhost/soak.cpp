/*
 * Runs one scenario repeatedly on a single Host until the requested simulated time is reached, so
 * state left by one run carries into the next. Sampling is driven from inside the runs: the host's
 * after_frame callback counts frames and writes a line when one is due, while the outer loop
 * tallies expectations and completed runs. The callback has to be in the options before the Host
 * is built, so it reaches the host through a pointer filled in afterwards.
 */
#include "simhost/soak.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "simhost/host.h"
#include "simhost/names.h"
#include "simhost/panel.h"
#include "simhost/scenario.h"

namespace simhost {
namespace {

constexpr double kSecondsPerHour = 3600.0;

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

} // namespace

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The number parse skips leading blanks and stops at the unit: "VmRSS:   5120 kB" gives 5120.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

int RunSoak(const SoakRequest& request, std::ostream& samples, std::ostream& summary) {
  const Scenario scenario = ReadScenario(request.scenario);
  HostOptions options = HostOptionsFor(scenario, {.navigation_data = DefaultNavigationData()});
  long frames = 0;
  double next_sample_s = 0.0;
  int runs = 0;
  const double cpu_start = CpuSeconds();
  Host* running = nullptr;
  const auto sample = [&] {
    samples << running->Time() / kSecondsPerHour << " " << frames << " " << CpuSeconds() - cpu_start << " "
            << ResidentKilobytes() << " " << runs << "\n";
    // A sample that does not reach its file ends the soak, rather than hours of running into nothing;
    // not a fault of the scenario's line, so not an Error its run would name a line for.
    samples.flush();
    if (!samples) throw std::runtime_error("cannot write the samples");
  };
  options.after_frame = [&](const Host& h) {
    ++frames;
    // Frames run before the pointer is set are counted but not sampled. The due time advances by
    // the interval, not from the current time, so a late frame does not shift later samples.
    if (h.Time() >= next_sample_s && running != nullptr) {
      sample();
      next_sample_s += request.sample_every_s;
    }
  };
  Host h(options);
  running = &h;
  std::vector<GaugePlacement> gauges;
  if (!scenario.panel.empty()) {
    for (const std::string& name : scenario.panel) gauges.push_back({.name = name});
  } else {
    gauges = ReadPanel(request.panel, GaugeNames(h)).Gauges();
  }
  h.Place(gauges);
  samples << "# hours frames cpu_s rss_kb runs\n";
  if (!samples) throw std::runtime_error("cannot write the samples");
  // Taken after placing, so loading the gauges does not count as growth.
  const long rss_start = ResidentKilobytes();
  int failed = 0, expectations = 0;
  long trace_lines = 0;
  const double end_s = request.hours * kSecondsPerHour;
  // Checked only between runs, so the last one finishes: one hour of 1000-second runs makes four
  // and ends at 4000 s.
  while (h.Time() < end_s) {
    const ScenarioResult result = RunScenario(scenario, h, [&](const std::string&) { ++trace_lines; });
    expectations += result.expectations;
    failed += static_cast<int>(result.failures.size());
    h.ForgetRecords();
    ++runs;
  }
  sample();
  summary << "# " << Count(runs, "run") << " of " << request.scenario.filename().string() << ", "
          << Count(frames, "frame") << ", " << h.Time() / kSecondsPerHour << " simulated hours, "
          << CpuSeconds() - cpu_start << " CPU seconds, " << Count(trace_lines, "trace line") << ", RSS " << rss_start
          << " kB after placing, " << ResidentKilobytes() << " kB at the end; "
          << Count(expectations - failed, "expectation") << " passed, " << failed << " failed\n";
  return failed;
}

} // namespace simhost
