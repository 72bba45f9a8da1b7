// The radio stations of the simulator's navigation data, as the host's receivers hear them: the VOR
// stations and ILS localisers of vor.dat and the NDBs of ndb.dat, placed by idx.dat, each ILS with the
// glide slope and marker beacons of its runway in apt.dat. Read once into memory (the data of a region
// is a few hundred stations); the receivers find a frequency's stations through one map look-up.
//
// The files give no range, no DME and no glide slope of their own, so the host gives each class of
// station the service volume published for it, a DME to every VOR-DME, VORTAC and ILS, and each ILS a
// 3 degree glide slope from 1000 ft past its runway's threshold, with markers at the usual distances.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace simhost {

enum class NavaidKind { Vor, Localiser, Ndb };
enum class MarkerKind { None, Outer, Middle, Inner };

struct Marker {
  MarkerKind kind = MarkerKind::None;
  double latitude_deg = 0.0, longitude_deg = 0.0;
};

struct GlideSlope {
  double latitude_deg = 0.0, longitude_deg = 0.0; // where the glide path meets the runway
  double elevation_ft = 0.0;
  double angle_deg = 0.0;
  double threshold_latitude_deg = 0.0, threshold_longitude_deg = 0.0;
};

struct Navaid {
  NavaidKind kind = NavaidKind::Vor;
  std::string identifier, name;
  // VOR and localiser: hundredths of a megahertz (10995 is 109.95); NDB: tenths of a kilohertz.
  int32_t frequency = 0;
  double latitude_deg = 0.0, longitude_deg = 0.0;
  double elevation_ft = 0.0;
  double range_nm = 0.0;
  bool dme = false;
  // Localiser only.
  double course_true_deg = 0.0;
  bool has_glide_slope = false;
  GlideSlope glide_slope;
  std::vector<Marker> markers;
};

// Published service volumes, nautical miles (VOR high altitude, ILS localiser and glide slope,
// NDB en route), and the angles off the course within which a localiser and glide slope are flown.
struct ServiceVolume {
  static constexpr double kVorNm = 130.0;
  static constexpr double kLocaliserNm = 18.0, kLocaliserNarrowDeg = 10.0;
  static constexpr double kLocaliserWideNm = 10.0, kLocaliserWideDeg = 35.0;
  static constexpr double kGlideSlopeNm = 10.0, kGlideSlopeDeg = 8.0;
  static constexpr double kNdbNm = 50.0;
};

class NavaidTable {
 public:
  NavaidTable() = default;
  // The look-up tables point into the stations: moved, never copied.
  NavaidTable(const NavaidTable&) = delete;
  NavaidTable& operator=(const NavaidTable&) = delete;
  NavaidTable(NavaidTable&&) = default;
  NavaidTable& operator=(NavaidTable&&) = default;

  // Reads the NavData folder; files that are missing or lines that cannot be read are left out,
  // as the simulator's own receivers would simply hear nothing there.
  static NavaidTable Read(const std::filesystem::path& navdata);

  const std::vector<Navaid>& Stations() const { return stations_; }
  // The stations on a VHF frequency (hundredths of a megahertz), or on an ADF frequency (tenths of
  // a kilohertz); empty when none.
  const std::vector<const Navaid*>& OnVhf(int32_t frequency) const;
  const std::vector<const Navaid*>& OnAdf(int32_t frequency) const;

 private:
  void Index();
  std::vector<Navaid> stations_;
  std::unordered_map<int32_t, std::vector<const Navaid*>> vhf_, adf_;
};

} // namespace simhost
