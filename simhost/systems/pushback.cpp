// The host's pushback tug: while the interface module reports a pushback (state 0 straight back,
// 1 tail to the left, 2 tail to the right; 3 none) and the brakes are off, the aircraft moves
// backwards at walking pace, turning as the tail is pushed.
#include <cmath>
#include <numbers>

#include "host/catalogue.h"
#include "host/fsuipc_offsets.h"
#include "host/units.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

enum PushbackState : uint64_t { Straight = 0, TailLeft = 1, TailRight = 2, None = 3 };

constexpr double kSpeedMps = 1.5;
constexpr double kTurnDegPerS = 2.0;
using host::units::kFeetPerMetre;
using host::units::kLatitudeRawPerDegree;
using host::units::kLongitudeRawPerDegree;
using host::units::kMetresPerNauticalMile;
using host::units::kNauticalMilesPerDegree;

double Radians(double deg) { return deg * std::numbers::pi / 180.0; }

} // namespace

void StepPushback(Host& h, double dt_s) {
  const uint64_t state = h.Fsuipc().Unsigned(host::Number(host::Offset::PushbackState), 4);
  if (state > TailRight || h.Get(Var::OnGround_bool) == 0.0 || h.Get(Var::ParkingBrake_raw) != 0.0) return;
  double heading = h.Get(Var::MagneticHeading_deg);
  if (state == TailLeft) heading += kTurnDegPerS * dt_s;
  if (state == TailRight) heading -= kTurnDegPerS * dt_s;
  heading = std::fmod(std::fmod(heading, 360.0) + 360.0, 360.0);
  const double true_heading = heading + h.Get(Var::MagneticVariation_deg);
  const double back_nm = -kSpeedMps * dt_s / kMetresPerNauticalMile;
  const double latitude = h.Get(Var::Latitude_raw) / kLatitudeRawPerDegree;
  const double cos_lat = std::max(std::cos(Radians(latitude)), 1e-6);
  h.Set(Var::Latitude_raw,
        (latitude + back_nm * std::cos(Radians(true_heading)) / kNauticalMilesPerDegree) * kLatitudeRawPerDegree);
  h.Set(Var::Longitude_raw, h.Get(Var::Longitude_raw) + back_nm * std::sin(Radians(true_heading)) /
                                                            (kNauticalMilesPerDegree * cos_lat) *
                                                            kLongitudeRawPerDegree);
  h.Set(Var::MagneticHeading_deg, heading);
  h.Set(Var::TrueHeading_deg, std::fmod(true_heading + 360.0, 360.0));
  // Backwards: the forward ground speed is negative, the metric one its size.
  h.Set(Var::GroundSpeed_fps, -kSpeedMps * kFeetPerMetre);
  h.Set(Var::GroundSpeedMetric_mps, kSpeedMps);
}

bool PushbackEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
