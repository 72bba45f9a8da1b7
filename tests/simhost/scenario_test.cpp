// Scenario files: what they accept, what they refuse, and how expectations are judged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "simhost/scenario.h"
#include "simhost/trace.h"

namespace {

using simhost::ParseScenario;
using simhost::ScenarioError;

// Feeds scenario texts to the parser and the runner and compares the exact messages, failures and
// JSON trace lines they give. Bad input is refused at two stages: ParseScenario throws
// ScenarioError for a line it cannot use, and RunScenario throws the same type for a name that the
// panel or the module lacks. An expectation that is not met is collected as a failure instead, and
// the run goes on. This helper returns the text of the parser's error, or an empty string when the
// scenario is accepted.
std::string ErrorOf(const std::string& text) {
  try {
    ParseScenario(text, "s.scn");
  } catch (const ScenarioError& e) {
    return e.what();
  }
  return "";
}

TEST(ScenarioParse, RefusesUnusableLinesNamingFileAndLine) {
  // The extreme numbers are refused by range: 1e300 fits no integer type, and converting such a
  // double to one is undefined in C++, so the range must be checked before any conversion. A frame
  // period of 1e-300 is positive yet below the floor of 0.0001, so a test against zero alone would
  // let it through.
  const std::pair<const char*, const char*> cases[] = {
      {"advance 1\nfly 2\n", "s.scn:2: unknown command \"fly\""},
      {"set NoSuchThing_kt 3\n", "s.scn:1: no host variable \"NoSuchThing_kt\""},
      {"set IndicatedAirspeed 250\n",
       "s.scn:1: no host variable \"IndicatedAirspeed\"; the nearest: \"IndicatedAirspeed_kt\""},
      {"set IndicatedAirspeed_kt fast\n", "s.scn:1: the value must be a number"},
      {"advance -1\n", "s.scn:1: the time must lie between 0 and 1000000"},
      {"advance 1e9\n", "s.scn:1: the time must lie between 0 and 1000000"},
      {"advance 1e300\n", "s.scn:1: the time must lie between 0 and 1000000"},
      {"time 1e17\n", "s.scn:1: the time must lie between 0 and 1000000000"},
      {"fsuipc answer 1e300\n", "s.scn:1: the answer must lie between -2147483648 and 2147483647"},
      {"fsuipc set PushbackState 1e300\n", "s.scn:1: the value must lie between -9.2e+18 and 9.2e+18"},
      {"expect event SetAirspeedTarget 1e300\n",
       "s.scn:1: the event's value must lie between -2147483648 and 2147483647"},
      {"state ThrustDetent 1e300\n", "s.scn:1: the value must lie between -9.2e+18 and 9.2e+18"},
      {"frame-period 1e-300\n", "s.scn:1: usage: frame-period SECONDS (0.0001 to 10)"},
      {"click FCU \"speed knob\n", "s.scn:1: a quoted word is not closed"},
      {"click FCU knob middle\n", "s.scn:1: the button is left or right"},
      {"expect event NoSuchEvent\n", "s.scn:1: no host event \"NoSuchEvent\""},
      {"expect colour PFD x red\n", "s.scn:1: nothing to expect called \"colour\""},
      {"ramp IndicatedAirspeed_kt 20 in 5\n", "s.scn:1: usage: ramp VARIABLE TO over SECONDS"},
      {"frame-period 0\n", "s.scn:1: usage: frame-period SECONDS (0.0001 to 10)"},
      {"fail wings\n",
       "s.scn:1: no system \"wings\" to fail; the systems are engine1, engine2, engine1-fire, engine2-fire, "
       "engine1-oil, engine2-oil, generator1, generator2, batteries, hydraulic1, hydraulic2, vacuum"},
      {"repair\n", "s.scn:1: usage: fail|repair SYSTEM"},
      {"external-power maybe\n", "s.scn:1: usage: external-power on|off"},
      {"start-time 25:00\n",
       "s.scn:1: usage: start-time HH:MM[:SS] [local +H[:MM]|-H[:MM]] (universal time, 00:00 to 23:59:59)"},
      {"start-time 7:45\n",
       "s.scn:1: usage: start-time HH:MM[:SS] [local +H[:MM]|-H[:MM]] (universal time, 00:00 to 23:59:59)"},
      {"start-time 07:45 local 1\n",
       "s.scn:1: the local time's offset is +H or -H hours (up to 14), with :MM minutes if need be"},
      {"start-time 07:45 local +15\n",
       "s.scn:1: the local time's offset is +H or -H hours (up to 14), with :MM minutes if need be"},
  };
  // The whole message is compared, so a new wording, limit or suggestion in the parser has to be
  // entered in the table too.
  for (const auto& [text, error] : cases) EXPECT_EQ(ErrorOf(text), error) << text;
}

TEST(ScenarioParse, TakesQuotedWordsCommentsAndOptions) {
  const auto s = ParseScenario("# a comment\npanel FCU \"Stdby Altimeter\"\nframe-period 0.1\njitter 0.01 seed 9\n"
                               "click FCU \"speed knob push/pull\" right   # pull it\n",
                               "s.scn");
  EXPECT_EQ(s.panel, (std::vector<std::string>{"FCU", "Stdby Altimeter"}));
  EXPECT_EQ(s.frame_period_s, 0.1);
  EXPECT_EQ(s.seed, 9u);
  ASSERT_EQ(s.commands.size(), 1u);
  EXPECT_EQ(s.commands[0].line, 5);
  // The command word stays in front, quotes are stripped with the blanks inside them kept, and the
  // trailing comment is gone.
  EXPECT_EQ(s.commands[0].words, (std::vector<std::string>{"click", "FCU", "speed knob push/pull", "right"}));
}

TEST(ScenarioRun, ReportsEachFailedExpectationInWordsAndTracesEveryOne) {
  simhost::Host h;
  h.Place({{.name = "KB"}});
  // The ramp takes 2 seconds and the advance 3, so the speed has reached 140 and stays there when
  // it is judged.
  const auto s = ParseScenario(
      "fsuipc absent\nset IndicatedAirspeed_kt 120\nramp IndicatedAirspeed_kt 140 over 2\nadvance 3\n"
      "expect variable IndicatedAirspeed_kt 140\nexpect variable IndicatedAirspeed_kt 150\n"
      "expect state StartupDone 0\nexpect state NDrangeNm 80\nexpect event AutopilotToggle\nprobe NDmode\n",
      "s.scn");
  std::vector<std::string> lines;
  const auto result = simhost::RunScenario(s, h, [&](const std::string& l) { lines.push_back(l); });
  EXPECT_EQ(result.expectations, 5);
  EXPECT_EQ(result.failures, (std::vector<std::string>{
                                 "s.scn:6: expected variable IndicatedAirspeed_kt 150, but got 140",
                                 "s.scn:8: expected state NDrangeNm 80, but got \"40\"",
                                 "s.scn:9: expected event AutopilotToggle, but got no such event since the last one matched"}));
  // Five expectations, met or not, and one probe make six lines; the set, ramp and advance add
  // none here.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines.back().find("\"kind\":\"probe\""), std::string::npos);
  EXPECT_NE(lines.back().find("\"value\":\"2\""), std::string::npos);
}

TEST(ScenarioRun, BytesThatAreNotUtf8StillGiveOneJsonObjectALine) {
  // Expectation texts come from the scenario file, whatever its bytes; shown texts are in the
  // cockpit's code page. Neither stops the trace (it once threw from the JSON writer).
  struct Case {
    const char* name;
    // A std::string, since the first case holds a NUL byte, at which a plain C string would end.
    std::string scenario;
    const char* expected; // in the trace line, as written
  };
  // EF BF BD is U+FFFD, the replacement character, in UTF-8. Bytes that form no valid UTF-8 must
  // come out as that, while the valid pair C2 B0 in the last case passes unchanged.
  const Case cases[] = {
      {"a NUL and a lone continuation byte", std::string("expect state NDmode \"\x80") + '\0' + "x\"\n",
       "\xEF\xBF\xBD"},
      {"a cut two-byte sequence", "expect state NDmode \"\xC3\"\n", "\xEF\xBF\xBD"},
      {"a Latin-1 degree sign", "expect variable Nav1LandingSystemIdent_text \"\xB0\"\n", "\xEF\xBF\xBD"},
      {"UTF-8 as it should be", "expect state NDmode \"\xC2\xB0\"\n", "\xC2\xB0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    simhost::Host h;
    h.Place({{.name = "KB"}});
    std::vector<std::string> lines;
    const auto result =
        simhost::RunScenario(ParseScenario(k.scenario, "s.scn"), h, [&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(result.failures.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(k.expected), std::string::npos) << lines[0];
    // The closing brace shows that the object was finished and that the line carries no newline of
    // its own.
    EXPECT_EQ(lines[0].back(), '}');
  }
}

TEST(ScenarioRun, AnAreaOrGaugeThatDoesNotExistIsUnusableInput) {
  simhost::Host h;
  h.Place({{.name = "KB"}});
  // FCU is a gauge the module knows, but this panel holds only KB. The parser is given no host and
  // cannot tell, so the click is refused when the scenario runs.
  const auto s = ParseScenario("advance 1\nclick FCU \"speed knob pull\" right\n", "s.scn");
  try {
    simhost::RunScenario(s, h, [](const std::string&) {});
    FAIL() << "the click should be refused";
  } catch (const ScenarioError& e) {
    EXPECT_STREQ(e.what(), "s.scn:2: the gauge \"FCU\" is not on the panel (the panel has 1 gauge: \"KB\")");
  }
}

// A mistyped name says which names were meant, and where to find them all.
TEST(ScenarioRun, AnUnknownNameListsTheNearestNames) {
  simhost::Host h;
  h.Place({{.name = "FCU"}, {.name = "PFD"}});
  // The name PDF is sought among the module's gauges, not just those placed here, so FD, SD and ND
  // are suggested although this panel lacks them.
  const std::pair<const char*, const char*> cases[] = {
      {"click FCU \"speed knbo pull\" right\n",
       "s.scn:1: the gauge \"FCU\" has no mouse area \"speed knbo pull\"; the nearest: \"speed knob push/pull\" "
       "(mirl-sim gauges \"FCU\" lists them all)"},
      {"expect text PFD mach \"0.80\"\n",
       "s.scn:1: the gauge \"PFD\" has no element \"mach\"; the nearest: \"Mach readout\" (mirl-sim gauges \"PFD\" "
       "lists them all)"},
      {"expect visible PDF \"Mach readout\" yes\n",
       "s.scn:1: the module has no gauge named \"PDF\"; the nearest: \"PFD\", \"FD\", \"SD\", \"ND\" (mirl-sim gauges "
       "lists them all)"},
      {"probe SpeedManage\n", "s.scn:1: the module has no state value \"SpeedManage\"; the nearest: \"SpeedManaged\""},
  };
  for (const auto& [text, error] : cases) {
    try {
      simhost::RunScenario(ParseScenario(text, "s.scn"), h, [](const std::string&) {});
      // ADD_FAILURE lets the loop go on to the next case, where FAIL would leave the test.
      ADD_FAILURE() << text << "should be refused";
    } catch (const ScenarioError& e) {
      EXPECT_STREQ(e.what(), error) << text;
    }
  }
}

// The times a scenario flies through, as `render --at` holds its pictures to them.
TEST(ScenarioSpan, RunsFromTheFirstFrameToTheEnd) {
  // The span is worked out from the scenario alone, with no host. A time line before the first
  // frame moves the start and a set takes no time, so the second case runs from 100 to 105. A key
  // press takes one frame, so the third ends at 0.5 + 1 = 1.5.
  const struct {
    const char* text;
    double start_s, end_s;
  } cases[] = {
      {"advance 10\nadvance 2.5\n", 0, 12.5},
      {"set IndicatedAirspeed_kt 250\ntime 100\nadvance 5\n", 100, 105},
      {"frame-period 0.5\nkey press ADD\nadvance 1\n", 0, 1.5},
      {"time 30\n", 30, 30},
  };
  for (const auto& c : cases) {
    // The 0.1 is a frame period that the file's own overrides; if it won, the key press case would
    // end at 1.1.
    const simhost::ScenarioSpan span = simhost::SpanOf(ParseScenario(c.text, "s.scn"), 0.1);
    EXPECT_DOUBLE_EQ(span.start_s, c.start_s) << c.text;
    EXPECT_DOUBLE_EQ(span.end_s, c.end_s) << c.text;
  }
}

TEST(Trace, EventsAndSoundsComeOutInTimeOrderAsJson) {
  EXPECT_EQ(simhost::TraceEvent({1.25, host::Number(host::Event::SetAirspeedTarget), 240}),
            R"({"t":1.25,"kind":"event","name":"SetAirspeedTarget","number":)" +
                std::to_string(host::Number(host::Event::SetAirspeedTarget)) + R"(,"value":240})");
  // The expected text is a raw string, so its two backslashes are the JSON escape of the single
  // one in the path.
  EXPECT_EQ(simhost::TraceSound({2.0, simhost::SoundOp::Play, "CHIME", "Sound\\Quon_Tesk_CHIME.wav", 0, true}),
            R"({"t":2.0,"kind":"sound","op":"play","name":"CHIME","file":"Sound\\Quon_Tesk_CHIME.wav","ok":true})");
  EXPECT_EQ(simhost::SoundName("Sound\\Quon_Tesk_Cavalry_Charge.wav"), "Cavalry_Charge");
  EXPECT_EQ(simhost::TraceFsuipc({0.1, {}, {}, 1}),
            R"({"t":0.1,"kind":"fsuipc","reads":[],"writes":[],"answer":1,"ok":true})");
  EXPECT_EQ(simhost::SoundName("Sound\\beep3.wav"), "beep3");
}

// The interface module's lines are written out by hand: each is the line the JSON library makes of
// the same transaction, to the byte.
TEST(Trace, InterfaceModuleLinesAreWhatTheJsonLibraryWrites) {
  // ordered_json keeps the keys in the order written; the library's plain json type would sort
  // them and the bytes would differ.
  const auto library = [](const simhost::FsuipcTransaction& t) {
    const auto list = [](std::span<const simhost::FsuipcRecord> records) {
      nlohmann::ordered_json l = nlohmann::ordered_json::array();
      char hex[16];
      for (const auto& [offset, size] : records) {
        // %04X pads to at least four digits and cuts nothing: 0xBC0 gives 0x0BC0, and 0xFFFFFFFF
        // keeps all eight. The longest takes 11 of the 16 bytes, its terminator included.
        std::snprintf(hex, sizeof hex, "0x%04X", offset);
        l.push_back({{"offset", hex}, {"size", size}});
      }
      return l;
    };
    // Times are rounded to milliseconds: 12.3456 becomes 12.346, and 0.0004 becomes 0.0.
    return nlohmann::ordered_json{{"t", std::round(t.time_s * 1000.0) / 1000.0},
                                  {"kind", "fsuipc"},
                                  {"reads", list(t.reads)},
                                  {"writes", list(t.writes)},
                                  {"answer", t.answer},
                                  {"ok", t.answer == 1}}
        .dump();
  };
  const simhost::FsuipcRecord records[] = {{0x3304, 4}, {0x0BC0, 2}, {0xFFFFFFFF, -1}, {0x10000, 2147483647}};
  // Answers 0, -7 and 2 must all give ok as false, since 1 alone means success. The NaN time is
  // one the library writes as null, so the handwritten line has to do the same.
  const simhost::FsuipcTransaction cases[] = {
      {0.0, {}, {}, 0},
      {12.3456, std::span(records, 2), std::span(records + 1, 1), 1},
      {0.0004, std::span(records + 2, 2), {}, -7},
      {86400.5, {}, std::span(records, 4), 2},
      {1e-300, std::span(records, 1), std::span(records, 1), 1},
      {std::nan(""), {}, {}, 1},
  };
  for (const auto& t : cases) EXPECT_EQ(simhost::TraceFsuipc(t), library(t)) << t.time_s;
}

} // namespace
