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

[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
  throw ScenarioError(file + ":" + std::to_string(line) + ": " + why);
}

bool ToNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

// A variable by catalogue name or by number; 0 when neither.
int32_t VariableNumber(const std::string& word) {
  if (const auto* info = host::FindVariable(std::string_view(word))) return host::Number(info->var);
  double n = 0;
  if (ToNumber(word, n) && n == std::floor(n) && n > 0 && n < 65536) return static_cast<int32_t>(n);
  return 0;
}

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

std::string NoEvent(const std::string& word) {
  std::vector<std::string> names;
  for (const host::EventInfo& e : host::kEvents) names.emplace_back(e.name);
  return "no host event \"" + word + "\"" + NearestNamesText(word, names);
}

std::string NoState(const Host& host, const std::string& word) {
  return "the module has no state value \"" + word + "\"" + NearestNamesText(word, host.StateNames());
}

// An interface-module offset by name (as in fsuipc_offsets.def) or as a number ("0x3E00").
bool OffsetNumber(const std::string& word, uint32_t& out) {
#define FSUIPC_OFFSET(offset, name, size, meaning) \
  if (word == #name) {                             \
    out = offset;                                  \
    return true;                                   \
  }
#include "host/fsuipc_offsets.def"
#undef FSUIPC_OFFSET
  char* end = nullptr;
  const unsigned long v = std::strtoul(word.c_str(), &end, 0);
  if (word.empty() || *end != '\0' || v >= simhost::FsuipcDouble::kMemorySize) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

constexpr double kRunningN2_pct = 80.0, kCruiseLever = 0.6; // an engine in flight, cruise thrust
constexpr int16_t kClimbDetentAxis = 11334;                 // the throttle axis at the climb detent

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
  seconds = (text[0] == '-' ? -1.0 : 1.0) * (h * 60.0 + m) * 60.0;
  return true;
}

// Bounds that keep a scenario finite: the longest single advance (a soak of days runs as several),
// the latest clock a scenario may set (past it a frame would no longer move the clock) and the
// shortest frame.
constexpr double kLongestAdvance_s = 1e6;
constexpr double kLatestTime_s = 1e9;
constexpr double kLargestInt32 = 2147483647.0, kSmallestInt32 = -2147483648.0;
constexpr double kLargestInt64 = 9.2e18;

// What each command needs, checked before anything runs.
void Check(const ScenarioCommand& c, const std::string& file) {
  const auto& w = c.words;
  const auto need = [&](std::size_t n, const char* usage) {
    if (w.size() < n) Fail(file, c.line, std::string("usage: ") + usage);
  };
  const auto number = [&](std::size_t i, const char* what) {
    double v = 0;
    if (i >= w.size() || !ToNumber(w[i], v)) Fail(file, c.line, std::string(what) + " must be a number");
    return v;
  };
  const auto whole = [&](std::size_t i, const char* what, double low, double high) {
    const double v = number(i, what);
    if (v < low || v > high)
      Fail(file, c.line, std::string(what) + " must lie between " + Number(low) + " and " + Number(high));
    return v;
  };
  const std::string& verb = w[0];
  if (verb == "set") {
    need(3, "set VARIABLE VALUE");
    const int32_t n = VariableNumber(w[1]);
    if (n == 0) Fail(file, c.line, NoVariable(w[1]));
    const auto* info = host::FindVariable(n);
    if (!info || info->kind != host::VarKind::Text) number(2, "the value");
  } else if (verb == "ramp") {
    need(5, "ramp VARIABLE TO over SECONDS");
    if (VariableNumber(w[1]) == 0) Fail(file, c.line, NoVariable(w[1]));
    number(2, "the target");
    if (w[3] != "over") Fail(file, c.line, "usage: ramp VARIABLE TO over SECONDS");
    if (number(4, "the duration") < 0) Fail(file, c.line, "the duration cannot be negative (0 or more seconds)");
  } else if (verb == "advance") {
    need(2, "advance SECONDS");
    whole(1, "the time", 0.0, kLongestAdvance_s);
  } else if (verb == "airborne") {
    need(1, "airborne");
  } else if (verb == "time") {
    need(2, "time SECONDS");
    whole(1, "the time", 0.0, kLatestTime_s);
  } else if (verb == "click") {
    need(3, "click GAUGE AREA [left|right]");
    if (w.size() > 3 && w[3] != "left" && w[3] != "right") Fail(file, c.line, "the button is left or right");
  } else if (verb == "key") {
    need(3, "key down|up|press NAME");
    if (w[1] != "down" && w[1] != "up" && w[1] != "press") Fail(file, c.line, "key takes down, up or press");
  } else if (verb == "state") {
    need(3, "state NAME VALUE");
    whole(2, "the value", -kLargestInt64, kLargestInt64);
  } else if (verb == "probe") {
    need(2, "probe NAME | probe text GAUGE ELEMENT | probe variable NAME...");
    if (w[1] == "text") need(4, "probe text GAUGE ELEMENT");
    if (w[1] == "variable") {
      need(3, "probe variable NAME...");
      for (std::size_t i = 2; i < w.size(); ++i)
        if (VariableNumber(w[i]) == 0) Fail(file, c.line, "no host variable \"" + w[i] + "\"");
    }
  } else if (verb == "fsuipc") {
    need(2, "fsuipc present|absent|answer N|set OFFSET VALUE [SIZE]|text OFFSET \"TEXT\" [SIZE]");
    uint32_t offset = 0;
    if (w[1] == "present" || w[1] == "absent") {
    } else if (w[1] == "answer") {
      need(3, "fsuipc answer N");
      whole(2, "the answer", kSmallestInt32, kLargestInt32);
    } else if (w[1] == "set" || w[1] == "text") {
      need(4, "fsuipc set OFFSET VALUE [SIZE]");
      if (!OffsetNumber(w[2], offset)) Fail(file, c.line, "no interface-module offset \"" + w[2] + "\"");
      if (w[1] == "set") whole(3, "the value", -kLargestInt64, kLargestInt64);
      if (w.size() > 4 && (number(4, "the size") < 1 || number(4, "the size") > 256))
        Fail(file, c.line, "the size is 1 to 256 bytes");
    } else {
      Fail(file, c.line, "fsuipc takes present, absent, answer, set or text");
    }
  } else if (verb == "fail" || verb == "repair") {
    need(2, "fail|repair SYSTEM");
    if (FindFault(w[1]) == nullptr)
      Fail(file, c.line, "no system \"" + w[1] + "\" to " + verb + "; the systems are " + FaultNames());
  } else if (verb == "external-power") {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) Fail(file, c.line, "usage: external-power on|off");
  } else if (verb == "start-time") {
    double s = 0;
    if (!(w.size() == 2 || (w.size() == 4 && w[2] == "local")) || !TimeOfDay(w[1], s))
      Fail(file, c.line, "usage: start-time HH:MM[:SS] [local +H[:MM]|-H[:MM]] (universal time, 00:00 to 23:59:59)");
    if (w.size() == 4 && !LocalOffset(w[3], s))
      Fail(file, c.line, "the local time's offset is +H or -H hours (up to 14), with :MM minutes if need be");
  } else if (verb == "setting") {
    need(4, "setting put KEY VALUE");
    if (w[1] != "put") Fail(file, c.line, "usage: setting put KEY VALUE");
  } else if (verb == "expect") {
    need(2, "expect text|visible|value|event|no-event|sound|no-sound|state|variable ...");
    const std::string& what = w[1];
    if (what == "text") {
      need(5, "expect text GAUGE ELEMENT \"TEXT\"");
    } else if (what == "visible") {
      need(5, "expect visible GAUGE ELEMENT yes|no");
      if (w[4] != "yes" && w[4] != "no") Fail(file, c.line, "visible takes yes or no");
    } else if (what == "value") {
      need(5, "expect value GAUGE ELEMENT NUMBER [source N] [within D]");
      number(4, "the value");
    } else if (what == "event" || what == "no-event") {
      need(3, "expect event NAME [VALUE]");
      if (EventNumber(w[2]) == 0) Fail(file, c.line, NoEvent(w[2]));
      if (w.size() > 3) whole(3, "the event's value", kSmallestInt32, kLargestInt32);
    } else if (what == "sound" || what == "no-sound") {
      need(3, "expect sound NAME");
    } else if (what == "state") {
      need(4, "expect state NAME VALUE");
    } else if (what == "setting") {
      need(4, "expect setting KEY VALUE");
    } else if (what == "no-setting") {
      need(3, "expect no-setting KEY");
    } else if (what == "variable") {
      need(4, "expect variable NAME VALUE [within D]");
      if (VariableNumber(w[2]) == 0) Fail(file, c.line, NoVariable(w[2]));
    } else {
      Fail(file, c.line, "nothing to expect called \"" + what + "\"");
    }
  } else if (verb == "flightplan") {
    if (w.size() > 1 && w[1] == "file") need(3, "flightplan file PATH");
  } else if (verb == "waypoint") {
    need(4, "waypoint IDENT LATITUDE LONGITUDE");
    number(2, "the latitude");
    number(3, "the longitude");
  } else if (verb == "traffic") {
    need(6, "traffic SLOT IDENTIFIER LATITUDE LONGITUDE ALTITUDE_FT");
    const double slot = number(1, "the slot");
    if (slot < 0 || slot >= FsuipcDouble::kTrafficSlotCount || slot != std::floor(slot))
      Fail(file, c.line, "the slot must be a whole number from 0 to " + std::to_string(FsuipcDouble::kTrafficSlotCount - 1));
    const double id = number(2, "the identifier");
    if (id < 0 || id > 4294967295.0) Fail(file, c.line, "the identifier must lie between 0 and 4294967295 (32 bits)");
    number(3, "the latitude");
    number(4, "the longitude");
    number(5, "the altitude");
  } else {
    Fail(file, c.line, "unknown command \"" + verb + "\"");
  }
}

bool NearlyEqual(double a, double b, double within) { return std::fabs(a - b) <= within; }

// The frames a run takes, counted at the shortest a frame can last (its period less the jitter, but
// never under a tenth of it, as the host steps them): past the cap, the line that crosses it is named.
void CheckFrameCount(const Scenario& s) {
  const double period = s.frame_period_s.value_or(HostOptions{}.frame_period_s);
  const double shortest = std::max(period - s.jitter_s.value_or(0.0), period * 0.1);
  double frames = 0;
  for (const ScenarioCommand& c : s.commands) {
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

std::vector<std::string> SplitWords(const std::string& line, const std::string& file, int line_no) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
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

Scenario ParseScenario(const std::string& text, const std::string& file_name) {
  Scenario s{.file = file_name};
  std::istringstream in(text);
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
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
      s.frame_period_s = v;
    } else if (verb == "jitter") {
      if (c.words.size() < 2 || !ToNumber(c.words[1], v) || v < 0 || v > kLargestJitter_s)
        Fail(file_name, line_no,
             "usage: jitter SECONDS [seed N] (0 to " + Number(kLargestJitter_s) + " seconds, N from 0 to 4294967295)");
      s.jitter_s = v;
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
      Check(c, file_name);
      s.commands.push_back(std::move(c));
    }
  }
  CheckFrameCount(s);
  return s;
}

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

HostOptions HostOptionsFor(const Scenario& scenario, HostOptions defaults) {
  if (scenario.frame_period_s) defaults.frame_period_s = *scenario.frame_period_s;
  if (scenario.jitter_s) defaults.frame_jitter_s = *scenario.jitter_s;
  if (scenario.seed) defaults.seed = *scenario.seed;
  if (scenario.flight_model) defaults.flight_model = *scenario.flight_model;
  return defaults;
}

Scenario FlownUntil(Scenario scenario, double until_s) {
  std::vector<ScenarioCommand> kept;
  double t = 0.0;
  double step = 0.0;
  for (ScenarioCommand& c : scenario.commands) {
    if (!c.words.empty() && c.words[0] == "expect") continue;
    const bool advance = c.words.size() == 2 && c.words[0] == "advance" && ToNumber(c.words[1], step);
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

ScenarioSpan SpanOf(const Scenario& scenario, double frame_period_s) {
  const double period = scenario.frame_period_s.value_or(frame_period_s);
  double clock = 0.0;
  std::optional<ScenarioSpan> span;
  const auto run = [&](double seconds) {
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
  return span.value_or(ScenarioSpan{clock, clock});
}

ScenarioResult RunScenario(const Scenario& scenario, Host& host, const TraceSink& trace) {
  ScenarioResult result;
  TraceCursor cursor;
  std::size_t event_mark = 0; // expectations on events look from here on
  std::size_t sound_mark = 0;
  // What has gone to the trace is forgotten, but for the events and sounds an expectation may still
  // look for, so that a scenario of any length runs in the same memory.
  const auto flush = [&] {
    cursor.Flush(host, trace);
    if (host.Journal().empty()) return;
    host.ForgetRecords(event_mark, sound_mark);
    cursor.Restart();
    event_mark = 0;
    sound_mark = 0;
  };

  for (const ScenarioCommand& c : scenario.commands) {
    const auto& w = c.words;
    const std::string& verb = w[0];
    const auto expect = [&](bool ok, const std::string& actual) {
      std::string what;
      for (std::size_t i = 1; i < w.size(); ++i) what += (i > 1 ? " " : "") + w[i];
      ++result.expectations;
      flush();
      trace(TraceExpectation(host.Time(), c.line, what, ok, actual));
      if (!ok) result.failures.push_back(scenario.file + ":" + std::to_string(c.line) + ": expected " + what + ", but got " + actual);
    };
    try {
      if (verb == "set") {
        const int32_t n = VariableNumber(w[1]);
        const auto* info = host::FindVariable(n);
        if (info && info->kind == host::VarKind::Text) host.SetText(info->var, w[2]);
        else host.Set(n, std::strtod(w[2].c_str(), nullptr));
      } else if (verb == "ramp") {
        host.StartRamp(VariableNumber(w[1]), std::strtod(w[2].c_str(), nullptr), std::strtod(w[4].c_str(), nullptr));
      } else if (verb == "advance") {
        host.Advance(std::strtod(w[1].c_str(), nullptr), flush);
      } else if (verb == "airborne") {
        // An aircraft put in the air as one would find it there: engines running, gear up, the
        // autothrust on; the speed, height and modes are the scenario's.
        for (host::Var v :
             {host::Var::Engine1MasterLever_bool, host::Var::Engine2MasterLever_bool, host::Var::AutothrustArmed_bool})
          host.Set(v, 1.0);
        for (host::Var v : {host::Var::Engine1N2_pct, host::Var::Engine2N2_pct}) host.Set(v, kRunningN2_pct);
        for (host::Var v : {host::Var::Engine1ThrottleLever_ratio, host::Var::Engine2ThrottleLever_ratio})
          host.Set(v, kCruiseLever);
        // The pilot's throttle in the climb detent, where the autothrust works.
        host.Fsuipc().SetUnsigned(host::Number(host::Offset::ThrottleAxisInput),
                                  static_cast<uint16_t>(kClimbDetentAxis), 2);
        for (host::Var v : {host::Var::OnGround_bool, host::Var::ParkingBrake_raw, host::Var::GearHandleDown_bool,
                            host::Var::NoseGearPosition_pos16k, host::Var::LeftGearPosition_pos16k,
                            host::Var::RightGearPosition_pos16k})
          host.Set(v, 0.0);
      } else if (verb == "time") {
        host.SetTime(std::strtod(w[1].c_str(), nullptr));
      } else if (verb == "click") {
        host.Click(w[1], w[2], w.size() > 3 && w[3] == "right" ? Button::Right : Button::Left);
      } else if (verb == "key") {
        if (w[1] == "down" || w[1] == "press") host.PressKey(w[2]);
        if (w[1] == "press") host.RunFrame();
        if (w[1] == "up" || w[1] == "press") host.ReleaseKey(w[2]);
      } else if (verb == "fsuipc") {
        auto& f = host.Fsuipc();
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
            f.SetUnsigned(offset, static_cast<uint64_t>(static_cast<int64_t>(std::strtod(w[3].c_str(), nullptr))),
                          size_of(4));
          } else {
            f.SetText(offset, w[3], size_of(static_cast<int>(w[3].size()) + 1));
          }
        }
      } else if (verb == "flightplan" && w.size() > 2 && w[1] == "file") {
        // A plan file beside the scenario, as the crew loads it into the GPS.
        host.Gps().SetPlan(
            ReadFlightPlan(std::filesystem::path(scenario.file).parent_path() / w[2], host.NavDataFolder()));
        UpdateGpsVariables(host);
      } else if (verb == "flightplan") {
        std::vector<GpsWaypoint> plan;
        for (std::size_t i = 1; i < w.size(); ++i) plan.push_back(ParseWaypoint(host.NavDataFolder(), {w[i]}));
        host.Gps().SetPlan(std::move(plan));
        UpdateGpsVariables(host);
      } else if (verb == "waypoint") {
        host.Gps().Append(ParseWaypoint(host.NavDataFolder(), {w[1], w[2], w[3]}));
        UpdateGpsVariables(host);
      } else if (verb == "traffic") {
        const auto real = [&](std::size_t i) { return static_cast<float>(std::strtod(w[i].c_str(), nullptr)); };
        host.Fsuipc().SetTrafficSlot(static_cast<int>(std::strtod(w[1].c_str(), nullptr)),
                                     static_cast<uint32_t>(std::strtod(w[2].c_str(), nullptr)), real(3), real(4),
                                     real(5));
      } else if (verb == "state") {
        if (!host.SetState(w[1], std::strtod(w[2].c_str(), nullptr)))
          throw Error("the module has no number in its state called \"" + w[1] + "\"" +
                      NearestNamesText(w[1], host.StateNames()));
      } else if (verb == "fail" || verb == "repair") {
        host.Aircraft().Set(FindFault(w[1])->fault, verb == "fail");
      } else if (verb == "external-power") {
        host.Aircraft().external_power = w[1] == "on";
      } else if (verb == "start-time") {
        TimeOfDay(w[1], host.Aircraft().start_utc_s);
        host.Aircraft().local_offset_s = 0.0;
        if (w.size() == 4) LocalOffset(w[3], host.Aircraft().local_offset_s);
      } else if (verb == "setting") {
        host.PutSetting(w[2], w[3]);
      } else if (verb == "probe" && w[1] == "text" && w.size() > 3) {
        const std::string text = host.TextOf(w[2], w[3]);
        flush();
        trace(TraceProbe(host.Time(), w[2] + " " + w[3], text));
      } else if (verb == "probe" && w[1] == "variable") {
        flush();
        for (std::size_t i = 2; i < w.size(); ++i) {
          const int32_t n = VariableNumber(w[i]);
          const auto* info = host::FindVariable(n);
          trace(TraceProbe(host.Time(), w[i],
                           info && info->kind == host::VarKind::Text ? host.GetText(info->var) : Number(host.Get(n))));
        }
      } else if (verb == "probe") {
        const auto value = host.ProbeState(w[1]);
        if (!value) throw Error(NoState(host, w[1]));
        flush();
        trace(TraceProbe(host.Time(), w[1], *value));
      } else if (verb == "expect") {
        const std::string& what = w[1];
        if (what == "text") {
          const std::string actual = host.TextOf(w[2], w[3]);
          expect(actual == w[4], "\"" + actual + "\"");
        } else if (what == "visible") {
          const bool actual = host.Visible(w[2], w[3]);
          expect(actual == (w[4] == "yes"), actual ? "visible" : "hidden");
        } else if (what == "value") {
          int source = 0;
          double within = 1e-9;
          for (std::size_t i = 5; i + 1 < w.size(); i += 2) {
            if (w[i] == "source") source = std::atoi(w[i + 1].c_str());
            else if (w[i] == "within") within = std::strtod(w[i + 1].c_str(), nullptr);
          }
          const double actual = host.ValueOf(w[2], w[3], source);
          expect(NearlyEqual(actual, std::strtod(w[4].c_str(), nullptr), within), Number(actual));
        } else if (what == "event" || what == "no-event") {
          const int32_t number = EventNumber(w[2]);
          const bool with_value = what == "event" && w.size() > 3;
          const auto value = with_value ? static_cast<int32_t>(std::strtod(w[3].c_str(), nullptr)) : 0;
          const auto& events = host.Events();
          std::size_t i = event_mark;
          while (i < events.size() && !(events[i].number == number && (!with_value || events[i].value == value))) ++i;
          if (what == "event") {
            const bool found = i < events.size();
            if (found) event_mark = i + 1;
            expect(found, found ? "it at " + Number(events[i].time_s) + " s" : "no such event since the last one matched");
          } else {
            expect(i >= events.size(), i < events.size() ? "one at " + Number(events[i].time_s) + " s" : "none");
          }
        } else if (what == "sound" || what == "no-sound") {
          const auto& sounds = host.Sounds();
          std::size_t i = sound_mark;
          while (i < sounds.size() && !(sounds[i].op == SoundOp::Play && sounds[i].ok && sounds[i].name == w[2])) ++i;
          if (what == "sound") {
            const bool found = i < sounds.size();
            if (found) sound_mark = i + 1;
            expect(found, found ? "it at " + Number(sounds[i].time_s) + " s" : "no such sound since the last one matched");
          } else {
            expect(i >= sounds.size(), i < sounds.size() ? "one at " + Number(sounds[i].time_s) + " s" : "none");
          }
        } else if (what == "state") {
          const auto actual = host.ProbeState(w[2]);
          if (!actual) throw Error(NoState(host, w[2]));
          double a = 0, b = 0;
          const bool same = *actual == w[3] || (ToNumber(*actual, a) && ToNumber(w[3], b) && NearlyEqual(a, b, 1e-9));
          expect(same, "\"" + *actual + "\"");
        } else if (what == "setting" || what == "no-setting") {
          const auto actual = host.Setting(w[2]);
          if (what == "setting") expect(actual == w[3], actual ? "\"" + *actual + "\"" : "no such key");
          else expect(!actual, actual ? "\"" + *actual + "\"" : "no such key");
        } else if (what == "variable") {
          const int32_t n = VariableNumber(w[2]);
          const auto* info = host::FindVariable(n);
          if (info && info->kind == host::VarKind::Text) {
            const std::string actual = host.GetText(info->var);
            expect(actual == w[3], "\"" + actual + "\"");
          } else {
            double want = 0;
            if (!ToNumber(w[3], want)) throw Error("the value must be a number");
            const double within = w.size() > 5 && w[4] == "within" ? std::strtod(w[5].c_str(), nullptr) : 1e-9;
            const double actual = host.Get(n);
            expect(NearlyEqual(actual, want, within), Number(actual));
          }
        }
      }
    } catch (const ScenarioError&) {
      throw;
    } catch (const Error& e) {
      throw ScenarioError(scenario.file + ":" + std::to_string(c.line) + ": " + e.what());
    }
    flush();
  }
  return result;
}

} // namespace simhost
