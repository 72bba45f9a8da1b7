// Any five navigation files: the module's own reading (open, both searches, runway list, ILS match)
// stays inside its tables and its line buffers. The input is the five files one after another,
// idx.dat, apt.dat, vor.dat, ndb.dat, int.dat, each ended by a NUL byte.
#include <stdlib.h>

#include <cstdint>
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
  db::Search(d, db::BoxAround(43.66, 7.21, 80000), rows, mirl::kNearbyNavaidCapacity);
  db::SearchFromStart(d, db::BoxAround(0, 0, 2.0e7), rows, mirl::kNearbyNavaidCapacity);
  db::RunwayEnd ends[db::kRunwayListCapacity] = {};
  db::IlsListEntry ils[db::kIlsListCapacity] = {};
  const int32_t count = db::RunwayList(d, "LFMN", ends);
  db::MatchIls(d, ends, count, ils);
  db::Close(d);
  return 0;
}
