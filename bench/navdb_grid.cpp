// The nearby-navaid search over the whole world: the 320 NM box around the middle of every 4° x 5°
// cell of the globe (45 rows of 72), and the boxes at the two poles, which span every longitude.
// Prints one line a box: latitude, longitude, rows found.
//
// --compare checks every box's rows, field by field and in order, against the scan from the first
// index entry that the search is defined by. --dump, under valgrind's callgrind, writes the costs
// gathered so far after the database has opened and after each box, so that each box's
// instructions stand in a part file of their own (bench/navdb_callgrind.sh reads them).
//   mirl-navdb-grid FOLDER [--search grid|bisected|from-start] [--compare] [--dump]
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "fms/navdb.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MIRL_HAS_CALLGRIND 1
#else
#define MIRL_HAS_CALLGRIND 0
#endif

namespace {

namespace db = mirl::fms;

constexpr double kRange_nm = 320.0;
constexpr double kCellHeight_deg = 4.0, kCellWidth_deg = 5.0;

struct Place {
  double latitude, longitude;
};

std::vector<Place> WorldGrid() {
  std::vector<Place> places;
  for (double south = -90.0; south < 90.0; south += kCellHeight_deg)
    for (double west = -180.0; west < 180.0; west += kCellWidth_deg)
      places.push_back({south + kCellHeight_deg / 2, west + kCellWidth_deg / 2});
  for (double pole : {90.0, -90.0})
    for (double longitude : {0.0, 180.0}) places.push_back({pole, longitude});
  return places;
}

bool SameRow(const mirl::NavDataRecord& a, const mirl::NavDataRecord& b) {
  return std::memcmp(&a.latitude_deg, &b.latitude_deg, sizeof a.latitude_deg) == 0 &&
         std::memcmp(&a.longitude_deg, &b.longitude_deg, sizeof a.longitude_deg) == 0 &&
         std::strcmp(a.identifier, b.identifier) == 0 && std::strcmp(a.name, b.name) == 0 && a.kind == b.kind &&
         std::strcmp(a.frequency, b.frequency) == 0 && a.course_deg == b.course_deg;
}

void Dump([[maybe_unused]] const char* what) {
#if MIRL_HAS_CALLGRIND
  CALLGRIND_DUMP_STATS_AT(what);
#endif
}

} // namespace

int main(int argc, char** argv) {
  CLI::App app{"The navaid search over a world grid of 320 NM boxes and the poles"};
  std::string folder, search = "grid";
  bool compare = false, dump = false;
  app.add_option("FOLDER", folder, "The simulator folder that holds NavData")->required();
  app.add_option("--search", search,
                 "grid (the module's search), bisected (the index file from its bisection) "
                 "or from-start (the scan from the first entry)")
      ->check(CLI::IsMember({"grid", "bisected", "from-start"}));
  app.add_flag("--compare", compare, "Check every box's rows against the scan from the first entry");
  app.add_flag("--dump", dump, "Under callgrind: write the costs after the opening and after each box");
  CLI11_PARSE(app, argc, argv);
  if (dump && !MIRL_HAS_CALLGRIND) {
    std::cerr << "mirl-navdb-grid: built without valgrind's callgrind.h, so --dump cannot write parts\n";
    return 2;
  }
  if (!folder.empty() && folder.back() != '/') folder += '/';

  static db::NavDatabase database;
  db::Open(database, folder.c_str());
  if (dump) Dump("open");
  if (database.NavDataUnavailable) {
    std::cerr << "mirl-navdb-grid: no usable navigation database in " << folder << "NavData\n";
    return 2;
  }
  std::printf("# grid: %u entries, %zu bytes\n", database.grid.count, db::GridBytes(database));

  const auto searcher = search == "grid" ? db::Search : search == "bisected" ? db::SearchBisected : db::SearchFromStart;
  static mirl::NavDataRecord rows[mirl::kNearbyNavaidCapacity], reference[mirl::kNearbyNavaidCapacity];
  int differing = 0;
  for (const Place& p : WorldGrid()) {
    const db::SearchBox box = db::BoxAround(p.latitude, p.longitude, kRange_nm * db::kMetresPerNauticalMile);
    const int32_t n = searcher(database, box, rows, mirl::kNearbyNavaidCapacity);
    if (dump) Dump("box");
    std::printf("%g %g %d\n", p.latitude, p.longitude, n);
    if (!compare) continue;
    const int32_t m = db::SearchFromStart(database, box, reference, mirl::kNearbyNavaidCapacity);
    bool same = n == m;
    for (int32_t i = 0; same && i < n; ++i) same = SameRow(rows[i], reference[i]);
    if (!same) {
      ++differing;
      std::fprintf(stderr,
                   "mirl-navdb-grid: the box at %g %g differs from the scan from the first entry (%d rows, not %d)\n",
                   p.latitude, p.longitude, n, m);
    }
  }
  db::Close(database);
  if (compare) std::printf("# compared with the scan from the first entry: %d boxes differ\n", differing);
  return differing == 0 ? 0 : 1;
}
