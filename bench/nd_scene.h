// The ND's densest drawing pass, shared by the benchmark (nd_bench.cpp) and its Windows timing
// (nd_wine.cpp): 5000 navaids around Frankfurt at 320 NM with names and frequencies, a
// 100-waypoint flight plan copied from a GPS block, and 96 traffic, on a surface of the default
// panel's ND size.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "displays/nd_labels.h"
#include "displays/nd_map.h"
#include "fms/navdb.h"
#include "host/gps_data.h"
#include "host/units.h"
#include "module/shared_types.h"

namespace nd_bench {

using namespace mirl::displays::nd;
namespace gps = host::gps;

// The navaids, the plan, the traffic and the aircraft are all placed relative to this point, so
// moving it moves the whole scene together.
inline constexpr double kCentreLatitude = 50.03, kCentreLongitude = 8.57; // Frankfurt
inline constexpr int32_t kRangeNm = 320;
inline constexpr double kMetresPerNm = host::units::kMetresPerNauticalMile;
inline constexpr int32_t kSurfaceWidth = 300, kSurfaceHeight = 314; // the default panel's ND at 318 x 314

// The navaids within range of Frankfurt in the simulator folder given (null: none), else a
// generated field of the same density.
inline std::vector<mirl::NavDataRecord> Navaids(const char* folder) {
  // Full size up front, because Search writes into this storage and takes its size as the limit.
  std::vector<mirl::NavDataRecord> table(mirl::kNearbyNavaidCapacity);
  if (folder != nullptr && *folder != '\0') {
    mirl::fms::NavDatabase db;
    std::string text = folder;
    // A folder given with or without its final slash ends up as the same string.
    if (!text.empty() && text.back() != '/') text += '/';
    mirl::fms::Open(db, text.c_str());
    const auto box = mirl::fms::BoxAround(kCentreLatitude, kCentreLongitude, kRangeNm * kMetresPerNm);
    const int32_t n = mirl::fms::Search(db, box, table.data(), static_cast<int32_t>(table.size()));
    mirl::fms::Close(db);
    table.resize(static_cast<std::size_t>(n));
    if (n > 0) return table;
    std::fprintf(stderr, "nd_bench: no navaids under %s; a generated field instead\n", folder);
    // The table was cut to the zero records found, and the loop below fills only as many as it
    // holds, so without this the generated field would be empty.
    table.resize(mirl::kNearbyNavaidCapacity);
  }
  // The fixed seed gives every Scene the same field, which nd_wine.cpp needs when it compares
  // pictures from separate Scenes pixel by pixel.
  std::mt19937 random(2002);
  // Half the box in degrees: 320 NM is about 5.3 degrees of latitude, and at 50 degrees north,
  // where a degree of longitude is about 38.5 NM, about 8.3 of longitude.
  std::uniform_real_distribution<double> lat(-5.3, 5.3), lon(-8.3, 8.3);
  for (std::size_t i = 0; i < table.size(); ++i) {
    mirl::NavDataRecord& r = table[i];
    r = {};
    r.latitude_deg = kCentreLatitude + lat(random);
    r.longitude_deg = kCentreLongitude + lon(random);
    // In the proportions of a real import: mostly intersections.
    const int k = static_cast<int>(i % 20);
    // Of every 20 records, 13 are intersections, 3 airports, 2 NDBs, 1 a VOR and 1 an ILS.
    r.kind = static_cast<int32_t>(k < 13   ? mirl::NavDataKind::Intersection
                                  : k < 16 ? mirl::NavDataKind::Airport
                                  : k < 18 ? mirl::NavDataKind::Ndb
                                  : k < 19 ? mirl::NavDataKind::Vor
                                           : mirl::NavDataKind::Ils);
    std::snprintf(r.identifier, sizeof r.identifier, "W%04d", static_cast<int>(i % 10000));
    // Record 1234 gets "112.34": 1234 % 8 is 2 and 1234 % 100 is 34.
    std::snprintf(r.frequency, sizeof r.frequency, "11%d.%02d", static_cast<int>(i % 8), static_cast<int>(i % 100));
  }
  return table;
}

// A GPS block with a 100-waypoint plan zigzagging across the map.
struct GpsBlock {
  // The block stores a raw pointer into entries, so entries must not be resized once built, and a
  // copied GpsBlock would still point at the original's entries.
  std::vector<uint8_t> entries, block;
  GpsBlock() : entries(mirl::kFlightPlanCapacity * gps::kEntrySize, 0), block(gps::kMinimumBlockSize, 0) {
    for (int i = 0; i < mirl::kFlightPlanCapacity; ++i) {
      uint8_t* e = entries.data() + static_cast<std::size_t>(i) * gps::kEntrySize;
      const uint32_t size = gps::kEntrySize;
      // Waypoint 0 lies at 45.53 N 5.57 E and waypoint 1 at 45.62 N 11.55 E: the side alternates
      // while the track creeps north and slightly west.
      const double lat_deg = kCentreLatitude - 4.5 + i * 0.09,
                   lon_deg = kCentreLongitude + (i % 2 ? 3.0 : -3.0) - i * 0.02;
      const int64_t lat = std::llround(lat_deg * gps::kLatitudeUnitsPerDegree * gps::kFixedPointOne);
      const int64_t lon = std::llround(lon_deg * gps::kLongitudeUnitsPerDegree * gps::kFixedPointOne);
      // Copied bytewise, since the block is a plain byte buffer and its offsets promise no
      // alignment.
      std::memcpy(e + gps::kEntrySizeOffset, &size, 4);
      std::memcpy(e + gps::kLatitudeOffset, &lat, 8);
      std::memcpy(e + gps::kLongitudeOffset, &lon, 8);
      std::snprintf(reinterpret_cast<char*>(e + gps::kIdentifierOffset), gps::kIdentifierChars, "WP%03d", i);
    }
    const uint32_t size = static_cast<uint32_t>(block.size()), count = mirl::kFlightPlanCapacity;
    const uint8_t* first = entries.data();
    std::memcpy(block.data() + gps::kBlockSizeOffset, &size, 4);
    std::memcpy(block.data() + gps::kEntryCountOffset, &count, 4);
    // The address itself is stored, not the entries, so its width follows the build's pointer
    // size.
    std::memcpy(block.data() + gps::kEntriesOffset, &first, sizeof first);
  }
};

inline std::vector<mirl::TrafficRecord> Traffic() {
  std::vector<mirl::TrafficRecord> t(mirl::kTrafficCapacity);
  for (int i = 0; i < mirl::kTrafficCapacity; ++i) {
    t[static_cast<std::size_t>(i)] = {};
    t[static_cast<std::size_t>(i)].identifier = static_cast<uint32_t>(i + 1);
    // An ellipse 4 degrees high and 6 wide, which at this latitude is nearly a circle of 230 to
    // 240 NM, inside the 320 NM range.
    t[static_cast<std::size_t>(i)].latitude_deg = static_cast<float>(kCentreLatitude + std::sin(i * 0.7) * 4.0);
    t[static_cast<std::size_t>(i)].longitude_deg = static_cast<float>(kCentreLongitude + std::cos(i * 0.7) * 6.0);
    // From 30000 to 32400 ft, so between 1000 ft below and 1400 ft above the aircraft's 31000.
    t[static_cast<std::size_t>(i)].altitude_ft = static_cast<float>(30000 + (i % 7) * 400);
  }
  return t;
}

struct Scene {
  std::vector<mirl::NavDataRecord> navaids;
  std::vector<mirl::TrafficRecord> traffic = Traffic();
  GpsBlock gps_block;
  // Starts empty and not loaded; Data hands out the addresses of these three, so what a pass
  // writes there is still present in the next.
  mirl::FlightPlanEntry plan[mirl::kFlightPlanCapacity] = {};
  int32_t plan_count = 0, plan_loaded = 0;
  platform::HDC dc = platform::CreateSurfaceDC(kSurfaceWidth, kSurfaceHeight);
  DrawingObjects objects = CreateDrawingObjects();
  MapInputs in;

  Scene(NdMapStyle style, const char* folder) : navaids(Navaids(folder)) {
    // The frame must be made for the same size as the surface in dc.
    in.frame = MakeMapFrame(kSurfaceWidth, kSurfaceHeight, style, kRangeNm, 20.0);
    in.style = style;
    in.aircraft = {kCentreLatitude, kCentreLongitude};
    in.altitude_ft = 31000.0;
    in.mode = style == NdMapStyle::Arc ? NdMode::Arc : NdMode::Nav;
    in.nav1_frequency_bcd = 0x1110;
  }
  ~Scene() {
    // The label cache is not a member and outlives the Scene, so it is emptied here for the next
    // one.
    ForgetLabels(MapLabels());
    // Before the drawing objects, because GDI does not delete a pen or font properly while it is
    // still selected into a DC.
    platform::DeleteDC(dc);
    DeleteDrawingObjects(objects);
  }
  MapData Data() {
    // Points into this Scene's own members, so the result must not be used after the Scene is
    // gone.
    return {.gps_block = gps_block.block.data(),
            .plan = {.entries = plan, .count = &plan_count, .loaded = &plan_loaded},
            .traffic = traffic,
            .traffic_count = static_cast<int32_t>(traffic.size()),
            .navaids = navaids,
            .navaid_count = static_cast<int32_t>(navaids.size())};
  }
};

} // namespace nd_bench
