// The ND's densest drawing pass: 5000 navaids around Frankfurt at 320 NM with names and
// frequencies, a 100-waypoint flight plan copied from a GPS block, and 96 traffic, on a surface of
// the default panel's ND size, in the rose and the arc, with and without leaving out the items that
// lie wholly off the surface. Text goes through the platform's DrawTextA with no rasteriser registered, so the figure
// is the module's own work (the host's glyph drawing is not the module's cost).
//
// The navaids come from the simulator folder MIRL_ND_BENCH_FOLDER names (bench/nd_callgrind.sh
// imports one from Debian's flightgear-data-base); without it, from a generated field of the same
// density. The counters report the drawing calls of one pass.
//   bash bench/nd_callgrind.sh [build/bin/mirl-bench]
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "displays/nd_map.h"
#include "fms/navdb.h"
#include "host/gps_data.h"
#include "host/units.h"
#include "module/palette.h"
#include "module/shared_types.h"

namespace {

using namespace mirl::displays::nd;
namespace gps = host::gps;

constexpr double kCentreLatitude = 50.03, kCentreLongitude = 8.57; // Frankfurt
constexpr int32_t kRangeNm = 320;
constexpr double kMetresPerNm = host::units::kMetresPerNauticalMile;
constexpr int32_t kSurfaceWidth = 300, kSurfaceHeight = 314; // the default panel's ND at 318 x 314

std::vector<mirl::NavDataRecord> Navaids() {
  std::vector<mirl::NavDataRecord> table(mirl::kNearbyNavaidCapacity);
  if (const char* folder = std::getenv("MIRL_ND_BENCH_FOLDER")) {
    mirl::fms::NavDatabase db;
    std::string text = folder;
    if (!text.empty() && text.back() != '/') text += '/';
    mirl::fms::Open(db, text.c_str());
    const auto box = mirl::fms::BoxAround(kCentreLatitude, kCentreLongitude, kRangeNm * kMetresPerNm);
    const int32_t n = mirl::fms::Search(db, box, table.data(), static_cast<int32_t>(table.size()));
    mirl::fms::Close(db);
    table.resize(static_cast<std::size_t>(n));
    if (n > 0) return table;
    std::fprintf(stderr, "nd_bench: no navaids under %s; a generated field instead\n", folder);
    table.resize(mirl::kNearbyNavaidCapacity);
  }
  std::mt19937 random(2002);
  std::uniform_real_distribution<double> lat(-5.3, 5.3), lon(-8.3, 8.3);
  for (std::size_t i = 0; i < table.size(); ++i) {
    mirl::NavDataRecord& r = table[i];
    r = {};
    r.latitude_deg = kCentreLatitude + lat(random);
    r.longitude_deg = kCentreLongitude + lon(random);
    // In the proportions of a real import: mostly intersections.
    const int k = static_cast<int>(i % 20);
    r.kind = static_cast<int32_t>(k < 13 ? mirl::NavDataKind::Intersection
                                  : k < 16 ? mirl::NavDataKind::Airport
                                  : k < 18 ? mirl::NavDataKind::Ndb
                                  : k < 19 ? mirl::NavDataKind::Vor
                                           : mirl::NavDataKind::Ils);
    std::snprintf(r.identifier, sizeof r.identifier, "W%04d", static_cast<int>(i % 10000));
    std::snprintf(r.frequency, sizeof r.frequency, "11%d.%02d", static_cast<int>(i % 8), static_cast<int>(i % 100));
  }
  return table;
}

// A GPS block with a 100-waypoint plan zigzagging across the map.
struct GpsBlock {
  std::vector<uint8_t> entries, block;
  GpsBlock() : entries(mirl::kFlightPlanCapacity * gps::kEntrySize, 0), block(gps::kMinimumBlockSize, 0) {
    for (int i = 0; i < mirl::kFlightPlanCapacity; ++i) {
      uint8_t* e = entries.data() + static_cast<std::size_t>(i) * gps::kEntrySize;
      const uint32_t size = gps::kEntrySize;
      const double lat_deg = kCentreLatitude - 4.5 + i * 0.09, lon_deg = kCentreLongitude + (i % 2 ? 3.0 : -3.0) - i * 0.02;
      const int64_t lat = std::llround(lat_deg * gps::kLatitudeUnitsPerDegree * gps::kFixedPointOne);
      const int64_t lon = std::llround(lon_deg * gps::kLongitudeUnitsPerDegree * gps::kFixedPointOne);
      std::memcpy(e + gps::kEntrySizeOffset, &size, 4);
      std::memcpy(e + gps::kLatitudeOffset, &lat, 8);
      std::memcpy(e + gps::kLongitudeOffset, &lon, 8);
      std::snprintf(reinterpret_cast<char*>(e + gps::kIdentifierOffset), gps::kIdentifierChars, "WP%03d", i);
    }
    const uint32_t size = static_cast<uint32_t>(block.size()), count = mirl::kFlightPlanCapacity;
    const uint8_t* first = entries.data();
    std::memcpy(block.data() + gps::kBlockSizeOffset, &size, 4);
    std::memcpy(block.data() + gps::kEntryCountOffset, &count, 4);
    std::memcpy(block.data() + gps::kEntriesOffset, &first, sizeof first);
  }
};

std::vector<mirl::TrafficRecord> Traffic() {
  std::vector<mirl::TrafficRecord> t(mirl::kTrafficCapacity);
  for (int i = 0; i < mirl::kTrafficCapacity; ++i) {
    t[static_cast<std::size_t>(i)] = {};
    t[static_cast<std::size_t>(i)].identifier = static_cast<uint32_t>(i + 1);
    t[static_cast<std::size_t>(i)].latitude_deg = static_cast<float>(kCentreLatitude + std::sin(i * 0.7) * 4.0);
    t[static_cast<std::size_t>(i)].longitude_deg = static_cast<float>(kCentreLongitude + std::cos(i * 0.7) * 6.0);
    t[static_cast<std::size_t>(i)].altitude_ft = static_cast<float>(30000 + (i % 7) * 400);
  }
  return t;
}

struct Scene {
  std::vector<mirl::NavDataRecord> navaids = Navaids();
  std::vector<mirl::TrafficRecord> traffic = Traffic();
  GpsBlock gps_block;
  mirl::FlightPlanEntry plan[mirl::kFlightPlanCapacity] = {};
  int32_t plan_count = 0, plan_loaded = 0;
  platform::HDC dc = platform::CreateSurfaceDC(kSurfaceWidth, kSurfaceHeight);
  DrawingObjects objects = CreateDrawingObjects();
  MapInputs in;

  explicit Scene(NdMapStyle style) {
    in.frame = MakeMapFrame(kSurfaceWidth, kSurfaceHeight, style, kRangeNm, 20.0);
    in.style = style;
    in.aircraft = {kCentreLatitude, kCentreLongitude};
    in.altitude_ft = 31000.0;
    in.mode = style == NdMapStyle::Arc ? NdMode::Arc : NdMode::Nav;
    in.nav1_frequency_bcd = 0x1110;
  }
  ~Scene() {
    platform::DeleteDC(dc);
    DeleteDrawingObjects(objects);
  }
  MapData Data() {
    return {.gps_block = gps_block.block.data(),
            .plan = {.entries = plan, .count = &plan_count, .loaded = &plan_loaded},
            .traffic = traffic,
            .traffic_count = static_cast<int32_t>(traffic.size()),
            .navaids = navaids,
            .navaid_count = static_cast<int32_t>(navaids.size())};
  }
};

// The pass measured, kept out of line so that callgrind can count it alone (--toggle-collect).
[[gnu::noinline]] bool MeasuredPass(const Canvas& canvas, const MapInputs& in, const MapData& data) {
  return DrawMapPass(canvas, in, data);
}

// The drawing calls of one pass, by a table that counts them on their way to the platform.
struct CallCount {
  long lines = 0, ellipses = 0, rectangles = 0, texts = 0, selections = 0;
};
CallCount counted;
// clang-format off
const DrawingCalls kCounting = {
    .select_object = [](platform::HDC dc, platform::HGDIOBJ o) { ++counted.selections; return platform::SelectObject(dc, o); },
    .stock_object = platform::GetStockObject,
    .move_to = platform::MoveToEx,
    .line_to = [](platform::HDC dc, int32_t x, int32_t y) { ++counted.lines; return platform::LineTo(dc, x, y); },
    .rectangle = [](platform::HDC dc, int32_t l, int32_t t, int32_t r, int32_t b) { ++counted.rectangles; return platform::Rectangle(dc, l, t, r, b); },
    .ellipse = [](platform::HDC dc, int32_t l, int32_t t, int32_t r, int32_t b) { ++counted.ellipses; return platform::Ellipse(dc, l, t, r, b); },
    .draw_text = [](platform::HDC dc, const char* s, int32_t n, platform::RECT* r, platform::UINT f) { ++counted.texts; return platform::DrawTextA(dc, s, n, r, f); },
    .text_colour = platform::SetTextColor,
    .background_mode = platform::SetBkMode,
};
// clang-format on

void NdDensestPass(benchmark::State& state) {
  Scene scene(state.range(1) != 0 ? NdMapStyle::Arc : NdMapStyle::Rose);
  const bool cull = state.range(0) != 0;
  const MapData data = scene.Data();
  counted = {};
  MeasuredPass({.calls = &kCounting, .dc = scene.dc, .objects = &scene.objects, .cull = cull}, scene.in, data);
  const Canvas canvas{.calls = &kPlatformCalls, .dc = scene.dc, .objects = &scene.objects, .cull = cull};
  for (auto _ : state) benchmark::DoNotOptimize(MeasuredPass(canvas, scene.in, data));
  state.counters["navaids"] = static_cast<double>(scene.navaids.size());
  state.counters["lines"] = static_cast<double>(counted.lines);
  state.counters["ellipses"] = static_cast<double>(counted.ellipses);
  state.counters["rectangles"] = static_cast<double>(counted.rectangles);
  state.counters["texts"] = static_cast<double>(counted.texts);
  state.counters["selections"] = static_cast<double>(counted.selections);
  state.counters["drawing_calls"] =
      static_cast<double>(counted.lines + counted.ellipses + counted.rectangles + counted.texts);
}
// The rose, NAV mode, and the arc, whose map reaches far ahead and hardly behind.
BENCHMARK(NdDensestPass)->ArgNames({"cull", "arc"})->ArgsProduct({{0, 1}, {0, 1}});
// A fixed count, so that an instruction count divides into a per-pass figure.
BENCHMARK(NdDensestPass)->Name("NdDensestPassFixed")->ArgNames({"cull", "arc"})->ArgsProduct({{0, 1}, {0, 1}})->Iterations(20);

} // namespace
