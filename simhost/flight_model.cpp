#include "simhost/flight_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/aircraft_data.h"
#include "simhost/control_laws.h"
#include "simhost/host.h"

namespace simhost {
namespace {

using host::Var;
using host::units::kFeetPerMetre;

// Units and the air.
constexpr double kGravity = 9.80665;
constexpr double kSeaLevelDensity = 1.225; // kg/m^3
constexpr double kMpsPerKnot = host::units::kMetresPerSecondPerKnot;
constexpr double kKnotsPerFps = host::units::kKnotsPerFootPerSecond;
constexpr double kKilogramsPerGallon = host::units::kKilogramsPerGallon;
constexpr double kMachRawPerMach = host::units::kMachRawPerMach;
constexpr double kVerticalRawPerMps = host::units::kVerticalSpeedRawPerMps;
constexpr double kGroundElevationRawPerMetre = host::units::kElevationRawPerMetre;
constexpr double kLatitudeRawPerDegree = host::units::kLatitudeRawPerDegree;
constexpr double kLongitudeRawPerDegree = host::units::kLongitudeRawPerDegree;
constexpr double kSpeedRawPerKnot = host::units::kMaxSpeedRawPerKnot;
constexpr double kFullTankLevel = host::units::kFullTankLevel;
constexpr double kNmPerDegreeLatitude = host::units::kNauticalMilesPerDegree;
constexpr double kSecondsPerHour = host::units::kSecondsPerHour;
constexpr double kSecondsPerMinute = host::units::kSecondsPerMinute;
constexpr double kSeaLevelSoundMps = 340.29;
constexpr double kSeaLevelKelvin = 288.15;
constexpr double kTropopauseKelvin = 216.65;
constexpr double kTropopauseFt = 36089.0;
constexpr double kLapseKelvinPerFt = 0.0019812;
constexpr double kDensityExponent = 4.2559; // density ratio = temperature ratio ^ this, below the tropopause
constexpr double kStratosphereScaleFt = 20806.0;
constexpr double kKelvinAtZeroCelsius = 273.15;

// Controls and configuration in host units.
constexpr double kParkingBrakeSet = host::units::kFullBrake;
constexpr double kFullBrake = host::units::kFullBrake;
constexpr double kFullTravel = host::units::kFullTravel;
constexpr double kGearDown = host::units::kLastPosition;
constexpr double kReverserDeployed = 0.5;

// Speeds of the envelope, as multiples of the stall speed or margins, knots.
constexpr double kLowestSelectableFactor = 1.23; // VLS
constexpr double kTakeoffSafetyFactor = 1.13;    // V2, of the stall speed in the takeoff configuration
constexpr double kTakeoffSpeedMarginKt = 10.0;   // the flight director's takeoff speed: V2 + 10
constexpr double kBelowTargetKt = 3.0, kAboveTargetKt = 10.0;
constexpr double kDefaultMaxOperatingKt = 350.0;
constexpr double kSpeedPathPerKt = 0.004; // path, radians, to win back a knot of speed
constexpr double kSteepestSpeedPathRad = 0.25;
// Vertical modes.
constexpr double kDefaultClimbFpm = 1800.0; // altitude hold with no vertical speed target
constexpr double kCaptureFpmPerFt = 4.0;    // how the altitude hold eases onto its target
constexpr double kAltitudeSnapFt = 3.0, kAltitudeSnapFpm = 200.0;
constexpr double kGlidePathDeg = 3.0;
constexpr double kGlideFpmPerFullScale = 600.0; // more descent per full-scale deviation below the path
constexpr double kGlideCaptureFullScale = 0.05; // of the deviation below the path, where the capture begins
constexpr double kFlareHeightFt = 60.0;
constexpr double kFlareTouchdownFpm = 90.0, kFlareFpmPerFt = 12.0; // sinking 12 ft/min per foot, 90 ft/min at touchdown
constexpr double kFpmPerMps = kFeetPerMetre * kSecondsPerMinute;

// Lateral modes.
constexpr double kBankPerDegreeOff = 2.0;       // bank asked for per degree of heading error
constexpr double kLocaliserInterceptDeg = 30.0; // heading off the course at a full-scale deviation
constexpr double kGroundSteeringDegPerS = 3.0;
constexpr double kTrimYawDegPerSPerDeg = 0.2; // rudder trim turns the aircraft without the autopilot
constexpr double kHeadingSnapDeg = 0.1;

// Attitude.
constexpr double kPitchRateDegPerS = 3.0;
constexpr double kLowestAlphaDeg = -5.0, kHighestAlphaDeg = 20.0;
constexpr double kSlowestFlyingMps = 20.0; // below this speed the equations keep this one
constexpr double kPathLimitRad = 1.2;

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
double Wrap180(double deg) { return Wrap360(deg + 180.0) - 180.0; }
double Radians(double deg) { return deg * std::numbers::pi / 180.0; }
double Degrees(double rad) { return rad * 180.0 / std::numbers::pi; }

double AirKelvin(double altitude_ft) {
  return std::max(kTropopauseKelvin,
                  kSeaLevelKelvin - kLapseKelvinPerFt * std::clamp(altitude_ft, -5000.0, kTropopauseFt));
}

double SoundMps(double altitude_ft) { return kSeaLevelSoundMps * std::sqrt(AirKelvin(altitude_ft) / kSeaLevelKelvin); }

// Fuel on board, every tank: the three whose quantity the host keeps and the two outer ones it
// keeps as a fill level.
double FuelKg(const Host& h) {
  double gallons = std::max(0.0, Read(h, Var::LeftTankQuantity_gal)) +
                   std::max(0.0, Read(h, Var::RightTankQuantity_gal)) +
                   std::max(0.0, Read(h, Var::CentreTankQuantity_gal));
  const Var outer[][2] = {{Var::LeftOuterTankLevel_raw, Var::LeftOuterTankCapacity_gal},
                          {Var::RightOuterTankLevel_raw, Var::RightOuterTankCapacity_gal}};
  for (const auto& [level, capacity] : outer)
    gallons += std::clamp(Read(h, level) / kFullTankLevel, 0.0, 1.0) * std::max(0.0, Read(h, capacity));
  return gallons * kKilogramsPerGallon;
}

// Everything the forces depend on, this step.
struct Air {
  double density_ratio, tas_mps, mach, dynamic_area; // dynamic pressure x wing area, newtons per unit coefficient
  double weight_n, mass_kg;
  double max_lift, zero_alpha_lift, zero_lift_drag;
  double thrust_n;
  double stall_kt;
};

double Drag(const AircraftData& a, const Air& air, double lift_coefficient) {
  return air.dynamic_area * (air.zero_lift_drag + a.induced_drag_factor * lift_coefficient * lift_coefficient);
}

// The flight path, radians, along which the speed moves toward `target_kt`: what the thrust left
// over after the drag of level flight can climb, less what it takes to win the speed back.
double PathForSpeed(const AircraftData& a, const Air& air, double ias_kt, double target_kt) {
  const double level_lift = std::min(air.max_lift, air.weight_n / std::max(air.dynamic_area, 1.0));
  const double excess = (air.thrust_n - Drag(a, air, level_lift)) / air.weight_n;
  return std::asin(
      std::clamp(excess - kSpeedPathPerKt * (target_kt - ias_kt), -kSteepestSpeedPathRad, kSteepestSpeedPathRad));
}

double EngineThrust(const Host& h, const AircraftData& a, double density_ratio, double mach) {
  constexpr Var kEngines[][2] = {{Var::Engine1N1_pct, Var::Engine1Reverser_ratio},
                                 {Var::Engine2N1_pct, Var::Engine2Reverser_ratio}};
  double thrust = 0.0;
  for (const auto& [n1, reverser] : kEngines) {
    const double forward = a.ThrustN(Read(h, n1), density_ratio, mach);
    thrust += Read(h, reverser) > kReverserDeployed ? -a.reverse_thrust_share * forward : forward;
  }
  return thrust;
}

} // namespace

double DensityRatio(double altitude_ft) {
  if (altitude_ft <= kTropopauseFt) return std::pow(AirKelvin(altitude_ft) / kSeaLevelKelvin, kDensityExponent);
  const double at_tropopause = std::pow(kTropopauseKelvin / kSeaLevelKelvin, kDensityExponent);
  return at_tropopause * std::exp(-(std::min(altitude_ft, 100000.0) - kTropopauseFt) / kStratosphereScaleFt);
}

void StepFlightModel(Host& h, double dt) {
  if (!std::isfinite(dt) || dt <= 0.0) return;
  const AircraftData& a = h.FlownAircraft();
  FlightMemory& memory = h.Flight();
  const bool autopilot = Read(h, Var::AutopilotEngaged_bool) != 0.0;
  bool on_ground = Read(h, Var::OnGround_bool) != 0.0;
  const double ias_before = std::max(0.0, Read(h, Var::IndicatedAirspeed_kt));
  double ias = ias_before;
  double altitude = Read(h, Var::IndicatedAltitude_ft);
  double vs_fpm = Read(h, Var::VerticalSpeed_raw) / kVerticalRawPerMps * kFpmPerMps;
  double heading = Wrap360(Read(h, Var::MagneticHeading_deg));
  double bank = std::clamp(Read(h, Var::Bank_deg), -90.0, 90.0);
  double pitch = Read(h, Var::Pitch_deg);
  const double ground_ft = Read(h, Var::GroundElevation_raw) / kGroundElevationRawPerMetre * kFeetPerMetre;
  const double radio_ft = std::max(0.0, altitude - ground_ft);

  // The air, the configuration and the engines.
  Air air{};
  air.density_ratio = DensityRatio(altitude);
  air.tas_mps = on_ground ? ias * kMpsPerKnot : ias * kMpsPerKnot / std::sqrt(air.density_ratio);
  air.mach = air.tas_mps / SoundMps(altitude);
  air.dynamic_area = 0.5 * kSeaLevelDensity * (ias * kMpsPerKnot) * (ias * kMpsPerKnot) * a.wing_area_m2;
  air.mass_kg = a.operating_empty_mass_kg + a.payload_kg + FuelKg(h);
  air.weight_n = air.mass_kg * kGravity;
  const double flaps = std::clamp(Read(h, Var::FlapSurface_pos16k) / kFullTravel, 0.0, 1.0);
  const double gear = std::clamp((Read(h, Var::NoseGearPosition_pos16k) + Read(h, Var::LeftGearPosition_pos16k) +
                                  Read(h, Var::RightGearPosition_pos16k)) /
                                     (3.0 * kGearDown),
                                 0.0, 1.0);
  const double spoilers = std::clamp(
      (Read(h, Var::LeftSpoiler_pos16k) + Read(h, Var::RightSpoiler_pos16k)) / (2.0 * kFullTravel), 0.0, 1.0);
  air.max_lift = a.max_lift.At(flaps);
  air.zero_alpha_lift = a.zero_alpha_lift.At(flaps);
  air.zero_lift_drag = a.zero_lift_drag.At(flaps) + a.gear_drag * gear + a.spoiler_drag * spoilers;
  air.thrust_n = EngineThrust(h, a, air.density_ratio, air.mach);
  air.stall_kt = std::sqrt(2.0 * air.weight_n / (kSeaLevelDensity * a.wing_area_m2 * air.max_lift)) / kMpsPerKnot;
  const double vls_kt = kLowestSelectableFactor * air.stall_kt;

  double drag = 0.0;
  double path = 0.0; // flight path angle, radians
  double lift_coefficient = 0.0;
  double wanted_bank = bank;

  const bool airspeed_hold = Read(h, Var::AutopilotAirspeedHold_bool) != 0.0;
  const double speed_target = Read(h, Var::AutopilotAirspeedTarget_kt);
  if (autopilot) memory.takeoff_guidance = false;

  if (on_ground) {
    // Rolling: the thrust against the air, the wheels' rolling friction and the brakes; the
    // weight the wing does not carry presses the wheels down.
    const bool parking = Read(h, Var::ParkingBrake_raw) >= kParkingBrakeSet;
    const double brakes =
        parking
            ? 1.0
            : std::clamp(std::max(Read(h, Var::LeftBrake_raw), Read(h, Var::RightBrake_raw)) / kFullBrake, 0.0, 1.0);
    const double rotate_kt = a.rotation_speed_factor * air.stall_kt;
    const bool rotating = ias >= rotate_kt && air.thrust_n > 0.0 && brakes == 0.0;
    pitch = Toward(pitch, rotating ? a.rotation_pitch_deg : 0.0, kPitchRateDegPerS * dt);
    lift_coefficient = std::min(air.max_lift, air.zero_alpha_lift + a.lift_slope_per_deg * std::max(0.0, pitch));
    const double lift = air.dynamic_area * lift_coefficient * (1.0 - a.spoiler_lift_loss * spoilers);
    drag = Drag(a, air, lift_coefficient);
    const double pressed = std::max(0.0, air.weight_n - lift);
    const double friction = (a.rolling_friction + a.brake_friction * brakes) * pressed;
    double speed = ias * kMpsPerKnot;
    if (speed > 0.0 || std::fabs(air.thrust_n) > friction) {
      const double push = air.thrust_n - drag;
      speed =
          std::max(0.0, speed + (push - (speed > 0.0 ? friction : std::copysign(friction, push))) / air.mass_kg * dt);
    }
    ias = speed / kMpsPerKnot;
    vs_fpm = 0.0;
    altitude = ground_ft;
    if (pitch > 0.0 && lift >= air.weight_n) {
      on_ground = false;
      memory.takeoff_guidance = !autopilot;
    }
    // A localiser roll-out steers down the runway's centre line.
    if (autopilot && Read(h, Var::AutopilotLocaliserHold_bool) != 0.0 && Read(h, Var::LocaliserValid_bool) != 0.0 &&
        ias > 1.0) {
      const double course = Read(h, Var::Nav1Course_deg) +
                            std::clamp(Read(h, Var::LocaliserDeviation_raw), -1.0, 1.0) * kLocaliserInterceptDeg;
      heading = Wrap360(
          heading + std::clamp(Wrap180(course - heading), -kGroundSteeringDegPerS * dt, kGroundSteeringDegPerS * dt));
    }
    bank = 0.0;
    wanted_bank = 0.0;
    memory.glide_captured = false;
    h.Set(Var::ElevatorDeflection_raw, 0.0);
    h.Set(Var::AileronDeflection_raw, 0.0);
  } else {
    const double tas = std::max(air.tas_mps, kSlowestFlyingMps);
    path = std::asin(std::clamp(vs_fpm / kFpmPerMps / tas, -1.0, 1.0));

    // The vertical mode's path.
    double wanted = path;
    const double tas_kt = air.tas_mps / kMpsPerKnot;
    // The glide slope is captured from below, once the aircraft reaches it; then followed down.
    const bool glide_received =
        autopilot && Read(h, Var::AutopilotGlideslopeHold_bool) != 0.0 && Read(h, Var::GlideslopeValid_bool) != 0.0;
    // Over the runway the flare goes on by the radio altitude, whatever the receiver hears.
    if (!glide_received && !(memory.glide_captured && radio_ft < kFlareHeightFt))
      memory.glide_captured = false;
    else if (Read(h, Var::GlideslopeDeviation_raw) >= -kGlideCaptureFullScale)
      memory.glide_captured = true;
    const bool glide = memory.glide_captured;
    if (glide) {
      double fpm = -tas_kt * kMpsPerKnot * kFpmPerMps * std::tan(Radians(kGlidePathDeg)) -
                   kGlideFpmPerFullScale * std::clamp(Read(h, Var::GlideslopeDeviation_raw), -1.0, 1.0);
      if (radio_ft < kFlareHeightFt) fpm = std::max(fpm, -(kFlareTouchdownFpm + kFlareFpmPerFt * radio_ft));
      wanted = std::asin(std::clamp(fpm / kFpmPerMps / tas, -1.0, 1.0));
    } else if (autopilot && Read(h, Var::AutopilotAltitudeHold_bool) != 0.0) {
      const double set = std::fabs(Read(h, Var::AutopilotVerticalSpeedTarget_fpm));
      const double limit = set > 0.0 ? set : kDefaultClimbFpm;
      const double fpm =
          std::clamp((Read(h, Var::AutopilotAltitudeTarget_ft) - altitude) * kCaptureFpmPerFt, -limit, limit);
      wanted = std::asin(std::clamp(fpm / kFpmPerMps / tas, -1.0, 1.0));
    } else if (memory.takeoff_guidance) {
      wanted = PathForSpeed(a, air, ias, kTakeoffSafetyFactor * air.stall_kt + kTakeoffSpeedMarginKt);
    }
    const double mode_wanted = wanted;
    // The envelope: no climb the speed cannot pay for, no dive past the speed wanted.
    const double vmo_raw = Read(h, Var::MaxOperatingSpeed_raw);
    const double vmo_kt = vmo_raw > 0.0 ? vmo_raw / kSpeedRawPerKnot : kDefaultMaxOperatingKt;
    const double ceiling_kt =
        airspeed_hold && speed_target > 0.0 ? std::min(vmo_kt, speed_target + kAboveTargetKt) : vmo_kt;
    // Above the speed wanted the descent flattens, to level at most.
    if (!glide) wanted = std::max(wanted, std::min(0.0, PathForSpeed(a, air, ias, ceiling_kt)));
    // Below the autothrust's target the climb flattens to level at most; below the lowest
    // selectable speed the aircraft gives up height.
    double floor_path = PathForSpeed(a, air, ias, vls_kt);
    if (airspeed_hold && speed_target > 0.0)
      floor_path = std::min(floor_path, std::max(0.0, PathForSpeed(a, air, ias, speed_target - kBelowTargetKt)));
    // In the flare the speed bleeds off as it must.
    const bool flaring = glide && radio_ft < kFlareHeightFt;
    if (!flaring) wanted = std::min(wanted, floor_path);

    const PitchCommand pitch_law = PitchLaw(wanted, path, tas, bank);
    // The wing gives what the law asks, up to its stall.
    const double asked = pitch_law.load_factor * air.weight_n / std::max(air.dynamic_area, 1.0);
    lift_coefficient = std::min(asked, air.max_lift);
    const double lift = lift_coefficient * air.dynamic_area;
    drag = Drag(a, air, lift_coefficient);
    const double bank_cos = std::cos(Radians(bank));
    path += kGravity / tas * (lift / air.weight_n * bank_cos - std::cos(path)) * dt;
    path = std::clamp(path, -kPathLimitRad, kPathLimitRad);
    const double along = (air.thrust_n - drag) / air.mass_kg - kGravity * std::sin(path);
    const double new_tas = std::max(0.0, air.tas_mps + along * dt);
    ias = new_tas * std::sqrt(air.density_ratio) / kMpsPerKnot;
    vs_fpm = new_tas * std::sin(path) * kFpmPerMps;
    altitude += vs_fpm * dt / kSecondsPerMinute;
    // Captured: the altitude hold holds its target exactly.
    const double target_ft = Read(h, Var::AutopilotAltitudeTarget_ft);
    if (autopilot && !glide && wanted == mode_wanted && Read(h, Var::AutopilotAltitudeHold_bool) != 0.0 &&
        std::fabs(target_ft - altitude) < kAltitudeSnapFt && std::fabs(vs_fpm) < kAltitudeSnapFpm) {
      altitude = target_ft;
      vs_fpm = 0.0;
      path = 0.0;
    }
    if (altitude <= ground_ft && vs_fpm <= 0.0) {
      on_ground = true;
      altitude = ground_ft;
      vs_fpm = 0.0;
      path = 0.0;
      memory.takeoff_guidance = false;
    }
    const double alpha =
        std::clamp((lift_coefficient - air.zero_alpha_lift) / a.lift_slope_per_deg, kLowestAlphaDeg, kHighestAlphaDeg);
    pitch = Toward(pitch, Degrees(path) + alpha, kPitchRateDegPerS * dt);
    h.Set(Var::ElevatorDeflection_raw, pitch_law.elevator);

    // The lateral mode's bank.
    bool heading_hold = autopilot && Read(h, Var::AutopilotHeadingHold_bool) != 0.0;
    double heading_target = Read(h, Var::AutopilotHeadingTarget_deg);
    if (autopilot && Read(h, Var::AutopilotLocaliserHold_bool) != 0.0 && Read(h, Var::LocaliserValid_bool) != 0.0) {
      heading_hold = true;
      heading_target = Read(h, Var::Nav1Course_deg) +
                       std::clamp(Read(h, Var::LocaliserDeviation_raw), -1.0, 1.0) * kLocaliserInterceptDeg;
    } else if (autopilot && Read(h, Var::AutopilotNavHold_bool) != 0.0 && Read(h, Var::GpsDrivesNav_bool) != 0.0 &&
               !h.Gps().Plan().empty()) {
      // The navigation hold following the GPS flies the course to its active waypoint.
      heading_hold = true;
      heading_target = Degrees(Read(h, Var::GpsDesiredTrack_rad)) - Read(h, Var::MagneticVariation_deg);
    }
    if (heading_hold) {
      const double off = Wrap180(heading_target - heading);
      // A right turn (heading growing) banks right: negative.
      wanted_bank = std::clamp(-off * kBankPerDegreeOff, -RollLawLimits::kMaxBankDeg, RollLawLimits::kMaxBankDeg);
      if (std::fabs(off) < kHeadingSnapDeg && std::fabs(bank) < kHeadingSnapDeg) {
        heading = Wrap360(heading_target);
        wanted_bank = 0.0;
      }
    } else if (autopilot) {
      wanted_bank = 0.0;
    } else {
      heading = Wrap360(heading + Degrees(Read(h, Var::RudderTrim_rad)) * kTrimYawDegPerSPerDeg * dt);
    }
    const RollCommand roll_law = RollLaw(wanted_bank, bank);
    bank += roll_law.rate_deg_per_s * dt;
    h.Set(Var::AileronDeflection_raw, roll_law.aileron);
    heading = Wrap360(heading - Degrees(kGravity * std::tan(Radians(std::clamp(bank, -60.0, 60.0))) / tas) * dt);
  }
  h.Set(Var::RudderDeflection_raw, YawLaw(Read(h, Var::RudderTrim_rad)));

  const double density_ratio = DensityRatio(altitude);
  const double tas_kt = on_ground ? ias : ias / std::sqrt(density_ratio);
  memory.acceleration_kt_per_s = (ias - ias_before) / dt;
  memory.thrust_n = air.thrust_n;
  memory.drag_n = drag;
  memory.mass_kg = air.mass_kg;
  memory.stall_speed_kt = air.stall_kt;

  // Over the ground, with the wind.
  const double variation = Read(h, Var::MagneticVariation_deg);
  const double true_heading = Wrap360(heading + variation);
  const double wind = Read(h, Var::WindSpeed_kt), wind_from = Read(h, Var::WindDirection_deg);
  const double relative_wind = Radians(wind_from - true_heading);
  const double headwind = on_ground ? 0.0 : wind * std::cos(relative_wind);
  const double crosswind = on_ground ? 0.0 : wind * std::sin(relative_wind); // from the right: positive
  const double ground_speed = std::max(0.0, tas_kt * std::cos(path) - headwind);

  double latitude = Read(h, Var::Latitude_raw) / kLatitudeRawPerDegree;
  double longitude = Read(h, Var::Longitude_raw) / kLongitudeRawPerDegree;
  const double travelled = ground_speed * dt / kSecondsPerHour;
  latitude += travelled * std::cos(Radians(true_heading)) / kNmPerDegreeLatitude;
  const double cos_lat = std::max(std::cos(Radians(latitude)), 1e-6);
  longitude += travelled * std::sin(Radians(true_heading)) / (kNmPerDegreeLatitude * cos_lat);
  latitude = std::clamp(latitude, -89.9, 89.9);
  longitude = Wrap180(longitude);

  h.Set(Var::OnGround_bool, on_ground ? 1.0 : 0.0);
  h.Set(Var::IndicatedAirspeed_kt, ias);
  h.Set(Var::MachNumber_raw, tas_kt * kMpsPerKnot / SoundMps(altitude) * kMachRawPerMach);
  h.Set(Var::IndicatedAltitude_ft, altitude);
  h.Set(Var::Altitude_m, altitude / kFeetPerMetre);
  h.Set(Var::RadioAltitude_m, std::max(0.0, (altitude - ground_ft) / kFeetPerMetre));
  h.Set(Var::VerticalSpeed_raw, vs_fpm / kFpmPerMps * kVerticalRawPerMps);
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
  h.Set(Var::StaticAirTemperature_degc, AirKelvin(altitude) - kKelvinAtZeroCelsius);
}

} // namespace simhost
