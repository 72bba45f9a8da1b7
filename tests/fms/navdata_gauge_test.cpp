// The NavData gauge through the host: opening the database from the simulator folder the interface
// module reports, the nearby-navaid search at the first frame, every 25 s and on request, the debug
// beep, and closing on release.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/fsuipc_offsets.h"
#include "host/units.h"
#include "tests/fms/navdata_fixture.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Panel;
using harness::SoundLog;
using harness::Var;
using navtest::Entry;

// The raw position variables count in units of their own, so the tests speak in degrees and these
// factors convert them.
constexpr double kLatitudeUnitsPerDegree = host::units::kLatitudeRawPerDegree;
constexpr double kLongitudeUnitsPerDegree = host::units::kLongitudeRawPerDegree;

// Changes the position variables and runs no frame, so the gauge meets the new position at the
// next Frame or Advance.
void PutAircraft(Cockpit& c, double latitude, double longitude) {
  c.Set(Var::Latitude_raw, latitude * kLatitudeUnitsPerDegree);
  c.Set(Var::Longitude_raw, longitude * kLongitudeUnitsPerDegree);
}

// Around Nice: three stations within 40 NM of the airport, a fourth 60 NM east of it.
void WriteNiceArea(const std::filesystem::path& simulator_folder) {
  // The index keys name a file and a record in it: VOR0 is NIZ and VOR1 is FAR. The entries stand
  // in order of rising longitude. FAR lies 1.384 degrees east of the airport, about 60 NM at this
  // latitude, so a 40 NM search finds three entries and an 80 NM search four.
  navtest::WriteDatabase(simulator_folder,
                         {.idx = {Entry(7.2159, 43.6584, "APT0"), Entry(7.2592, 43.7717, "VOR0"),
                                  Entry(7.4100, 43.7300, "NDB0"), Entry(8.6000, 43.6600, "VOR1")},
                          .apt = {"LFMN; Nice; 04L/22R; 045/225; N43\xB0" "39'35.62'; E007\xB0" "12'54.78'; 12; 8419; 147; 129.60"},
                          .vor = {"NIZ; NICE; VOR-DME; 112.40", "FAR; FAR AWAY; VOR; 113.00"},
                          .ndb = {"MC; MONACO; 398"}});
}

// A cockpit with the navigation data in its simulator folder, parked at Nice, before its first frame.
struct NiceCockpit {
  explicit NiceCockpit(const Panel& panel, simhost::HostOptions options = {}) : c(panel, options) {
    // The files and the position have to be in place before the first frame, because the gauge
    // opens the database and searches in that frame, and a failed opening is not tried again.
    WriteNiceArea(c.Host().SimulatorFolder());
    PutAircraft(c, 43.6584, 7.2159);
  }
  Cockpit c;
};

// Counts the descriptors of this process that point into the NavData folder, by reading the links
// under /proc/self/fd, so it needs Linux. A link that cannot be read is passed over.
int OpenNavDataFiles(const std::filesystem::path& simulator_folder) {
  const std::string folder = (simulator_folder / "NavData").string();
  int n = 0;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const auto target = std::filesystem::read_symlink(fd.path(), ec);
    // rfind from position 0 can match just at the start, which makes this a prefix test.
    if (!ec && target.string().rfind(folder, 0) == 0) ++n;
  }
  return n;
}

TEST(NavDataGauge, SearchesAtTheFirstFrameBecauseARefreshIsRequestedAtStart) {
  NiceCockpit n{Panel{"NavData"}};
  EXPECT_EQ(n.c.State("NavaidRefreshRequest"), "1");
  n.c.Frame();
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "3");
  EXPECT_EQ(n.c.State("NavaidRefreshRequest"), "0");
}

TEST(NavDataGauge, SearchesAgainEveryTwentyFiveSecondsOfSimulationTime) {
  NiceCockpit n{Panel{"NavData"}};
  n.c.Frame();
  // The clock right after the first search, from which the 25 s period is measured.
  const double first = n.c.Time();
  PutAircraft(n.c, 50.0, 8.0); // nothing there
  // Up to 24.9 s the old count has to hold although the aircraft has moved. The new count must
  // then come within another second, and not before 25.0 s.
  ASSERT_TRUE(n.c.AdvanceUntil([&] { return n.c.Time() >= first + 24.9; }, 30.0));
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "3");
  ASSERT_TRUE(n.c.AdvanceUntil([&] { return n.c.State("NearbyNavaidCount") == "0"; }, 1.0));
  EXPECT_GE(n.c.Time(), first + 25.0);
}

TEST(NavDataGauge, ARequestAfterTheRangeGrewSearchesTheWiderBoxAtTheNextFrame) {
  NiceCockpit n{Panel{"NavData"}};
  n.c.Frame();
  ASSERT_EQ(n.c.State("NearbyNavaidCount"), "3");
  // What the EFIS range selector does when the range grows from 40 to 80 NM.
  ASSERT_TRUE(n.c.Host().SetState("NDrangeNm", 80));
  ASSERT_TRUE(n.c.Host().SetState("NavaidRefreshRequest", 1));
  n.c.Frame();
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "4");
  EXPECT_EQ(n.c.State("NavaidRefreshRequest"), "0");
  // Going back down requests nothing: the wider result stays until the next periodic search.
  ASSERT_TRUE(n.c.Host().SetState("NDrangeNm", 40));
  // 20 s is short of the search period and 26 s is past it, so the count falls from 4 to 3 between
  // the two checks.
  n.c.Advance(20.0);
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "4");
  n.c.Advance(6.0);
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "3");
}

TEST(NavDataGauge, TurningTheRangeKnobFrom40To80SearchesAtOnceAndBackDoesNot) {
  NiceCockpit n{Panel{"MCP", "NavData"}};
  n.c.Frame();
  ASSERT_EQ(n.c.State("NearbyNavaidCount"), "3");
  n.c.Click("MCP", "range knob right");
  ASSERT_EQ(n.c.State("NDrangeNm"), "80");
  // The knob itself raises the request; the test sets none, and one frame is enough to serve it.
  n.c.Frame();
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "4");
  n.c.Click("MCP", "range knob left");
  ASSERT_EQ(n.c.State("NDrangeNm"), "40");
  n.c.Advance(5.0);
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "4");
  EXPECT_EQ(n.c.State("NavaidRefreshRequest"), "0");
}

TEST(NavDataGauge, BeepsAfterEachSearchWhileTheDebugSwitchIsOn) {
  NiceCockpit n{Panel{"FCU", "NavData"}};
  n.c.Frame();
  EXPECT_EQ(n.c.Sounds(), SoundLog{}) << "the switch is off";
  ASSERT_TRUE(n.c.Host().SetState("DebugBeep", 1));
  ASSERT_TRUE(n.c.Host().SetState("NavaidRefreshRequest", 1));
  n.c.Frame();
  EXPECT_EQ(n.c.Sounds(), SoundLog{"beep"});
  // Reading the sound log empties it, so each check sees the sounds since the one before: none
  // after 10 s, one after 26 s, when the periodic search has run.
  n.c.Advance(10.0);
  EXPECT_EQ(n.c.Sounds(), SoundLog{}) << "no search, no beep";
  n.c.Advance(16.0);
  EXPECT_EQ(n.c.Sounds(), SoundLog{"beep"});
}

TEST(NavDataGauge, WithoutTheInterfaceModuleTheDatabaseStaysUnavailable) {
  NiceCockpit n{Panel{"NavData"}, {.fsuipc = false}};
  n.c.Frame();
  n.c.Host().Fsuipc().SetPresent(true); // too late: one failed opening is final
  // Longer than one search period, so a periodic search would have shown itself by now.
  n.c.Advance(30.0);
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "0");
  EXPECT_EQ(n.c.State("NavaidRefreshRequest"), "1") << "no search ran to serve it";
  EXPECT_EQ(OpenNavDataFiles(n.c.Host().SimulatorFolder()), 0) << "without the folder no file is opened";
}

TEST(NavDataGauge, AFailedTransactionMakesTheDatabaseUnavailable) {
  NiceCockpit n{Panel{"NavData"}};
  n.c.Host().Fsuipc().SetAnswer(0);
  n.c.Frame();
  EXPECT_EQ(OpenNavDataFiles(n.c.Host().SimulatorFolder()), 0) << "no folder, no files";
  // Transactions succeed again from here, yet the database stays unavailable.
  n.c.Host().Fsuipc().SetAnswer(1);
  n.c.Advance(30.0);
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "0");
}

TEST(NavDataGauge, WithoutNavigationDataNoNavaidsAreFound) {
  Cockpit c{Panel{"NavData"}}; // the simulator folder's NavData folder is empty
  c.Advance(30.0);
  EXPECT_EQ(c.State("NearbyNavaidCount"), "0");
  EXPECT_EQ(c.State("NavaidRefreshRequest"), "1");
}

TEST(NavDataGauge, ReleaseClosesTheFilesAndTheNextFrameOpensThemAgain) {
  NiceCockpit n{Panel{"NavData"}};
  const auto folder = n.c.Host().SimulatorFolder();
  n.c.Frame();
  // The index and the four data files stay open between frames.
  EXPECT_EQ(OpenNavDataFiles(folder), 5);
  const std::size_t transactions = n.c.Host().Fsuipc().Transactions().size();
  n.c.Frame();
  EXPECT_EQ(n.c.Host().Fsuipc().Transactions().size(), transactions) << "the folder is asked for once per opening";
  n.c.Unload();
  EXPECT_EQ(OpenNavDataFiles(folder), 0);
  EXPECT_EQ(n.c.State("NearbyNavaidCount"), "3") << "the last result stays";
  // Unload took the gauge away, so it is placed anew; its next frame asks for the folder again,
  // which the higher transaction count shows.
  n.c.Host().Place({{.name = "NavData"}});
  n.c.Frame();
  EXPECT_EQ(OpenNavDataFiles(folder), 5);
  EXPECT_GT(n.c.Host().Fsuipc().Transactions().size(), transactions);
}

} // namespace
