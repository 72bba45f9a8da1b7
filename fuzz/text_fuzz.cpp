// Any text where the cockpit reads text: a flap parameter, a scenario, a panel file.
#include <cstdint>
#include <string>

#include "module/flap_table.h"
#include "module/parameters.h"
#include "simhost/panel.h"
#include "simhost/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const mirl::FlapTable t = mirl::ComputeFlapTable(text.c_str());
  if (t.position_count < 2 || t.steps != t.position_count - 1) __builtin_trap();
  mirl::ParameterReal(text.c_str(), 1.0);
  try {
    simhost::ParseScenario(text, "fuzz.scn");
  } catch (const simhost::ScenarioError&) {
  }
  try {
    simhost::ParsePanel(text, "fuzz.cfg", {"FCU", "PFD", "E/WD"});
  } catch (const simhost::Error&) {
    // refused in words: beyond a limit, or a window section twice
  }
  return 0;
}
