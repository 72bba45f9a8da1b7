// The aircraft's navigation receivers: NAV1, NAV2 and the ADF, each tuned by its frequency variable,
// hearing the nearest station of the navigation data on that frequency while it is within range.
//
// Each step writes what the cockpit reads of them:
//   NAV1  Nav1Ident_text, Nav1DmeDistance_nm, Nav1RelativeBearing_deg, Nav1ToFrom_enum,
//         LocaliserDeviation_raw (the course deviation of a VOR or localiser), LocaliserValid_bool,
//         GlideslopeDeviation_raw, GlideslopeValid_bool, Nav1IsLandingSystem_bool,
//         Nav1LandingSystemDme_nm, Nav1LandingSystemIdent_text
//   NAV2  Nav2Ident_text, Nav2DmeDistance_nm, Nav2RelativeBearing_deg
//   ADF   AdfIdent_text, AdfRelativeBearing_deg
// NAV1 is a landing system while it hears a localiser. With no signal an identifier is empty, a distance -1, a validity flag 0, a deviation 0, and a
// bearing pointer parks at 90 degrees (across the card), as a needle with nothing to point at does.
// Deviations are fractions of full scale (two dots), positive while the course lies to the right
// or the glide path below. The radial and marker passage are kept for whoever asks (no gauge
// reads them). Stations on a frequency are looked up when it changes and the nearest one is chosen
// again every few seconds, never by a search of the database each frame.
#pragma once

#include <cstdint>
#include <filesystem>

#include "simhost/navaids.h"

namespace simhost {

class Host;

struct AircraftFix {
  double latitude_deg = 0.0, longitude_deg = 0.0;
  double altitude_ft = 0.0;
  double true_heading_deg = 0.0;
  double magnetic_variation_deg = 0.0; // magnetic = true - variation
};

// Where a bearing pointer rests with no station to point at.
inline constexpr double kNoSignalBearingDeg = 90.0;
inline constexpr double kNoDistanceNm = -1.0;

// Full-scale deviations, degrees.
struct FullScale {
  static constexpr double kVorDeg = 10.0;
  static constexpr double kLocaliserDeg = 2.5;
  static constexpr double kGlideSlopeDeg = 0.7;
};

enum class ToFrom : int32_t { None = 0, To = 1, From = -1 };

struct NavReading {
  const Navaid* station = nullptr; // null: no signal
  double distance_nm = 0.0;        // over the ground
  double relative_bearing_deg = kNoSignalBearingDeg;
  double radial_deg = 0.0;       // magnetic, from the station to the aircraft
  double dme_nm = kNoDistanceNm; // slant distance
  ToFrom to_from = ToFrom::None;
  double course_deviation = 0.0; // VOR against the course set, or localiser
  bool localiser = false;
  bool glide_slope = false;
  double glide_slope_deviation = 0.0;
  MarkerKind marker = MarkerKind::None;
};

// What a station gives the aircraft now, or no signal (station null) when it is out of range.
// `course_deg` is the course set on the receiver (magnetic), used by a VOR.
NavReading ReadStation(const Navaid& station, const AircraftFix& aircraft, double course_deg);

// The frequency a NAV receiver's variable holds, in hundredths of a megahertz (0x0995 is 10995), and
// the ADF's in tenths of a kilohertz; -1 for digits that are not decimal.
int32_t NavFrequency(int32_t bcd);
int32_t AdfFrequency(int32_t digits, int32_t extension);

class RadioNavigation {
 public:
  explicit RadioNavigation(NavaidTable table) : table_(std::move(table)) {}
  static RadioNavigation FromFolder(const std::filesystem::path& navdata) {
    return RadioNavigation(NavaidTable::Read(navdata));
  }

  // Reads the tuned frequencies and the aircraft, writes the receivers' variables.
  void Step(Host& host);

  const NavaidTable& Table() const { return table_; }
  const NavReading& Nav1() const { return receivers_[0].reading; }
  const NavReading& Nav2() const { return receivers_[1].reading; }
  const NavReading& Adf() const { return receivers_[2].reading; }

 private:
  struct Receiver {
    int32_t frequency = -2; // none tuned yet
    const std::vector<const Navaid*>* stations = nullptr;
    const Navaid* chosen = nullptr;
    double chosen_at_s = 0.0;
    NavReading reading;
  };
  void Tune(Receiver& r, int32_t frequency, bool adf, const AircraftFix& aircraft, double now_s);
  NavaidTable table_;
  Receiver receivers_[3];
};

} // namespace simhost
