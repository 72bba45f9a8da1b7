// Scenarios: small, human-writable files that drive a host over simulation time and state what
// should come of it. One command a line; '#' starts a comment; words with spaces go in double quotes.
//
//   panel "FCU" "PFD" KB          gauges to place (else the panel file given to the program)
//   frame-period 0.05             seconds per frame (default 1/18; 0.0001 to 10)
//   jitter 0.01 seed 7            frames last period +- up to 0.01 s (0 to 10), drawn from seed 7
//   flight-model on               the host's flight model flies the autopilot's holds
//   set IndicatedAirspeed_kt 250  a host variable by catalogue name (or number); text in quotes
//   ramp IndicatedAltitude_ft 10000 over 60   moves linearly from its value now, over 60 s
//   airborne                      in the air as one finds an aircraft there: engines running, gear up,
//                                 autothrust on (speed, height and modes set as the scenario wants)
//   time 100                      sets the simulation clock (a reloaded flight)
//   advance 2.5                   runs frames for 2.5 s of simulation time
//   click FCU "speed knob pull" right         clicks the area's centre (left or right)
//   key down|up|press NAME        the keyboard device
//   expect text GAUGE ELEMENT "240"
//   expect visible GAUGE ELEMENT yes|no
//   expect value GAUGE ELEMENT 12.5 [source N] [within D]
//   expect event NAME [VALUE]     the next such event after the one the last "expect event" matched
//   expect no-event NAME          none since the last matched event
//   expect sound NAME             the next sound that played, like events; expect no-sound NAME
//   expect state NAME VALUE       the module's cockpit state, e.g. "expect state MemoSlots[1] "A/THR OFF""
//   expect variable NAME VALUE [within D]
//   probe NAME                    reports a cockpit state value in the trace
//   probe text GAUGE ELEMENT      reports a string element's text in the trace
//   probe variable NAME...        reports host variables in the trace
//   state ThrustDetent 5          writes a number into a cockpit state value, as a developer's tool would
//   fsuipc present|absent         the simulator's interface module is there or not
//   fsuipc answer 0               what it answers a transaction (1 = success)
//   fsuipc set PushbackState 0 [4]      an offset (by name or number) set to a value of SIZE bytes
//   fsuipc text 0x3130 "BAW123" [15]    an offset set to text
//   flightplan LFMN NIZ LFML      the host GPS's flight plan, identifiers looked up in the navigation data
//   flightplan file ../flightplans/LFMN-LFML.pln   a plan file (one waypoint a line), beside the scenario
//   waypoint TOP 43.7 7.1         a waypoint with latitude and longitude (degrees) added to the plan
//   traffic 0 4711 43.7 7.3 9000  an interface-module traffic slot: identifier, latitude, longitude, feet
//   fail engine1 / repair engine1 a fault put into a system of the aircraft, or taken out again
//   external-power off            ground power unplugged (plugged in at the start, unplugged when
//                                 the aircraft moves); on: plugged in again
//   start-time 07:45 [local +1]   universal time of day at simulation time 0, and the local time's
//                                 offset from it in hours (default 12:00, offset 0)
//   setting put NDmode 3          a key put into the settings file by hand
//   expect setting NDmode 3       a key of the settings file; expect no-setting KEY
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simhost/host.h"

namespace simhost {

struct ScenarioCommand {
  int line = 0;
  std::vector<std::string> words;
};

struct Scenario {
  std::string file;
  std::vector<std::string> panel; // gauges named by a "panel" line, if any
  std::optional<double> frame_period_s;
  std::optional<double> jitter_s;
  std::optional<uint32_t> seed;
  std::optional<bool> flight_model; // "flight-model on|off": the host flies the aircraft
  std::vector<ScenarioCommand> commands;
};

// A scenario file that cannot be used: names the file, the line and the reason.
struct ScenarioError : Error {
  using Error::Error;
};

// One line as words: blanks separate them, double quotes keep blanks in one, '#' ends the line.
// Throws ScenarioError naming the file and line for a quote that is not closed.
std::vector<std::string> SplitWords(const std::string& line, const std::string& file_name, int line_no);

// Throws ScenarioError for a file beyond the limits of input_limits.h, its frames per run included.
Scenario ParseScenario(const std::string& text, const std::string& file_name);
Scenario ReadScenario(const std::filesystem::path& file);

// `defaults` with what the scenario sets of the host: its frame period, jitter, seed and flight model.
HostOptions HostOptionsFor(const Scenario& scenario, HostOptions defaults);

// The scenario flown only so far: its commands until its advances reach `until_s` seconds (the one
// that passes it cut there), without its expectations, which may be about later moments.
Scenario FlownUntil(Scenario scenario, double until_s);

// One line of the trace, already formatted as JSON. An empty sink writes no trace, and then no line
// is formatted at all.
using TraceSink = std::function<void(const std::string&)>;

struct ScenarioResult {
  int expectations = 0;
  std::vector<std::string> failures; // each in words, with its line
};

// The simulation times a scenario flies through: from the clock at its first frame to the clock at its
// end, as its commands set ("time") and run ("advance", "key press") it, `frame_period_s` a frame
// where the scenario sets none. A scenario that runs no frame starts and ends at its last clock.
struct ScenarioSpan {
  double start_s = 0.0;
  double end_s = 0.0;
};
ScenarioSpan SpanOf(const Scenario& scenario, double frame_period_s);

// Runs the commands on a host whose panel is already placed. Throws ScenarioError for a command
// the host cannot carry out (an unknown gauge or area, say).
ScenarioResult RunScenario(const Scenario& scenario, Host& host, const TraceSink& trace);

} // namespace simhost
