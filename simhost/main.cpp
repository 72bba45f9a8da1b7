// mirl-sim: loads the module as the simulator would, and runs it.
//   mirl-sim gauges [GAUGE]                          the module's gauge table, or one gauge's element and area names
//   mirl-sim trace --scenario FILE [--panel FILE]    runs a scenario, printing its trace as JSON lines
//   mirl-sim render [--panel FILE] [--scenario FILE] --at T[,T...] --out DIR [--light day|dusk|night|0..1] [--gauge NAME]...
//                                                    writes every panel window as PNG at those times
//   mirl-sim soak --scenario FILE [--hours H] [--sample S] [--samples FILE]   a scenario looped, memory sampled
//   mirl-sim run [--panel FILE] [--scenario FILE] [--flightplan FILE] [--script FILE]   the panel in a window, in real time
//   mirl-sim serve [--panel FILE] [--scenario FILE] [--flightplan FILE] [--port N] [--listen ADDR]   in web browsers
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "simhost/host.h"
#include "simhost/input_limits.h"
#include "simhost/names.h"
#include "simhost/panel.h"
#include "simhost/render/render_command.h"
#include "simhost/render/renderer.h"
#include "simhost/scenario.h"
#include "simhost/serve/server.h"
#include "simhost/soak.h"
#include "simhost/window/run_command.h"

namespace {

constexpr int kExitFailedExpectation = 1;
constexpr int kExitUnusableInput = 2;

// A number option's range, said as the other messages say it ("--scale: 9 lies outside 0.25 to 4").
CLI::Validator Between(double low, double high) {
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        double v = 0;
        if (!CLI::detail::lexical_cast(text, v) || !std::isfinite(v)) return text + " is not a number";
        if (v < low || v > high)
          return text + " lies outside " + simhost::Decimal(low) + " to " + simhost::Decimal(high);
        return "";
      },
      "");
}

std::filesystem::path DefaultPanel() {
  return std::filesystem::path(MIRL_DATA_DIR) / "panels" / "default" / "panel.cfg";
}

int Gauges() {
  simhost::Host h;
  int index = 1;
  for (host::GaugeHeader* const* g = h.Linkage().gauges; *g != nullptr; ++g, ++index) {
    const mirl::GaugeRow* row = h.FindGauge((*g)->gauge_name);
    if (row == nullptr) continue;
    const auto areas = static_cast<long long>(h.AreaNames(row->name).size());
    std::printf("%2d  %-18s %4u mm  %3d %-8s  %3lld %s\n", index, (*g)->gauge_name, (*g)->size_x_mm, row->element_count,
                simhost::Noun(row->element_count, "element").c_str(), areas,
                simhost::Noun(areas, "mouse area").c_str());
  }
  return 0;
}

// One gauge's elements and mouse areas by the names scenarios address them with.
int GaugeNames(const std::string& gauge) {
  simhost::Host h;
  const std::vector<std::string> elements = h.ElementNames(gauge);
  const std::vector<std::string> areas = h.AreaNames(gauge);
  const mirl::GaugeRow& g = *h.FindGauge(gauge);
  std::printf("%s: %d mm, %s, %s\n", g.name, g.width_mm,
              simhost::Count(static_cast<long long>(elements.size()), "element").c_str(),
              simhost::Count(static_cast<long long>(areas.size()), "mouse area").c_str());
  const auto list = [](const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
      std::printf("  %3zu  %s\n", i, names[i].empty() ? "(no name)" : ("\"" + names[i] + "\"").c_str());
  };
  if (!elements.empty()) {
    std::printf("Elements (expect text|visible|value \"%s\" NAME ...):\n", g.name);
    list(elements);
  }
  if (!areas.empty()) {
    std::printf("Mouse areas (click \"%s\" NAME [left|right]):\n", g.name);
    list(areas);
  }
  return 0;
}

// A full disk, a file size limit or a closed pipe under what was printed: an error of the
// command, never a success over a cut output.
bool OutputWritten() {
  errno = 0;
  std::cout.flush();
  return std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

std::string OutputError(const std::string& what) {
  return "cannot write " + what + (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
}

int Finished(int status) {
  if (OutputWritten()) return status;
  std::cerr << "mirl-sim: " << OutputError("the output") << "\n";
  return kExitUnusableInput;
}

int Trace(const std::string& scenario_file, const std::string& panel_file) {
  const simhost::Scenario scenario = simhost::ReadScenario(scenario_file);
  const simhost::HostOptions options =
      simhost::HostOptionsFor(scenario, {.navigation_data = simhost::DefaultNavigationData()});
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
  const auto result = simhost::RunScenario(scenario, h, [](const std::string& line) {
    std::cout << line << "\n";
    // Stop at the first line that does not reach the file, rather than run on into nothing.
    // Not a fault of the scenario's line: passed through its run as it is.
    if (!std::cout) throw std::runtime_error(OutputError("the trace"));
  });
  if (!OutputWritten()) throw std::runtime_error(OutputError("the trace"));
  for (const std::string& f : result.failures) std::cerr << f << "\n";
  std::cerr << result.expectations - static_cast<int>(result.failures.size()) << " passed, " << result.failures.size()
            << " failed\n";
  return result.failures.empty() ? 0 : kExitFailedExpectation;
}

} // namespace

int main(int argc, char** argv) {
  // Past a file size limit a write fails with EFBIG and is reported, instead of ending the program.
  signal(SIGXFSZ, SIG_IGN);
  CLI::App app{
      "mirl-sim: a simulated host for the Mirl.gau cockpit module. It loads the module as the simulator\n"
      "would, feeds it simulator variables, runs its frames and clicks its mouse areas."};
  app.footer(
      "Run 'mirl-sim SUBCOMMAND --help' for the options of one. Scenario commands: simhost/scenario.h;\n"
      "window script commands: simhost/window/script.h; panel files: the README.\n" +
      simhost::InputLimitsText());
  app.require_subcommand(1);
  std::string gauge_name;
  auto* gauges = app.add_subcommand("gauges", "List the module's gauges, or one gauge's element and mouse-area names");
  gauges
      ->add_option("GAUGE", gauge_name,
                   "A gauge whose elements and mouse areas to list by the names scenarios use (quote names with "
                   "spaces: \"Stdby Altimeter\")")
      ->type_name("");
  gauges->footer(
      "Without GAUGE: one line per gauge in the module's table order: index, name, width in millimetres,\n"
      "element count and clickable mouse-area count.\nExample: mirl-sim gauges FCU");
  std::string scenario, panel;
  auto* trace = app.add_subcommand("trace", "Run a scenario and print its trace, one JSON object a line");
  trace->add_option("--scenario", scenario, "The scenario file (commands: simhost/scenario.h)")
      ->required()
      ->type_name("FILE");
  trace
      ->add_option(
          "--panel", panel,
          "A panel configuration file (default: the scenario's panel line, else data/panels/default/panel.cfg)")
      ->type_name("FILE");
  trace->footer(
      "Exit status: 0 when every expectation holds, 1 when one fails (each failure on standard error),\n"
      "2 for unusable input.\nExample: mirl-sim trace --scenario data/scenarios/climb.scn");
  simhost::render::RenderRequest render_request;
  std::string render_panel, render_times, render_out, light = "day";
  const std::string light_help = "Panel light: day, dusk, night, or a level from 0 (dark) to 1 (day; the default)";
  auto* render = app.add_subcommand("render", "Run the panel (and a scenario) and write every window as PNG at given times");
  render->add_option("--panel", render_panel, "A panel configuration file (default: data/panels/default/panel.cfg)")
      ->type_name("FILE");
  render
      ->add_option("--scenario", render_request.scenario,
                   "A scenario to run while the pictures are taken; the times start where it begins")
      ->type_name("FILE");
  render->add_option("--at", render_times, "Simulation times in seconds, comma-separated, from 0 to 86400 (a day)")
      ->required()
      ->type_name("T[,T...]");
  render->add_option("--out", render_out, "The folder for the pictures (made when missing)")
      ->required()
      ->type_name("DIR");
  render->add_option("--light", light, light_help)->type_name("LEVEL");
  render
      ->add_option("--gauge", render_request.gauges,
                   "Also a picture of this gauge alone, cut from its window (repeat for more gauges)")
      ->type_name("GAUGE");
  render->footer(
      "Each picture is named after its window and time (window00-main-panel-t90.png); each path is printed.\n"
      "Example: mirl-sim render --scenario data/scenarios/default.scn --at 36,600 --out out --light night");
  simhost::window::RunRequest run_request;
  std::string run_panel;
  auto* run = app.add_subcommand("run", "Show the panel in a window with mouse, keyboard and sound, in real time");
  run->add_option("--panel", run_panel, "A panel configuration file (default: data/panels/default/panel.cfg)")
      ->type_name("FILE");
  run->add_option("--scenario", run_request.scenario, "A scenario to play first, as fast as it goes, before real time")
      ->type_name("FILE");
  run->add_option("--flightplan", run_request.flight_plan,
                  "A flight plan for the GPS: one waypoint a line, an identifier or IDENT LATITUDE LONGITUDE")
      ->type_name("FILE");
  run->add_option("--script", run_request.script,
                  "Window commands to carry out instead of a person (clicks, keys, pictures, expectations, exit; "
                  "simhost/window/script.h)")
      ->type_name("FILE");
  run->add_option("--light", light, light_help)->type_name("LEVEL");
  run->add_option("--scale", run_request.zoom,
                  "Window pixels per panel pixel, from " + simhost::Decimal(simhost::window::kMinZoom) + " to " +
                      simhost::Decimal(simhost::window::kMaxZoom) +
                      " (default 1; smaller when the window would not fit the screen)")
      ->check(Between(simhost::window::kMinZoom, simhost::window::kMaxZoom))
      ->type_name("FACTOR");
  run->footer(
      "Tab and Shift+Tab switch between the panel's windows; closing the window ends the run. It needs a\n"
      "display: on a machine without one, run it under xvfb-run with --script, or set\n"
      "SDL_VIDEODRIVER=offscreen.\nExample: mirl-sim run --scenario data/scenarios/climb.scn");
  simhost::serve::ServeRequest serve_request;
  std::string serve_panel;
  auto* serve = app.add_subcommand("serve", "Run the panel in real time and show its windows live in web browsers");
  serve->add_option("--panel", serve_panel, "A panel configuration file (default: data/panels/default/panel.cfg)")
      ->type_name("FILE");
  serve
      ->add_option("--scenario", serve_request.scenario,
                   "A scenario to play first, as fast as it goes, before real time")
      ->type_name("FILE");
  serve
      ->add_option("--flightplan", serve_request.flight_plan,
                   "A flight plan for the GPS: one waypoint a line, an identifier or IDENT LATITUDE LONGITUDE")
      ->type_name("FILE");
  serve->add_option("--port", serve_request.port, "The TCP port (default 8080; 0 picks a free one)")->type_name("N");
  serve
      ->add_option("--listen", serve_request.listen,
                   "The address to listen on (default 127.0.0.1, this computer only; 0.0.0.0 for every network)")
      ->type_name("ADDRESS");
  serve->add_option("--light", light, light_help)->type_name("LEVEL");
  serve->add_option("--for", serve_request.run_for_s, "Stop after this many seconds (default: when interrupted)")
      ->check(Between(0.0, 86400.0 * 365))
      ->type_name("SECONDS");
  serve->footer(
      "The address it prints lists the panel's windows; each opens live in a browser tab. Anyone who can\n"
      "reach the address can work the cockpit.\nExample: mirl-sim serve --panel data/panels/mcdu/panel.cfg --listen "
      "0.0.0.0");
  simhost::SoakRequest soak_request;
  std::string soak_panel, soak_samples;
  auto* soak = app.add_subcommand("soak", "Run a scenario again and again for hours, sampling memory and CPU time");
  soak->add_option("--scenario", soak_request.scenario, "The scenario to loop")->required()->type_name("FILE");
  soak->add_option(
          "--panel", soak_panel,
          "A panel configuration file (default: the scenario's panel line, else data/panels/default/panel.cfg)")
      ->type_name("FILE");
  soak->add_option("--hours", soak_request.hours, "Simulation hours to run, up to a year (default 24)")
      ->check(Between(0.0, 24.0 * 365))
      ->type_name("HOURS");
  soak->add_option("--sample", soak_request.sample_every_s,
                   "Simulation seconds between samples, 1 to 86400 (default 60)")
      ->check(Between(1.0, 86400.0))
      ->type_name("SECONDS");
  soak->add_option("--samples", soak_samples, "The file for the samples (default: standard output)")->type_name("FILE");
  soak->footer(
      "Each sample line: simulated hours, frames, CPU seconds, resident kB and the scenario runs done; a summary\n"
      "line starting with '#' ends them. Exit status 1 when an expectation failed in any run. scripts/soak.sh\n"
      "runs it for a day and plots the samples.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kExitUnusableInput;
  }
  try {
    if (gauges->parsed()) return Finished(gauge_name.empty() ? Gauges() : GaugeNames(gauge_name));
    if (trace->parsed()) return Trace(scenario, panel);
    if (soak->parsed()) {
      soak_request.panel = soak_panel.empty() ? DefaultPanel() : std::filesystem::path(soak_panel);
      if (soak_samples.empty())
        return Finished(simhost::RunSoak(soak_request, std::cout, std::cerr) == 0 ? 0 : kExitFailedExpectation);
      std::ofstream out(soak_samples);
      if (!out) {
        std::cerr << "mirl-sim: cannot write " << soak_samples << "\n";
        return kExitUnusableInput;
      }
      const int failed = simhost::RunSoak(soak_request, out, std::cerr);
      errno = 0;
      out.close();
      if (!out) {
        std::cerr << "mirl-sim: " << OutputError(soak_samples) << "\n";
        return kExitUnusableInput;
      }
      return failed == 0 ? 0 : kExitFailedExpectation;
    }
    double level = 1.0;
    if ((render->parsed() || run->parsed() || serve->parsed()) && !simhost::render::ParseLightLevel(light, level)) {
      std::cerr << "mirl-sim: --light takes day, dusk, night or a number from 0 to 1\n";
      return kExitUnusableInput;
    }
    if (render->parsed()) {
      render_request.panel = render_panel.empty() ? DefaultPanel() : std::filesystem::path(render_panel);
      render_request.out = render_out;
      if (std::error_code ec;
          std::filesystem::exists(render_request.out, ec) && !std::filesystem::is_directory(render_request.out, ec)) {
        std::cerr << "mirl-sim: --out " << render_out << " is a file; it takes a folder for the pictures\n";
        return kExitUnusableInput;
      }
      render_request.light_level = level;
      if (!simhost::render::ParseTimes(render_times, render_request.times)) {
        std::cerr << "mirl-sim: --at " << render_times << ": --at takes simulation times in seconds from 0 to "
                  << simhost::Decimal(simhost::render::kLatestTimeS) << " (a day), comma-separated, such as 0,30,90\n";
        return kExitUnusableInput;
      }
      return Finished(simhost::render::RenderPanel(render_request, std::cout, std::cerr) == 0 ? 0
                                                                                              : kExitFailedExpectation);
    }
    if (run->parsed()) {
      run_request.panel = run_panel.empty() ? DefaultPanel() : std::filesystem::path(run_panel);
      run_request.light_level = level;
      return simhost::window::RunPanel(run_request, std::cout, std::cerr);
    }
    if (serve->parsed()) {
      serve_request.panel = serve_panel.empty() ? DefaultPanel() : std::filesystem::path(serve_panel);
      serve_request.light_level = level;
      return simhost::serve::ServePanel(serve_request, std::cout, std::cerr);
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
