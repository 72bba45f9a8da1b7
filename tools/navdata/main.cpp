// mirl-navdata: the module's navigation database from the command line.
//   mirl-navdata import --nav nav.dat.gz --fix fix.dat.gz --apt apt.dat.gz --out DIR [--region S,W,N,E]
//   mirl-navdata search DIR LAT LON RANGE_NM      the nearby-navaid search, one JSON object a row
//   mirl-navdata runways DIR IDENT                an airport's runway ends
//   mirl-navdata ils DIR IDENT                    the ILS of an airport's runways
//   mirl-navdata check DIR                        the five files' own soundness: 0 sound, 1 faults, 2 unusable
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "fms/navdb.h"
#include "tools/navdata/check.h"
#include "tools/navdata/import.h"
#include "tools/navdata/queries.h"

namespace {

// Caps what is printed, not what is collected: the closing line counts the rest from the summary's
// full list.
constexpr int kWarningsShown = 20;

// "1 airport", "2 airports".
std::string Count(long long n, const std::string& singular, const std::string& plural = "") {
  // Only exactly 1 takes the singular, so zero reads "0 airports". The plural argument is for
  // words that an added s would misspell, such as "index entries".
  return std::to_string(n) + " " + (n == 1 ? singular : plural.empty() ? singular + "s" : plural);
}

// Needs four values in the order south, west, north, east; the option's expected(4) refuses a
// shorter list before this runs. "45,-10,55,5" gives latitudes 45 to 55 and longitudes -10 to 5.
navdata::Region ParseRegion(const std::vector<double>& edges) {
  return {.south = edges[0], .west = edges[1], .north = edges[2], .east = edges[3]};
}

// Takes the options by value because it fills in the log and progress fields itself. What it
// prints goes to standard error, and an ImportError becomes exit status 2.
int RunImport(navdata::ImportOptions options) {
  options.log = &std::cerr;
  // The percentage rewrites its own line, which only makes sense on a terminal; with standard
  // error redirected to a file it stays off.
  options.progress = isatty(STDERR_FILENO) != 0;
  try {
    const navdata::ImportSummary s = navdata::Import(options);
    int shown = 0;
    for (const std::string& w : s.warnings) {
      // The counter's old value is compared, so 20 warnings print in full. With 25, the 21st pass
      // sees 20, prints "... and 5 more warnings" and leaves the loop.
      if (shown++ == kWarningsShown) {
        std::cerr << "... and " << Count(static_cast<long long>(s.warnings.size()) - kWarningsShown, "more warning")
                  << "\n";
        break;
      }
      std::cerr << "warning: " << w << "\n";
    }
    std::cerr << "written to " << (options.output / "NavData").string() << ": " << Count(s.airports, "airport")
              << " with " << Count(s.runways, "runway") << ", " << Count(s.vors, "VOR") << ", " << s.ils << " ILS, "
              << Count(s.ndbs, "NDB") << ", " << Count(s.intersections, "intersection") << "; "
              << Count(s.index_entries, "index entry", "index entries") << "; checked\n"
              << "left out: " << Count(s.closed_airports, "closed airport") << ", "
              << Count(s.water_runways, "water runway") << ", " << Count(s.helipads, "helipad") << ", "
              << Count(s.duplicate_airports, "repeated airport") << ", " << s.outside_region << " outside the region";
    if (options.lenient) std::cerr << ", " << Count(s.skipped_rows, "malformed row");
    std::cerr << "\n";
    return 0;
  } catch (const navdata::ImportError& e) {
    // The leading line break moves the message off a progress percentage that may still stand on
    // the line.
    std::cerr << "\nmirl-navdata: " << e.what() << "\n";
    return navdata::Unusable;
  }
}

// What was printed must have reached its file: a full disk or a closed pipe is a failure of the
// command, never a success over a cut output.
int Finished(int status) {
  // Cleared so that a value left by an earlier call is not reported as the reason for a failed
  // write.
  errno = 0;
  std::cout.flush();
  // A failure can show in three places: the C++ stream's state, the C buffer being written out
  // now, or an error that an earlier write left on stdout. Each of them turns even a successful
  // status into 2.
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "mirl-navdata: cannot write the output" << (errno != 0 ? std::string(": ") + std::strerror(errno) : "")
              << "\n";
    return navdata::Unusable;
  }
  return status;
}

} // namespace

int main(int argc, char** argv) {
  // Past a file size limit a write fails with EFBIG and is reported, instead of ending the program.
  signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"The navigation database of Mirl.gau: import from X-Plane data, and queries"};
  // Exactly one subcommand must be given. The dispatch at the end relies on this: having ruled out
  // four, it runs the fifth untested.
  app.require_subcommand(1);

  navdata::ImportOptions import;
  std::vector<double> region;
  auto* imp = app.add_subcommand("import", "Write the five NavData files from nav.dat, fix.dat and apt.dat (plain or .gz)");
  imp->add_option("--nav", import.nav, "X-Plane nav.dat, version 810 (VOR, ILS localizers, NDB)");
  imp->add_option("--fix", import.fix, "X-Plane fix.dat, version 600 (intersections)");
  imp->add_option("--apt", import.apt, "X-Plane apt.dat, version 1000 or 850 (airports, land runways, ATIS)");
  imp->add_option("--out", import.output, "The simulator folder; the files go into its NavData folder")->required();
  imp->add_option("--region", region, "Only what lies inside: SOUTH,WEST,NORTH,EAST in degrees")
      ->delimiter(',')
      ->expected(4);
  imp->add_flag("--lenient", import.lenient, "Skip malformed rows with a warning instead of stopping");
  imp->footer("Limits: " + std::to_string(navdata::kMostSourceLines) + " lines per source file, " +
              std::to_string(navdata::kMostRecords) +
              " stations, fixes, airports and runways kept in all; a line with a NUL or another control "
              "character than a tab is refused. The new database is written and checked beside the old one, "
              "which it replaces in one step only once it is whole.\n");

  // The query subcommands bind the same variables, which works because one subcommand runs per
  // call. The variables must stay alive until parse has filled them.
  std::string folder, identifier;
  double latitude = 0, longitude = 0, range_nm = 0;
  int capacity = mirl::kNearbyNavaidCapacity;
  bool from_start = false;
  auto* search = app.add_subcommand("search", "The navaids in the box of a display range around a position");
  search->add_option("DIR", folder, "The simulator folder that holds NavData")->required();
  search->add_option("LAT", latitude, "Latitude, degrees north")->required();
  search->add_option("LON", longitude, "Longitude, degrees east")->required();
  search->add_option("RANGE_NM", range_nm, "Display range, nautical miles")->required();
  search->add_option("--capacity", capacity, "Most rows returned (the display's table holds 5000)");
  search->add_flag("--from-start", from_start, "Read the index from its first entry instead of going through the grid");

  auto* runways = app.add_subcommand("runways", "An airport's runway ends");
  runways->add_option("DIR", folder, "The simulator folder that holds NavData")->required();
  runways->add_option("IDENT", identifier, "Airport identifier")->required();
  auto* ils = app.add_subcommand("ils", "The ILS of an airport's runways");
  ils->add_option("DIR", folder, "The simulator folder that holds NavData")->required();
  ils->add_option("IDENT", identifier, "Airport identifier")->required();

  auto* check = app.add_subcommand("check", "Whether the five files are sound: a sorted index, one record length a "
                                             "file, every key a record; 0 sound, 1 faults found, 2 unusable");
  check->add_option("DIR", folder, "The simulator folder that holds NavData")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives here as a ParseError, with code 0. Other codes are folded
    // into 2, because 1 already means nothing found or faults found.
    const int code = app.exit(e);
    return code == 0 ? 0 : navdata::Unusable;
  }

  if (*imp) {
    // An empty list means the option was absent; the region then stays unset and sets no limit.
    if (!region.empty()) import.region = ParseRegion(region);
    return RunImport(import);
  }
  // The command runs first, as Finished's argument, so its rows are written before the flush, and
  // its status passes through when the output holds.
  if (*search)
    return Finished(
        navdata::SearchCommand(folder, latitude, longitude, range_nm, capacity, from_start, std::cout, std::cerr));
  if (*check) return Finished(navdata::CheckCommand(folder, std::cout, std::cerr));
  if (*runways) return Finished(navdata::RunwaysCommand(folder, identifier, std::cout, std::cerr));
  return Finished(navdata::IlsCommand(folder, identifier, std::cout, std::cerr));
}
