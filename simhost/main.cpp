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
// Also the status when output could not be written or a command ended in an exception, so a script
// can tell a failed expectation (1) from a run that gives no verdict (2).
constexpr int kExitUnusableInput = 2;

// A number option's range, said as the other messages say it ("--scale: 9 lies outside 0.25 to 4").
CLI::Validator Between(double low, double high) {
  // CLI11 takes an empty string from a validator as acceptance and any other text as the error to
  // show. Both bounds are themselves allowed.
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        double v = 0;
        // The isfinite test matters for "nan", which converts to a double and would pass both
        // comparisons below, since every comparison with NaN is false.
        if (!CLI::detail::lexical_cast(text, v) || !std::isfinite(v)) return text + " is not a number";
        if (v < low || v > high)
          return text + " lies outside " + simhost::Decimal(low) + " to " + simhost::Decimal(high);
        return "";
      },
      "");
}

// The last fallback for the panel: used when the command line names none and, for a trace, the
// scenario has no panel line either.
std::filesystem::path DefaultPanel() {
  return std::filesystem::path(MIRL_DATA_DIR) / "panels" / "default" / "panel.cfg";
}

// Walks the module's gauge table up to its null entry and prints one line per gauge, joining the
// table's own header with the row that the host finds under the same name.
int Gauges() {
  simhost::Host h;
  int index = 1;
  for (host::GaugeHeader* const* g = h.Linkage().gauges; *g != nullptr; ++g, ++index) {
    const mirl::GaugeRow* row = h.FindGauge((*g)->gauge_name);
    // The index still advances past a gauge without a row, so the printed numbers stay table
    // positions: with the second one skipped, the list reads 1, 3, 4.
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
  // Numbers the names from 0 in the order the host gives them. A nameless entry is still printed,
  // so the indexes after it do not shift. The quoted string is a temporary that lives until printf
  // returns, which keeps its c_str() valid for the call.
  const auto list = [](const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
      std::printf("  %3zu  %s\n", i, names[i].empty() ? "(no name)" : ("\"" + names[i] + "\"").c_str());
  };
  // A gauge without elements, or without mouse areas below, gets no heading for them; the counts
  // in the first line already say 0.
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
  // Cleared so that OutputError, called next, names the reason of this flush and not a stale one
  // from earlier work. Both layers are asked because the commands print through std::cout as well
  // as printf, and each keeps its own record of an earlier failure.
  errno = 0;
  std::cout.flush();
  return std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// Reads errno as the last failing call left it, so call it before anything else that may change
// errno. On a full disk it gives "cannot write the output: No space left on device"; with errno at
// 0 the reason is left out.
std::string OutputError(const std::string& what) {
  return "cannot write " + what + (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
}

// The last step of commands that print to standard output: the status given stands only if all the
// output got through. A failed write replaces even a status of 1, as the reader then lacks part of
// the result.
int Finished(int status) {
  if (OutputWritten()) return status;
  std::cerr << "mirl-sim: " << OutputError("the output") << "\n";
  return kExitUnusableInput;
}

// Reads the scenario, builds a host for it, places the gauges and runs it. The trace goes to
// standard output; warnings, failures and the summary go to standard error, so the trace can be
// piped on its own. Errors leave as exceptions, which main turns into status 2.
int Trace(const std::string& scenario_file, const std::string& panel_file) {
  const simhost::Scenario scenario = simhost::ReadScenario(scenario_file);
  const simhost::HostOptions options =
      simhost::HostOptionsFor(scenario, {.navigation_data = simhost::DefaultNavigationData()});
  simhost::Host h(options);

  std::vector<simhost::GaugePlacement> gauges;
  // An explicit --panel wins over the scenario's panel line, and that line wins over the default
  // panel. So a scenario that lists gauges ignores its list as soon as --panel is given.
  if (!scenario.panel.empty() && panel_file.empty()) {
    // Only the name is set here; the rest of each placement keeps its defaults.
    for (const std::string& name : scenario.panel) gauges.push_back({.name = name});
  } else {
    // The host has to exist by now, since the panel is read against the names of the gauges it
    // offers.
    const auto panel = simhost::ReadPanel(panel_file.empty() ? DefaultPanel() : std::filesystem::path(panel_file),
                                          simhost::GaugeNames(h));
    for (const std::string& w : panel.warnings) std::cerr << w << "\n";
    gauges = panel.Gauges();
  }
  // Gauges are placed before the run starts, so the scenario's first line already finds them.
  h.Place(gauges);
  const auto result = simhost::RunScenario(scenario, h, [](const std::string& line) {
    std::cout << line << "\n";
    // Stop at the first line that does not reach the file, rather than run on into nothing.
    // Not a fault of the scenario's line: passed through its run as it is.
    if (!std::cout) throw std::runtime_error(OutputError("the trace"));
  });
  // The last lines may still sit in a buffer when the run ends, and a full disk shows only when
  // they are flushed. Throwing here comes before the summary, so no "passed" count is printed over
  // a cut trace.
  if (!OutputWritten()) throw std::runtime_error(OutputError("the trace"));
  for (const std::string& f : result.failures) std::cerr << f << "\n";
  // With 12 expectations and 2 failures this prints "10 passed, 2 failed". The cast keeps the
  // subtraction in signed integers.
  std::cerr << result.expectations - static_cast<int>(result.failures.size()) << " passed, " << result.failures.size()
            << " failed\n";
  return result.failures.empty() ? 0 : kExitFailedExpectation;
}

// The command line: each subcommand's options, declared on the program, and what it runs once it is
// the one given.
class Commands {
 public:
  // The options store references to this object's members and are filled during parsing, so the
  // object must be built before app.parse and stay in place, neither copied nor moved, until Run
  // is done.
  explicit Commands(CLI::App& app) {
    AddGauges(app);
    AddTrace(app);
    AddRender(app);
    AddRun(app);
    AddServe(app);
    AddSoak(app);
  }

  // Call once, after a successful parse. It picks the subcommand that was given, completes its
  // request with what the options hold only as text, and returns the exit status of the program.
  int Run() {
    if (gauges_->parsed()) return Finished(gauge_name_.empty() ? Gauges() : GaugeNames(gauge_name_));
    // No Finished here: Trace checks its own output and throws when it is cut.
    if (trace_->parsed()) return Trace(scenario_, panel_);
    if (soak_->parsed()) return Soak();
    // One --light text serves render, run and serve, and is turned into a level once for whichever
    // was given. Without the option the text is "day", which goes through the same parser.
    double level = 1.0;
    if ((render_->parsed() || run_->parsed() || serve_->parsed()) && !simhost::render::ParseLightLevel(light_, level)) {
      std::cerr << "mirl-sim: --light takes day, dusk, night or a number from 0 to 1\n";
      return kExitUnusableInput;
    }
    if (render_->parsed()) return Render(level);
    if (run_->parsed()) {
      run_request_.panel = PanelOrDefault(run_panel_);
      run_request_.light_level = level;
      // The result is passed on as the exit status unchanged, unlike Render and Soak, which fold
      // any nonzero result into 1.
      return simhost::window::RunPanel(run_request_, std::cout, std::cerr);
    }
    if (serve_->parsed()) {
      serve_request_.panel = PanelOrDefault(serve_panel_);
      serve_request_.light_level = level;
      return simhost::serve::ServePanel(serve_request_, std::cout, std::cerr);
    }
    // Not reached after a normal parse, as main requires exactly one subcommand and each of the
    // six has a branch above.
    return 0;
  }

 private:
  // An empty text stands for an option that was not given, so --panel "" also selects the default
  // panel.
  static std::filesystem::path PanelOrDefault(const std::string& panel) {
    return panel.empty() ? DefaultPanel() : std::filesystem::path(panel);
  }

  void AddGauges(CLI::App& app) {
    gauges_ = app.add_subcommand("gauges", "List the module's gauges, or one gauge's element and mouse-area names");
    // Without leading dashes the name makes this a positional argument. It is not required: left
    // empty, it makes Run print the whole table instead of one gauge.
    gauges_
        ->add_option("GAUGE", gauge_name_,
                     "A gauge whose elements and mouse areas to list by the names scenarios use (quote names with "
                     "spaces: \"Stdby Altimeter\")")
        ->type_name("");
    gauges_->footer(
        "Without GAUGE: one line per gauge in the module's table order: index, name, width in millimetres,\n"
        "element count and clickable mouse-area count.\nExample: mirl-sim gauges FCU");
  }

  void AddTrace(CLI::App& app) {
    trace_ = app.add_subcommand("trace", "Run a scenario and print its trace, one JSON object a line");
    // A missing required option is refused during parsing, so Trace can count on a name being
    // there, though not on the file being readable.
    trace_->add_option("--scenario", scenario_, "The scenario file (commands: simhost/scenario.h)")
        ->required()
        ->type_name("FILE");
    // Kept apart from the panel texts of the other subcommands and left empty when not given,
    // because Trace must know that before it turns to the scenario's panel line.
    trace_
        ->add_option(
            "--panel", panel_,
            "A panel configuration file (default: the scenario's panel line, else data/panels/default/panel.cfg)")
        ->type_name("FILE");
    trace_->footer(
        "Exit status: 0 when every expectation holds, 1 when one fails (each failure on standard error),\n"
        "2 for unusable input.\nExample: mirl-sim trace --scenario data/scenarios/climb.scn");
  }

  void AddRender(CLI::App& app) {
    render_ =
        app.add_subcommand("render", "Run the panel (and a scenario) and write every window as PNG at given times");
    render_->add_option("--panel", render_panel_, "A panel configuration file (default: data/panels/default/panel.cfg)")
        ->type_name("FILE");
    render_
        ->add_option("--scenario", render_request_.scenario,
                     "A scenario to run while the pictures are taken; the times start where it begins")
        ->type_name("FILE");
    // Taken as plain text and split only in Render, which can then answer a bad list with its own
    // message and an example.
    render_->add_option("--at", render_times_, "Simulation times in seconds, comma-separated, from 0 to 86400 (a day)")
        ->required()
        ->type_name("T[,T...]");
    render_->add_option("--out", render_out_, "The folder for the pictures (made when missing)")
        ->required()
        ->type_name("DIR");
    render_->add_option("--light", light_, kLightHelp)->type_name("LEVEL");
    render_
        ->add_option("--gauge", render_request_.gauges,
                     "Also a picture of this gauge alone, cut from its window (repeat for more gauges)")
        ->type_name("GAUGE");
    render_->footer(
        "Each picture is named after its window and time (window00-main-panel-t90.png); each path is printed.\n"
        "Example: mirl-sim render --scenario data/scenarios/default.scn --at 36,600 --out out --light night");
  }

  void AddRun(CLI::App& app) {
    run_ = app.add_subcommand("run", "Show the panel in a window with mouse, keyboard and sound, in real time");
    run_->add_option("--panel", run_panel_, "A panel configuration file (default: data/panels/default/panel.cfg)")
        ->type_name("FILE");
    run_->add_option("--scenario", run_request_.scenario,
                     "A scenario to play first, as fast as it goes, before real time")
        ->type_name("FILE");
    run_->add_option("--flightplan", run_request_.flight_plan,
                     "A flight plan for the GPS: one waypoint a line, an identifier or IDENT LATITUDE LONGITUDE")
        ->type_name("FILE");
    run_->add_option("--script", run_request_.script,
                     "Window commands to carry out instead of a person (clicks, keys, pictures, expectations, exit; "
                     "simhost/window/script.h)")
        ->type_name("FILE");
    run_->add_option("--light", light_, kLightHelp)->type_name("LEVEL");
    // The help text and the check use the same two constants, so the range shown and the range
    // accepted change together.
    run_->add_option("--scale", run_request_.zoom,
                     "Window pixels per panel pixel, from " + simhost::Decimal(simhost::window::kMinZoom) + " to " +
                         simhost::Decimal(simhost::window::kMaxZoom) +
                         " (default 1; smaller when the window would not fit the screen)")
        ->check(Between(simhost::window::kMinZoom, simhost::window::kMaxZoom))
        ->type_name("FACTOR");
    run_->footer(
        "Tab and Shift+Tab switch between the panel's windows; closing the window ends the run. It needs a\n"
        "display: on a machine without one, run it under xvfb-run with --script, or set\n"
        "SDL_VIDEODRIVER=offscreen.\nExample: mirl-sim run --scenario data/scenarios/climb.scn");
  }

  void AddServe(CLI::App& app) {
    serve_ = app.add_subcommand("serve", "Run the panel in real time and show its windows live in web browsers");
    serve_->add_option("--panel", serve_panel_, "A panel configuration file (default: data/panels/default/panel.cfg)")
        ->type_name("FILE");
    serve_
        ->add_option("--scenario", serve_request_.scenario,
                     "A scenario to play first, as fast as it goes, before real time")
        ->type_name("FILE");
    serve_
        ->add_option("--flightplan", serve_request_.flight_plan,
                     "A flight plan for the GPS: one waypoint a line, an identifier or IDENT LATITUDE LONGITUDE")
        ->type_name("FILE");
    serve_->add_option("--port", serve_request_.port, "The TCP port (default 8080; 0 picks a free one)")
        ->type_name("N");
    serve_
        ->add_option("--listen", serve_request_.listen,
                     "The address to listen on (default 127.0.0.1, this computer only; 0.0.0.0 for every network)")
        ->type_name("ADDRESS");
    serve_->add_option("--light", light_, kLightHelp)->type_name("LEVEL");
    // The upper bound is 86400 * 365 = 31536000 seconds, a year of 365 days.
    serve_->add_option("--for", serve_request_.run_for_s, "Stop after this many seconds (default: when interrupted)")
        ->check(Between(0.0, 86400.0 * 365))
        ->type_name("SECONDS");
    serve_->footer(
        "The address it prints lists the panel's windows; each opens live in a browser tab. Anyone who can\n"
        "reach the address can work the cockpit.\nExample: mirl-sim serve --panel data/panels/mcdu/panel.cfg "
        "--listen 0.0.0.0");
  }

  void AddSoak(CLI::App& app) {
    soak_ = app.add_subcommand("soak", "Run a scenario again and again for hours, sampling memory and CPU time");
    soak_->add_option("--scenario", soak_request_.scenario, "The scenario to loop")->required()->type_name("FILE");
    soak_
        ->add_option(
            "--panel", soak_panel_,
            "A panel configuration file (default: the scenario's panel line, else data/panels/default/panel.cfg)")
        ->type_name("FILE");
    // The upper bound is 24 * 365 = 8760 hours. Between accepts both ends, so 0 hours passes the
    // parser too.
    soak_->add_option("--hours", soak_request_.hours, "Simulation hours to run, up to a year (default 24)")
        ->check(Between(0.0, 24.0 * 365))
        ->type_name("HOURS");
    soak_
        ->add_option("--sample", soak_request_.sample_every_s,
                     "Simulation seconds between samples, 1 to 86400 (default 60)")
        ->check(Between(1.0, 86400.0))
        ->type_name("SECONDS");
    soak_->add_option("--samples", soak_samples_, "The file for the samples (default: standard output)")
        ->type_name("FILE");
    soak_->footer(
        "Each sample line: simulated hours, frames, CPU seconds, resident kB and the scenario runs done; a "
        "summary\nline starting with '#' ends them. Exit status 1 when an expectation failed in any run. "
        "scripts/soak.sh\nruns it for a day and plots the samples.");
  }

  int Soak() {
    soak_request_.panel = PanelOrDefault(soak_panel_);
    // On standard output the samples are covered by the check in Finished; a file needs its own
    // check, made below.
    if (soak_samples_.empty())
      return Finished(simhost::RunSoak(soak_request_, std::cout, std::cerr) == 0 ? 0 : kExitFailedExpectation);
    // Opened before the run, so that a path that cannot be written is reported at once and not
    // after hours of simulation. Opening empties a file that already exists.
    std::ofstream out(soak_samples_);
    if (!out) {
      std::cerr << "mirl-sim: cannot write " << soak_samples_ << "\n";
      return kExitUnusableInput;
    }
    const int failed = simhost::RunSoak(soak_request_, out, std::cerr);
    // Closing writes out what is still buffered, so a full disk may show only here. The stream is
    // tested after close, which marks it as failed in that case, and errno is cleared first so
    // that the message names this failure.
    errno = 0;
    out.close();
    if (!out) {
      std::cerr << "mirl-sim: " << OutputError(soak_samples_) << "\n";
      // A cut sample file outranks failed expectations: the status is 2 even when the run counted
      // some.
      return kExitUnusableInput;
    }
    return failed == 0 ? 0 : kExitFailedExpectation;
  }

  // Checks the folder and the times before any simulation starts, so a mistyped option costs no
  // run. The light level was already checked in Run.
  int Render(double level) {
    render_request_.panel = PanelOrDefault(render_panel_);
    render_request_.out = render_out_;
    // Only something that exists and is no folder is refused; a missing path passes, as --out may
    // name a folder still to be made. With the error code given, a failed query does not throw:
    // exists then gives false and the path is left to the rendering.
    if (std::error_code ec;
        std::filesystem::exists(render_request_.out, ec) && !std::filesystem::is_directory(render_request_.out, ec)) {
      std::cerr << "mirl-sim: --out " << render_out_ << " is a file; it takes a folder for the pictures\n";
      return kExitUnusableInput;
    }
    render_request_.light_level = level;
    // Fills the request's times as it parses, so the request is complete only once this has
    // succeeded.
    if (!simhost::render::ParseTimes(render_times_, render_request_.times)) {
      std::cerr << "mirl-sim: --at " << render_times_ << ": --at takes simulation times in seconds from 0 to "
                << simhost::Decimal(simhost::render::kLatestTimeS) << " (a day), comma-separated, such as 0,30,90\n";
      return kExitUnusableInput;
    }
    return Finished(simhost::render::RenderPanel(render_request_, std::cout, std::cerr) == 0 ? 0
                                                                                             : kExitFailedExpectation);
  }

  static constexpr const char* kLightHelp =
      "Panel light: day, dusk, night, or a level from 0 (dark) to 1 (day; the default)";

  // Owned by the CLI::App, which must outlive this object. Each is set by its Add method in the
  // constructor, and Run asks them which subcommand was parsed.
  CLI::App *gauges_ = nullptr, *trace_ = nullptr, *render_ = nullptr, *run_ = nullptr, *serve_ = nullptr,
           *soak_ = nullptr;
  // Texts that the parser writes into. Except for light_, empty means not given. Subcommands may
  // share light_ because only one of them runs in a process.
  std::string gauge_name_, scenario_, panel_, light_ = "day";
  simhost::render::RenderRequest render_request_;
  std::string render_panel_, render_times_, render_out_;
  // The parser writes straight into the request structs, so a field whose option is absent keeps
  // the default of its struct. Panel and light level are filled in later, by Run or the command's
  // own method.
  simhost::window::RunRequest run_request_;
  std::string run_panel_;
  simhost::serve::ServeRequest serve_request_;
  std::string serve_panel_;
  simhost::SoakRequest soak_request_;
  std::string soak_panel_, soak_samples_;
};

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
  // Exactly one: none at all is a parse error and ends with status 2, as an unknown option does.
  app.require_subcommand(1);
  // Declares all subcommands on the app, so it has to come before the parse. Being declared after
  // app, it is also destroyed first, and its pointers never outlive what they point to.
  Commands commands(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Asking for --help also arrives here as an exception; exit prints the help and returns 0. For
    // real errors CLI11 has codes of its own, such as 105 for a value a validator refused, and
    // these all become 2.
    return app.exit(e) == 0 ? 0 : kExitUnusableInput;
  }
  try {
    // Everything a command throws is caught below and ends as one line on standard error with
    // status 2. This includes the plain runtime_error that Trace throws for a cut output, which is
    // why catching simhost::Error alone would not do.
    return commands.Run();
  } catch (const simhost::Error& e) {
    std::cerr << "mirl-sim: " << e.what() << "\n";
    return kExitUnusableInput;
  } catch (const std::exception& e) {
    // A folder that cannot be made, a clock that no longer moves: said in words, never an abort.
    std::cerr << "mirl-sim: " << e.what() << "\n";
    return kExitUnusableInput;
  }
}
