/*
 * Builds a table of radio stations, searchable by frequency, from the data files of one navigation
 * folder. Positions and runways are loaded first, because the station lines are joined to them:
 * each to a position by its class and place in its file, and an ILS also to the runway that its
 * name begins with. A line that lacks a field, a readable number or a position is passed over and
 * the reading goes on. Indexing comes last, since the look-up maps hold pointers into the station
 * vector, which must not grow afterwards.
 */
#include "simhost/navaids.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string_view>

#include "host/units.h"

namespace simhost {
namespace {

namespace fs = std::filesystem;

constexpr double kFeetPerNm = host::units::kFeetPerNauticalMile;
constexpr double kNmPerDegree = host::units::kNauticalMilesPerDegree;
constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kGlideSlopeDeg = 3.0;
constexpr double kGlidePathOriginFt = 1000.0; // past the threshold, so the path crosses it at about 50 ft
constexpr double kOuterMarkerNm = 3.9, kMiddleMarkerNm = 0.57, kInnerMarkerNm = 0.16; // before the threshold
// This is the sign's single-byte Latin-1 code. In UTF-8 text another byte stands before it, and
// Angle would refuse every position.
constexpr unsigned char kDegreeSign = 0xB0;

// The fields of a record line as the module splits them: at every ';', empty fields not counted,
// each without the blank that begins it and the blanks that pad the line.
std::vector<std::string> Fields(const std::string& line) {
  // Dropping empty fields shifts the later ones down: "LFMN; ; 04L/22R" gives two fields, "LFMN"
  // and "04L/22R". The callers' field numbers therefore count filled fields, not semicolons.
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = line.find(';', start);
    if (end == std::string::npos) end = line.size();
    std::string f = line.substr(start, end - start);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\r' || f.back() == '\n')) f.pop_back();
    if (!f.empty() && f.front() == ' ') f.erase(0, 1);
    if (!f.empty()) fields.push_back(std::move(f));
    start = end + 1;
  }
  return fields;
}

// The record lines of a data file after its header line.
std::vector<std::string> Records(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Blank lines stay in the list as empty records, because Read makes a station's index key from
  // its line's place here; dropping one would give every later station its neighbour's position.
  std::vector<std::string> lines;
  std::string line;
  // A file that cannot be opened fails here too, and so counts as one without records.
  if (!std::getline(in, line)) return lines;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Reads the number that the text begins with and ignores what follows it; infinities and NaN are
// refused. Use `out` only when the result is true, since it is written on failure as well.
bool Number(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end != text.c_str() && std::isfinite(out);
}

// "N43°39'35.62'" as degrees, negative south and west.
bool Angle(const std::string& text, double& out) {
  if (text.size() < 2) return false;
  const char hemisphere = text[0];
  const char* p = text.c_str() + 1;
  char* end = nullptr;
  const double degrees = std::strtod(p, &end);
  // The cast matters where char is signed: the byte would compare as -80 and never equal the
  // sign's 176.
  if (end == p || static_cast<unsigned char>(*end) != kDegreeSign) return false;
  p = end + 1;
  const double minutes = std::strtod(p, &end);
  if (end == p || *end != '\'') return false;
  p = end + 1;
  const double seconds = std::strtod(p, &end);
  if (end == p) return false;
  // For "N43°39'35.62'" this is 43 + 0.65 + 0.00989, about 43.65989 degrees.
  const double value = degrees + minutes / 60.0 + seconds / 3600.0;
  if (!std::isfinite(value)) return false;
  out = hemisphere == 'S' || hemisphere == 'W' ? -value : value;
  return hemisphere == 'N' || hemisphere == 'S' || hemisphere == 'E' || hemisphere == 'W';
}

// "109.95" as 10995.
bool Megahertz(const std::string& text, int32_t& out) {
  double mhz = 0.0;
  if (!Number(text, mhz) || mhz < 100.0 || mhz > 200.0) return false;
  // Rounded, not cut off: a product that binary fractions leave just under 10995 would otherwise
  // become 10994 and miss its frequency.
  out = static_cast<int32_t>(std::lround(mhz * 100.0));
  return true;
}

// Positions by index key ("VOR12"), from idx.dat.
std::unordered_map<std::string, std::pair<double, double>> Positions(const fs::path& file) {
  std::unordered_map<std::string, std::pair<double, double>> keys;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  // The first line is a header, as in the other data files.
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream words(line);
    double longitude = 0.0, latitude = 0.0;
    std::string key;
    // The file gives longitude before latitude, while the pair holds latitude first. When a key
    // occurs twice, emplace keeps the first position.
    if (words >> longitude >> latitude >> key && std::isfinite(latitude) && std::isfinite(longitude))
      keys.emplace(key, std::make_pair(latitude, longitude));
  }
  return keys;
}

// A point `nm` from a position along a true course, on the flat earth of a few miles.
std::pair<double, double> Moved(double latitude, double longitude, double course_deg, double nm) {
  const double north = nm * std::cos(course_deg * kRadPerDeg), east = nm * std::sin(course_deg * kRadPerDeg);
  // Meridians draw together away from the equator: at 60 degrees the cosine is 0.5, so a mile east
  // changes the longitude by twice what a mile north changes the latitude. The floor keeps the
  // division finite at the poles.
  const double cos_lat = std::max(std::cos(latitude * kRadPerDeg), 1e-6);
  return {latitude + north / kNmPerDegree, longitude + east / (kNmPerDegree * cos_lat)};
}

// Both ends of a runway share the midpoint, length and elevation; the heading alone tells them
// apart, and from it AddApproach works out which threshold is meant.
struct RunwayEnd {
  double latitude, longitude; // the runway's midpoint
  double heading_true_deg, length_ft, elevation_ft;
};

// The runway end of an airport with this designator, from apt.dat's lines ("LFMN; ...; 04L/22R;
// 045/225; N...; E...; 12; 8419; ...").
bool FindRunway(const std::vector<std::vector<std::string>>& runways, const std::string& airport,
                const std::string& designator, RunwayEnd& out) {
  for (const auto& f : runways) {
    if (f.size() < 8 || f[0] != airport) continue;
    const std::size_t slash = f[2].find('/'), heading_slash = f[3].find('/');
    if (slash == std::string::npos || heading_slash == std::string::npos) continue;
    // For "22R" in the example line the second half matches, so the heading comes from the second
    // half of "045/225" and is 225.
    const bool first = f[2].substr(0, slash) == designator, second = f[2].substr(slash + 1) == designator;
    if (!first && !second) continue;
    double heading = 0.0, length = 0.0, elevation = 0.0;
    if (!Number(first ? f[3].substr(0, heading_slash) : f[3].substr(heading_slash + 1), heading)) continue;
    // A matching line with an unreadable value does not end the search; a later line may still
    // serve. By then `out` may be partly written, so callers use it only when the result is true.
    if (!Angle(f[4], out.latitude) || !Angle(f[5], out.longitude) || !Number(f[6], elevation) || !Number(f[7], length))
      continue;
    out.heading_true_deg = heading;
    out.length_ft = length;
    out.elevation_ft = elevation;
    return true;
  }
  return false;
}

// The glide slope and markers of a localiser whose name begins with its airport and runway
// ("LFMN 04L ILS-cat-I").
void AddApproach(Navaid& loc, const std::vector<std::vector<std::string>>& runways) {
  // Read must have set the name and course before this runs. When no runway is found, the
  // localiser stays in the table without glide slope or markers, and its elevation stays 0.
  std::istringstream words(loc.name);
  std::string airport, designator;
  RunwayEnd end;
  if (!(words >> airport >> designator) || !FindRunway(runways, airport, designator, end)) return;
  // The threshold lies half the runway back from its midpoint, against the landing direction.
  const double back = end.heading_true_deg + 180.0;
  // For runway 04L of the example, 8419 ft long and heading 045, the threshold lies 4209.5 ft,
  // about 0.69 nautical miles, from the midpoint on a course of 225.
  const auto [t_lat, t_lon] = Moved(end.latitude, end.longitude, back, end.length_ft / 2.0 / kFeetPerNm);
  const auto [g_lat, g_lon] = Moved(t_lat, t_lon, end.heading_true_deg, kGlidePathOriginFt / kFeetPerNm);
  loc.elevation_ft = end.elevation_ft;
  loc.has_glide_slope = true;
  loc.glide_slope = {.latitude_deg = g_lat,
                     .longitude_deg = g_lon,
                     .elevation_ft = end.elevation_ft,
                     .angle_deg = kGlideSlopeDeg,
                     .threshold_latitude_deg = t_lat,
                     .threshold_longitude_deg = t_lon};
  // Markers on the approach, on the localiser's course.
  const bool category_two_or_three = loc.name.find("cat-II") != std::string::npos;
  // The reverse of the course points from the threshold towards arriving aircraft: for a course of
  // 44 degrees the markers lie out along 224.
  const double inbound_from = loc.course_true_deg + 180.0;
  for (const auto& [kind, nm] :
       {std::pair{MarkerKind::Outer, kOuterMarkerNm}, std::pair{MarkerKind::Middle, kMiddleMarkerNm},
        std::pair{MarkerKind::Inner, kInnerMarkerNm}}) {
    // A search for "cat-II" also finds "cat-III", which begins with it, but not "cat-I", so the
    // inner marker goes to the two higher categories.
    if (kind == MarkerKind::Inner && !category_two_or_three) continue;
    const auto [m_lat, m_lon] = Moved(t_lat, t_lon, inbound_from, nm);
    loc.markers.push_back({kind, m_lat, m_lon});
  }
}

} // namespace

NavaidTable NavaidTable::Read(const fs::path& navdata) {
  NavaidTable table;
  const auto positions = Positions(navdata / "idx.dat");
  std::vector<std::vector<std::string>> runways;
  for (const std::string& line : Records(navdata / "apt.dat")) runways.push_back(Fields(line));

  // Returns false for a key that idx.dat lacks, and the station is then left out, as it would
  // otherwise sit at 0, 0.
  const auto place = [&](Navaid& n, const std::string& key) {
    const auto it = positions.find(key);
    if (it == positions.end()) return false;
    n.latitude_deg = it->second.first;
    n.longitude_deg = it->second.second;
    return true;
  };

  const std::vector<std::string> vors = Records(navdata / "vor.dat");
  // The index counts all records from 0, those skipped below included: the third line after the
  // header is always "VOR2".
  for (std::size_t i = 0; i < vors.size(); ++i) {
    const auto f = Fields(vors[i]);
    Navaid n;
    // The field count has to be tested first, since f[3] does not exist on a short line.
    if (f.size() < 4 || !Megahertz(f[3], n.frequency) || !place(n, "VOR" + std::to_string(i))) continue;
    n.identifier = f[0];
    n.name = f[1];
    if (f[2].starts_with("ILS")) {
      double course = 0.0;
      if (f.size() < 5 || !Number(f[4], course)) continue;
      n.kind = NavaidKind::Localiser;
      // A course of 360 becomes 0. The remainder keeps its sign, so a negative course stays
      // negative.
      n.course_true_deg = std::fmod(course, 360.0);
      n.range_nm = ServiceVolume::kLocaliserNm;
      n.dme = true;
      AddApproach(n, runways);
    } else {
      n.kind = NavaidKind::Vor;
      n.range_nm = ServiceVolume::kVorNm;
      n.dme = f[2].find("DME") != std::string::npos || f[2].find("VORTAC") != std::string::npos;
    }
    table.stations_.push_back(std::move(n));
  }

  const std::vector<std::string> ndbs = Records(navdata / "ndb.dat");
  for (std::size_t i = 0; i < ndbs.size(); ++i) {
    const auto f = Fields(ndbs[i]);
    Navaid n;
    double khz = 0.0;
    if (f.size() < 3 || !Number(f[2], khz) || khz <= 0.0 || khz >= 2000.0 || !place(n, "NDB" + std::to_string(i)))
      continue;
    n.kind = NavaidKind::Ndb;
    n.identifier = f[0];
    n.name = f[1];
    // Tenths of a kilohertz, so 380.5 becomes 3805.
    n.frequency = static_cast<int32_t>(std::lround(khz * 10.0));
    n.range_nm = ServiceVolume::kNdbNm;
    table.stations_.push_back(std::move(n));
  }
  // Any station added after this could move the vector's storage and leave the maps pointing at
  // freed memory. Returning the table is no such danger, since a moved vector keeps its storage.
  table.Index();
  return table;
}

void NavaidTable::Index() {
  vhf_.clear();
  adf_.clear();
  // The two maps keep equal numbers of different units apart: an NDB on 1100 kHz and a VOR on
  // 110.00 MHz both have the frequency 11000.
  for (const Navaid& n : stations_) (n.kind == NavaidKind::Ndb ? adf_ : vhf_)[n.frequency].push_back(&n);
}

// Unknown frequencies share one empty list, so the reference is valid in either case. The pointers
// in a list last as long as the table's stations do.
const std::vector<const Navaid*>& NavaidTable::OnVhf(int32_t frequency) const {
  static const std::vector<const Navaid*> kNone;
  const auto it = vhf_.find(frequency);
  return it == vhf_.end() ? kNone : it->second;
}

const std::vector<const Navaid*>& NavaidTable::OnAdf(int32_t frequency) const {
  static const std::vector<const Navaid*> kNone;
  const auto it = adf_.find(frequency);
  return it == adf_.end() ? kNone : it->second;
}

} // namespace simhost
