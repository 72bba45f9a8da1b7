/*
 * Turns a text script of cockpit actions and expectations into commands and plays them against a
 * Host. ParseScenario splits each line into words, keeps set-up lines as fields of the Scenario
 * and puts the other lines through LineCheck, so a malformed line stops the scenario before
 * anything runs. ScenarioRun then carries out the commands in order, converting the same words
 * again mostly without checks, so it relies on a parsed Scenario. Unmet expectations are collected
 * while the run goes on; errors end it as a ScenarioError. RunScenario does not apply the set-up
 * fields: HostOptionsFor carries them into the host's options.
 */
#include "simhost/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "simhost/input_limits.h"
#include "simhost/names.h"
#include "simhost/trace.h"

namespace simhost {
namespace {

// Every refusal that concerns a line takes this form, as in "flight.txt:12: why". It never
// returns, so callers may use what they have just checked without an else.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
  throw ScenarioError(file + ":" + std::to_string(line) + ": " + why);
}

// The whole word must be a finite number: "12x" fails because strtod stops before the end, and
// "inf" and "nan" fail on isfinite. `out` is overwritten even when the answer is false, so only
// read it after true.
bool ToNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

// A variable by catalogue name or by number; 0 when neither.
int32_t VariableNumber(const std::string& word) {
  // The catalogue comes first, so a name wins over a number. A plain number need not be in the
  // catalogue, but must be whole and from 1 to 65535; "0" gives 0 and so counts as unknown.
  if (const auto* info = host::FindVariable(std::string_view(word))) return host::Number(info->var);
  double n = 0;
  if (ToNumber(word, n) && n == std::floor(n) && n > 0 && n < 65536) return static_cast<int32_t>(n);
  return 0;
}

// An event by catalogue name, or by a whole number from kHostEventBase up; 0 when neither. The
// upper bound keeps the cast to int32_t in range.
int32_t EventNumber(const std::string& word) {
  if (const auto* info = host::FindEvent(std::string_view(word))) return host::Number(info->event);
  double n = 0;
  if (ToNumber(word, n) && n == std::floor(n) && n >= host::kHostEventBase && n < 2147483647.0) return static_cast<int32_t>(n);
  return 0;
}

// "no host variable "X"" with the catalogue's nearest names.
std::string NoVariable(const std::string& word) {
  std::vector<std::string> names;
  for (const host::VarInfo& v : host::kVariables) names.emplace_back(v.name);
  return "no host variable \"" + word + "\"" + NearestNamesText(word, names);
}

// The counterpart of NoVariable for events. The list of names is built only here, on the way to an
// error.
std::string NoEvent(const std::string& word) {
  std::vector<std::string> names;
  for (const host::EventInfo& e : host::kEvents) names.emplace_back(e.name);
  return "no host event \"" + word + "\"" + NearestNamesText(word, names);
}

// Takes the names from the host and not from a table, as state values belong to the module that is
// loaded. That is why such names can only be judged during the run.
std::string NoState(const Host& host, const std::string& word) {
  return "the module has no state value \"" + word + "\"" + NearestNamesText(word, host.StateNames());
}

// An interface-module offset by name (as in fsuipc_offsets.def) or as a number ("0x3E00").
bool OffsetNumber(const std::string& word, uint32_t& out) {
// Each entry of the .def file expands to one comparison of the word with the entry's name, so an
// offset added there can be used in scenarios with no change here.
#define FSUIPC_OFFSET(offset, name, size, meaning) \
  if (word == #name) {                             \
    out = offset;                                  \
    return true;                                   \
  }
#include "host/fsuipc_offsets.def"
#undef FSUIPC_OFFSET
  char* end = nullptr;
  // Base 0 lets the prefix choose the base: "0x10" is 16, "16" is 16 and "010" is octal, 8. The
  // result must lie below the size of the double's memory.
  const unsigned long v = std::strtoul(word.c_str(), &end, 0);
  if (word.empty() || *end != '\0' || v >= simhost::FsuipcDouble::kMemorySize) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

constexpr double kRunningN2_pct = 80.0, kCruiseLever = 0.6; // an engine in flight, cruise thrust
constexpr int16_t kClimbDetentAxis = 11334;                 // the throttle axis at the climb detent

// Ten significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3. The text goes into
// trace lines and messages, and FlownUntil writes it back into a command.
std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

// "07:45" or "07:45:30" as seconds of the day; false for anything else.
bool TimeOfDay(const std::string& text, double& seconds) {
  int h = 0, m = 0, s = 0;
  char rest = 0;
  const int n = std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &rest);
  // The length check insists on two digits in each field: "7:45" scans as two numbers but has four
  // characters and is refused. "07:45" gives (7 * 60 + 45) * 60 = 27900 seconds. `seconds` is left
  // alone on failure.
  const bool shape = (n == 2 && text.size() == 5) || (n == 3 && text.size() == 8);
  if (!shape || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
  seconds = (h * 60.0 + m) * 60.0 + s;
  return true;
}

// "+1", "-3", "+5:30": hours (and minutes) from universal time; false for anything else.
bool LocalOffset(const std::string& text, double& seconds) {
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return false;
  int h = 0, m = 0;
  char rest = 0;
  const int n = std::sscanf(text.c_str() + 1, "%2d:%2d%c", &h, &m, &rest);
  const std::size_t colon = text.find(':');
  const bool shape =
      (n == 1 && colon == std::string::npos) || (n == 2 && colon != std::string::npos && text.size() - colon == 3);
  if (!shape || h < 0 || h > 14 || m < 0 || m > 59) return false;
  // The sign is read from the text and not from the hours, so that "-0:30" gives -1800; an hour of
  // 0 could not carry it. "+5:30" gives (5 * 60 + 30) * 60 = 19800.
  seconds = (text[0] == '-' ? -1.0 : 1.0) * (h * 60.0 + m) * 60.0;
  return true;
}

// Bounds that keep a scenario finite: the longest single advance (a soak of days runs as several),
// the latest clock a scenario may set (past it a frame would no longer move the clock) and the
// shortest frame.
constexpr double kLongestAdvance_s = 1e6;
constexpr double kLatestTime_s = 1e9;
// Limits for values that the run later casts to int32_t. Casting a double outside the target's
// range is undefined, so the check has to come first.
constexpr double kLargestInt32 = 2147483647.0, kSmallestInt32 = -2147483648.0;
// A little below 2^63 (about 9.22e18), so that a value that passes can still be cast to int64_t.
constexpr double kLargestInt64 = 9.2e18;

// What one command line needs, checked before anything runs: each check names the file and line of
// a line that cannot be used.
class LineCheck {
 public:
  // Holds references only, so the command and the file name must outlive it. Check uses it as a
  // temporary within one call. The command must have at least one word, since Run reads the first
  // without looking.
  LineCheck(const ScenarioCommand& c, const std::string& file) : c_(c), w_(c.words), file_(file) {}

  // Chooses the check by the first word. The verbs accepted here have to match those
  // ScenarioRun::Run acts on, because Run passes over a verb it does not know without a word.
  // Set-up verbs such as "panel" are taken by ParseScenario and do not get here.
  void Run() {
    const std::string& verb = w_[0];
    if (verb == "set" || verb == "ramp") {
      Variable();
    } else if (verb == "advance") {
      Need(2, "advance SECONDS");
      Whole(1, "the time", 0.0, kLongestAdvance_s);
    } else if (verb == "airborne") {
      Need(1, "airborne");
    } else if (verb == "time") {
      Need(2, "time SECONDS");
      Whole(1, "the time", 0.0, kLatestTime_s);
    } else if (verb == "click") {
      Need(3, "click GAUGE AREA [left|right]");
      if (w_.size() > 3 && w_[3] != "left" && w_[3] != "right") Refuse("the button is left or right");
    } else if (verb == "key") {
      Need(3, "key down|up|press NAME");
      if (w_[1] != "down" && w_[1] != "up" && w_[1] != "press") Refuse("key takes down, up or press");
    } else if (verb == "state") {
      Need(3, "state NAME VALUE");
      // Only the value is checked; whether the module has a state value of this name is found out
      // when the command runs.
      Whole(2, "the value", -kLargestInt64, kLargestInt64);
    } else if (verb == "probe") {
      Probe();
    } else if (verb == "fsuipc") {
      Fsuipc();
    } else if (verb == "fail" || verb == "repair" || verb == "external-power" || verb == "start-time" ||
               verb == "setting") {
      Aircraft();
    } else if (verb == "expect") {
      Expect();
    } else if (verb == "flightplan" || verb == "waypoint" || verb == "traffic") {
      Navigation();
    } else {
      Refuse("unknown command \"" + verb + "\"");
    }
  }

 private:
  [[noreturn]] void Refuse(const std::string& why) const { Fail(file_, c_.line, why); }
  // The count includes the verb, so "advance 5" has 2 words. Extra words are not refused here.
  void Need(std::size_t n, const char* usage) const {
    if (w_.size() < n) Refuse(std::string("usage: ") + usage);
  }
  // Hides the free function Number inside this class, which is why Whole writes simhost::Number to
  // format its limits.
  double Number(std::size_t i, const char* what) const {
    double v = 0;
    if (i >= w_.size() || !ToNumber(w_[i], v)) Refuse(std::string(what) + " must be a number");
    return v;
  }
  // Checks the range, both ends included, but lets fractions through: "advance 0.5" passes.
  // Commands that need a whole number compare with std::floor themselves.
  double Whole(std::size_t i, const char* what, double low, double high) const {
    const double v = Number(i, what);
    if (v < low || v > high)
      Refuse(std::string(what) + " must lie between " + simhost::Number(low) + " and " + simhost::Number(high));
    return v;
  }

  void Variable() const {
    if (w_[0] == "set") {
      Need(3, "set VARIABLE VALUE");
      const int32_t n = VariableNumber(w_[1]);
      if (n == 0) Refuse(NoVariable(w_[1]));
      const auto* info = host::FindVariable(n);
      // A text variable takes any word as its value. Everything else must be given a number,
      // including a variable known by number only, for which there is no catalogue entry.
      if (!info || info->kind != host::VarKind::Text) Number(2, "the value");
      return;
    }
    Need(5, "ramp VARIABLE TO over SECONDS");
    if (VariableNumber(w_[1]) == 0) Refuse(NoVariable(w_[1]));
    Number(2, "the target");
    if (w_[3] != "over") Refuse("usage: ramp VARIABLE TO over SECONDS");
    // A ramp over 0 seconds is allowed; only a negative duration is refused.
    if (Number(4, "the duration") < 0) Refuse("the duration cannot be negative (0 or more seconds)");
  }

  void Probe() const {
    Need(2, "probe NAME | probe text GAUGE ELEMENT | probe variable NAME...");
    if (w_[1] == "text") Need(4, "probe text GAUGE ELEMENT");
    if (w_[1] == "variable") {
      Need(3, "probe variable NAME...");
      // Several variables may be named in one probe. All of them are checked here, so the run does
      // not stop half way through the list.
      for (std::size_t i = 2; i < w_.size(); ++i)
        if (VariableNumber(w_[i]) == 0) Refuse("no host variable \"" + w_[i] + "\"");
    }
  }

  void Fsuipc() const {
    Need(2, "fsuipc present|absent|answer N|set OFFSET VALUE [SIZE]|text OFFSET \"TEXT\" [SIZE]");
    uint32_t offset = 0;
    // Nothing more to check. The branch is there so that these two words do not reach the refusal
    // at the end.
    if (w_[1] == "present" || w_[1] == "absent") {
    } else if (w_[1] == "answer") {
      Need(3, "fsuipc answer N");
      Whole(2, "the answer", kSmallestInt32, kLargestInt32);
    } else if (w_[1] == "set" || w_[1] == "text") {
      Need(4, "fsuipc set OFFSET VALUE [SIZE]");
      if (!OffsetNumber(w_[2], offset)) Refuse("no interface-module offset \"" + w_[2] + "\"");
      // "set" and "text" share the checks of offset and size, but only "set" needs its value to be
      // a number.
      if (w_[1] == "set") Whole(3, "the value", -kLargestInt64, kLargestInt64);
      if (w_.size() > 4 && (Number(4, "the size") < 1 || Number(4, "the size") > 256))
        Refuse("the size is 1 to 256 bytes");
    } else {
      Refuse("fsuipc takes present, absent, answer, set or text");
    }
  }

  // Faults, ground power, the time of day and the settings file.
  void Aircraft() const {
    const std::string& verb = w_[0];
    if (verb == "fail" || verb == "repair") {
      Need(2, "fail|repair SYSTEM");
      if (FindFault(w_[1]) == nullptr)
        Refuse("no system \"" + w_[1] + "\" to " + verb + "; the systems are " + FaultNames());
    } else if (verb == "external-power") {
      if (w_.size() != 2 || (w_[1] != "on" && w_[1] != "off")) Refuse("usage: external-power on|off");
    } else if (verb == "start-time") {
      // A scratch value: the parsed times are thrown away here, and StartTime parses the same
      // words again during the run.
      double s = 0;
      if (!(w_.size() == 2 || (w_.size() == 4 && w_[2] == "local")) || !TimeOfDay(w_[1], s))
        Refuse("usage: start-time HH:MM[:SS] [local +H[:MM]|-H[:MM]] (universal time, 00:00 to 23:59:59)");
      if (w_.size() == 4 && !LocalOffset(w_[3], s))
        Refuse("the local time's offset is +H or -H hours (up to 14), with :MM minutes if need be");
    } else {
      Need(4, "setting put KEY VALUE");
      if (w_[1] != "put") Refuse("usage: setting put KEY VALUE");
    }
  }

  // Checks the shape of an expectation, and the names of events and variables, which the catalogue
  // knows. Gauges, elements, sounds and state values are not looked up here, so a wrong name among
  // them shows only during the run.
  void Expect() const {
    Need(2, "expect text|visible|value|event|no-event|sound|no-sound|state|variable ...");
    const std::string& what = w_[1];
    if (what == "text") {
      Need(5, "expect text GAUGE ELEMENT \"TEXT\"");
    } else if (what == "visible") {
      Need(5, "expect visible GAUGE ELEMENT yes|no");
      if (w_[4] != "yes" && w_[4] != "no") Refuse("visible takes yes or no");
    } else if (what == "value") {
      Need(5, "expect value GAUGE ELEMENT NUMBER [source N] [within D]");
      Number(4, "the value");
    } else if (what == "event" || what == "no-event") {
      Need(3, "expect event NAME [VALUE]");
      if (EventNumber(w_[2]) == 0) Refuse(NoEvent(w_[2]));
      // The optional value must fit 32 bits because ExpectEvent casts it to int32_t before
      // comparing.
      if (w_.size() > 3) Whole(3, "the event's value", kSmallestInt32, kLargestInt32);
    } else if (what == "sound" || what == "no-sound") {
      Need(3, "expect sound NAME");
    } else if (what == "state") {
      Need(4, "expect state NAME VALUE");
    } else if (what == "setting") {
      Need(4, "expect setting KEY VALUE");
    } else if (what == "no-setting") {
      Need(3, "expect no-setting KEY");
    } else if (what == "variable") {
      Need(4, "expect variable NAME VALUE [within D]");
      if (VariableNumber(w_[2]) == 0) Refuse(NoVariable(w_[2]));
    } else {
      Refuse("nothing to expect called \"" + what + "\"");
    }
  }

  // The GPS's flight plan and the interface module's traffic.
  void Navigation() const {
    if (w_[0] == "flightplan") {
      if (w_.size() > 1 && w_[1] == "file") Need(3, "flightplan file PATH");
    } else if (w_[0] == "waypoint") {
      Need(4, "waypoint IDENT LATITUDE LONGITUDE");
      Number(2, "the latitude");
      Number(3, "the longitude");
    } else {
      Need(6, "traffic SLOT IDENTIFIER LATITUDE LONGITUDE ALTITUDE_FT");
      const double slot = Number(1, "the slot");
      if (slot < 0 || slot >= FsuipcDouble::kTrafficSlotCount || slot != std::floor(slot))
        Refuse("the slot must be a whole number from 0 to " + std::to_string(FsuipcDouble::kTrafficSlotCount - 1));
      const double id = Number(2, "the identifier");
      if (id < 0 || id > 4294967295.0) Refuse("the identifier must lie between 0 and 4294967295 (32 bits)");
      Number(3, "the latitude");
      Number(4, "the longitude");
      Number(5, "the altitude");
    }
  }

  const ScenarioCommand& c_;
  const std::vector<std::string>& w_;
  const std::string& file_;
};

void Check(const ScenarioCommand& c, const std::string& file) { LineCheck(c, file).Run(); }

// The tolerance is inclusive, so a tolerance of 0 asks for exact equality.
bool NearlyEqual(double a, double b, double within) { return std::fabs(a - b) <= within; }

// The frames a run takes, counted at the shortest a frame can last (its period less the jitter, but
// never under a tenth of it, as the host steps them): past the cap, the line that crosses it is named.
void CheckFrameCount(const Scenario& s) {
  const double period = s.frame_period_s.value_or(HostOptions{}.frame_period_s);
  // With a period of 0.05 s and a jitter of 0.1 s the difference is negative, so the floor of a
  // tenth applies: 0.005 s. An "advance 10" then counts as 2000 frames. Without the floor the
  // division below could give a negative or infinite count.
  const double shortest = std::max(period - s.jitter_s.value_or(0.0), period * 0.1);
  // A double, so that adding up many long advances at a very short frame cannot overflow.
  double frames = 0;
  for (const ScenarioCommand& c : s.commands) {
    // The words can be converted without checks because LineCheck has passed them. A key press
    // counts as one frame, since ScenarioRun::Key runs one between down and up.
    if (c.words[0] == "advance")
      frames += std::strtod(c.words[1].c_str(), nullptr) / shortest;
    else if (c.words[0] == "key" && c.words[1] == "press")
      frames += 1;
    if (frames > kMostFramesPerRun)
      Fail(s.file, c.line,
           "the run would take more than " + Number(kMostFramesPerRun) + " frames of " + Number(shortest) +
               " s; a longer flight needs a longer frame-period");
  }
}

} // namespace

// A line such as: set X "A B" # note gives three words, the last being A B without its quotes.
// There is no escape for a quote inside quotes, and "" gives an empty word that still counts.
std::vector<std::string> SplitWords(const std::string& line, const std::string& file, int line_no) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // The carriage return counts as a blank, so files with Windows line endings read the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      // Starts a comment only where a word would begin. Inside a bare word such as a#b, or inside
      // quotes, it is an ordinary character.
      break;
    } else if (c == '"') {
      const auto close = line.find('"', i + 1);
      if (close == std::string::npos) Fail(file, line_no, "a quoted word is not closed");
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      words.push_back(line.substr(i, j - i));
      i = j;
    }
  }
  return words;
}

// Set-up lines may stand anywhere and hold for the whole run, the last of a kind winning; commands
// keep their order. Throws ScenarioError at the first line it cannot use.
Scenario ParseScenario(const std::string& text, const std::string& file_name) {
  Scenario s{.file = file_name};
  std::istringstream in(text);
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so this bounds the work whatever the lines hold.
    if (++line_no > kMostScenarioLines)
      throw ScenarioError(file_name + ": more than " + std::to_string(kMostScenarioLines) +
                          " lines, the most a scenario file may have");
    ScenarioCommand c{line_no, SplitWords(line, file_name, line_no)};
    if (c.words.empty()) continue;
    const std::string& verb = c.words[0];
    double v = 0;
    if (verb == "panel") {
      if (c.words.size() < 2) Fail(file_name, line_no, "usage: panel GAUGE [GAUGE ...]");
      s.panel.assign(c.words.begin() + 1, c.words.end());
    } else if (verb == "frame-period") {
      if (c.words.size() != 2 || !ToNumber(c.words[1], v) || v < kShortestFramePeriod_s || v > kLongestFramePeriod_s)
        Fail(file_name, line_no, "usage: frame-period SECONDS (0.0001 to 10)");
      // Set only when the line is present, so that HostOptionsFor can tell "not given" from a
      // value and leave the host's default alone.
      s.frame_period_s = v;
    } else if (verb == "jitter") {
      if (c.words.size() < 2 || !ToNumber(c.words[1], v) || v < 0 || v > kLargestJitter_s)
        Fail(file_name, line_no,
             "usage: jitter SECONDS [seed N] (0 to " + Number(kLargestJitter_s) + " seconds, N from 0 to 4294967295)");
      s.jitter_s = v;
      // A seed is accepted only in the full four-word form. Any other line that is not exactly two
      // words long falls through to the refusal.
      if (c.words.size() == 4 && c.words[2] == "seed" && ToNumber(c.words[3], v) && v >= 0 && v < 4294967296.0) {
        s.seed = static_cast<uint32_t>(v);
      } else if (c.words.size() != 2) {
        Fail(file_name, line_no, "usage: jitter SECONDS [seed N] (0 to 10 seconds, N from 0 to 4294967295)");
      }
    } else if (verb == "flight-model") {
      if (c.words.size() != 2 || (c.words[1] != "on" && c.words[1] != "off"))
        Fail(file_name, line_no, "usage: flight-model on|off");
      s.flight_model = c.words[1] == "on";
    } else {
      // Has to come before the move on the next line, which empties the command.
      Check(c, file_name);
      s.commands.push_back(std::move(c));
    }
  }
  // Done after the last line, because a frame-period or jitter line may follow the advances it
  // applies to.
  CheckFrameCount(s);
  return s;
}

// Callers see one type of failure: a ScenarioError passes unchanged and any other Error from
// reading is turned into one. Parsing stands outside the try because it already reports in that
// type.
Scenario ReadScenario(const std::filesystem::path& file) {
  std::string text;
  try {
    text = ReadLimitedFile(file, kLargestScenarioBytes, "scenario file");
  } catch (const ScenarioError&) {
    throw;
  } catch (const Error& e) {
    throw ScenarioError(e.what());
  }
  return ParseScenario(text, file.string());
}

// Lays the scenario's settings over the given defaults. To take effect, the result must be the
// options the host is made with.
HostOptions HostOptionsFor(const Scenario& scenario, HostOptions defaults) {
  if (scenario.frame_period_s) defaults.frame_period_s = *scenario.frame_period_s;
  if (scenario.jitter_s) defaults.frame_jitter_s = *scenario.jitter_s;
  if (scenario.seed) defaults.seed = *scenario.seed;
  if (scenario.flight_model) defaults.flight_model = *scenario.flight_model;
  return defaults;
}

// Shortens a scenario to its first `until_s` seconds of advances and drops its expectations. With
// advances of 6 and 6 and a limit of 10, the second becomes 4 and everything after it is left out.
// Only "advance" adds to the sum; "time" lines and key presses are kept but not counted.
Scenario FlownUntil(Scenario scenario, double until_s) {
  std::vector<ScenarioCommand> kept;
  double t = 0.0;
  double step = 0.0;
  for (ScenarioCommand& c : scenario.commands) {
    if (!c.words.empty() && c.words[0] == "expect") continue;
    const bool advance = c.words.size() == 2 && c.words[0] == "advance" && ToNumber(c.words[1], step);
    // With >=, an advance that ends exactly on the limit is also the last command kept.
    if (advance && t + step >= until_s) {
      c.words[1] = Number(until_s - t);
      kept.push_back(c);
      break;
    }
    if (advance) t += step;
    kept.push_back(c);
  }
  scenario.commands = kept;
  return scenario;
}

// The earliest and latest clock times the scenario runs through, worked out without a host.
// `frame_period_s` is used only when the scenario names no period of its own.
ScenarioSpan SpanOf(const Scenario& scenario, double frame_period_s) {
  const double period = scenario.frame_period_s.value_or(frame_period_s);
  double clock = 0.0;
  std::optional<ScenarioSpan> span;
  const auto run = [&](double seconds) {
    // The span opens at the first command that runs time, not at 0: "time 100" then "advance 10"
    // gives 100 to 110. Taking the minimum and maximum afterwards covers a "time" line that sets
    // the clock back.
    if (!span) span = ScenarioSpan{clock, clock};
    span->start_s = std::min(span->start_s, clock);
    clock += seconds;
    span->end_s = std::max(span->end_s, clock);
  };
  for (const ScenarioCommand& c : scenario.commands) {
    const auto& w = c.words;
    if (w[0] == "time")
      clock = std::strtod(w[1].c_str(), nullptr);
    else if (w[0] == "advance")
      run(std::strtod(w[1].c_str(), nullptr));
    else if (w[0] == "key" && w[1] == "press")
      run(period);
  }
  // When nothing runs, both ends are the last clock set: a lone "time 50" gives 50 to 50.
  return span.value_or(ScenarioSpan{clock, clock});
}

namespace {

using Words = std::vector<std::string>;

// One run of a scenario over a host: what has gone to the trace, and where the expectations on
// events and sounds look from.
class ScenarioRun {
 public:
  // Keeps references to all three arguments, so they must outlive the run; RunScenario uses the
  // object within a single call.
  ScenarioRun(const Scenario& scenario, Host& host, const TraceSink& trace)
      : scenario_(scenario), host_(host), trace_(trace) {}

  ScenarioResult RunAll() {
    for (const ScenarioCommand& c : scenario_.commands) {
      try {
        Run(c);
      } catch (const ScenarioError&) {
        throw;
      } catch (const Error& e) {
        throw ScenarioError(scenario_.file + ":" + std::to_string(c.line) + ": " + e.what());
      }
      Flush();
    }
    return result_;
  }

 private:
  // What has gone to the trace is forgotten, but for the events and sounds an expectation may still
  // look for, so that a scenario of any length runs in the same memory.
  void Flush() {
    if (trace_) cursor_.Flush(host_, trace_);
    if (host_.Journal().empty()) return;
    host_.ForgetRecords(event_mark_, sound_mark_);
    cursor_.Restart();
    event_mark_ = 0;
    sound_mark_ = 0;
  }

  // Indexes the words without checking their number; LineCheck has already refused lines that are
  // too short.
  void Run(const ScenarioCommand& c) {
    const Words& w = c.words;
    const std::string& verb = w[0];
    if (verb == "set") {
      SetVariable(w);
    } else if (verb == "ramp") {
      host_.StartRamp(VariableNumber(w[1]), std::strtod(w[2].c_str(), nullptr), std::strtod(w[4].c_str(), nullptr));
    } else if (verb == "advance") {
      // Handing Flush to the host lets records go out during a long advance and not only after it,
      // which keeps memory bounded.
      host_.Advance(std::strtod(w[1].c_str(), nullptr), [this] { Flush(); });
    } else if (verb == "airborne") {
      PutAirborne();
    } else if (verb == "time") {
      host_.SetTime(std::strtod(w[1].c_str(), nullptr));
    } else if (verb == "click") {
      host_.Click(w[1], w[2], w.size() > 3 && w[3] == "right" ? Button::Right : Button::Left);
    } else if (verb == "key") {
      Key(w);
    } else if (verb == "fsuipc") {
      Fsuipc(w);
    } else if (verb == "flightplan" || verb == "waypoint") {
      FlightPlan(w);
    } else if (verb == "traffic") {
      Traffic(w);
    } else if (verb == "state") {
      if (!host_.SetState(w[1], std::strtod(w[2].c_str(), nullptr)))
        throw Error("the module has no number in its state called \"" + w[1] + "\"" +
                    NearestNamesText(w[1], host_.StateNames()));
    } else if (verb == "fail" || verb == "repair") {
      // FindFault cannot return null here, because LineCheck refuses a system it does not find.
      host_.Aircraft().Set(FindFault(w[1])->fault, verb == "fail");
    } else if (verb == "external-power") {
      host_.Aircraft().external_power = w[1] == "on";
    } else if (verb == "start-time") {
      StartTime(w);
    } else if (verb == "setting") {
      host_.PutSetting(w[2], w[3]);
    } else if (verb == "probe") {
      Probe(w);
    } else if (verb == "expect") {
      Expect(c);
    }
  }

  // The commands that change the host.

  void SetVariable(const Words& w) {
    const int32_t n = VariableNumber(w[1]);
    const auto* info = host::FindVariable(n);
    if (info && info->kind == host::VarKind::Text)
      host_.SetText(info->var, w[2]);
    else
      host_.Set(n, std::strtod(w[2].c_str(), nullptr));
  }

  // An aircraft put in the air as one would find it there: engines running, gear up, the
  // autothrust on; the speed, height and modes are the scenario's.
  void PutAirborne() {
    for (host::Var v :
         {host::Var::Engine1MasterLever_bool, host::Var::Engine2MasterLever_bool, host::Var::AutothrustArmed_bool})
      host_.Set(v, 1.0);
    for (host::Var v : {host::Var::Engine1N2_pct, host::Var::Engine2N2_pct}) host_.Set(v, kRunningN2_pct);
    for (host::Var v : {host::Var::Engine1ThrottleLever_ratio, host::Var::Engine2ThrottleLever_ratio})
      host_.Set(v, kCruiseLever);
    // The pilot's throttle in the climb detent, where the autothrust works.
    host_.Fsuipc().SetUnsigned(host::Number(host::Offset::ThrottleAxisInput), static_cast<uint16_t>(kClimbDetentAxis),
                               2);
    for (host::Var v :
         {host::Var::OnGround_bool, host::Var::ParkingBrake_raw, host::Var::GearHandleDown_bool,
          host::Var::NoseGearPosition_pos16k, host::Var::LeftGearPosition_pos16k, host::Var::RightGearPosition_pos16k})
      host_.Set(v, 0.0);
  }

  // "press" does all three steps: down, one frame, up. Without the frame between them no frame
  // would run with the key held.
  void Key(const Words& w) {
    if (w[1] == "down" || w[1] == "press") host_.PressKey(w[2]);
    if (w[1] == "press") host_.RunFrame();
    if (w[1] == "up" || w[1] == "press") host_.ReleaseKey(w[2]);
  }

  void Fsuipc(const Words& w) {
    auto& f = host_.Fsuipc();
    uint32_t offset = 0;
    if (w[1] == "present" || w[1] == "absent") {
      f.SetPresent(w[1] == "present");
    } else if (w[1] == "answer") {
      f.SetAnswer(static_cast<intptr_t>(std::strtod(w[2].c_str(), nullptr)));
    } else if (OffsetNumber(w[2], offset)) {
      const auto size_of = [&](int fallback) {
        return w.size() > 4 ? static_cast<int>(std::strtod(w[4].c_str(), nullptr)) : fallback;
      };
      if (w[1] == "set") {
        // A negative value goes through int64_t first, since casting a negative double straight to
        // an unsigned type is undefined. So -1 becomes all ones. The size is 4 bytes unless given.
        f.SetUnsigned(offset, static_cast<uint64_t>(static_cast<int64_t>(std::strtod(w[3].c_str(), nullptr))),
                      size_of(4));
      } else {
        // One byte more than the text by default, for the terminating zero: "ABC" takes 4.
        f.SetText(offset, w[3], size_of(static_cast<int>(w[3].size()) + 1));
      }
    }
  }

  // "flightplan" replaces the whole plan, and with no names after it sets an empty one; "waypoint"
  // adds to the end. A relative plan path counts from the scenario's folder, not the working
  // directory. The GPS variables are refreshed after every form, since the plan has changed.
  void FlightPlan(const Words& w) {
    if (w[0] == "flightplan" && w.size() > 2 && w[1] == "file") {
      // A plan file beside the scenario, as the crew loads it into the GPS.
      host_.Gps().SetPlan(
          ReadFlightPlan(std::filesystem::path(scenario_.file).parent_path() / w[2], host_.NavDataFolder()));
    } else if (w[0] == "flightplan") {
      std::vector<GpsWaypoint> plan;
      for (std::size_t i = 1; i < w.size(); ++i) plan.push_back(ParseWaypoint(host_.NavDataFolder(), {w[i]}));
      host_.Gps().SetPlan(std::move(plan));
    } else {
      host_.Gps().Append(ParseWaypoint(host_.NavDataFolder(), {w[1], w[2], w[3]}));
    }
    UpdateGpsVariables(host_);
  }

  void Traffic(const Words& w) {
    const auto real = [&](std::size_t i) { return static_cast<float>(std::strtod(w[i].c_str(), nullptr)); };
    host_.Fsuipc().SetTrafficSlot(static_cast<int>(std::strtod(w[1].c_str(), nullptr)),
                                  static_cast<uint32_t>(std::strtod(w[2].c_str(), nullptr)), real(3), real(4), real(5));
  }

  void StartTime(const Words& w) {
    // The result is ignored because LineCheck has accepted the same words.
    TimeOfDay(w[1], host_.Aircraft().start_utc_s);
    // Cleared first, so that a line without "local" does not keep the offset of an earlier
    // start-time.
    host_.Aircraft().local_offset_s = 0.0;
    if (w.size() == 4) LocalOffset(w[3], host_.Aircraft().local_offset_s);
  }

  // The commands that report.

  void Probe(const Words& w) {
    if (w[1] == "text" && w.size() > 3) {
      const std::string text = host_.TextOf(w[2], w[3]);
      // What the host has recorded so far goes out before the probe's own line, so that the trace
      // stays in order. The other probes do the same.
      Flush();
      if (trace_) trace_(TraceProbe(host_.Time(), w[2] + " " + w[3], text));
    } else if (w[1] == "variable") {
      Flush();
      for (std::size_t i = 2; i < w.size(); ++i) {
        const int32_t n = VariableNumber(w[i]);
        const auto* info = host::FindVariable(n);
        if (!trace_) continue;
        trace_(TraceProbe(host_.Time(), w[i],
                          info && info->kind == host::VarKind::Text ? host_.GetText(info->var) : Number(host_.Get(n))));
      }
    } else {
      // Any word other than "variable" or a complete "text" probe is taken as the name of a state
      // value.
      const auto value = host_.ProbeState(w[1]);
      if (!value) throw Error(NoState(host_, w[1]));
      Flush();
      if (trace_) trace_(TraceProbe(host_.Time(), w[1], *value));
    }
  }

  // An expectation met or not: into the trace, and among the failures when not.
  void Record(const ScenarioCommand& c, bool ok, const std::string& actual) {
    const Words& w = c.words;
    std::string what;
    for (std::size_t i = 1; i < w.size(); ++i) what += (i > 1 ? " " : "") + w[i];
    ++result_.expectations;
    Flush();
    if (trace_) trace_(TraceExpectation(host_.Time(), c.line, what, ok, actual));
    if (!ok)
      result_.failures.push_back(scenario_.file + ":" + std::to_string(c.line) + ": expected " + what + ", but got " +
                                 actual);
  }

  void Expect(const ScenarioCommand& c) {
    const Words& w = c.words;
    const std::string& what = w[1];
    if (what == "text") {
      const std::string actual = host_.TextOf(w[2], w[3]);
      Record(c, actual == w[4], "\"" + actual + "\"");
    } else if (what == "visible") {
      const bool actual = host_.Visible(w[2], w[3]);
      Record(c, actual == (w[4] == "yes"), actual ? "visible" : "hidden");
    } else if (what == "value") {
      ExpectValue(c);
    } else if (what == "event" || what == "no-event") {
      ExpectEvent(c);
    } else if (what == "sound" || what == "no-sound") {
      ExpectSound(c);
    } else if (what == "state") {
      const auto actual = host_.ProbeState(w[2]);
      if (!actual) throw Error(NoState(host_, w[2]));
      double a = 0, b = 0;
      // Equal text is enough; otherwise both sides are compared as numbers, so "1" meets "1.0".
      const bool same = *actual == w[3] || (ToNumber(*actual, a) && ToNumber(w[3], b) && NearlyEqual(a, b, 1e-9));
      Record(c, same, "\"" + *actual + "\"");
    } else if (what == "setting" || what == "no-setting") {
      const auto actual = host_.Setting(w[2]);
      if (what == "setting")
        Record(c, actual == w[3], actual ? "\"" + *actual + "\"" : "no such key");
      else
        Record(c, !actual, actual ? "\"" + *actual + "\"" : "no such key");
    } else if (what == "variable") {
      ExpectVariable(c);
    }
  }

  void ExpectValue(const ScenarioCommand& c) {
    const Words& w = c.words;
    int source = 0;
    double within = 1e-9;
    // Options come in pairs from the sixth word on, in either order: "source 1 within 0.5".
    // Without them source 0 is compared with a tolerance of 1e-9.
    for (std::size_t i = 5; i + 1 < w.size(); i += 2) {
      if (w[i] == "source")
        source = std::atoi(w[i + 1].c_str());
      else if (w[i] == "within")
        within = std::strtod(w[i + 1].c_str(), nullptr);
    }
    const double actual = host_.ValueOf(w[2], w[3], source);
    Record(c, NearlyEqual(actual, std::strtod(w[4].c_str(), nullptr), within), Number(actual));
  }

  // The next such event after the one the last expectation matched, or none since it.
  void ExpectEvent(const ScenarioCommand& c) {
    const Words& w = c.words;
    const int32_t number = EventNumber(w[2]);
    // A value narrows the search only for "event". For "no-event" any event of that number since
    // the mark counts against it.
    const bool with_value = w[1] == "event" && w.size() > 3;
    const auto value = with_value ? static_cast<int32_t>(std::strtod(w[3].c_str(), nullptr)) : 0;
    const auto& events = host_.Events();
    std::size_t i = event_mark_;
    while (i < events.size() && !(events[i].number == number && (!with_value || events[i].value == value))) ++i;
    if (w[1] == "event") {
      const bool found = i < events.size();
      // Moving past the match makes successive expectations check order. With events A, B, A,
      // expecting A, B and A succeeds, but expecting B first steps over the first A. A failed
      // search leaves the mark where it was, and "no-event" never moves it.
      if (found) event_mark_ = i + 1;
      Record(c, found, found ? "it at " + Number(events[i].time_s) + " s" : "no such event since the last one matched");
    } else {
      Record(c, i >= events.size(), i < events.size() ? "one at " + Number(events[i].time_s) + " s" : "none");
    }
  }

  // Works like ExpectEvent, but counts only sounds whose play succeeded. The two marks are
  // separate, so the order of a sound relative to an event is not tested.
  void ExpectSound(const ScenarioCommand& c) {
    const Words& w = c.words;
    const auto& sounds = host_.Sounds();
    std::size_t i = sound_mark_;
    while (i < sounds.size() && !(sounds[i].op == SoundOp::Play && sounds[i].ok && sounds[i].name == w[2])) ++i;
    if (w[1] == "sound") {
      const bool found = i < sounds.size();
      if (found) sound_mark_ = i + 1;
      Record(c, found, found ? "it at " + Number(sounds[i].time_s) + " s" : "no such sound since the last one matched");
    } else {
      Record(c, i >= sounds.size(), i < sounds.size() ? "one at " + Number(sounds[i].time_s) + " s" : "none");
    }
  }

  void ExpectVariable(const ScenarioCommand& c) {
    const Words& w = c.words;
    const int32_t n = VariableNumber(w[2]);
    const auto* info = host::FindVariable(n);
    if (info && info->kind == host::VarKind::Text) {
      const std::string actual = host_.GetText(info->var);
      Record(c, actual == w[3], "\"" + actual + "\"");
      return;
    }
    double want = 0;
    // LineCheck leaves this value unchecked, so a word that is no number ends the run here, and
    // RunAll adds the line to the message.
    if (!ToNumber(w[3], want)) throw Error("the value must be a number");
    const double within = w.size() > 5 && w[4] == "within" ? std::strtod(w[5].c_str(), nullptr) : 1e-9;
    const double actual = host_.Get(n);
    Record(c, NearlyEqual(actual, want, within), Number(actual));
  }

  const Scenario& scenario_;
  Host& host_;
  const TraceSink& trace_;
  ScenarioResult result_;
  TraceCursor cursor_;
  std::size_t event_mark_ = 0; // expectations on events look from here on
  std::size_t sound_mark_ = 0;
};

} // namespace

ScenarioResult RunScenario(const Scenario& scenario, Host& host, const TraceSink& trace) {
  return ScenarioRun(scenario, host, trace).RunAll();
}

} // namespace simhost
