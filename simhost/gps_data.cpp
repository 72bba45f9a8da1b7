/*
 * Keeps a flight plan together with a byte image of it for gauges to read, and turns identifiers
 * or plan files into waypoints. SetPlan and Append both end in Rebuild, which encodes plan_ into
 * entries_ and then points block_ at those bytes; SetRaw fills the same two buffers without
 * touching the plan. A lookup takes two steps: the record number found in one of four type files
 * makes a key, and idx.dat gives the coordinates for that key. ReadFlightPlan sends each line that
 * has words through ParseWaypoint, which looks the identifier up or takes the coordinates written
 * beside it.
 */
#include "simhost/gps_data.h"

#include "simhost/input_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/gps_data.h"
#include "simhost/host.h"
#include "simhost/scenario.h"

namespace simhost {
namespace {

namespace gps = host::gps;
namespace fs = std::filesystem;

// The caller must leave room for the whole value at `offset`, which is not checked here. The bytes
// are copied, so the offset need not suit the value's alignment.
template <typename T>
void Put(std::vector<uint8_t>& bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Whole units times 2^32, held inside the field.
int64_t FixedPoint(double units) {
  // The bound lies just under 2^63, about 9.223e18, so llround stays inside int64_t. A NaN passes
  // through clamp and becomes 0 on the next line.
  const double raw = std::clamp(units * gps::kFixedPointOne, -9.2e18, 9.2e18);
  return std::isfinite(raw) ? static_cast<int64_t>(std::llround(raw)) : 0;
}

// The result runs from -180 up to but not including 180: 190 gives fmod(370, 360) = 10 and so
// -170, while 180 itself becomes -180.
double Wrap180(double deg) {
  double d = std::fmod(deg + 180.0, 360.0);
  // fmod keeps the sign of its first operand: -190 leaves -10 here, which becomes 350 and then
  // 170.
  if (d < 0.0) d += 360.0;
  return d - 180.0;
}

// Fields count from 0 and are parted by "; ", though a bare ';' is enough to end one. A line with
// too few fields gives an empty text.
std::string Field(const std::string& line, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t next = line.find("; ", start);
    if (next == std::string::npos) return "";
    start = next + 2;
  }
  const std::size_t end = line.find(';', start);
  std::string f = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  while (!f.empty() && f.back() == ' ') f.pop_back();
  return f;
}

// The record number (0 = the first line after the header) of the first line whose identifier is
// `identifier`, or -1.
long FindRecord(const fs::path& file, const std::string& identifier) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!std::getline(in, line)) return -1;
  // Every line after the header counts, blank or not, because the number becomes part of the key
  // looked up in idx.dat.
  for (long n = 0; std::getline(in, line); ++n) {
    if (Field(line, 0) == identifier) return n;
  }
  return -1;
}

std::optional<GpsWaypoint> FromIndex(const fs::path& navdata, const std::string& key, const std::string& identifier) {
  std::ifstream in(navdata / "idx.dat", std::ios::binary);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream words(line);
    double longitude = 0.0, latitude = 0.0;
    std::string k;
    // The index has the longitude first, the waypoint the latitude first. A line that does not
    // parse is passed over.
    if (words >> longitude >> latitude >> k && k == key) return GpsWaypoint{identifier, latitude, longitude};
  }
  return std::nullopt;
}

} // namespace

GpsData::GpsData() { Rebuild(); }

void GpsData::SetPlan(std::vector<GpsWaypoint> plan) {
  plan_ = std::move(plan);
  active_ = plan_.size() > 1 ? 1 : 0;
  Rebuild();
}

void GpsData::Append(GpsWaypoint waypoint) {
  plan_.push_back(std::move(waypoint));
  // Only the step from one entry to two moves the active waypoint; later additions leave it where
  // it is.
  if (plan_.size() == 2) active_ = 1;
  Rebuild();
}

void GpsData::Rebuild() {
  // Zeroing first also pads the identifiers. An empty plan still gets one blank entry here, but
  // the block then carries a null address and a count of 0.
  entries_.assign(std::max<std::size_t>(plan_.size(), 1) * gps::kEntrySize, 0);
  for (std::size_t i = 0; i < plan_.size(); ++i) {
    const std::size_t at = i * gps::kEntrySize;
    Put(entries_, at + gps::kEntrySizeOffset, static_cast<uint32_t>(gps::kEntrySize));
    Put(entries_, at + gps::kLatitudeOffset, FixedPoint(plan_[i].latitude_deg * gps::kLatitudeUnitsPerDegree));
    Put(entries_, at + gps::kLongitudeOffset,
        FixedPoint(Wrap180(plan_[i].longitude_deg) * gps::kLongitudeUnitsPerDegree));
    const std::string& id = plan_[i].identifier;
    std::memcpy(entries_.data() + at + gps::kIdentifierOffset, id.data(), std::min(id.size(), gps::kIdentifierChars));
  }
  // After the first call the size is the same, so the block keeps its address, which gauges may
  // hold. The entries can move as the plan grows, so their address is written last.
  block_.assign(gps::kMinimumBlockSize, 0);
  Put(block_, gps::kBlockSizeOffset, static_cast<uint32_t>(block_.size()));
  Put(block_, gps::kEntryCountOffset, static_cast<uint32_t>(plan_.size()));
  const uint8_t* first = plan_.empty() ? nullptr : entries_.data();
  Put(block_, gps::kEntriesOffset, first);
}

void GpsData::SetRaw(std::vector<uint8_t> block, std::vector<uint8_t> entries) {
  entries_ = std::move(entries);
  // In place: a gauge keeps the block's address once it has found it, as it may in the simulator.
  std::fill(block_.begin(), block_.end(), 0);
  std::copy_n(block.begin(), std::min(block.size(), block_.size()), block_.begin());
  uint32_t count = 0;
  std::memcpy(&count, block_.data() + gps::kEntryCountOffset, sizeof count);
  // With bytes for three entries and a count of 10, the count becomes 3. A partial entry at the
  // end does not count.
  Put(block_, gps::kEntryCountOffset,
      std::min<uint32_t>(count, static_cast<uint32_t>(entries_.size() / gps::kEntrySize)));
  const uint8_t* first = entries_.empty() ? nullptr : entries_.data();
  Put(block_, gps::kEntriesOffset, first);
}

std::optional<GpsWaypoint> FindWaypoint(const fs::path& navdata, const std::string& identifier) {
  static constexpr std::pair<const char*, const char*> kFiles[] = {
      {"apt.dat", "APT"}, {"vor.dat", "VOR"}, {"ndb.dat", "NDB"}, {"int.dat", "INT"}};
  for (const auto& [file, letters] : kFiles) {
    const long record = FindRecord(navdata / file, identifier);
    if (record < 0) continue;
    // Record 0 of vor.dat has the key VOR0. If the index lacks the key, the search goes on with
    // the next file.
    if (auto w = FromIndex(navdata, letters + std::to_string(record), identifier)) return w;
  }
  return std::nullopt;
}

GpsWaypoint ParseWaypoint(const fs::path& navdata, const std::vector<std::string>& words) {
  if (words.size() == 3) {
    char* end1 = nullptr;
    char* end2 = nullptr;
    const double latitude = std::strtod(words[1].c_str(), &end1);
    const double longitude = std::strtod(words[2].c_str(), &end2);
    // strtod stops at the first character it cannot use, so "12N" is refused by its 'N'. It also
    // accepts "nan" and "inf", hence the finite tests.
    if (*end1 != '\0' || *end2 != '\0' || !std::isfinite(latitude) || !std::isfinite(longitude) ||
        std::fabs(latitude) > 90.0 || std::fabs(longitude) > 180.0)
      throw Error("the waypoint \"" + words[0] +
                  "\" needs a latitude from -90 to 90 and a longitude from -180 to 180, in degrees");
    return {words[0], latitude, longitude};
  }
  if (words.size() != 1) throw Error("a waypoint is an identifier, or an identifier with latitude and longitude");
  if (auto w = FindWaypoint(navdata, words[0])) return *w;
  throw Error("no airport, VOR, NDB or intersection \"" + words[0] + "\" in the navigation data");
}

std::vector<GpsWaypoint> ReadFlightPlan(const fs::path& file, const fs::path& navdata) {
  std::istringstream in(ReadLimitedFile(file, kLargestPanelBytes, "flight plan"));
  std::vector<GpsWaypoint> plan;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    // SplitWords is given the file and line number itself, so it stands outside the try that adds
    // them to a message.
    const std::vector<std::string> words = SplitWords(line, file.string(), n);
    if (words.empty()) continue;
    try {
      plan.push_back(ParseWaypoint(navdata, words));
    } catch (const Error& e) {
      throw Error(file.string() + ":" + std::to_string(n) + ": " + e.what());
    }
  }
  return plan;
}

} // namespace simhost
