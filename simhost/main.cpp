// mirl-sim: loads the module as the simulator would, and runs it.
//   mirl-sim gauges                                  the module's gauge table
//   mirl-sim trace --scenario FILE [--panel FILE]    runs a scenario, printing its trace as JSON lines
//   mirl-sim render [--panel FILE] [--scenario FILE] --at T[,T...] --out DIR [--light day|dusk|night|0..1]
//                                                    writes every panel window as PNG at those times
//   mirl-sim soak --scenario FILE [--hours H] [--sample S] [--samples FILE]   a scenario looped, memory sampled
//   mirl-sim run [--panel FILE] [--scenario FILE] [--flightplan FILE] [--script FILE]   the panel in a window, in real time
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/render/render_command.h"
#include "simhost/render/renderer.h"
#include "simhost/scenario.h"
#include "simhost/soak.h"
#include "simhost/window/run_command.h"

namespace {

constexpr int kExitFailedExpectation = 1;
constexpr int kExitUnusableInput = 2;

std::filesystem::path DefaultPanel() { return std::filesystem::path(MIRL_DATA_DIR) / "panels" / "default" / "panel.cfg"; }

int CountChildAreas(const mirl::GaugeRow& g) {
  int n = 0;
  for (int32_t i = 0; i < g.mouse_area_count; ++i) {
    if (g.mouse_areas[i].kind == mirl::MouseAreaKind::EndList) break;
    if (g.mouse_areas[i].kind == mirl::MouseAreaKind::Child) ++n;
  }
  return n;
}

int Gauges() {
  simhost::Host h;
  int index = 1;
  for (host::GaugeHeader* const* g = h.Linkage().gauges; *g != nullptr; ++g, ++index) {
    const mirl::GaugeRow* row = h.FindGauge((*g)->gauge_name);
    if (row == nullptr) continue;
    std::printf("%2d  %-18s %4u mm  %3d elements  %3d mouse areas\n", index, (*g)->gauge_name, (*g)->size_x_mm,
                row->element_count, CountChildAreas(*row));
  }
  return 0;
}

int Trace(const std::string& scenario_file, const std::string& panel_file) {
  const simhost::Scenario scenario = simhost::ReadScenario(scenario_file);
  simhost::HostOptions options;
  options.navigation_data = simhost::DefaultNavigationData();
  if (scenario.frame_period_s) options.frame_period_s = *scenario.frame_period_s;
  if (scenario.jitter_s) options.frame_jitter_s = *scenario.jitter_s;
  if (scenario.seed) options.seed = *scenario.seed;
  if (scenario.flight_model) options.flight_model = *scenario.flight_model;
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
  simhost::render::RenderRequest render_request;
  std::string render_panel, render_times, render_out, light = "day";
  auto* render = app.add_subcommand("render", "Run the panel (and a scenario) and write every window as PNG at given times");
  render->add_option("--panel", render_panel, "A panel configuration file (default: data/panels/default/panel.cfg)");
  render->add_option("--scenario", render_request.scenario, "A scenario to run while the pictures are taken");
  render->add_option("--at", render_times, "Simulation times in seconds, comma-separated")->required();
  render->add_option("--out", render_out, "The folder for the pictures")->required();
  render->add_option("--light", light, "Panel light: day, dusk, night, or a level from 0 to 1");
  simhost::window::RunRequest run_request;
  std::string run_panel;
  auto* run = app.add_subcommand("run", "Show the panel in a window with mouse, keyboard and sound, in real time");
  run->add_option("--panel", run_panel, "A panel configuration file (default: data/panels/default/panel.cfg)");
  run->add_option("--scenario", run_request.scenario, "A scenario to run first");
  run->add_option("--flightplan", run_request.flight_plan, "A flight plan for the GPS: one waypoint a line, an identifier or IDENT LAT LON");
  run->add_option("--script", run_request.script, "Window commands to carry out (clicks, keys, pictures, exit)");
  run->add_option("--light", light, "Panel light: day, dusk, night, or a level from 0 to 1");
  run->add_option("--scale", run_request.zoom, "Window size as a multiple of the panel's pixels");
  simhost::SoakRequest soak_request;
  std::string soak_panel, soak_samples;
  auto* soak = app.add_subcommand("soak", "Run a scenario again and again for hours, sampling memory and CPU time");
  soak->add_option("--scenario", soak_request.scenario, "The scenario to loop")->required();
  soak->add_option("--panel", soak_panel, "A panel configuration file (default: the scenario's panel line, else data/panels/default/panel.cfg)");
  soak->add_option("--hours", soak_request.hours, "Simulation hours to run (default 24)")->check(CLI::Range(0.0, 24.0 * 365));
  soak->add_option("--sample", soak_request.sample_every_s, "Simulation seconds between samples (default 60)")
      ->check(CLI::Range(1.0, 86400.0));
  soak->add_option("--samples", soak_samples, "The file for the samples (default: standard output)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kExitUnusableInput;
  }
  try {
    if (gauges->parsed()) return Gauges();
    if (trace->parsed()) return Trace(scenario, panel);
    if (soak->parsed()) {
      soak_request.panel = soak_panel.empty() ? DefaultPanel() : std::filesystem::path(soak_panel);
      if (soak_samples.empty()) return simhost::RunSoak(soak_request, std::cout, std::cerr) == 0 ? 0 : kExitFailedExpectation;
      std::ofstream out(soak_samples);
      if (!out) {
        std::cerr << "mirl-sim: cannot write " << soak_samples << "\n";
        return kExitUnusableInput;
      }
      return simhost::RunSoak(soak_request, out, std::cerr) == 0 ? 0 : kExitFailedExpectation;
    }
    double level = 1.0;
    if ((render->parsed() || run->parsed()) && !simhost::render::ParseLightLevel(light, level)) {
      std::cerr << "mirl-sim: --light takes day, dusk, night or a number from 0 to 1\n";
      return kExitUnusableInput;
    }
    if (render->parsed()) {
      render_request.panel = render_panel.empty() ? DefaultPanel() : std::filesystem::path(render_panel);
      render_request.out = render_out;
      if (std::error_code ec; std::filesystem::exists(render_request.out, ec) &&
                              !std::filesystem::is_directory(render_request.out, ec)) {
        std::cerr << "mirl-sim: --out " << render_out << " is a file; it takes a folder for the pictures\n";
        return kExitUnusableInput;
      }
      render_request.light_level = level;
      if (!simhost::render::ParseTimes(render_times, render_request.times)) {
        std::cerr << "mirl-sim: --at takes simulation times in seconds, such as 0,30,90\n";
        return kExitUnusableInput;
      }
      return simhost::render::RenderPanel(render_request, std::cout, std::cerr) == 0 ? 0 : kExitFailedExpectation;
    }
    if (run->parsed()) {
      run_request.panel = run_panel.empty() ? DefaultPanel() : std::filesystem::path(run_panel);
      run_request.light_level = level;
      return simhost::window::RunPanel(run_request, std::cout, std::cerr);
    }
  } catch (const simhost::Error& e) {
    std::cerr << "mirl-sim: " << e.what() << "\n";
    return kExitUnusableInput;
  } catch (const std::exception& e) {
    // A folder that cannot be made, a clock that no longer moves: said in words, never an abort.
    std::cerr << "mirl-sim: " << e.what() << "\n";
    return kExitUnusableInput;
  }
  return 0;
}
