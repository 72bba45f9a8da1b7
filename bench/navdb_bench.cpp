// The nearby-navaid search over a world-scale index: the scan from the first entry that the search
// is defined by, against the bisection of the index file that starts at the box's west edge and the
// module's search through the grid of the index built when the database opens. All three run on
// the same files and must find the same rows.
//
// The database is a generated world of the size of a real one (160 000 index entries, in the
// proportions of airports, stations, NDBs and intersections of the X-Plane data), written once to a
// temporary folder; MIRL_NAVDB_BENCH_FOLDER names a simulator folder with real data to use instead.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fms/navdb.h"

namespace {

namespace fs = std::filesystem;
namespace db = mirl::fms;

constexpr int kAirports = 27500, kStations = 6900, kNdbs = 7100, kIntersections = 118500;

void WriteLines(const fs::path& file, const std::string& header, const std::vector<std::string>& lines) {
  std::size_t longest = 0;
  for (const std::string& l : lines) longest = std::max(longest, l.size());
  std::ofstream out(file, std::ios::binary);
  out << header << '\n';
  for (const std::string& l : lines) {
    out << l;
    if (l.size() < longest) out << ';' << std::string(longest - l.size() - 1, ' ');
    out << '\n';
  }
}

std::string GeneratedWorld() {
  std::string pattern = (fs::temp_directory_path() / "mirl-navdb-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return "";
  const fs::path folder = fs::path(pattern) / "NavData";
  fs::create_directories(folder);
  std::mt19937 random(2002);
  std::uniform_real_distribution<double> lon(-180, 180), lat(-60, 72);
  struct Entry {
    double lon, lat;
    std::string key;
  };
  std::vector<Entry> index;
  std::vector<std::string> apt, vor, ndb, fix;
  char line[160];
  for (int i = 0; i < kAirports; ++i) {
    std::snprintf(line, sizeof line, "A%05d; AIRPORT %d; 09/27; 090/270; N45\xB0" "00'00.00'; E007\xB0" "00'00.00'; 100; 6000; 148; 118.10", i, i);
    apt.push_back(line);
    index.push_back({lon(random), lat(random), "APT" + std::to_string(i)});
  }
  for (int i = 0; i < kStations; ++i) {
    const bool ils = i % 2 == 1;
    std::snprintf(line, sizeof line, "S%04d; STATION %d; %s; 11%d.%02d%s", i, i, ils ? "ILS" : "VOR-DME", i % 8,
                  i % 100, ils ? "; 270" : "");
    vor.push_back(line);
    index.push_back({lon(random), lat(random), "VOR" + std::to_string(i)});
  }
  for (int i = 0; i < kNdbs; ++i) {
    std::snprintf(line, sizeof line, "N%04d; BEACON %d; %d", i, i, 200 + i % 800);
    ndb.push_back(line);
    index.push_back({lon(random), lat(random), "NDB" + std::to_string(i)});
  }
  for (int i = 0; i < kIntersections; ++i) {
    std::snprintf(line, sizeof line, "X%05d; X%05d", i, i);
    fix.push_back(line);
    index.push_back({lon(random), lat(random), "INT" + std::to_string(i)});
  }
  std::sort(index.begin(), index.end(), [](const Entry& a, const Entry& b) { return a.lon < b.lon; });
  std::vector<std::string> idx;
  for (const Entry& e : index) {
    std::snprintf(line, sizeof line, "%.6f %.6f %s", e.lon, e.lat, e.key.c_str());
    idx.push_back(line);
  }
  {
    std::ofstream out(folder / "idx.dat", std::ios::binary);
    out << "generated world index\n";
    for (const std::string& l : idx) out << l << '\n';
  }
  WriteLines(folder / "apt.dat", "airports", apt);
  WriteLines(folder / "vor.dat", "stations", vor);
  WriteLines(folder / "ndb.dat", "beacons", ndb);
  WriteLines(folder / "int.dat", "intersections", fix);
  return pattern + "/";
}

struct World {
  World() {
    const char* given = std::getenv("MIRL_NAVDB_BENCH_FOLDER");
    folder = given != nullptr && *given ? std::string(given) : GeneratedWorld();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    db::Open(database, folder.c_str());
  }
  ~World() {
    db::Close(database);
    if (std::getenv("MIRL_NAVDB_BENCH_FOLDER") == nullptr && !folder.empty()) {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  }
  std::string folder;
  db::NavDatabase database;
  mirl::NavDataRecord table[mirl::kNearbyNavaidCapacity];
};

World& TheWorld() {
  static World w;
  return w;
}

// Boxes of a display range around places at the far west, the middle and the far east of the
// index, the widest range where airports are densest, and the same far east.
struct Place {
  const char* name;
  double latitude, longitude;
  double range_nm;
};
constexpr Place kPlaces[] = {
    {"west", 21.3, -157.9, 40},           {"middle", 43.66, 7.22, 40},        {"east", -36.9, 174.8, 40},
    {"san-francisco-320", 37.62, -122.38, 320}, {"sydney-320", -33.95, 151.18, 320}, {"london-40", 51.47, -0.46, 40},
};

using SearchFn = int32_t (*)(db::NavDatabase&, const db::SearchBox&, mirl::NavDataRecord*, int32_t);

void Run(benchmark::State& state, SearchFn search, const Place& place) {
  World& w = TheWorld();
  if (w.database.NavDataUnavailable) {
    state.SkipWithError(("no navigation database in " + w.folder).c_str());
    return;
  }
  const db::SearchBox box = db::BoxAround(place.latitude, place.longitude, place.range_nm * db::kMetresPerNauticalMile);
  static mirl::NavDataRecord reference[mirl::kNearbyNavaidCapacity];
  const int32_t expected = db::SearchFromStart(w.database, box, reference, mirl::kNearbyNavaidCapacity);
  int32_t found = 0;
  for (auto _ : state) {
    found = search(w.database, box, w.table, mirl::kNearbyNavaidCapacity);
    benchmark::DoNotOptimize(found);
  }
  if (found != expected) state.SkipWithError("the two searches disagree");
  for (int32_t i = 0; i < std::min(found, expected); ++i)
    if (std::strcmp(w.table[i].identifier, reference[i].identifier) != 0) state.SkipWithError("the rows differ");
  state.counters["rows"] = found;
}

void NavSearchFromStart(benchmark::State& state, const Place* place) { Run(state, db::SearchFromStart, *place); }
void NavSearchBisected(benchmark::State& state, const Place* place) { Run(state, db::SearchBisected, *place); }
void NavSearchGrid(benchmark::State& state, const Place* place) { Run(state, db::Search, *place); }

[[maybe_unused]] const bool registered = [] {
  for (const Place& p : kPlaces) {
    benchmark::RegisterBenchmark((std::string("NavSearchFromStart/") + p.name).c_str(), NavSearchFromStart, &p)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("NavSearchBisected/") + p.name).c_str(), NavSearchBisected, &p)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("NavSearchGrid/") + p.name).c_str(), NavSearchGrid, &p)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

} // namespace
