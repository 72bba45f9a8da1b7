// Bad command-line input to mirl-navdata: each refused with exit status 2 and a message that names it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/fms/navdata_fixture.h"
#include "tests/harness/run_tool.h"
#include "tools/navdata/queries.h"

namespace {

namespace fs = std::filesystem;
using navtest::Entry;
using navtest::TempFolder;

using harness::ToolRun;

// Runs the tool with `arguments`, keeping what it writes to standard error.
harness::ToolRun Tool(const std::string& arguments) {
  // The order of the redirections matters: standard error is first pointed at the captured output,
  // then standard output is discarded. The other way round, both would be lost.
  return harness::RunTool(std::string(MIRL_NAVDATA_TOOL) + " " + arguments + " 2>&1 >/dev/null");
}

// The one VOR lies within a tenth of a degree of the position the searches use, so a search that
// is accepted has something to find.
void WriteSmallDatabase(const fs::path& folder) {
  navtest::WriteDatabase(folder, {.idx = {Entry(7.26, 43.77, "VOR0")}, .vor = {"NIZ; NICE; VOR; 112.40"}});
}

TEST(NavdataInput, SearchRefusesAPositionRangeOrCapacityItCannotUse) {
  TempFolder t;
  WriteSmallDatabase(t.path());
  const std::string dir = t.path().string();
  // These two runs must succeed first, the second at the largest capacity allowed, so that a
  // refusal below comes from the one value changed.
  ASSERT_EQ(Tool("search " + dir + " 43.7 7.2 40").status, navdata::Found);
  ASSERT_EQ(Tool("search " + dir + " 43.7 7.2 40 --capacity " + std::to_string(navdata::kMaxSearchCapacity)).status,
            navdata::Found);
  struct Case {
    const char* arguments;
    const char* named; // the part of the message that names the input
  };
  // 2000000000 still fits a 32-bit integer, so it has to be refused for its size and not for
  // failing to parse.
  const Case cases[] = {
      {"43.7 7.2 40 --capacity 2000000000", "capacity 2000000000"},
      {"43.7 7.2 40 --capacity 0", "capacity 0"},
      {"43.7 7.2 40 --capacity -3", "capacity -3"},
      {"nan 7.2 40", "latitude nan"},
      {"95 7.2 40", "latitude 95"},
      {"-90.5 7.2 40", "latitude -90.5"},
      {"43.7 inf 40", "longitude inf"},
      {"43.7 181 40", "longitude 181"},
      {"43.7 7.2 -40", "range -40"},
      {"43.7 7.2 nan", "range nan"},
  };
  for (const Case& c : cases) {
    const ToolRun r = Tool("search " + dir + " " + c.arguments);
    EXPECT_EQ(r.status, navdata::Unusable) << c.arguments;
    EXPECT_NE(r.output.find(c.named), std::string::npos) << c.arguments << ": " << r.output;
  }
}

TEST(NavdataInput, ImportRefusesARegionThatIsNotFourFiniteEdgesInOrder) {
  TempFolder t;
  navtest::WriteRaw(t.path() / "fix.dat", "I\n600 Version - test data\n 43.327778  006.372778 NEKIP\n99\n");
  const std::string base = "import --fix " + (t.path() / "fix.dat").string() + " --out " + (t.path() / "out").string();
  ASSERT_EQ(Tool(base + " --region 43,6,44,8").status, 0);
  // The edges run south, west, north, east. The rows try values that are not finite, then each
  // edge beyond its range, then south above north and west beyond east.
  const char* regions[] = {"nan,nan,nan,nan", "43,6,inf,8", "-91,6,44,8", "43,6,95,8", "43,-181,44,8",
                           "43,6,44,200",     "44,6,43,8",  "43,8,44,6"};
  for (const char* region : regions) {
    const fs::path out = t.path() / "refused";
    const ToolRun r = Tool("import --fix " + (t.path() / "fix.dat").string() + " --out " + out.string() + " --region " +
                       region);
    EXPECT_EQ(r.status, navdata::Unusable) << region;
    EXPECT_NE(r.output.find(std::string("the region ") + region), std::string::npos) << region << ": " << r.output;
    // A refusal must come before anything is written. The folder is shared by the cases and is not
    // the one the accepted import used.
    EXPECT_FALSE(fs::exists(out / "NavData")) << region;
  }
}

} // namespace
