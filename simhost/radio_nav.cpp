#include "simhost/radio_nav.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/finite.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kNmPerDegree = host::units::kNauticalMilesPerDegree;
constexpr double kFeetPerNm = host::units::kFeetPerNauticalMile;
// Line of sight of a VHF station, nautical miles per square root of a foot of height, and the
// height of its antenna over the ground.
constexpr double kHorizonNmPerRootFt = 1.23;
constexpr double kAntennaFt = 50.0;
// A marker's fan: its half-width grows with the height above it.
constexpr double kMarkerFanPerFtOfHeight = 0.84; // tan 40 degrees
// How often a receiver looks again for the nearest station on its frequency.
constexpr double kChooseAgainS = 5.0;

double Wrap360(double deg) {
  if (deg >= 0.0 && deg < 360.0) return deg; // the usual case, without a division
  const double w = std::fmod(deg, 360.0);
  return w < 0.0 ? w + 360.0 : w;
}
double Wrap180(double deg) { return Wrap360(deg + 180.0) - 180.0; }
double Degrees(double rad) { return rad / kRadPerDeg; }

// The aircraft seen from a point: miles north and east on the flat earth around them, the courses
// turned by half the meridians' convergence between them, which over a receiver's range matches
// the great circle within a hundredth of a mile and of a degree.
struct Seen {
  double distance_nm;
  double bearing_deg; // true, from the point toward the aircraft, as at the point
  double back_deg;    // true, from the aircraft toward the point, as at the aircraft
};
Seen SeenFrom(double latitude, double longitude, const AircraftFix& a) {
  const double mid = (latitude + a.latitude_deg) / 2.0 * kRadPerDeg;
  const double dlon = Wrap180(a.longitude_deg - longitude);
  const double north = (a.latitude_deg - latitude) * kNmPerDegree;
  const double east = dlon * kNmPerDegree * std::cos(mid);
  const double course = Degrees(std::atan2(east, north)), half_convergence = dlon * std::sin(mid) / 2.0;
  return {std::sqrt(north * north + east * east), Wrap360(course - half_convergence),
          Wrap360(course + half_convergence + 180.0)};
}

double Fraction(double deviation_deg, double full_scale_deg) {
  return std::clamp(deviation_deg / full_scale_deg, -1.0, 1.0);
}

bool InRange(const Navaid& s, const AircraftFix& a, const Seen& seen) {
  if (seen.distance_nm > s.range_nm) return false;
  if (s.kind == NavaidKind::Ndb) return true; // ground waves follow the earth
  const double horizon =
      kHorizonNmPerRootFt * (std::sqrt(std::max(0.0, a.altitude_ft - s.elevation_ft)) + std::sqrt(kAntennaFt));
  if (seen.distance_nm > horizon) return false;
  if (s.kind != NavaidKind::Localiser) return true;
  // A localiser's beam is flown toward its antenna, from the approach side.
  const double off = std::fabs(Wrap180(seen.bearing_deg - (s.course_true_deg + 180.0)));
  return off <= ServiceVolume::kLocaliserNarrowDeg ||
         (off <= ServiceVolume::kLocaliserWideDeg && seen.distance_nm <= ServiceVolume::kLocaliserWideNm);
}

constexpr double kGlideSlopeOverRunwayNm = 0.5;

void ReadGlideSlope(const Navaid& s, const AircraftFix& a, NavReading& r) {
  const GlideSlope& g = s.glide_slope;
  const Seen seen = SeenFrom(g.latitude_deg, g.longitude_deg, a);
  const double off = std::fabs(Wrap180(seen.bearing_deg - (s.course_true_deg + 180.0)));
  // Over the runway, flaring past the point the path aims at, the receiver still hears the
  // transmitter beside the runway.
  const bool over_runway = seen.distance_nm <= kGlideSlopeOverRunwayNm;
  if (!over_runway && (seen.distance_nm > ServiceVolume::kGlideSlopeNm || off > ServiceVolume::kGlideSlopeDeg)) return;
  const double elevation = Degrees(std::atan2(a.altitude_ft - g.elevation_ft, seen.distance_nm * kFeetPerNm));
  r.glide_slope = true;
  r.glide_slope_deviation = Fraction(elevation - g.angle_deg, FullScale::kGlideSlopeDeg);
  for (const Marker& m : s.markers) {
    const Seen over = SeenFrom(m.latitude_deg, m.longitude_deg, a);
    if (over.distance_nm * kFeetPerNm <= std::max(0.0, a.altitude_ft - g.elevation_ft) * kMarkerFanPerFtOfHeight)
      r.marker = m.kind;
  }
}

} // namespace

NavReading ReadStation(const Navaid& s, const AircraftFix& a, double course_deg) {
  NavReading r;
  const Seen seen = SeenFrom(s.latitude_deg, s.longitude_deg, a);
  if (!InRange(s, a, seen)) return r;
  r.station = &s;
  r.distance_nm = seen.distance_nm;
  r.relative_bearing_deg = Wrap360(seen.back_deg - a.true_heading_deg);
  r.radial_deg = Wrap360(seen.bearing_deg - a.magnetic_variation_deg);
  if (s.dme) {
    const double height_nm = (a.altitude_ft - s.elevation_ft) / kFeetPerNm;
    r.dme_nm = std::sqrt(seen.distance_nm * seen.distance_nm + height_nm * height_nm);
  }
  if (s.kind == NavaidKind::Vor) {
    // Flying the course set away from the station (FROM) the radial is the course; toward it (TO),
    // its reciprocal.
    const double from = Wrap180(course_deg - r.radial_deg);
    const bool outbound = std::fabs(from) <= 90.0;
    r.to_from = outbound ? ToFrom::From : ToFrom::To;
    r.course_deviation = Fraction(outbound ? from : Wrap180(r.radial_deg - 180.0 - course_deg), FullScale::kVorDeg);
  } else if (s.kind == NavaidKind::Localiser) {
    r.to_from = ToFrom::To;
    r.localiser = true;
    r.course_deviation = Fraction(Wrap180(seen.bearing_deg - (s.course_true_deg + 180.0)), FullScale::kLocaliserDeg);
    if (s.has_glide_slope) ReadGlideSlope(s, a, r);
  }
  return r;
}

int32_t NavFrequency(int32_t bcd) {
  int32_t hundredths = 0;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const int32_t digit = (bcd >> shift) & 0xF;
    if (digit > 9) return -1;
    hundredths = hundredths * 10 + digit;
  }
  return 10000 + hundredths;
}

int32_t AdfFrequency(int32_t digits, int32_t extension) {
  const int32_t thousands = (extension >> 8) & 0xF, hundreds = (digits >> 8) & 0xF, tens = (digits >> 4) & 0xF,
                units = digits & 0xF, tenths = extension & 0xF;
  for (int32_t d : {thousands, hundreds, tens, units, tenths})
    if (d > 9) return -1;
  return (((thousands * 10 + hundreds) * 10 + tens) * 10 + units) * 10 + tenths;
}

void RadioNavigation::Tune(Receiver& r, int32_t frequency, bool adf, const AircraftFix& a, double now_s) {
  if (frequency != r.frequency) {
    r.frequency = frequency;
    r.stations = frequency < 0 ? nullptr : adf ? &table_.OnAdf(frequency) : &table_.OnVhf(frequency);
    r.chosen = nullptr;
    r.chosen_at_s = -std::numeric_limits<double>::infinity();
  }
  if (r.stations == nullptr || r.stations->empty() || std::fabs(now_s - r.chosen_at_s) < kChooseAgainS) return;
  // The nearest station heard; the nearest of all while none is.
  r.chosen = nullptr;
  double nearest = std::numeric_limits<double>::infinity();
  bool heard = false;
  for (const Navaid* s : *r.stations) {
    const NavReading reading = ReadStation(*s, a, 0.0);
    const double d = SeenFrom(s->latitude_deg, s->longitude_deg, a).distance_nm;
    const bool hears = reading.station != nullptr;
    if ((hears && !heard) || (hears == heard && d < nearest)) {
      r.chosen = s;
      nearest = d;
      heard = hears;
    }
  }
  r.chosen_at_s = now_s;
}

void RadioNavigation::Step(Host& h) {
  const auto real = [&](Var v) { return ReadFinite(h, v); };
  const AircraftFix a{.latitude_deg = real(Var::Latitude_raw) / host::units::kLatitudeRawPerDegree,
                      .longitude_deg = real(Var::Longitude_raw) / host::units::kLongitudeRawPerDegree,
                      .altitude_ft = real(Var::Altitude_m) * host::units::kFeetPerMetre,
                      .true_heading_deg = real(Var::TrueHeading_deg),
                      .magnetic_variation_deg = real(Var::MagneticVariation_deg)};
  const double now = real(Var::SimulationTime_s);
  const int32_t nav1 = NavFrequency(WholeNumber(h.Get(Var::Nav1ActiveFrequency_bcd)));
  const int32_t nav2 = NavFrequency(WholeNumber(h.Get(Var::Nav2ActiveFrequency_bcd)));
  const int32_t adf =
      AdfFrequency(WholeNumber(h.Get(Var::AdfFrequency_bcd)), WholeNumber(h.Get(Var::AdfFrequencyExtension_bcd)));
  const double course = real(Var::Nav1Course_deg);
  Tune(receivers_[0], nav1, false, a, now);
  Tune(receivers_[1], nav2, false, a, now);
  Tune(receivers_[2], adf, true, a, now);
  for (Receiver& r : receivers_) r.reading = r.chosen != nullptr ? ReadStation(*r.chosen, a, course) : NavReading{};

  // Identifiers change only with the station heard.
  static constexpr Var kIdents[][2] = {{Var::Nav1Ident_text, Var::Nav1LandingSystemIdent_text},
                                       {Var::Nav2Ident_text, Var::Nav2Ident_text},
                                       {Var::AdfIdent_text, Var::AdfIdent_text}};
  for (std::size_t i = 0; i < std::size(receivers_); ++i) {
    Receiver& r = receivers_[i];
    if (r.announced && r.announced_station == r.reading.station) continue;
    const std::string text = r.reading.station != nullptr ? r.reading.station->identifier : std::string();
    for (Var v : kIdents[i]) h.SetText(v, text);
    r.announced = true;
    r.announced_station = r.reading.station;
  }
  const NavReading& n1 = receivers_[0].reading;
  h.Set(Var::Nav1DmeDistance_nm, n1.dme_nm);
  h.Set(Var::Nav1LandingSystemDme_nm, n1.dme_nm);
  h.Set(Var::Nav1RelativeBearing_deg, n1.relative_bearing_deg);
  h.Set(Var::Nav1ToFrom_enum, static_cast<double>(n1.to_from));
  h.Set(Var::Nav1IsLandingSystem_bool, n1.localiser ? 1.0 : 0.0);
  h.Set(Var::LocaliserDeviation_raw, n1.course_deviation);
  h.Set(Var::LocaliserValid_bool, n1.localiser ? 1.0 : 0.0);
  h.Set(Var::GlideslopeDeviation_raw, n1.glide_slope_deviation);
  h.Set(Var::GlideslopeValid_bool, n1.glide_slope ? 1.0 : 0.0);

  const NavReading& n2 = receivers_[1].reading;
  h.Set(Var::Nav2DmeDistance_nm, n2.dme_nm);
  h.Set(Var::Nav2RelativeBearing_deg, n2.relative_bearing_deg);

  const NavReading& b = receivers_[2].reading;
  h.Set(Var::AdfRelativeBearing_deg, b.relative_bearing_deg);
}

} // namespace simhost
