// mirl-sim: loads the module as the simulator would, and runs it.
//   mirl-sim gauges                                  the module's gauge table
//   mirl-sim trace --scenario FILE [--panel FILE]    runs a scenario, printing its trace as JSON lines
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/scenario.h"

namespace {

constexpr int kExitFailedExpectation = 1;
constexpr int kExitUnusableInput = 2;

std::filesystem::path DefaultPanel() { return std::filesystem::path(MIRL_DATA_DIR) / "panels" / "default" / "panel.cfg"; }

int CountChildAreas(const host::GaugeDefinition& g) {
  int n = 0;
  for (int32_t i = 0; i < g.mouse_area_count; ++i) {
    if (g.mouse_areas[i].kind == host::MouseAreaKind::EndList) break;
    if (g.mouse_areas[i].kind == host::MouseAreaKind::Child) ++n;
  }
  return n;
}

int Gauges() {
  simhost::Host h;
  int index = 1;
  for (host::GaugeDefinition* const* g = h.Linkage().gauges; *g != nullptr; ++g, ++index) {
    std::printf("%2d  %-18s %4d mm  %3d elements  %3d mouse areas\n", index, (*g)->name, (*g)->width_mm,
                (*g)->element_count, CountChildAreas(**g));
  }
  return 0;
}

int Trace(const std::string& scenario_file, const std::string& panel_file) {
  const simhost::Scenario scenario = simhost::ReadScenario(scenario_file);
  simhost::HostOptions options;
  if (scenario.frame_period_s) options.frame_period_s = *scenario.frame_period_s;
  if (scenario.jitter_s) options.frame_jitter_s = *scenario.jitter_s;
  if (scenario.seed) options.seed = *scenario.seed;
  simhost::Host h(options);

  std::vector<simhost::GaugePlacement> gauges;
  if (!scenario.panel.empty() && panel_file.empty()) {
    for (const std::string& name : scenario.panel) gauges.push_back({.name = name});
  } else {
    const auto panel = simhost::ReadPanel(panel_file.empty() ? DefaultPanel() : std::filesystem::path(panel_file),
                                          simhost::GaugeNames(h));
    for (const std::string& w : panel.warnings) std::cerr << w << "\n";
    gauges = panel.Gauges();
  }
  h.Place(gauges);
  const auto result = simhost::RunScenario(scenario, h, [](const std::string& line) { std::cout << line << "\n"; });
  std::cout.flush();
  for (const std::string& f : result.failures) std::cerr << f << "\n";
  std::cerr << result.expectations - static_cast<int>(result.failures.size()) << " passed, " << result.failures.size()
            << " failed\n";
  return result.failures.empty() ? 0 : kExitFailedExpectation;
}

} // namespace

int main(int argc, char** argv) {
  CLI::App app{"mirl-sim: a simulated host for the Mirl.gau cockpit module"};
  app.require_subcommand(1);
  auto* gauges = app.add_subcommand("gauges", "List the module's gauges: index, name, width, elements, mouse areas");
  std::string scenario, panel;
  auto* trace = app.add_subcommand("trace", "Run a scenario and print its trace, one JSON object a line");
  trace->add_option("--scenario", scenario, "The scenario file")->required();
  trace->add_option("--panel", panel, "A panel configuration file (default: the scenario's panel line, else data/panels/default/panel.cfg)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kExitUnusableInput;
  }
  try {
    if (gauges->parsed()) return Gauges();
    if (trace->parsed()) return Trace(scenario, panel);
  } catch (const simhost::Error& e) {
    std::cerr << "mirl-sim: " << e.what() << "\n";
    return kExitUnusableInput;
  }
  return 0;
}
