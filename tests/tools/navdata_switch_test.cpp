// mirl-navdata import over an older database: the old one answers until the new one is whole and
// checked, whatever stops the import (a kill, a full disk, a file size limit, a refused line), and
// no file outside the database is ever written through a link.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fms/navdb.h"
#include "tests/fms/navdata_fixture.h"
#include "tools/navdata/check.h"
#include "tools/navdata/import.h"

namespace {

namespace fs = std::filesystem;
using navtest::TempFolder;

constexpr const char* kDatabaseFiles[] = {"idx.dat", "apt.dat", "vor.dat", "ndb.dat", "int.dat"};

const std::string kNav =
    "I\n810 Version\n"
    "3  43.77170000  007.25920000     10 11240 130    1.0 NIZ  NICE VOR-DME\n"
    "2  43.73000000  007.41000000      0   398  25    0.0 MC   MONACO NDB\n"
    "99\n";

// Another database of the same places: the stations renamed, and `fixes` intersections around them.
std::string Nav(const std::string& vor, const std::string& ndb) {
  return "I\n810 Version\n"
         "3  43.77170000  007.25920000     10 11240 130    1.0 " +
         vor +
         "  NICE VOR-DME\n"
         "2  43.73000000  007.41000000      0   398  25    0.0 " +
         ndb +
         "   MONACO NDB\n"
         "99\n";
}

std::string Fix(int fixes) {
  std::string text = "I\n600 Version\n";
  for (int i = 0; i < fixes; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, " %.6f  %.6f F%04d\n", 43.0 + (i % 100) * 0.01, 6.5 + (i / 100) * 0.01, i);
    text += line;
  }
  return text + "99\n";
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The five files by name, as bytes; a file missing reads as an empty text.
using Contents = std::map<std::string, std::string>;
Contents DatabaseOf(const fs::path& simulator_folder) {
  Contents c;
  for (const char* name : kDatabaseFiles) c[name] = ReadAll(simulator_folder / "NavData" / name);
  return c;
}

// What the nearby-navaid search answers around Nice: identifiers in the order found.
std::string Answer(const fs::path& simulator_folder) {
  mirl::fms::NavDatabase db;
  const std::string text = simulator_folder.string() + "/";
  mirl::fms::Open(db, text.c_str());
  std::string found = db.NavDataUnavailable ? "unavailable" : "";
  if (!db.NavDataUnavailable) {
    std::vector<mirl::NavDataRecord> rows(mirl::kNearbyNavaidCapacity);
    const int32_t n = mirl::fms::Search(db, mirl::fms::BoxAround(43.6, 7.2, 80 * mirl::fms::kMetresPerNauticalMile),
                                        rows.data(), static_cast<int32_t>(rows.size()));
    for (int32_t i = 0; i < n; ++i) found += std::string(rows[static_cast<std::size_t>(i)].identifier) + " ";
  }
  mirl::fms::Close(db);
  return found;
}

struct Imported {
  fs::path nav, fix;
};

Imported Sources(const fs::path& folder, const std::string& nav, const std::string& fix) {
  Imported s{folder / "nav.dat", folder / "fix.dat"};
  navtest::WriteRaw(s.nav, nav);
  navtest::WriteRaw(s.fix, fix);
  return s;
}

navdata::ImportOptions Options(const Imported& s, const fs::path& out) {
  return {.nav = s.nav, .fix = s.fix, .output = out};
}

bool NoStagingLeft(const fs::path& simulator_folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(simulator_folder, ec))
    if (entry.path().filename().string().starts_with(".mirl-import-")) return false;
  return true;
}

TEST(NavdataSwitch, LinksPlantedWhereAnImportWritesAreNeverFollowed) {
  TempFolder t;
  const fs::path sim = t.path() / "sim";
  navdata::Import(Options(Sources(t.path() / "old", kNav, Fix(3)), sim));
  const fs::path victim = t.path() / "victim.txt";
  navtest::WriteRaw(victim, "not yours\n");
  // The names an import once wrote beside each file before renaming it.
  for (const char* name : kDatabaseFiles) fs::create_symlink(victim, sim / "NavData" / (std::string(name) + ".new"));
  navdata::Import(Options(Sources(t.path() / "new", Nav("NEW", "NB"), Fix(5)), sim));
  EXPECT_EQ(ReadAll(victim), "not yours\n");
  EXPECT_EQ(Answer(sim).find("NIZ"), std::string::npos) << Answer(sim);
  EXPECT_NE(Answer(sim).find("NEW"), std::string::npos) << Answer(sim);
}

// A NUL once cut the row it was in and joined the next row to its start; now every byte that no
// line of the format holds is refused where it is, or, in lenient mode, its row alone is skipped.
TEST(NavdataSwitch, ALineWithANulOrAControlByteIsRefusedByFileAndLine) {
  TempFolder t;
  const fs::path sim = t.path() / "sim";
  struct Case {
    std::string bad_line;
    const char* words;
  };
  for (const Case& c : {Case{std::string(" 43.327778  006.372778 NEK\0IP", 29), "fix.dat:3: a NUL byte at column 27"},
                        Case{" 43.327778  006.372778 NEK\x01IP", "fix.dat:3: the byte 0x01 at column 27"},
                        Case{" 43.327778\x7F  006.372778 NEKIP", "fix.dat:3: the byte 0x7F at column 11"}}) {
    const std::string fix = "I\n600 Version\n" + c.bad_line + "\n 44.208611  006.377778 BODRU\n99\n";
    const Imported s = Sources(t.path() / "src", kNav, fix);
    try {
      navdata::Import(Options(s, sim));
      ADD_FAILURE() << "imported " << c.words;
    } catch (const navdata::ImportError& e) {
      EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
    }
    navdata::ImportOptions lenient = Options(s, sim);
    lenient.lenient = true;
    const navdata::ImportSummary summary = navdata::Import(lenient);
    EXPECT_EQ(summary.intersections, 1) << c.words;
    EXPECT_EQ(summary.skipped_rows, 1) << c.words;
    EXPECT_NE(Answer(sim).find("BODRU"), std::string::npos) << Answer(sim);
  }
}

TEST(NavdataSwitch, TheLimitsOnSourceLinesAndRecordsStopTheImportInWords) {
  TempFolder t;
  const fs::path sim = t.path() / "sim";
  const Imported s = Sources(t.path() / "src", kNav, Fix(10));
  navdata::ImportOptions options = Options(s, sim);
  options.most_records = 5;
  try {
    navdata::Import(options);
    ADD_FAILURE() << "more records than allowed were imported";
  } catch (const navdata::ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("more than 5 stations, fixes, airports and runways"), std::string::npos)
        << e.what();
  }
  options = Options(s, sim);
  options.most_source_lines = 8;
  try {
    navdata::Import(options);
    ADD_FAILURE() << "more lines than allowed were read";
  } catch (const navdata::ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("fix.dat:9: more than 8 lines"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(sim / "NavData"));
  EXPECT_TRUE(NoStagingLeft(sim));
}

// A database cut short in its last index line, or holding a byte no line holds, is not sound: the
// cut "7.410000 43.730000 NDB0" of a longer key, or a NUL, still reads to the module as something.
TEST(NavdataCheck, FindsACutLastLineAndBytesNoLineHolds) {
  TempFolder t;
  const fs::path sim = t.path() / "sim";
  navdata::Import(Options(Sources(t.path() / "src", kNav, Fix(3)), sim));
  ASSERT_TRUE(navdata::CheckDatabase(sim / "NavData").faults.empty());
  const fs::path idx = sim / "NavData" / "idx.dat", vor = sim / "NavData" / "vor.dat";
  const std::string whole_idx = ReadAll(idx), whole_vor = ReadAll(vor);
  struct Case {
    fs::path file;
    std::string text;
    const char* fault;
  };
  const Case cases[] = {
      {idx, whole_idx.substr(0, whole_idx.size() - 1), "idx.dat:6: the last line has no line end"},
      {idx, whole_idx.substr(0, whole_idx.size() - 3), "idx.dat:6: the last line has no line end"},
      {vor, std::string(whole_vor).replace(whole_vor.size() - 4, 1, std::string(1, '\0')),
       "vor.dat:2: a NUL byte at column"},
      {idx, std::string(whole_idx).replace(whole_idx.size() - 3, 1, "\x02"), "idx.dat:6: the byte 0x02 at column"},
  };
  for (const Case& c : cases) {
    const std::string before = ReadAll(c.file);
    navtest::WriteRaw(c.file, c.text);
    const navdata::CheckReport report = navdata::CheckDatabase(sim / "NavData");
    std::string faults;
    for (const std::string& f : report.faults) faults += f + "\n";
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.fault << "\n" << faults;
    navtest::WriteRaw(c.file, before);
  }
}

// A file size limit crossed by the last data file the import writes (the large int.dat), as a disk
// that fills up halfway would: the import fails in words, the old database answers as before.
TEST(NavdataSwitch, AFullDiskHalfwayLeavesTheOldDatabaseAnsweringAsBefore) {
  TempFolder t;
  const fs::path sim = t.path() / "sim";
  navdata::Import(Options(Sources(t.path() / "old", kNav, Fix(3)), sim));
  const Contents old = DatabaseOf(sim);
  const std::string old_answer = Answer(sim);
  const Imported big = Sources(t.path() / "new", Nav("NEW", "NB"), Fix(3000));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{.rlim_cur = 16 * 1024, .rlim_max = 16 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      navdata::Import(Options(big, sim));
    } catch (const navdata::ImportError& e) {
      _exit(std::string(e.what()).find("cannot write") != std::string::npos ? 0 : 2);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the import reported success; 2: not in words";
  EXPECT_EQ(DatabaseOf(sim), old);
  EXPECT_EQ(Answer(sim), old_answer);
  EXPECT_TRUE(navdata::CheckDatabase(sim / "NavData").faults.empty());
  EXPECT_TRUE(NoStagingLeft(sim));
}

// The import killed at random moments, 200 times, over an older database: each time the folder
// holds the old database or the new one, whole, and the search answers as one of them.
// MIRL_IMPORT_KILLS=1000 for a longer run than CI's.
TEST(NavdataSwitch, AnImportKilledAtAnyMomentLeavesTheOldOrTheNewDatabaseWhole) {
  TempFolder t;
  const char* kills_text = std::getenv("MIRL_IMPORT_KILLS");
  const int kRounds = kills_text ? std::max(1, std::atoi(kills_text)) : 200;
  const Imported old_sources = Sources(t.path() / "old", kNav, Fix(300));
  const Imported new_sources = Sources(t.path() / "new", Nav("NEW", "NB"), Fix(2000));
  const fs::path reference_old = t.path() / "reference-old", reference_new = t.path() / "reference-new";
  navdata::Import(Options(old_sources, reference_old));
  navdata::Import(Options(new_sources, reference_new));
  const Contents old = DatabaseOf(reference_old), fresh = DatabaseOf(reference_new);
  const std::string old_answer = Answer(reference_old), new_answer = Answer(reference_new);
  ASSERT_NE(old_answer, new_answer);

  const fs::path sim = t.path() / "sim";
  const auto put_old = [&] {
    fs::remove_all(sim / "NavData");
    fs::create_directories(sim);
    fs::copy(reference_old / "NavData", sim / "NavData");
  };
  const auto run_import = [&] {
    const pid_t child = fork();
    if (child == 0) {
      freopen("/dev/null", "w", stderr);
      execl(MIRL_NAVDATA_TOOL, MIRL_NAVDATA_TOOL, "import", "--nav", new_sources.nav.c_str(), "--fix",
            new_sources.fix.c_str(), "--out", sim.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return child;
  };
  // Kills land anywhere from the start of the program to a little after a whole import takes here.
  put_old();
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(run_import(), &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto whole_us =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  const auto window_us = static_cast<useconds_t>(std::clamp<long long>(whole_us * 5 / 4, 2000, 500000));

  std::mt19937 random(20270102);
  int left_old = 0, left_new = 0;
  put_old();
  for (int round = 0; round < kRounds; ++round) {
    const pid_t child = run_import();
    ASSERT_GE(child, 0);
    usleep(std::uniform_int_distribution<useconds_t>(0, window_us)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const Contents now = DatabaseOf(sim);
    const std::string answer = Answer(sim);
    if (now == old && answer == old_answer) {
      ++left_old;
    } else if (now == fresh && answer == new_answer) {
      ++left_new;
      put_old();
    } else {
      FAIL() << "round " << round << ": a database that is neither the old nor the new one; the search found "
             << answer;
    }
  }
  RecordProperty("left_old", left_old);
  RecordProperty("left_new", left_new);
  EXPECT_GT(left_old, 0) << "no kill came before the switch";
  EXPECT_GT(left_new, 0) << "no import finished before its kill";
  // The next import clears what the killed ones left.
  navdata::Import(Options(new_sources, sim));
  EXPECT_TRUE(NoStagingLeft(sim));
}

} // namespace
