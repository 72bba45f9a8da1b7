// mirl-sim and mirl-navdata bound every outside input and check every output: a file beyond a
// limit is refused in words with status 2, and an output that cannot be written ends the command
// with status 2 and a message, never a report of success over a cut or empty file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "simhost/input_limits.h"
#include "simhost/panel.h"
#include "tests/harness/run_tool.h"

namespace {

namespace fs = std::filesystem;

using Outcome = harness::ToolRun;

// `redirect` decides where standard output goes; what the tool says on standard error is kept.
Outcome RunCommand(const std::string& tool_and_arguments, const std::string& redirect = "") {
  // The order of the redirections matters. "2>&1" first ties standard error to the captured
  // output, and only then does `redirect` move standard output away. The other way round, the
  // error message would follow standard output into /dev/full and be lost.
  return harness::RunTool(tool_and_arguments + " 2>&1 " + redirect);
}

class ToolLimits : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    folder_ = fs::path(testing::TempDir()) / ("mirl-limits-" + std::to_string(getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    // Creating "out" also creates folder_ above it, which the Write calls below need.
    fs::create_directories(folder_ / "out");
    Write("short.scn", "panel Clock\nadvance 2\nexpect visible Clock dial yes\n");
    Write("panel.cfg", "[Window00]\ngauge00=Mirl!Clock, 0, 0\n");
  }
  void TearDown() override { fs::remove_all(folder_); }
  // The temporary stream closes at the end of its statement, so the file is complete when the path
  // is returned. Returning the path lets a case write its file in the middle of building its
  // command.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return In(name);
  }
  std::string In(const std::string& name) const { return (folder_ / name).string(); }
  fs::path folder_;
};

TEST_F(ToolLimits, InputsBeyondTheirLimitsAreRefusedInWords) {
  // One newline more than the limit; the lines are blank, so nothing but their number can be
  // refused.
  const std::string blank_lines(simhost::kMostScenarioLines + 1, '\n');
  const std::string panel_lines =
      "[Window00]\ngauge00=Mirl!Clock, 0, 0\n" + std::string(simhost::kMostPanelLines, '\n');
  const std::pair<std::string, std::string> cases[] = {
      {"trace --scenario /dev/zero", "/dev/zero: larger than 4194304 bytes, the most a scenario file may have"},
      {"trace --scenario " + In("short.scn") + " --panel /dev/zero",
       "/dev/zero: larger than 1048576 bytes, the most a panel file may have"},
      {"trace --scenario " + Write("lines.scn", blank_lines),
       "more than 100000 lines, the most a scenario file may have"},
      {"trace --scenario " + In("short.scn") + " --panel " + Write("lines.cfg", panel_lines),
       "more than 20000 lines, the most a panel file may have"},
      {"trace --scenario " + Write("jitter.scn", "panel Clock\njitter 1e300\nadvance 1\n"),
       "jitter.scn:2: usage: jitter SECONDS [seed N] (0 to 10 seconds"},
      {"trace --scenario " + Write("jitter-inf.scn", "panel Clock\njitter 1e308 seed 2\n"),
       "jitter-inf.scn:2: usage: jitter SECONDS"},
      {"trace --scenario " + Write("frames.scn", "panel Clock\nframe-period 0.0001\nadvance 1000\nadvance 1000000\n"),
       "frames.scn:4: the run would take more than 20000000 frames of 0.0001 s"},
      {"trace --scenario " + In("short.scn") + " --panel " +
           Write("twice.cfg", "[Window00]\ngauge00=Mirl!Clock, 0, 0\n[WINDOW00]\ngauge00=Mirl!FD, 0, 0\n"),
       "twice.cfg:3: a second [WINDOW00] section; the first is on line 1"},
  };
  // The paths are relative, so the tests must run from the folder that holds mirl-sim.
  for (const auto& [arguments, words] : cases) {
    const Outcome o = RunCommand("./mirl-sim " + arguments);
    EXPECT_EQ(o.status, 2) << arguments << "\n" << o.output.substr(0, 2000);
    EXPECT_NE(o.output.find(words), std::string::npos) << arguments << "\n" << o.output.substr(0, 2000);
  }
  // The help says what the limits are.
  const Outcome help = RunCommand("./mirl-sim --help");
  EXPECT_NE(help.output.find(simhost::InputLimitsText().substr(0, 60)), std::string::npos) << help.output;
}

TEST(PanelLimits, GaugesPlacedBeyondThePanelAreLeftOutInWords) {
  // Clock's position is the largest 32-bit int, where adding a width in int would overflow. FD is
  // one pixel below the range and Baro one above it in width. Flaps has 4096 in all four places
  // and is kept, which shows that the limits are inclusive.
  const simhost::Panel panel = simhost::ParsePanel(
      "[Window00]\n"
      "gauge00=Mirl!Clock, 2147483647, 2147483647, 69, 69\n"
      "gauge01=Mirl!FD, -1, 0\n"
      "gauge02=Mirl!Baro, 0, 0, 4097, 100\n"
      "gauge03=Mirl!Flaps, 4096, 4096, 4096, 4096\n",
      "wide.cfg", {"Clock", "FD", "Baro", "Flaps"});
  ASSERT_EQ(panel.windows.size(), 1u);
  ASSERT_EQ(panel.windows[0].gauges.size(), 1u);
  EXPECT_EQ(panel.windows[0].gauges[0].name, "Flaps");
  // A gauge outside the range does not fail the parse: it is dropped and leaves a warning, in file
  // order and with its line number.
  ASSERT_EQ(panel.warnings.size(), 3u);
  EXPECT_EQ(panel.warnings[0],
            "wide.cfg:2: gauge \"Clock\" lies outside the panel: x and y must lie from 0 to 4096, "
            "width and height from 0 to 4096 pixels");
  EXPECT_TRUE(panel.warnings[1].starts_with("wide.cfg:3: gauge \"FD\" lies outside the panel"));
  EXPECT_TRUE(panel.warnings[2].starts_with("wide.cfg:4: gauge \"Baro\" lies outside the panel"));
}

TEST_F(ToolLimits, AnOutputThatCannotBeWrittenEndsTheCommandWithStatusTwo) {
  // `redirect` is empty where the command itself names the full device or sends its output to a
  // file inside the bash quotes.
  struct Case {
    std::string command, redirect, words;
  };
  const std::string navdata = std::string(MIRL_NAVDATA_TOOL) + " ";
  // /dev/full opens normally but fails each write for lack of space, so the error may show only
  // when buffered output is flushed. The ulimit case counts in blocks of 1024 bytes: a module of
  // 10 MiB would give 10240 * 2 + 4096 = 24576 blocks, or 24 MiB, enough for the module copy but
  // too little for the trace.
  const Case cases[] = {
      {"./mirl-sim trace --scenario " + std::string(MIRL_SOURCE_DIR) + "/data/scenarios/default.scn", ">/dev/full",
       "mirl-sim: cannot write the trace"},
      {"./mirl-sim soak --scenario " + In("short.scn") + " --hours 0.01 --sample 1", ">/dev/full",
       "mirl-sim: cannot write the samples"},
      {"./mirl-sim soak --scenario " + In("short.scn") + " --hours 0.01 --sample 1 --samples /dev/full", "",
       "mirl-sim: cannot write the samples"},
      {"./mirl-sim render --panel " + In("panel.cfg") + " --at 0 --out " + In("out"), ">/dev/full",
       "mirl-sim: cannot write the output"},
      // A file size limit under the trace (of 130 MB) but over the module the host copies: the write
      // fails instead of the signal ending the program.
      {"bash -c 'ulimit -f " + std::to_string(fs::file_size("Mirl.gau") / 1024 * 2 + 4096) +
           "; exec ./mirl-sim trace --scenario " + std::string(MIRL_SOURCE_DIR) + "/data/scenarios/default.scn > " +
           In("out") + "/trace.json'",
       "", "mirl-sim: cannot write the trace: File too large"},
      {navdata + "search " + std::string(MIRL_SOURCE_DIR) + "/data/navdata 43.6 7.2 40", ">/dev/full",
       "mirl-navdata: cannot write the output"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunCommand(c.command, c.redirect);
    EXPECT_EQ(o.status, 2) << c.command << "\n" << o.output;
    EXPECT_NE(o.output.find(c.words), std::string::npos) << c.command << "\n" << o.output;
    // The summary of a successful run must not appear beside the error, even when the status is
    // right.
    EXPECT_EQ(o.output.find(" passed, "), std::string::npos) << c.command << "\n" << o.output;
  }
}

} // namespace
