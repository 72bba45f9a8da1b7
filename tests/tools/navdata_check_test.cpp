// mirl-navdata check: faults the module's reading takes on trust, each named by file and line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/fms/navdata_fixture.h"
#include "tests/harness/run_tool.h"
#include "tools/navdata/check.h"
#include "tools/navdata/queries.h"

namespace {

namespace fs = std::filesystem;
using navtest::Entry;
using navtest::TempFolder;

using harness::ToolRun;

// Builds small navigation databases in a temporary folder, damages each in one way, and checks
// that the library call and the command-line tool both report that fault. A case starts from a
// copy of the sound set and either edits the records before they are written or edits the written
// files. The tool's standard error is merged into its output, so a message is found on either
// stream. The exit status separates a sound database, one with a fault, and one that cannot be
// checked at all.
ToolRun Tool(const std::string& arguments) {
  return harness::RunTool(std::string(MIRL_NAVDATA_TOOL) + " " + arguments + " 2>&1");
}

// Reads in binary so that line ends come through unchanged, since the cases cut files at exact
// bytes. A file that does not open gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// clang-format off
const navtest::Files kSound = {
    .idx = {Entry(6.95, 43.55, "VOR1"), Entry(7.21, 43.66, "APT0"), Entry(7.26, 43.77, "VOR0"),
            Entry(7.41, 43.73, "NDB0")},
    .apt = {"LFMN; NICE; 04/22; 045/225; N43\xB0" "39'; E007\xB0" "12'; 12; 8419; 147; 000.00"},
    .vor = {"NIZ; NICE; VOR-DME; 112.40", "CNU; CANNES; VORTAC; 113.00", "BBB; THIRD STATION; VOR; 114.00"},
    .ndb = {"MC; MONACO; 398"},
};
// clang-format on

TEST(NavdataCheck, FindsEachFaultByFileAndLineAndExitsOneForIt) {
  struct Case {
    const char* what;
    std::function<void(navtest::Files&)> change_files;
    std::function<void(const fs::path&)> change_written; // on the NavData folder
    const char* fault;                                     // empty: sound
  };
  const Case cases[] = {
      {"sound", nullptr, nullptr, ""},
      {"unsorted index", [](navtest::Files& f) { std::swap(f.idx[1], f.idx[2]); }, nullptr,
       "idx.dat:4: longitude 7.210000 lies west of line 3's"},
      {"key past its file", [](navtest::Files& f) { f.idx.push_back(Entry(8.0, 43.0, "VOR3")); }, nullptr,
       "idx.dat:6: the key VOR3 lies past the end of vor.dat, which holds 3 records"},
      {"key of no file", [](navtest::Files& f) { f.idx.push_back(Entry(8.0, 43.0, "XYZ0")); }, nullptr,
       "idx.dat:6: the key XYZ0 names no data file's record"},
      {"index line that does not read", [](navtest::Files& f) { f.idx.push_back("8.0 north"); }, nullptr,
       "idx.dat:6: not \"LONGITUDE LATITUDE KEY\""},
      {"shortened record", nullptr,
       [](const fs::path& nav) {
         std::string text = ReadAll(nav / "vor.dat");
         const std::size_t second = text.find("CNU; CANNES");
         // Takes the last two characters before the line feed, so the record is short but the line
         // count stays the same.
         text.erase(text.find('\n', second) - 2, 2);
         navtest::WriteRaw(nav / "vor.dat", text);
       },
       "vor.dat:3: a record of"},
      {"last record cut", nullptr,
       [](const fs::path& nav) {
         const std::string text = ReadAll(nav / "ndb.dat");
         // Drops the final byte, the line feed of the one record.
         navtest::WriteRaw(nav / "ndb.dat", text.substr(0, text.size() - 1));
       },
       "ndb.dat:2: the last record has no line end"},
      {"no records", nullptr, [](const fs::path& nav) { navtest::WriteRaw(nav / "int.dat", "HDR; HEADER\n"); },
       "int.dat: no record after the header line"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    navtest::Files files = kSound;
    if (c.change_files) c.change_files(files);
    navtest::WriteDatabase(t.path(), files);
    if (c.change_written) c.change_written(t.path() / "NavData");
    const navdata::CheckReport report = navdata::CheckDatabase(t.path() / "NavData");
    EXPECT_TRUE(report.unusable.empty()) << c.what << ": " << report.unusable;
    // The tool is given the parent folder, where the library call takes NavData itself.
    const ToolRun run = Tool("check " + t.path().string());
    if (std::string(c.fault).empty()) {
      // The front() in the message is evaluated only if the expectation fails, and then the list
      // is not empty.
      EXPECT_TRUE(report.faults.empty()) << c.what << ": " << report.faults.front();
      EXPECT_EQ(run.status, navdata::Found) << c.what << ": " << run.output;
      continue;
    }
    // Exactly one fault, so a single defect may not set off others. The match below is on the
    // start of the text, as the message may run on.
    ASSERT_EQ(report.faults.size(), 1u) << c.what << ": " << run.output;
    EXPECT_EQ(report.faults.front().rfind(c.fault, 0), 0u) << c.what << ": " << report.faults.front();
    EXPECT_EQ(run.status, navdata::NothingFound) << c.what;
    EXPECT_NE(run.output.find(c.fault), std::string::npos) << c.what << ": " << run.output;
  }
}

TEST(NavdataCheck, FilesThatCannotBeCheckedExitTwo) {
  TempFolder t;
  EXPECT_EQ(Tool("check " + (t.path() / "none").string()).status, navdata::Unusable);
  navtest::WriteDatabase(t.path(), kSound);
  fs::remove(t.path() / "NavData" / "int.dat");
  const ToolRun missing = Tool("check " + t.path().string());
  EXPECT_EQ(missing.status, navdata::Unusable);
  EXPECT_NE(missing.output.find("int.dat: cannot read"), std::string::npos) << missing.output;
  // An empty file is unusable and exits two, whereas a file holding just its header is a fault and
  // exits one.
  navtest::WriteRaw(t.path() / "NavData" / "int.dat", "");
  const ToolRun empty = Tool("check " + t.path().string());
  EXPECT_EQ(empty.status, navdata::Unusable);
  EXPECT_NE(empty.output.find("int.dat: empty"), std::string::npos) << empty.output;
  EXPECT_EQ(Tool("check").status, navdata::Unusable);
}

} // namespace
