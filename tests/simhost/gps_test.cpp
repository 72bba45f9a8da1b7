// The host's GPS: plans from the navigation data, from coordinates and from plan files, the GPS
// data block they fill, the scenario lines that set plans and traffic, and a flight along a plan.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "host/gps_data.h"
#include "host/units.h"
#include "simhost/gps_data.h"
#include "simhost/scenario.h"
#include "tests/harness/cockpit.h"

namespace {

using simhost::GpsWaypoint;
namespace gps = host::gps;

TEST(HostGps, WaypointsFromTheNavigationDataAndFromCoordinates) {
  const auto nav = simhost::DefaultNavigationData();
  const auto niz = simhost::FindWaypoint(nav, "NIZ");
  ASSERT_TRUE(niz.has_value());
  EXPECT_NEAR(niz->latitude_deg, 43.77, 0.05);
  EXPECT_NEAR(niz->longitude_deg, 7.25, 0.05);
  const auto lfmn = simhost::FindWaypoint(nav, "LFMN");
  ASSERT_TRUE(lfmn.has_value()) << "airports by their code";
  EXPECT_NEAR(lfmn->latitude_deg, 43.66, 0.03);
  EXPECT_FALSE(simhost::FindWaypoint(nav, "NOWHERE").has_value());
  // Text fields become numbers: an identifier with two more fields is taken as coordinates and
  // needs no match in the navigation data.
  EXPECT_EQ(simhost::ParseWaypoint(nav, {"TOP", "43.5", "-7.25"}), (GpsWaypoint{"TOP", 43.5, -7.25}));
  // One case for each way to fail: a lone identifier the data does not hold, a latitude past 90, a
  // longitude that is no number, a missing longitude, and "nan". The last needs its own case
  // because NaN compares false with both ends of a range, so a check for "below or above" alone
  // would let it through.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"NOWHERE"}, {"TOP", "91", "0"}, {"TOP", "0", "x"}, {"TOP", "0"}, {"TOP", "nan", "0"}}) {
    EXPECT_THROW(simhost::ParseWaypoint(nav, bad), simhost::Error) << bad[0] << " " << bad.size();
  }
}

TEST(HostGps, FlightPlanFiles) {
  const auto file = std::filesystem::temp_directory_path() / "mirl-gps-test.pln";
  {
    // The inner braces close the stream, so the text is on disk before the plan is read.
    std::ofstream out(file);
    // Seven lines of text give three waypoints: the comment line, the empty line and the note
    // after SEA add none.
    out << "# Nice to the sea\nLFMN\n\nSEA 43.2 7.4   # over the water\nNIZ\n";
  }
  const auto plan = simhost::ReadFlightPlan(file, simhost::DefaultNavigationData());
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[0].identifier, "LFMN");
  EXPECT_EQ(plan[1], (GpsWaypoint{"SEA", 43.2, 7.4}));
  EXPECT_EQ(plan[2].identifier, "NIZ");
  {
    std::ofstream out(file);
    out << "LFMN\nXYZZY\n";
  }
  try {
    simhost::ReadFlightPlan(file, simhost::DefaultNavigationData());
    ADD_FAILURE() << "an unknown identifier is refused";
  } catch (const simhost::Error& e) {
    EXPECT_NE(std::string(e.what()).find("mirl-gps-test.pln:2:"), std::string::npos) << e.what();
  }
  std::filesystem::remove(file);
}

// Copies the bytes instead of casting the pointer, which keeps the read valid at any alignment.
uint32_t U32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

TEST(HostGps, TheBlockHoldsThePlanInItsLayout) {
  simhost::GpsData data;
  const auto* block = static_cast<const uint8_t*>(data.Block());
  EXPECT_GE(U32(block + gps::kBlockSizeOffset), gps::kMinimumBlockSize);
  EXPECT_EQ(U32(block + gps::kEntryCountOffset), 0u);
  data.SetPlan({{"LONGIDENT", -33.5, 151.25}, {"B", 1, -179.5}});
  // The block is fetched again after SetPlan, so the test does not rely on the earlier pointer
  // still being good.
  block = static_cast<const uint8_t*>(data.Block());
  EXPECT_EQ(U32(block + gps::kEntryCountOffset), 2u);
  const uint8_t* entries = nullptr;
  std::memcpy(&entries, block + gps::kEntriesOffset, sizeof entries);
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(U32(entries + gps::kEntrySizeOffset), gps::kEntrySize);
  // LONGIDENT has nine letters and the field eight, so the last T is cut and no terminator
  // follows. The explicit length keeps the string from reading on into the next field.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(entries + gps::kIdentifierOffset), 8), "LONGIDEN");
  int64_t lat = 0, lon = 0;
  std::memcpy(&lat, entries + gps::kLatitudeOffset, 8);
  // Adding kEntrySize reaches the second entry, so reading the latitude from the first and the
  // longitude from the second also checks the spacing of entries.
  std::memcpy(&lon, entries + gps::kEntrySize + gps::kLongitudeOffset, 8);
  // The stored integer is scaled twice: dividing by kFixedPointOne gives position units, and
  // dividing by the units per degree gives degrees. The cast comes first because integer division
  // would drop the fraction.
  EXPECT_NEAR(static_cast<double>(lat) / gps::kFixedPointOne / gps::kLatitudeUnitsPerDegree, -33.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(lon) / gps::kFixedPointOne / gps::kLongitudeUnitsPerDegree, -179.5, 1e-9);
  EXPECT_EQ(data.Active(), 1) << "the first leg flies to the second entry";
}

TEST(HostGps, ScenarioLinesSetThePlanAndTraffic) {
  const simhost::Scenario s = simhost::ParseScenario(
      "panel ND \"E/WD\"\nflightplan LFMN NIZ\nwaypoint SEA 43.2 7.4\ntraffic 3 77 43.7 7.3 9000\nadvance 1\n"
      "expect state FlightPlanCount 3\nexpect state TrafficSlotCount 96\n",
      "gps.scn");
  simhost::Host h{{.navigation_data = simhost::DefaultNavigationData()}};
  h.Place({{.name = "ND"}, {.name = "E/WD"}});
  const auto result = simhost::RunScenario(s, h, [](const std::string&) {});
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(result.failures.empty()) << result.failures.front();
  // The flightplan line gives two waypoints and the waypoint line appends SEA, which leaves NIZ,
  // the second, active.
  EXPECT_EQ(h.Gps().Plan().size(), 3u);
  EXPECT_EQ(h.GetText(host::Var::GpsWaypointIdent_text), "NIZ");
  // Slots are 40 bytes apart, so slot 3 starts 120 bytes in, and its first four bytes hold the id
  // 77.
  EXPECT_EQ(h.Fsuipc().Unsigned(host::Number(host::Offset::TrafficSlots) + 3 * 40, 4), 77u);

  // Slot 96 is one past the end, as the 96 slots count from 0. All these lines must fail while
  // parsing, before a host exists.
  for (const char* bad : {"traffic 96 1 0 0 0\n", "traffic 1.5 1 0 0 0\n", "traffic 0 -1 0 0 0\n", "waypoint A 1\n",
                          "traffic 0 1 x 0 0\n"}) {
    EXPECT_THROW(simhost::ParseScenario(bad, "bad.scn"), simhost::ScenarioError) << bad;
  }
}

// The navigation hold on the GPS flies the plan: the aircraft turns onto each leg and the active
// waypoint moves on as it passes them.
TEST(HostGps, TheFlightModelFollowsThePlan) {
  harness::Cockpit c{harness::Panel{"ND"}, {.flight_model = true}};
  const double lat = 43.0, lon = 7.0;
  c.Set(host::Var::Latitude_raw, lat * host::units::kLatitudeRawPerDegree);
  c.Set(host::Var::Longitude_raw, lon * host::units::kLongitudeRawPerDegree);
  // In the air with the engines running and the gear up.
  c.Set(host::Var::OnGround_bool, 0);
  c.Set(host::Var::Engine1MasterLever_bool, 1);
  c.Set(host::Var::Engine2MasterLever_bool, 1);
  c.Set(host::Var::Engine1N2_pct, 80);
  c.Set(host::Var::Engine2N2_pct, 80);
  c.Set(host::Var::Engine1ThrottleLever_ratio, 0.6);
  c.Set(host::Var::Engine2ThrottleLever_ratio, 0.6);
  c.Set(host::Var::GearHandleDown_bool, 0);
  c.Set(host::Var::NoseGearPosition_pos16k, 0);
  c.Set(host::Var::LeftGearPosition_pos16k, 0);
  c.Set(host::Var::RightGearPosition_pos16k, 0);
  c.Set(host::Var::IndicatedAltitude_ft, 5000);
  c.Set(host::Var::IndicatedAirspeed_kt, 300);
  c.Set(host::Var::MagneticHeading_deg, 60);
  c.Set(host::Var::AutopilotEngaged_bool, 1);
  c.Set(host::Var::AutopilotNavHold_bool, 1);
  c.Set(host::Var::GpsDrivesNav_bool, 1);
  // East 20 NM, then north 20 NM: legs long enough for an airliner's turns.
  const double east = lon + 20.0 / 60.0 / std::cos(lat * 3.14159265358979 / 180.0);
  // 20 NM is 20/60 = 0.333 degrees of latitude. At 43 degrees north the cosine is about 0.731, so
  // the same distance east takes 0.333 / 0.731 = 0.456 degrees of longitude, which puts EAST near
  // 7.456.
  c.Host().Gps().SetPlan({{"HERE", lat, lon}, {"EAST", lat, east}, {"NORTH", lat + 20.0 / 60.0, east}});
  ASSERT_TRUE(c.AdvanceUntil([&] { return c.Host().GetText(host::Var::GpsWaypointIdent_text) == "NORTH"; }, 300))
      << "the aircraft reaches the second waypoint";
  EXPECT_GT(c.Get(host::Var::Longitude_raw) / host::units::kLongitudeRawPerDegree, lon + 0.25) << "it went east";
  // No waypoint follows NORTH, so the identifier cannot show arrival; the distance does, once
  // under 1.6 NM or about 2963 m.
  ASSERT_TRUE(c.AdvanceUntil(
      [&] { return c.Get(host::Var::GpsWaypointDistance_m) < host::units::kMetresPerNauticalMile * 1.6; }, 300))
      << "and then on to the last";
  // The leg spans 0.333 degrees, so 0.25 means at least 15 of its 20 NM were flown north.
  EXPECT_GT(c.Get(host::Var::Latitude_raw) / host::units::kLatitudeRawPerDegree, lat + 0.25) << "north";
}

} // namespace
