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

// The tests start the tool as a process of its own and judge it by exit status and printed text.
// Error output is joined to normal output, so a message is found whichever stream carries it. The
// path is relative, so the tests must run in the folder that holds the tool, and arguments go in
// unquoted, so the paths used must contain no spaces.
Outcome RunSim(const std::string& arguments) { return harness::RunTool("./mirl-sim " + arguments + " 2>&1"); }

class ToolErrors : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    folder_ = fs::path(testing::TempDir()) / ("mirl-sim-errors-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "file.png") << "not a folder";
    // This panel has a window but no gauge, and the next has no window at all; the tool must tell
    // the two apart.
    std::ofstream(folder_ / "empty.cfg") << "[Window00]\nsize_mm=100,100\n";
    std::ofstream(folder_ / "no-windows.cfg") << "// nothing here\n";
    std::ofstream(folder_ / "late.scn") << "panel FCU\ntime 1e9\nadvance 1\n";
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string In(const char* name) const { return (folder_ / name).string(); }
  fs::path folder_;
};

TEST_F(ToolErrors, UnusableInputIsRefusedInWordsWithStatusTwo) {
  // The panel rows use a scenario that runs by itself, so the panel is the one thing to refuse.
  const std::pair<std::string, const char*> cases[] = {
      {"trace --scenario " + folder_.string(), "a folder, not a scenario file"},
      {"trace --scenario " + In("late.scn") + " --panel " + folder_.string(), "a folder, not a panel file"},
      {"trace --scenario " + In("late.scn") + " --panel " + In("empty.cfg"), "no gauge of this module is placed"},
      {"trace --scenario " + In("late.scn") + " --panel " + In("no-windows.cfg"), "no [WindowNN] or [VCockpitNN] section"},
      {"render --at 0 --out " + In("file.png"), "is a file; it takes a folder"},
  };
  for (const auto& [arguments, words] : cases) {
    const Outcome o = RunSim(arguments);
    EXPECT_EQ(o.status, 2) << arguments << "\n" << o.output;
    EXPECT_NE(o.output.find(words), std::string::npos) << arguments << "\n" << o.output;
  }
}

TEST_F(ToolErrors, AClockSetAsLateAsAllowedStillAdvances) {
  const Outcome o = RunSim("trace --scenario " + In("late.scn"));
  EXPECT_EQ(o.status, 0) << o.output;
}

} // namespace
