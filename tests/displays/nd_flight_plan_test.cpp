// The ND's copy of the host's GPS flight plan: what it keeps from a well-formed block, its legs and
// totals, and the block shapes it must not be misled by.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "displays/nd_map.h"
#include "host/gps_data.h"
#include "module/great_circle.h"
#include "tests/harness/cockpit.h"

namespace {

using namespace mirl::displays::nd;
namespace gps = host::gps;
using mirl::FlightPlanEntry;

struct Waypoint {
  const char* ident;
  double latitude_deg, longitude_deg;
  uint32_t size = gps::kEntrySize;
};

// Entries as the host lays them out, with exactly the bytes they take.
std::vector<uint8_t> Entries(const std::vector<Waypoint>& points) {
  std::vector<uint8_t> bytes(points.size() * gps::kEntrySize, 0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    uint8_t* e = bytes.data() + i * gps::kEntrySize;
    std::memcpy(e + gps::kEntrySizeOffset, &points[i].size, 4);
    const int64_t lat = std::llround(points[i].latitude_deg * gps::kLatitudeUnitsPerDegree * gps::kFixedPointOne);
    const int64_t lon = std::llround(points[i].longitude_deg * gps::kLongitudeUnitsPerDegree * gps::kFixedPointOne);
    std::memcpy(e + gps::kLatitudeOffset, &lat, 8);
    std::memcpy(e + gps::kLongitudeOffset, &lon, 8);
    std::memcpy(e + gps::kIdentifierOffset, points[i].ident, std::min(std::strlen(points[i].ident), gps::kIdentifierChars));
  }
  return bytes;
}

// A block declaring `declared_size` bytes and `count` entries at `entries`, laid in a buffer of
// `buffer_size` bytes (at least the minimum, so that fields past a short declared size can be planted).
std::vector<uint8_t> Block(uint32_t declared_size, uint32_t count, const uint8_t* entries,
                           std::size_t buffer_size = gps::kMinimumBlockSize) {
  std::vector<uint8_t> b(std::max(buffer_size, gps::kMinimumBlockSize), 0);
  std::memcpy(b.data() + gps::kBlockSizeOffset, &declared_size, 4);
  std::memcpy(b.data() + gps::kEntryCountOffset, &count, 4);
  std::memcpy(b.data() + gps::kEntriesOffset, &entries, sizeof entries);
  b.resize(std::max<std::size_t>(declared_size, buffer_size));
  return b;
}

struct Copy {
  FlightPlanEntry table[mirl::kFlightPlanCapacity] = {};
  int32_t count = -7, loaded = -7;
  FlightPlan Plan() { return {.entries = table, .count = &count, .loaded = &loaded}; }
};

MapInputs Inputs(NdMode mode = NdMode::Nav) {
  MapInputs in;
  in.frame = MakeMapFrame(200, 209, mode == NdMode::Plan ? NdMapStyle::Plan : NdMapStyle::Rose, 40, 0.0);
  in.mode = mode;
  return in;
}

TEST(NdFlightPlanCopy, KeepsPositionsIdentifiersAndLegs) {
  // Along the equator and then north: legs of exactly 60 NM each way.
  const auto entries = Entries({{"LFMN", 0.0, 0.0}, {"NIZ", 0.0, 1.0}, {"LONGNAME12", 1.0, 1.0}});
  const auto block = Block(static_cast<uint32_t>(gps::kMinimumBlockSize), 3, entries.data());
  Copy c;
  ASSERT_TRUE(RefreshFlightPlan(block.data(), Inputs(), c.Plan()));
  EXPECT_EQ(c.count, 3);
  EXPECT_EQ(c.loaded, 1);
  EXPECT_STREQ(c.table[0].identifier, "LFMN");
  EXPECT_STREQ(c.table[2].identifier, "LONGNAME") << "at most the entry's 8 characters";
  EXPECT_NEAR(c.table[1].longitude_deg, 1.0, 1e-6);
  EXPECT_NEAR(c.table[2].latitude_deg, 1.0, 1e-6);
  EXPECT_NEAR(c.table[0].leg_distance_nm, 60.0, 1e-3);
  EXPECT_EQ(c.table[0].leg_course_deg, 90);
  EXPECT_NEAR(c.table[1].leg_distance_nm, 60.0, 1e-3);
  EXPECT_EQ(c.table[1].leg_course_deg, 0);
  EXPECT_NEAR(c.table[2].leg_distance_nm, 120.0, 1e-3) << "the last entry holds the total";
  EXPECT_EQ(c.table[2].leg_course_deg, 0);
  // Heading up from the aircraft at the first waypoint: the second lies 60 NM east.
  EXPECT_EQ(c.table[0].x, 100);
  EXPECT_EQ(c.table[0].y, 109);
  EXPECT_EQ(c.table[1].x, 100 + static_cast<int>(60.0 * 79 / 40));
  EXPECT_EQ(c.table[1].y, 109);
}

TEST(NdFlightPlanCopy, EmptyAndTwoEntryPlans) {
  Copy c;
  c.table[0].leg_distance_nm = 55.0;
  c.table[0].leg_course_deg = 12;
  const auto none = Block(static_cast<uint32_t>(gps::kMinimumBlockSize), 0, nullptr);
  ASSERT_TRUE(RefreshFlightPlan(none.data(), Inputs(), c.Plan()));
  EXPECT_EQ(c.count, 0);
  EXPECT_EQ(c.loaded, 0);
  EXPECT_EQ(c.table[0].leg_distance_nm, 0.0);
  EXPECT_EQ(c.table[0].leg_course_deg, 0);

  const auto two = Entries({{"A", 0.0, 0.0}, {"B", 0.0, 1.0}});
  const auto block = Block(static_cast<uint32_t>(gps::kMinimumBlockSize), 2, two.data());
  ASSERT_TRUE(RefreshFlightPlan(block.data(), Inputs(), c.Plan()));
  EXPECT_NEAR(c.table[0].leg_distance_nm, 60.0, 1e-3);
  EXPECT_NEAR(c.table[1].leg_distance_nm, 60.0, 1e-3) << "the same distance as its total";
  EXPECT_EQ(c.table[1].leg_course_deg, 0);
}

TEST(NdFlightPlanCopy, BadBlockShapesAreNotReadPast) {
  const auto good = Entries({{"KEEP", 0.0, 0.0}, {"ME", 0.0, 1.0}});
  const auto other = Entries({{"X", 10.0, 10.0}, {"Y", 11.0, 11.0}, {"Z", 12.0, 12.0}});
  Copy c;
  const auto start = Block(static_cast<uint32_t>(gps::kMinimumBlockSize), 2, good.data());
  ASSERT_TRUE(RefreshFlightPlan(start.data(), Inputs(), c.Plan()));

  // A block declaring fewer bytes than its entry fields take: the count and address planted past its
  // declared end are not read.
  const auto short_block = Block(static_cast<uint32_t>(gps::kMinimumBlockSize - 1), 3, other.data());
  EXPECT_FALSE(RefreshFlightPlan(short_block.data(), Inputs(), c.Plan()));
  const auto tiny = Block(16, 3, other.data());
  EXPECT_FALSE(RefreshFlightPlan(tiny.data(), Inputs(), c.Plan()));
  EXPECT_FALSE(RefreshFlightPlan(nullptr, Inputs(), c.Plan()));
  EXPECT_EQ(c.count, 2);
  EXPECT_STREQ(c.table[0].identifier, "KEEP");

  // No entry address: the plan takes the declared length, every slot keeps what it held.
  const auto no_entries = Block(static_cast<uint32_t>(gps::kMinimumBlockSize), 2, nullptr);
  ASSERT_TRUE(RefreshFlightPlan(no_entries.data(), Inputs(), c.Plan()));
  EXPECT_EQ(c.count, 2);
  EXPECT_STREQ(c.table[1].identifier, "ME");

  // An entry of another size is skipped, not compacted.
  const auto odd = Entries({{"X", 10.0, 10.0}, {"BAD", 50.0, 50.0, 32}, {"Z", 12.0, 12.0}});
  const auto odd_block = Block(static_cast<uint32_t>(gps::kMinimumBlockSize), 3, odd.data());
  ASSERT_TRUE(RefreshFlightPlan(odd_block.data(), Inputs(), c.Plan()));
  EXPECT_EQ(c.count, 3);
  EXPECT_STREQ(c.table[0].identifier, "X");
  EXPECT_STREQ(c.table[1].identifier, "ME") << "the skipped slot keeps its old content";
  EXPECT_STREQ(c.table[2].identifier, "Z");
}

TEST(NdFlightPlanCopy, ACountOfAllOnesKeepsTheFirstHundred) {
  std::vector<Waypoint> points;
  for (int i = 0; i < mirl::kFlightPlanCapacity; ++i) points.push_back({"WPT", 0.0, i * 0.1});
  points.back().ident = "LAST";
  const auto entries = Entries(points); // exactly 100 entries: reading a 101st leaves the buffer
  for (uint32_t declared : {101u, 0x80000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(declared);
    const auto block = Block(static_cast<uint32_t>(gps::kMinimumBlockSize), declared, entries.data());
    Copy c;
    ASSERT_TRUE(RefreshFlightPlan(block.data(), Inputs(), c.Plan()));
    EXPECT_EQ(c.count, mirl::kFlightPlanCapacity);
    EXPECT_EQ(c.loaded, 1);
    EXPECT_STREQ(c.table[99].identifier, "LAST");
    EXPECT_NEAR(c.table[99].leg_distance_nm, 99 * 6.0, 1e-2);
  }
}

TEST(NdFlightPlanCopy, PlanLayoutCentresOnTheChosenWaypointNorthUp) {
  const auto entries = Entries({{"A", 0.0, 0.0}, {"B", 0.0, 1.0}, {"C", 1.0, 1.0}});
  const auto block = Block(static_cast<uint32_t>(gps::kMinimumBlockSize), 3, entries.data());
  MapInputs in = Inputs(NdMode::Plan);
  in.aircraft = {40.0, 40.0}; // far away: the plan layout does not look from the aircraft
  in.frame.heading_rad = std::numbers::pi / 2; // and does not turn with the heading
  const int32_t ppnm_x = 79, ppnm_y = 79;      // 79 px per 40 NM, times 60 NM / 60
  for (int centre : {1, 7, -3}) {
    SCOPED_TRACE(centre);
    in.plan_centre = centre;
    Copy c;
    ASSERT_TRUE(RefreshFlightPlan(block.data(), in, c.Plan()));
    const int expected = centre < 0 ? 0 : centre > 2 ? 2 : centre; // an index past the plan stays in it
    EXPECT_EQ(c.table[expected].x, 100);
    EXPECT_EQ(c.table[expected].y, 109);
  }
  in.plan_centre = 1;
  Copy c;
  ASSERT_TRUE(RefreshFlightPlan(block.data(), in, c.Plan()));
  EXPECT_NEAR(c.table[0].x, 100 - static_cast<int>(60.0 * ppnm_x / 40), 1);
  EXPECT_EQ(c.table[0].y, 109);
  EXPECT_EQ(c.table[2].x, 100);
  EXPECT_NEAR(c.table[2].y, 109 - static_cast<int>(60.0 * ppnm_y / 40), 1) << "north is up";
}

TEST(GreatCircle, DistancesAndCoursesOnTheSixtyMileSphere) {
  struct Case {
    double lat1, lon1, lat2, lon2, nm, course_deg;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 60, 90},    {0, 0, 1, 0, 60, 0},     {0, 0, 0, -1, 60, 270}, {0, 0, -1, 0, 60, 180},
      {0, 0, 90, 0, 5400, 0},  {0, 0, 0, 180, 10800, 90}, {45, 7, 45, 7, 0, 0},
  };
  for (const Case& k : cases) {
    const auto r = mirl::GreatCircle(k.lat1, k.lon1, k.lat2, k.lon2);
    EXPECT_NEAR(r.distance_nm, k.nm, 1e-6) << k.lat2 << "," << k.lon2;
    EXPECT_NEAR(r.course_rad * 180.0 / std::numbers::pi, k.course_deg, 1e-6) << k.lat2 << "," << k.lon2;
    EXPECT_GE(r.course_rad, 0.0);
    EXPECT_LT(r.course_rad, 2 * std::numbers::pi);
  }
  // A course a hair west of north is not a full turn (it would read 360 degrees).
  const auto west_of_north = mirl::GreatCircle(0.0, 0.0, 1.0, -1e-300);
  EXPECT_LT(west_of_north.course_rad, 2 * std::numbers::pi);
  // Points a hair apart must not lose the arc cosine outside its range.
  const auto near = mirl::GreatCircle(43.6584, 7.2159, 43.6584, 7.2159 + 1e-12);
  EXPECT_FALSE(std::isnan(near.distance_nm));
}

// The whole road: the host's plan through its GPS block into the ND's copy and the MCDU's state.
TEST(NdFlightPlanCopy, HostPlanReachesTheModule) {
  harness::Cockpit c{harness::Panel{"ND"}};
  c.Host().Gps().SetPlan({{"LFMN", 43.6584, 7.2159}, {"NIZ", 43.7708, 7.2553}, {"LFML", 43.4393, 5.2214}});
  c.Frame();
  EXPECT_EQ(c.State("FlightPlanCount"), "3");
  EXPECT_EQ(c.State("FlightPlanLoaded"), "1");
  uint32_t stride = 0;
  const auto* table = static_cast<const FlightPlanEntry*>(c.Host().StateArray("FlightPlanTable", &stride));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(stride, sizeof(FlightPlanEntry));
  EXPECT_STREQ(table[1].identifier, "NIZ");
  EXPECT_NEAR(table[2].latitude_deg, 43.4393, 1e-4);
  EXPECT_NEAR(table[2].longitude_deg, 5.2214, 1e-4);
  const double total = table[0].leg_distance_nm + table[1].leg_distance_nm;
  EXPECT_NEAR(table[2].leg_distance_nm, total, 1e-9);

  c.Host().Gps().SetPlan({});
  c.Frame();
  EXPECT_EQ(c.State("FlightPlanCount"), "0");
  EXPECT_EQ(c.State("FlightPlanLoaded"), "0");
}

} // namespace
