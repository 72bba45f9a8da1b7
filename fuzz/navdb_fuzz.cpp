// Any five navigation files: the module's own reading (open, both searches, runway list, ILS match)
// stays inside its tables and its line buffers, and the search finds what the scan from the first
// index entry finds. The input is the five files one after another,
// idx.dat, apt.dat, vor.dat, ndb.dat, int.dat, each ended by a NUL byte.
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "fms/navdb.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/mirl-fuzz-navdb-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) abort();
    return pattern + "/";
  }();
  return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kFiles[] = {"idx.dat", "apt.dat", "vor.dat", "ndb.dat", "int.dat"};
  static bool made = [] { return system(("mkdir -p " + Folder() + "NavData").c_str()) == 0; }();
  if (!made) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* name : kFiles) {
    const std::size_t end = rest.find('\0');
    const std::string_view part = rest.substr(0, end);
    std::ofstream(Folder() + "NavData/" + name, std::ios::binary | std::ios::trunc)
        .write(part.data(), static_cast<std::streamsize>(part.size()));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  namespace db = mirl::fms;
  static mirl::NavDataRecord rows[mirl::kNearbyNavaidCapacity];
  db::NavDatabase d;
  db::Open(d, Folder().c_str());
  // Through the grid, the search finds the rows of the scan from the first entry, in its order.
  static mirl::NavDataRecord scan[mirl::kNearbyNavaidCapacity];
  for (const db::SearchBox& box :
       {db::BoxAround(43.66, 7.21, 80000), db::BoxAround(0, 0, 2.0e7), db::BoxAround(90, 0, 6e5)}) {
    const int32_t n = db::Search(d, box, rows, mirl::kNearbyNavaidCapacity);
    const int32_t m = db::SearchFromStart(d, box, scan, mirl::kNearbyNavaidCapacity);
    if (n != m) abort();
    for (int32_t i = 0; i < n; ++i)
      if (std::strcmp(rows[i].identifier, scan[i].identifier) != 0 || std::strcmp(rows[i].name, scan[i].name) != 0 ||
          rows[i].latitude_deg != scan[i].latitude_deg || rows[i].longitude_deg != scan[i].longitude_deg)
        abort();
  }
  db::RunwayEnd ends[db::kRunwayListCapacity] = {};
  db::IlsListEntry ils[db::kIlsListCapacity] = {};
  const int32_t count = db::RunwayList(d, "LFMN", ends);
  db::MatchIls(d, ends, count, ils);
  db::Close(d);
  return 0;
}
