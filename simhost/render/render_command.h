// `mirl-sim render`: runs a panel (and a scenario, if given) and writes a picture of every panel
// window at each of the simulation times asked for.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace simhost::render {

// The latest time a picture may be asked for, in simulation seconds: a day.
inline constexpr double kLatestTimeS = 86400.0;

struct RenderRequest {
  std::filesystem::path panel;    // the panel file
  std::filesystem::path scenario; // empty: the aircraft as it stands, frames only
  std::filesystem::path out;      // the folder the pictures go to; made when missing
  std::vector<double> times;      // simulation seconds
  double light_level = 1.0;
  std::vector<std::string> gauges; // also a picture of each placement of these gauges, cut from its window
};

// Prints each picture's path on `out` as it is written, and the panel's warnings and failed
// expectations on `err`. Returns 0, or 1 when an expectation of the scenario failed. Throws Error
// for unusable input, a time outside the scenario's flight among them.
int RenderPanel(const RenderRequest& request, std::ostream& out, std::ostream& err);

// "0,12.5,30" as times; false for anything that is not a list of numbers from 0 to a day.
bool ParseTimes(const std::string& text, std::vector<double>& times);

} // namespace simhost::render
