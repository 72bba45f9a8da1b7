// Any scenario, parsed and then carried out on the cockpit of the default panel: sets, ramps, clicks,
// keys, expectations, interface-module answers, flight plans, traffic, settings. A scenario that
// cannot be carried out says so in words (a ScenarioError); anything else is a finding. Scenarios
// that would run for more than five seconds of simulation time are left out, to keep each run short.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "simhost/scenario.h"

namespace {

constexpr double kLongestRun_s = 5.0;
constexpr std::size_t kMostCommands = 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  simhost::Scenario scenario;
  try {
    scenario = simhost::ParseScenario(text, "fuzz.scn");
  } catch (const simhost::ScenarioError&) {
    return 0;
  }
  if (scenario.commands.size() > kMostCommands) return 0;
  double run_s = 0.0;
  for (const simhost::ScenarioCommand& c : scenario.commands) {
    if (c.words[0] == "advance") run_s += std::strtod(c.words[1].c_str(), nullptr);
  }
  if (!(run_s <= kLongestRun_s)) return 0;
  simhost::Host& h = fuzzing::Cockpit();
  fuzzing::Restart(h);
  try {
    simhost::RunScenario(scenario, h, [](const std::string&) {});
  } catch (const simhost::ScenarioError&) {
  }
  h.ForgetRecords();
  return 0;
}
