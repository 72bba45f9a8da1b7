// The host's navigation receivers: the stations they find in the navigation data, what each reads
// of a station from where the aircraft is, and the variables they hand the cockpit.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "host/units.h"
#include "simhost/host.h"
#include "simhost/navaids.h"
#include "simhost/radio_nav.h"

namespace {

using host::Var;
using simhost::AircraftFix;
using simhost::MarkerKind;
using simhost::Navaid;
using simhost::NavaidKind;
using simhost::NavReading;
using simhost::ToFrom;

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kFeetPerNm = host::units::kFeetPerNauticalMile;

// The point `nm` from a position along a true course, on the great circle.
AircraftFix At(double latitude, double longitude, double course_deg, double nm, double altitude_ft,
               double true_heading_deg = 0.0) {
  const double d = nm / 60.0 * kRadPerDeg, p1 = latitude * kRadPerDeg, c = course_deg * kRadPerDeg;
  const double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(c));
  const double dl = std::atan2(std::sin(c) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p1) * std::sin(p2));
  return {.latitude_deg = p2 / kRadPerDeg,
          .longitude_deg = longitude + dl / kRadPerDeg,
          .altitude_ft = altitude_ft,
          .true_heading_deg = true_heading_deg,
          .magnetic_variation_deg = 0.0};
}

// The initial great-circle course from one point to another, degrees true.
double CourseTo(const AircraftFix& from, double latitude, double longitude) {
  const double p1 = from.latitude_deg * kRadPerDeg, p2 = latitude * kRadPerDeg;
  const double dl = (longitude - from.longitude_deg) * kRadPerDeg;
  const double c =
      std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
  return std::fmod(c / kRadPerDeg + 360.0, 360.0);
}

const simhost::NavaidTable& Nice() {
  static const simhost::NavaidTable table = simhost::NavaidTable::Read(simhost::DefaultNavigationData());
  return table;
}

const Navaid& Station(const std::vector<const Navaid*>& on, const std::string& identifier) {
  for (const Navaid* n : on)
    if (n->identifier == identifier) return *n;
  throw std::runtime_error("no station " + identifier + " on that frequency");
}

TEST(Navaids, TheNiceStationsComeFromTheNavigationDataWithTheirClass) {
  const Navaid& niz = Station(Nice().OnVhf(11240), "NIZ");
  EXPECT_EQ(niz.kind, NavaidKind::Vor);
  EXPECT_NEAR(niz.latitude_deg, 43.770639, 1e-6);
  EXPECT_NEAR(niz.longitude_deg, 7.254389, 1e-6);
  EXPECT_TRUE(niz.dme) << "a VOR-DME";
  EXPECT_EQ(niz.range_nm, simhost::ServiceVolume::kVorNm);
  EXPECT_FALSE(Station(Nice().OnVhf(11140), "CNM").dme) << "Cannes is a VOR alone";

  const Navaid& ni = Station(Nice().OnVhf(10995), "NI");
  EXPECT_EQ(ni.kind, NavaidKind::Localiser);
  EXPECT_EQ(ni.course_true_deg, 45);
  ASSERT_TRUE(ni.has_glide_slope) << "runway 04L of LFMN is in apt.dat";
  EXPECT_EQ(ni.elevation_ft, 12);
  // The threshold lies half of the 8419 ft runway south-west of its midpoint (43.659894, 7.215217).
  const AircraftFix threshold{.latitude_deg = ni.glide_slope.threshold_latitude_deg,
                              .longitude_deg = ni.glide_slope.threshold_longitude_deg};
  const AircraftFix midpoint =
      At(43.0 + 39.0 / 60 + 35.62 / 3600, 7.0 + 12.0 / 60 + 54.78 / 3600, 225, 8419.0 / 2 / kFeetPerNm, 0);
  EXPECT_NEAR(threshold.latitude_deg, midpoint.latitude_deg, 1e-5);
  EXPECT_NEAR(threshold.longitude_deg, midpoint.longitude_deg, 1e-5);
  ASSERT_EQ(ni.markers.size(), 2u) << "outer and middle markers for a category I ILS";
  EXPECT_EQ(ni.markers[0].kind, MarkerKind::Outer);

  const Navaid& lez = Station(Nice().OnAdf(3990), "LEZ");
  EXPECT_EQ(lez.kind, NavaidKind::Ndb);
  EXPECT_TRUE(Nice().OnVhf(11800).empty()) << "nothing on a frequency no station uses";
  EXPECT_EQ(Nice().OnVhf(10910).size(), 3u) << "109.10 is used three times in the region";
}

TEST(Navaids, AMissingFolderHasNoStations) {
  EXPECT_TRUE(simhost::NavaidTable::Read("/nonexistent/NavData").Stations().empty());
}

// A VOR-DME at sea level at 43 N 7 E.
Navaid Vor() {
  return {.kind = NavaidKind::Vor,
          .identifier = "TST",
          .frequency = 11300,
          .latitude_deg = 43.0,
          .longitude_deg = 7.0,
          .range_nm = simhost::ServiceVolume::kVorNm,
          .dme = true};
}

TEST(RadioNav, AVorGivesBearingRadialAndSlantDistance) {
  struct Case {
    double course_from_station, nm, altitude_ft, heading;
    double relative_bearing, radial, dme; // the bearing about, as the meridians converge
  };
  const Case cases[] = {
      {0, 20, host::units::kFeetPerNauticalMile, 180, 0, 0, std::hypot(20.0, 1.0)}, // north of it, flying south at it
      {90, 20, host::units::kFeetPerNauticalMile, 0, 270, 90,
       std::hypot(20.0, 1.0)}, // east of it, flying north: on the left
      {225, 50, 30000, 45, 0, 225, std::hypot(50.0, 30000 / kFeetPerNm)},
      {300, 10, host::units::kFeetPerNauticalMile, 300, 180, 300, std::hypot(10.0, 1.0)}, // flying away
      {135, 125, 35000, 0, 315, 135, std::hypot(125.0, 35000 / kFeetPerNm)},
  };
  for (const Case& c : cases) {
    const AircraftFix at = At(43, 7, c.course_from_station, c.nm, c.altitude_ft, c.heading);
    const NavReading r = simhost::ReadStation(Vor(), at, 0);
    SCOPED_TRACE("radial " + std::to_string(c.course_from_station) + " at " + std::to_string(c.nm) + " NM");
    ASSERT_NE(r.station, nullptr);
    EXPECT_NEAR(std::remainder(r.relative_bearing_deg - c.relative_bearing, 360.0), 0, 1.5);
    EXPECT_NEAR(std::remainder(r.relative_bearing_deg - (CourseTo(at, 43, 7) - c.heading), 360.0), 0, 0.02);
    EXPECT_NEAR(r.radial_deg, c.radial, 0.02);
    EXPECT_NEAR(r.dme_nm, c.dme, 0.01);
  }
  // The radial is magnetic: with 2 degrees of east variation, true 92 is radial 090.
  AircraftFix east = At(43, 7, 92, 20, 5000);
  east.magnetic_variation_deg = 2;
  EXPECT_NEAR(simhost::ReadStation(Vor(), east, 0).radial_deg, 90, 0.05);
  Navaid plain = Vor();
  plain.dme = false;
  EXPECT_EQ(simhost::ReadStation(plain, At(43, 7, 0, 20, 5000), 0).dme_nm, simhost::kNoDistanceNm) << "no DME";
}

TEST(RadioNav, AVorIsHeardWithinItsRangeAndLineOfSight) {
  struct Case {
    double nm, altitude_ft;
    bool heard;
  };
  const Case cases[] = {
      {129, 35000, true}, {131, 35000, false}, // its range
      {66, 2000, false},  {60, 2000, true},    // the horizon at 2000 ft lies at 1.23 (sqrt 2000 + sqrt 50) = 63.7 NM
      {8, 0, true},       {10, 0, false},      // on the ground: the antenna's own horizon, 8.7 NM
  };
  for (const Case& c : cases) {
    const NavReading r = simhost::ReadStation(Vor(), At(43, 7, 30, c.nm, c.altitude_ft), 0);
    EXPECT_EQ(r.station != nullptr, c.heard) << c.nm << " NM at " << c.altitude_ft << " ft";
    if (!c.heard) {
      EXPECT_EQ(r.dme_nm, simhost::kNoDistanceNm);
      EXPECT_EQ(r.relative_bearing_deg, simhost::kNoSignalBearingDeg);
      EXPECT_EQ(r.to_from, ToFrom::None);
    }
  }
}

TEST(RadioNav, AVorNeedleShowsTheCourseSetAgainstTheRadial) {
  struct Case {
    double radial, course;
    ToFrom to_from;
    double deviation; // positive: the course lies to the right
  };
  const Case cases[] = {
      {0, 0, ToFrom::From, 0},     {10, 0, ToFrom::From, -1.0}, // right of the outbound course
      {355, 0, ToFrom::From, 0.5}, {180, 0, ToFrom::To, 0},     // south of it, inbound on 360
      {190, 0, ToFrom::To, 1.0},   {175, 0, ToFrom::To, -0.5},  // left, then right of the inbound course
      {90, 270, ToFrom::To, 0},    {100, 270, ToFrom::To, 1.0}, // 30 NM east, inbound on 270
  };
  for (const Case& c : cases) {
    const NavReading r = simhost::ReadStation(Vor(), At(43, 7, c.radial, 30, 10000), c.course);
    EXPECT_EQ(r.to_from, c.to_from) << "radial " << c.radial << ", course " << c.course;
    EXPECT_NEAR(r.course_deviation, c.deviation, 0.01) << "radial " << c.radial << ", course " << c.course;
  }
}

// On Nice's runway 04L approach, from its threshold outward along 225 true.
AircraftFix OnApproach(double nm_from_threshold, double altitude_ft, double offset_deg = 0.0) {
  const Navaid& ni = Station(Nice().OnVhf(10995), "NI");
  return At(ni.glide_slope.threshold_latitude_deg, ni.glide_slope.threshold_longitude_deg, 225 + offset_deg,
            nm_from_threshold, altitude_ft, 45);
}

// The height of the 3 degree path over the threshold plus 1000 ft.
double OnPath(double nm_from_threshold) {
  return 12 + (nm_from_threshold * kFeetPerNm + 1000) * std::tan(3 * kRadPerDeg);
}

// Seen from a localiser's antenna, `offset_deg` clockwise off its approach course.
AircraftFix FromAntenna(const Navaid& loc, double offset_deg, double nm, double altitude_ft) {
  return At(loc.latitude_deg, loc.longitude_deg, loc.course_true_deg + 180 + offset_deg, nm, altitude_ft,
            loc.course_true_deg);
}

TEST(RadioNav, NicesIlsGivesLocaliserAndGlideSlopeDeviations) {
  const Navaid& ni = Station(Nice().OnVhf(10995), "NI");
  struct Case {
    const char* where;
    AircraftFix at;
    bool localiser, glide_slope;
    double loc_deviation, gs_deviation; // fractions of full scale
  };
  const double above = OnPath(6) * 1.0 + 6 * kFeetPerNm * std::tan(0.35 * kRadPerDeg); // one dot high
  const Case cases[] = {
      {"established at 6 NM", OnApproach(6, OnPath(6)), true, true, 0.0, 0.0},
      {"one dot above at 6 NM", OnApproach(6, above), true, true, 0.0, 0.5},
      {"well below at 6 NM", OnApproach(6, 500), true, true, 0.0, -1.0},
      {"right of the course (south-east of it)", FromAntenna(ni, -1, 7.5, OnPath(6)), true, true, -0.4, 0.0},
      {"left of the course", FromAntenna(ni, 1, 7.5, OnPath(6)), true, true, 0.4, 0.0},
      {"beyond two dots left", FromAntenna(ni, 3, 7.5, OnPath(6)), true, true, 1.0, NAN},
      {"at 12 NM: localiser only", OnApproach(12, 4000), true, false, 0.0, 0.0},
      {"at 25 NM: nothing", OnApproach(25, 8000), false, false, 0.0, 0.0},
      {"20 degrees off at 8 NM: within the wide sector", OnApproach(8, 3000, 20), true, false, 1.0, 0.0},
      {"20 degrees off at 12 NM: outside it", OnApproach(12, 4000, 20), false, false, 0.0, 0.0},
      {"behind the antenna", At(ni.latitude_deg, ni.longitude_deg, 45, 3, 3000), false, false, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const NavReading r = simhost::ReadStation(ni, c.at, 0);
    EXPECT_EQ(r.localiser, c.localiser);
    EXPECT_EQ(r.glide_slope, c.glide_slope);
    // The localiser's angle is seen from its antenna: 1 degree is 0.4 of its 2.5 degree full scale.
    EXPECT_NEAR(r.course_deviation, c.loc_deviation, 0.03);
    if (!std::isnan(c.gs_deviation)) {
      EXPECT_NEAR(r.glide_slope_deviation, c.gs_deviation, 0.03);
    }
    if (c.localiser) {
      EXPECT_EQ(r.to_from, ToFrom::To);
      EXPECT_LT(std::fabs(std::remainder(r.relative_bearing_deg, 360.0)), 20) << "the antenna lies ahead";
      EXPECT_GT(r.dme_nm, 0);
    }
  }
}

TEST(RadioNav, MarkersArePassedOverheadOnTheApproach) {
  struct Case {
    double nm;
    MarkerKind marker;
  };
  const Case cases[] = {
      {3.9, MarkerKind::Outer}, {3.5, MarkerKind::None}, {0.57, MarkerKind::Middle}, {2.0, MarkerKind::None}};
  const Navaid& ni = Station(Nice().OnVhf(10995), "NI");
  for (const Case& c : cases)
    EXPECT_EQ(simhost::ReadStation(ni, OnApproach(c.nm, OnPath(c.nm)), 0).marker, c.marker) << c.nm << " NM";
}

TEST(RadioNav, FrequenciesAreReadFromTheirDigits) {
  EXPECT_EQ(simhost::NavFrequency(0x0995), 10995);
  EXPECT_EQ(simhost::NavFrequency(0x1240), 11240);
  EXPECT_EQ(simhost::NavFrequency(0x0A00), -1) << "not decimal";
  EXPECT_EQ(simhost::AdfFrequency(0x379, 0x005), 3795);
  EXPECT_EQ(simhost::AdfFrequency(0x021, 0x100), 10210);
  EXPECT_EQ(simhost::AdfFrequency(0x3F9, 0), -1);
}

// The receivers on a host flying over Nice.
class Receivers : public ::testing::Test {
 protected:
  Receivers() : h({.flight_model = true, .navigation_data = simhost::DefaultNavigationData()}) {}
  void Place(const AircraftFix& a, double magnetic_heading) {
    h.Set(Var::OnGround_bool, 0);
    h.Set(Var::ParkingBrake_raw, 0);
    h.Set(Var::IndicatedAirspeed_kt, 0.01); // nearly still, so a second of flight moves it by nothing
    h.Set(Var::Latitude_raw, a.latitude_deg * host::units::kLatitudeRawPerDegree);
    h.Set(Var::Longitude_raw, a.longitude_deg * host::units::kLongitudeRawPerDegree);
    h.Set(Var::IndicatedAltitude_ft, a.altitude_ft);
    h.Set(Var::MagneticHeading_deg, magnetic_heading);
  }
  simhost::Host h;
};

TEST_F(Receivers, TunedReceiversFeedTheCockpitAndUntunedOnesReadNoSignal) {
  Place(OnApproach(6, OnPath(6)), 45);
  h.Set(Var::Nav1ActiveFrequency_bcd, 0x0995); // NI, 109.95
  h.Set(Var::Nav2ActiveFrequency_bcd, 0x1240); // NIZ, 112.40
  h.Set(Var::AdfFrequency_bcd, 0x399);         // LEZ, 399 kHz
  h.Set(Var::AdfFrequencyExtension_bcd, 0);
  h.RunFrame();
  EXPECT_EQ(h.GetText(Var::Nav1Ident_text), "NI");
  EXPECT_EQ(h.GetText(Var::Nav1LandingSystemIdent_text), "NI");
  EXPECT_EQ(h.Get(Var::Nav1IsLandingSystem_bool), 1);
  EXPECT_EQ(h.Get(Var::LocaliserValid_bool), 1);
  EXPECT_EQ(h.Get(Var::GlideslopeValid_bool), 1);
  EXPECT_NEAR(h.Get(Var::LocaliserDeviation_raw), 0, 0.05);
  EXPECT_NEAR(h.Get(Var::GlideslopeDeviation_raw), 0, 0.1);
  EXPECT_NEAR(h.Get(Var::Nav1DmeDistance_nm), 6 + 9100 / kFeetPerNm, 0.1)
      << "to the localiser antenna, 9100 ft past the threshold";
  EXPECT_EQ(h.Get(Var::Nav1LandingSystemDme_nm), h.Get(Var::Nav1DmeDistance_nm));
  EXPECT_EQ(h.GetText(Var::Nav2Ident_text), "NIZ");
  EXPECT_GT(h.Get(Var::Nav2DmeDistance_nm), 6);
  EXPECT_EQ(h.GetText(Var::AdfIdent_text), "LEZ");

  // Retuned to channels no station uses, every receiver falls silent.
  h.Set(Var::Nav1ActiveFrequency_bcd, 0x1800);
  h.Set(Var::Nav2ActiveFrequency_bcd, 0x1795);
  h.Set(Var::AdfFrequency_bcd, 0x200);
  h.RunFrame();
  EXPECT_EQ(h.GetText(Var::Nav1Ident_text), "");
  EXPECT_EQ(h.GetText(Var::Nav1LandingSystemIdent_text), "");
  EXPECT_EQ(h.Get(Var::Nav1DmeDistance_nm), -1);
  EXPECT_EQ(h.Get(Var::Nav1RelativeBearing_deg), simhost::kNoSignalBearingDeg);
  EXPECT_EQ(h.Get(Var::Nav1IsLandingSystem_bool), 0);
  EXPECT_EQ(h.Get(Var::LocaliserValid_bool), 0);
  EXPECT_EQ(h.Get(Var::GlideslopeValid_bool), 0);
  EXPECT_EQ(h.Get(Var::Nav1ToFrom_enum), 0);
  EXPECT_EQ(h.GetText(Var::Nav2Ident_text), "");
  EXPECT_EQ(h.Get(Var::Nav2DmeDistance_nm), -1);
  EXPECT_EQ(h.Get(Var::Nav2RelativeBearing_deg), simhost::kNoSignalBearingDeg);
  EXPECT_EQ(h.GetText(Var::AdfIdent_text), "");
  EXPECT_EQ(h.Get(Var::AdfRelativeBearing_deg), simhost::kNoSignalBearingDeg);
}

TEST_F(Receivers, AReusedFrequencyFindsTheNearestStationOnIt) {
  // 109.10 serves Calvi (LFKS), Lyon (LFLL) and Milan (LIMC); north of Lyon, on the approach to
  // its runway 18L, the receiver hears Lyon's.
  Place(At(45.85, 5.1, 0, 0, 4000), 175);
  h.Set(Var::Nav1ActiveFrequency_bcd, 0x0910);
  h.RunFrame();
  EXPECT_EQ(h.GetText(Var::Nav1Ident_text), "LSS");
  EXPECT_EQ(h.Radios().Nav1().station->name.substr(0, 4), "LFLL");
}

TEST_F(Receivers, AVorBearingFollowsTheHeading) {
  // 20 NM south of NIZ, heading north (magnetic, no variation): the station is ahead.
  const Navaid& niz = Station(Nice().OnVhf(11240), "NIZ");
  Place(At(niz.latitude_deg, niz.longitude_deg, 180, 20, 10000), 0);
  h.Set(Var::Nav1ActiveFrequency_bcd, 0x1240);
  h.Set(Var::Nav1Course_deg, 0);
  h.RunFrame();
  EXPECT_NEAR(h.Get(Var::Nav1RelativeBearing_deg), 0, 0.2);
  EXPECT_NEAR(h.Get(Var::Nav1DmeDistance_nm), std::hypot(20.0, 10000 / kFeetPerNm), 0.05);
  EXPECT_EQ(h.Get(Var::Nav1ToFrom_enum), 1) << "inbound on 360: TO";
  EXPECT_EQ(h.Get(Var::Nav1IsLandingSystem_bool), 0);
  EXPECT_EQ(h.Get(Var::LocaliserValid_bool), 0) << "a VOR is no localiser";
  h.Set(Var::MagneticHeading_deg, 90);
  h.RunFrame();
  EXPECT_NEAR(h.Get(Var::Nav1RelativeBearing_deg), 270, 0.2) << "turned east, the station is on the left";
}

} // namespace
