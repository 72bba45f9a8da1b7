// A killed mirl-sim leaves its module copy under the temporary folder; the next host clears such
// folders whose owner is gone, and only those.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "simhost/host.h"
#include "tests/fms/navdata_fixture.h"

namespace {

namespace fs = std::filesystem;

// The pid of a process that has ended and been reaped.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

TEST(InstanceFolders, OnlyThoseOfEndedHostsAreRemoved) {
  navtest::TempFolder t;
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getpid());
  struct Case {
    std::string name;
    bool folder;
    bool kept;
  };
  const Case cases[] = {
      {"mirl-host-" + ended + "-a1b2c3", true, false},   // its host was killed
      {"mirl-host-" + running + "-d4e5f6", true, true},  // its host still runs
      {"mirl-host-XyZ123", true, true},                  // no pid in the name: cannot tell
      {"mirl-host--12-abc", true, true},                 // not a pid
      {"mirl-host-" + ended + "x-abc", true, true},      // the pid not followed by '-'
      {"mirl-nav-" + ended + "-abc", true, true},        // someone else's folder
      {"mirl-host-" + ended + "-file", false, true},     // not a folder
  };
  for (const Case& c : cases) {
    if (c.folder) {
      fs::create_directories(t.path() / c.name);
      std::ofstream(t.path() / c.name / "Mirl.gau") << "module copy";
    } else {
      std::ofstream(t.path() / c.name) << "a file";
    }
  }
  EXPECT_EQ(simhost::RemoveAbandonedInstanceFolders(t.path()), 1);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(t.path() / c.name), c.kept) << c.name;
  EXPECT_EQ(simhost::RemoveAbandonedInstanceFolders(t.path() / "missing"), 0);
}

} // namespace
