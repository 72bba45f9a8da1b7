#include "simhost/flight_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/catalogue.h"
#include "module/units.h"
#include "simhost/host.h"
#include "simhost/systems/engines.h"

namespace simhost {
namespace {

using host::Var;
using R = FlightModelRates;

using mirl::units::kFeetPerMetre;
constexpr double kKnotsPerFps = 0.5926355;
constexpr double kMpsPerKnot = 0.514444;
constexpr double kMachRawPerMach = 65536.0 / 3.2;
constexpr double kVerticalRawPerMps = 256.0;
constexpr double kGroundElevationRawPerMetre = 256.0;
constexpr double kLatitudeRawPerDegree = 40007000.0 / 360.0;
constexpr double kLongitudeRawPerDegree = 281474976710656.0 / 360.0; // 2^48 / 360
constexpr double kNmPerDegreeLatitude = 60.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kSeaLevelSoundKt = 661.47;
constexpr double kSeaLevelKelvin = 288.15;
constexpr double kTropopauseKelvin = 216.65;
constexpr double kLapseKelvinPerFt = 0.0019812;
constexpr double kKelvinAtZeroCelsius = 273.15;
constexpr double kTasGainPerFt = 0.02 / 1000.0;  // true airspeed grows about 2 % per 1000 ft
constexpr double kTurnRateConstant = 1091.0;      // degrees per second x knots at 1 rad of tan(bank)
constexpr double kFpmPerKnotOfPath = 101.27;      // feet per minute in one knot
constexpr double kMinTurnSpeedKt = 60.0;
constexpr double kParkingBrakeSet = 32767.0;
constexpr double kFullBrake = 32767.0;
constexpr double kFullTravel = 16384.0; // flap and spoiler surfaces
constexpr double kPitchRateDegPerS = 3.0;
constexpr double kCruiseAlphaDeg = 2.0, kAlphaGainDeg = 6.0, kAlphaReferenceKt = 140.0, kMaxAlphaDeg = 12.0;
constexpr double kAltitudeSnapFt = 3.0, kAltitudeSnapFpm = 200.0;
constexpr double kHeadingSnapDeg = 0.1;

// A variable as a finite number: whatever a scenario or a module wrote, the model never runs on NaN.
double Read(const Host& h, Var var) {
  const double v = h.Get(var);
  return std::isfinite(v) ? v : 0.0;
}

double Toward(double value, double target, double max_step) {
  if (value < target) return std::min(target, value + max_step);
  return std::max(target, value - max_step);
}

double Wrap360(double deg) {
  double w = std::fmod(deg, 360.0);
  if (w < 0.0) w += 360.0;
  return w;
}

double Wrap180(double deg) {
  const double w = Wrap360(deg + 180.0) - 180.0;
  return w;
}

double Radians(double deg) { return deg * std::numbers::pi / 180.0; }
double Degrees(double rad) { return rad * 180.0 / std::numbers::pi; }

double SpeedOfSoundKt(double altitude_ft) {
  const double kelvin = std::max(kTropopauseKelvin, kSeaLevelKelvin - kLapseKelvinPerFt * altitude_ft);
  return kSeaLevelSoundKt * std::sqrt(kelvin / kSeaLevelKelvin);
}

double TrueAirspeedKt(double ias_kt, double altitude_ft) {
  return ias_kt * (1.0 + kTasGainPerFt * std::max(0.0, altitude_ft));
}

// The indicated airspeed that flies Mach `mach` at this altitude.
double SpeedForMachKt(double mach, double altitude_ft) {
  return mach * SpeedOfSoundKt(altitude_ft) / (1.0 + kTasGainPerFt * std::max(0.0, altitude_ft));
}

// The speed a share of thrust gains or loses in the air: what is left of it once the drag of the
// speed (growing with its square) and the climb (its path angle against the thrust the weight
// allows) are paid, within the rates an airliner accelerates and slows down at.
double AirborneThrustKtPerS(double thrust, double ias_kt, double vs_fpm) {
  const double speed = std::max(ias_kt, kMinTurnSpeedKt);
  const double drag = R::kLevelThrustAtReference * (speed / R::kThrustReferenceKt) * (speed / R::kThrustReferenceKt);
  const double climb = vs_fpm / (speed * kFpmPerKnotOfPath) / R::kThrustToWeight;
  return std::clamp(R::kAirThrustKtPerS * (thrust - drag - climb), -R::kDecelerationKtPerS, R::kAccelerationKtPerS);
}

} // namespace

void StepFlightModel(Host& h, double dt) {
  if (!std::isfinite(dt) || dt <= 0.0) return;
  const bool autopilot = Read(h, Var::AutopilotEngaged_bool) != 0.0;
  bool on_ground = Read(h, Var::OnGround_bool) != 0.0;
  double ias = std::max(0.0, Read(h, Var::IndicatedAirspeed_kt));
  double altitude = Read(h, Var::IndicatedAltitude_ft);
  double vs = Read(h, Var::VerticalSpeed_raw) / kVerticalRawPerMps * kFeetPerMetre * kSecondsPerMinute;
  double heading = Wrap360(Read(h, Var::MagneticHeading_deg));
  double bank = Read(h, Var::Bank_deg);
  double pitch = Read(h, Var::Pitch_deg);
  const double ground_ft = Read(h, Var::GroundElevation_raw) / kGroundElevationRawPerMetre * kFeetPerMetre;

  // Speed.
  const bool airspeed_hold = Read(h, Var::AutopilotAirspeedHold_bool) != 0.0;
  const bool mach_hold = Read(h, Var::AutopilotMachHold_bool) != 0.0;
  const bool brake_set = Read(h, Var::ParkingBrake_raw) >= kParkingBrakeSet;
  const double brakes =
      std::clamp(std::max(Read(h, Var::LeftBrake_raw), Read(h, Var::RightBrake_raw)) / kFullBrake, 0.0, 1.0);
  const double spoilers = std::clamp(
      (Read(h, Var::LeftSpoiler_pos16k) + Read(h, Var::RightSpoiler_pos16k)) / (2.0 * kFullTravel), 0.0, 1.0);
  const double spoiler_drag = spoilers * R::kSpoilerDragKtPerS;
  const double flap_drag = std::clamp(Read(h, Var::FlapSurface_pos16k) / kFullTravel, 0.0, 1.0) * R::kFlapDragKtPerS;
  if (on_ground && brake_set) {
    ias = 0.0;
  } else if (on_ground && brakes > 0.0) {
    ias = std::max(0.0, ias - (R::kRollingDragKtPerS + spoiler_drag + R::kGroundDragPerKt * ias +
                               brakes * R::kBrakingKtPerS) * dt);
  } else if (mach_hold || airspeed_hold) {
    const double target = mach_hold ? SpeedForMachKt(Read(h, Var::AutopilotMachTarget_mach), altitude)
                                    : std::max(0.0, Read(h, Var::AutopilotAirspeedTarget_kt));
    ias = Toward(ias, target, (target > ias ? R::kAccelerationKtPerS : R::kDecelerationKtPerS) * dt);
  } else if (on_ground) {
    // The engines push; the wheels, the air and the spoilers hold back, more the faster it rolls.
    const double push = R::kFullThrustKtPerS * EngineThrust(h);
    ias = std::max(0.0, ias + (push - R::kRollingDragKtPerS - spoiler_drag - R::kGroundDragPerKt * ias) * dt);
  } else {
    // Airborne without a speed hold: running engines push against what the speed and the climb
    // cost, so the speed settles where the two meet (alpha floor's full thrust gains speed). An
    // aircraft put in the air without running engines keeps its speed.
    const double thrust = EngineThrust(h);
    const double push = thrust > 0.0 ? AirborneThrustKtPerS(thrust, ias, vs) : 0.0;
    ias = std::max(0.0, ias + (push - spoiler_drag - flap_drag) * dt);
  }

  // Vertical path.
  if (on_ground) {
    vs = 0.0;
    altitude = ground_ft;
    if (ias >= R::kRotationSpeedKt) {
      on_ground = false;
      vs = R::kLiftOffClimbFpm;
    }
  } else {
    double wanted = vs;
    if (autopilot && Read(h, Var::AutopilotAltitudeHold_bool) != 0.0) {
      const double target = Read(h, Var::AutopilotAltitudeTarget_ft);
      const double set = std::fabs(Read(h, Var::AutopilotVerticalSpeedTarget_fpm));
      const double limit = set > 0.0 ? set : R::kDefaultClimbFpm;
      const double off = target - altitude;
      wanted = std::clamp(off * R::kCaptureFpmPerFt, -limit, limit);
      if (std::fabs(off) < kAltitudeSnapFt && std::fabs(vs) < kAltitudeSnapFpm) {
        altitude = target;
        vs = wanted = 0.0;
      }
    }
    vs = Toward(vs, wanted, R::kVerticalAccelerationFpmPerS * dt);
    altitude += vs * dt / kSecondsPerMinute;
    if (altitude <= ground_ft && vs <= 0.0) {
      on_ground = true;
      altitude = ground_ft;
      vs = 0.0;
    }
  }

  const double tas = TrueAirspeedKt(ias, altitude);

  // Heading: a coordinated turn at the bank flown.
  if (on_ground) {
    bank = 0.0;
  } else {
    double wanted_bank = bank;
    bool heading_hold = autopilot && Read(h, Var::AutopilotHeadingHold_bool) != 0.0;
    double heading_target = Read(h, Var::AutopilotHeadingTarget_deg);
    // The navigation hold following the GPS flies the course to its active waypoint.
    if (autopilot && Read(h, Var::AutopilotNavHold_bool) != 0.0 && Read(h, Var::GpsDrivesNav_bool) != 0.0 &&
        !h.Gps().Plan().empty()) {
      heading_hold = true;
      heading_target = Wrap360(Degrees(Read(h, Var::GpsDesiredTrack_rad)) - Read(h, Var::MagneticVariation_deg));
    }
    if (heading_hold) {
      const double off = Wrap180(heading_target - heading);
      // A right turn (heading growing) banks right: negative.
      wanted_bank = std::clamp(-off * R::kBankPerDegreeOff, -R::kMaxBankDeg, R::kMaxBankDeg);
      if (std::fabs(off) < kHeadingSnapDeg) {
        heading = Wrap360(heading_target);
        wanted_bank = 0.0;
      }
    } else if (autopilot) {
      wanted_bank = 0.0;
    } else {
      const double trim_deg = Degrees(Read(h, Var::RudderTrim_rad));
      heading = Wrap360(heading + trim_deg * R::kTrimYawDegPerSPerDeg * dt);
    }
    bank = Toward(bank, wanted_bank, R::kBankRateDegPerS * dt);
    const double rate = -kTurnRateConstant * std::tan(Radians(std::clamp(bank, -R::kMaxBankDeg * 2, R::kMaxBankDeg * 2))) /
                        std::max(tas, kMinTurnSpeedKt);
    heading = Wrap360(heading + rate * dt);
  }

  // Pitch: the flight path plus the angle of attack the speed needs.
  double wanted_pitch = 0.0;
  if (!on_ground) {
    const double path = Degrees(std::atan2(vs, std::max(tas, 1.0) * kFpmPerKnotOfPath));
    const double reference = kAlphaReferenceKt / std::max(ias, 1.0);
    wanted_pitch = path + std::clamp(kCruiseAlphaDeg + kAlphaGainDeg * reference * reference, 0.0, kMaxAlphaDeg);
  }
  pitch = Toward(pitch, wanted_pitch, kPitchRateDegPerS * dt);

  // Over the ground, with the wind.
  const double variation = Read(h, Var::MagneticVariation_deg);
  const double true_heading = Wrap360(heading + variation);
  const double wind = Read(h, Var::WindSpeed_kt), wind_from = Read(h, Var::WindDirection_deg);
  const double relative_wind = Radians(wind_from - true_heading);
  const double headwind = on_ground ? 0.0 : wind * std::cos(relative_wind);
  const double crosswind = on_ground ? 0.0 : wind * std::sin(relative_wind); // from the right: positive
  const double ground_speed = std::max(0.0, (on_ground ? ias : tas) - headwind);

  double latitude = Read(h, Var::Latitude_raw) / kLatitudeRawPerDegree;
  double longitude = Read(h, Var::Longitude_raw) / kLongitudeRawPerDegree;
  const double travelled = ground_speed * dt / kSecondsPerHour;
  latitude += travelled * std::cos(Radians(true_heading)) / kNmPerDegreeLatitude;
  const double cos_lat = std::max(std::cos(Radians(latitude)), 1e-6);
  longitude += travelled * std::sin(Radians(true_heading)) / (kNmPerDegreeLatitude * cos_lat);
  latitude = std::clamp(latitude, -89.9, 89.9);
  longitude = Wrap180(longitude);

  const double altitude_m = altitude / kFeetPerMetre;
  const double mach = tas / SpeedOfSoundKt(altitude);
  const double outside_c = std::max(kTropopauseKelvin, kSeaLevelKelvin - kLapseKelvinPerFt * altitude) - kKelvinAtZeroCelsius;

  h.Set(Var::OnGround_bool, on_ground ? 1.0 : 0.0);
  h.Set(Var::IndicatedAirspeed_kt, ias);
  h.Set(Var::MachNumber_raw, mach * kMachRawPerMach);
  h.Set(Var::IndicatedAltitude_ft, altitude);
  h.Set(Var::Altitude_m, altitude_m);
  h.Set(Var::RadioAltitude_m, std::max(0.0, (altitude - ground_ft) / kFeetPerMetre));
  h.Set(Var::VerticalSpeed_raw, vs / kSecondsPerMinute / kFeetPerMetre * kVerticalRawPerMps);
  h.Set(Var::MagneticHeading_deg, heading);
  h.Set(Var::TrueHeading_deg, true_heading);
  h.Set(Var::Bank_deg, bank);
  h.Set(Var::BankAngleWrapped_deg, Wrap360(bank));
  h.Set(Var::Pitch_deg, pitch);
  h.Set(Var::GroundSpeed_fps, ground_speed / kKnotsPerFps);
  h.Set(Var::GroundSpeedMetric_mps, ground_speed * kMpsPerKnot);
  h.Set(Var::LateralSpeed_fps, -crosswind / kKnotsPerFps);
  h.Set(Var::Latitude_raw, latitude * kLatitudeRawPerDegree);
  h.Set(Var::Longitude_raw, longitude * kLongitudeRawPerDegree);
  h.Set(Var::StaticAirTemperature_degc, outside_c);
}

} // namespace simhost
