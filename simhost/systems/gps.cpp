// The host's GPS: flies its flight plan's active waypoint. Each step it measures the distance and
// true course from the aircraft to the active waypoint, moves on to the next one when the aircraft
// comes within a mile and a half of it, and reports the waypoint as the GPS variables. While the
// autopilot's navigation hold follows the GPS, the flight model turns toward that course.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kNmPerRad = 10800.0 / std::numbers::pi;
using host::units::kMetresPerNauticalMile;
constexpr double kSequenceNm = 1.5;

struct Leg {
  double distance_nm, course_rad;
};

Leg Toward(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 * kRadPerDeg, p2 = lat2 * kRadPerDeg, dl = (lon2 - lon1) * kRadPerDeg;
  const double c = std::clamp(std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl), -1.0, 1.0);
  double course = std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
  if (course < 0.0) course += 2.0 * std::numbers::pi;
  return {std::acos(c) * kNmPerRad, course};
}

} // namespace

void UpdateGpsVariables(Host& h) {
  GpsData& gps = h.Gps();
  const auto& plan = gps.Plan();
  if (plan.empty()) {
    h.SetText(Var::GpsWaypointIdent_text, "");
    h.Set(Var::GpsWaypointDistance_m, 0.0);
    return;
  }
  const double lat = h.Get(Var::Latitude_raw) / host::units::kLatitudeRawPerDegree;
  const double lon = h.Get(Var::Longitude_raw) / host::units::kLongitudeRawPerDegree;
  int active = std::clamp(gps.Active(), 0, static_cast<int>(plan.size()) - 1);
  Leg leg = Toward(lat, lon, plan[active].latitude_deg, plan[active].longitude_deg);
  while (leg.distance_nm < kSequenceNm && active + 1 < static_cast<int>(plan.size())) {
    ++active;
    leg = Toward(lat, lon, plan[active].latitude_deg, plan[active].longitude_deg);
  }
  gps.SetActive(active);
  h.SetText(Var::GpsWaypointIdent_text, plan[active].identifier);
  h.Set(Var::GpsWaypointDistance_m, leg.distance_nm * kMetresPerNauticalMile);
  h.Set(Var::GpsDesiredTrack_rad, leg.course_rad);
}

void StepGps(Host& h, double) { UpdateGpsVariables(h); }

bool GpsEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
