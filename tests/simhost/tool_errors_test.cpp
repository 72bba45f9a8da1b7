// mirl-sim refuses unusable input with a clear error and exit status 2, never an abort, a hang or a
// silent success.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/harness/run_tool.h"

namespace {

namespace fs = std::filesystem;

using Outcome = harness::ToolRun;

// Without a display, as on a build machine: a window needs one.
Outcome RunSim(const std::string& arguments) {
  return harness::RunTool("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./mirl-sim " + arguments + " 2>&1");
}

class ToolErrors : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) / ("mirl-sim-errors-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "file.png") << "not a folder";
    std::ofstream(folder_ / "empty.cfg") << "[Window00]\nsize_mm=100,100\n";
    std::ofstream(folder_ / "no-windows.cfg") << "// nothing here\n";
    std::ofstream(folder_ / "late.scn") << "panel FCU\ntime 1e9\nadvance 1\n";
    std::ofstream(folder_ / "from100.scn") << "time 100\nadvance 5\n";
    std::ofstream(folder_ / "short.scn") << "advance 2\nexpect variable SimulationTime_s 2 within 0.1\n";
    std::ofstream(folder_ / "exit.script") << "exit\n";
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string In(const char* name) const { return (folder_ / name).string(); }
  fs::path folder_;
};

TEST_F(ToolErrors, UnusableInputIsRefusedInWordsWithStatusTwo) {
  const std::pair<std::string, std::string> cases[] = {
      {"trace --scenario " + folder_.string(), "a folder, not a scenario file"},
      {"trace --scenario " + In("late.scn") + " --panel " + folder_.string(), "a folder, not a panel file"},
      {"trace --scenario " + In("late.scn") + " --panel " + In("empty.cfg"), "no gauge of this module is placed"},
      {"trace --scenario " + In("late.scn") + " --panel " + In("no-windows.cfg"),
       "no [WindowNN] or [VCockpitNN] section"},
      {"render --at 0 --out " + In("file.png"), "is a file; it takes a folder"},
      // Every range error states the range.
      {"render --at 30,100000 --out " + In("out"),
       "--at 30,100000: --at takes simulation times in seconds from 0 to 86400"},
      {"render --scenario " + In("from100.scn") + " --at 30,102 --out " + In("out"),
       "--at 30 is before the scenario " + In("from100.scn") +
           " begins: it flies from 100 to 105 s of simulation time"},
      {"run --scale 9", "--scale: 9 lies outside 0.25 to 4"},
      {"soak --scenario " + In("late.scn") + " --sample 0.5", "--sample: 0.5 lies outside 1 to 86400"},
      // A mistyped name lists the nearest.
      {"gauges PDF", "the module has no gauge named \"PDF\"; the nearest: \"PFD\""},
      // A window without a display is refused, not run unseen.
      {"run", "there is no display to show it on"},
  };
  for (const auto& [arguments, words] : cases) {
    const Outcome o = RunSim(arguments);
    EXPECT_EQ(o.status, 2) << arguments << "\n" << o.output;
    EXPECT_NE(o.output.find(words), std::string::npos) << arguments << "\n" << o.output;
  }
}

TEST_F(ToolErrors, APictureAfterTheScenarioEndsIsTakenWithANote) {
  const Outcome o = RunSim("render --scenario " + In("from100.scn") + " --at 200 --out " + In("out") +
                           " --panel " MIRL_SOURCE_DIR "/data/panels/pfd/panel.cfg");
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("--at 200 is after the scenario " + In("from100.scn") +
                          " ends (it flies from 100 to 105 s of simulation time)"),
            std::string::npos)
      << o.output;
  EXPECT_TRUE(fs::exists(folder_ / "out" / "window00-pfd-t200.png")) << o.output;
}

// `gauges GAUGE` lists the names scenarios address; the table counts in the right number.
TEST_F(ToolErrors, GaugesListsTheNamesOfOneGaugeAndCountsInTheRightNumber) {
  const Outcome fcu = RunSim("gauges FCU");
  EXPECT_EQ(fcu.status, 0) << fcu.output;
  for (const char* line : {"FCU: 379 mm, 23 elements, 22 mouse areas\n", "\"speed window\"\n",
                           "\"speed knob push/pull\"\n", "Mouse areas (click \"FCU\" NAME [left|right]):\n"})
    EXPECT_NE(fcu.output.find(line), std::string::npos) << line << "\n" << fcu.output;
  const Outcome table = RunSim("gauges");
  EXPECT_EQ(table.status, 0) << table.output;
  EXPECT_NE(table.output.find("  1 mouse area\n"), std::string::npos) << table.output; // Gear Lever's one lever
  EXPECT_NE(table.output.find("  1 element "), std::string::npos) << table.output;
  EXPECT_EQ(table.output.find("  1 elements"), std::string::npos) << table.output;
  EXPECT_EQ(table.output.find("  1 mouse areas"), std::string::npos) << table.output;
}

// The window shows the scenario as it plays and the terminal says how far it is, then real time
// begins. (An unseen window, asked for by name; the X libraries' allocations are not ours to check.)
TEST_F(ToolErrors, RunSaysWhatItDoesWhileTheScenarioPlays) {
  const Outcome o = harness::RunTool(
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ./mirl-sim run "
      "--panel " MIRL_SOURCE_DIR "/data/panels/pfd/panel.cfg --scenario " +
      In("short.scn") + " --script " + In("exit.script") + " 2>&1");
  EXPECT_EQ(o.status, 0) << o.output;
  for (const std::string& line :
       {"scenario " + In("short.scn") +
            ": playing 0 to 2 s of simulation time as fast as it goes; the window follows it\n",
        std::string("scenario: 50 % (1 of 2 s)\n"),
        std::string(", 1 expectation, 0 failed; the panel now runs in real time from 2 s\n")})
    EXPECT_NE(o.output.find(line), std::string::npos) << line << "\n" << o.output;
}

TEST_F(ToolErrors, AClockSetAsLateAsAllowedStillAdvances) {
  const Outcome o = RunSim("trace --scenario " + In("late.scn"));
  EXPECT_EQ(o.status, 0) << o.output;
}

} // namespace
