#include "simhost/flight_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/aircraft_data.h"
#include "simhost/control_laws.h"
#include "simhost/finite.h"
#include "simhost/host.h"

namespace simhost {
namespace {

using host::Var;
using host::units::kElevationRawPerMetre;
using host::units::kFeetPerMetre;
using host::units::kFullBrake;
using host::units::kFullTankLevel;
using host::units::kFullTravel;
using host::units::kKilogramsPerGallon;
using host::units::kKnotsPerFootPerSecond;
using host::units::kLatitudeRawPerDegree;
using host::units::kLongitudeRawPerDegree;
using host::units::kMachRawPerMach;
using host::units::kMaxSpeedRawPerKnot;
using host::units::kMetresPerSecondPerKnot;
using host::units::kNauticalMilesPerDegree;
using host::units::kSecondsPerHour;
using host::units::kSecondsPerMinute;
using host::units::kVerticalSpeedRawPerMps;

// The air.
constexpr double kGravity = 9.80665;
constexpr double kSeaLevelDensity = 1.225; // kg/m^3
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
  double gallons = std::max(0.0, ReadFinite(h, Var::LeftTankQuantity_gal)) +
                   std::max(0.0, ReadFinite(h, Var::RightTankQuantity_gal)) +
                   std::max(0.0, ReadFinite(h, Var::CentreTankQuantity_gal));
  const Var outer[][2] = {{Var::LeftOuterTankLevel_raw, Var::LeftOuterTankCapacity_gal},
                          {Var::RightOuterTankLevel_raw, Var::RightOuterTankCapacity_gal}};
  for (const auto& [level, capacity] : outer)
    gallons += std::clamp(ReadFinite(h, level) / kFullTankLevel, 0.0, 1.0) * std::max(0.0, ReadFinite(h, capacity));
  return gallons * kKilogramsPerGallon;
}

// The speed below which the wing, at its greatest lift coefficient, no longer carries the weight.
double OneGStallKt(const AircraftData& a, double weight_n, double max_lift) {
  return std::sqrt(2.0 * weight_n / (kSeaLevelDensity * a.wing_area_m2 * max_lift)) / kMetresPerSecondPerKnot;
}

double FlapShare(const Host& h) { return std::clamp(ReadFinite(h, Var::FlapSurface_pos16k) / kFullTravel, 0.0, 1.0); }

double MassKg(const Host& h, const AircraftData& a) { return a.operating_empty_mass_kg + a.payload_kg + FuelKg(h); }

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
    const double forward = a.ThrustN(ReadFinite(h, n1), density_ratio, mach);
    thrust += ReadFinite(h, reverser) > kReverserDeployed ? -a.reverse_thrust_share * forward : forward;
  }
  return thrust;
}

// The aircraft's motion as a step reads it from the host's variables, moves it and writes it back.
struct Motion {
  bool on_ground = false;
  double ias_kt = 0.0, altitude_ft = 0.0, vs_fpm = 0.0;
  double heading_deg = 0.0, bank_deg = 0.0, pitch_deg = 0.0;
  double path_rad = 0.0; // flight path angle
  double ground_ft = 0.0, radio_ft = 0.0;
  double drag_n = 0.0;
};

Motion ReadMotion(const Host& h) {
  Motion m;
  m.on_ground = ReadFinite(h, Var::OnGround_bool) != 0.0;
  m.ias_kt = std::max(0.0, ReadFinite(h, Var::IndicatedAirspeed_kt));
  m.altitude_ft = ReadFinite(h, Var::IndicatedAltitude_ft);
  m.vs_fpm = ReadFinite(h, Var::VerticalSpeed_raw) / kVerticalSpeedRawPerMps * kFpmPerMps;
  m.heading_deg = Wrap360(ReadFinite(h, Var::MagneticHeading_deg));
  m.bank_deg = std::clamp(ReadFinite(h, Var::Bank_deg), -90.0, 90.0);
  m.pitch_deg = ReadFinite(h, Var::Pitch_deg);
  m.ground_ft = ReadFinite(h, Var::GroundElevation_raw) / kElevationRawPerMetre * kFeetPerMetre;
  m.radio_ft = std::max(0.0, m.altitude_ft - m.ground_ft);
  return m;
}

double SpoilerShare(const Host& h) {
  return std::clamp(
      (ReadFinite(h, Var::LeftSpoiler_pos16k) + ReadFinite(h, Var::RightSpoiler_pos16k)) / (2.0 * kFullTravel), 0.0,
      1.0);
}

// The air, the configuration and the engines, as the forces of this step see them.
Air AirFor(const Host& h, const AircraftData& a, const Motion& m) {
  const double ias = m.ias_kt;
  Air air{};
  air.density_ratio = DensityRatio(m.altitude_ft);
  air.tas_mps =
      m.on_ground ? ias * kMetresPerSecondPerKnot : ias * kMetresPerSecondPerKnot / std::sqrt(air.density_ratio);
  air.mach = air.tas_mps / SoundMps(m.altitude_ft);
  air.dynamic_area =
      0.5 * kSeaLevelDensity * (ias * kMetresPerSecondPerKnot) * (ias * kMetresPerSecondPerKnot) * a.wing_area_m2;
  air.mass_kg = MassKg(h, a);
  air.weight_n = air.mass_kg * kGravity;
  const double flaps = FlapShare(h);
  const double gear =
      std::clamp((ReadFinite(h, Var::NoseGearPosition_pos16k) + ReadFinite(h, Var::LeftGearPosition_pos16k) +
                  ReadFinite(h, Var::RightGearPosition_pos16k)) /
                     (3.0 * kGearDown),
                 0.0, 1.0);
  air.max_lift = a.max_lift.At(flaps);
  air.zero_alpha_lift = a.zero_alpha_lift.At(flaps);
  air.zero_lift_drag = a.zero_lift_drag.At(flaps) + a.gear_drag * gear + a.spoiler_drag * SpoilerShare(h);
  air.thrust_n = EngineThrust(h, a, air.density_ratio, air.mach);
  air.stall_kt = OneGStallKt(a, air.weight_n, air.max_lift);
  return air;
}

// Rolling: the thrust against the air, the wheels' rolling friction and the brakes; the weight the
// wing does not carry presses the wheels down. Rotation at the rotation speed, lift-off once the
// wing lifts the weight; a localiser roll-out steers down the runway's centre line.
void Roll(Host& h, const AircraftData& a, const Air& air, bool autopilot, double dt, Motion& m) {
  FlightMemory& memory = h.Flight();
  const bool parking = ReadFinite(h, Var::ParkingBrake_raw) >= kParkingBrakeSet;
  const double brakes =
      parking ? 1.0
              : std::clamp(std::max(ReadFinite(h, Var::LeftBrake_raw), ReadFinite(h, Var::RightBrake_raw)) / kFullBrake,
                           0.0, 1.0);
  const double rotate_kt = a.rotation_speed_factor * air.stall_kt;
  const bool rotating = m.ias_kt >= rotate_kt && air.thrust_n > 0.0 && brakes == 0.0;
  m.pitch_deg = Toward(m.pitch_deg, rotating ? a.rotation_pitch_deg : 0.0, kPitchRateDegPerS * dt);
  const double lift_coefficient =
      std::min(air.max_lift, air.zero_alpha_lift + a.lift_slope_per_deg * std::max(0.0, m.pitch_deg));
  const double lift = air.dynamic_area * lift_coefficient * (1.0 - a.spoiler_lift_loss * SpoilerShare(h));
  m.drag_n = Drag(a, air, lift_coefficient);
  const double pressed = std::max(0.0, air.weight_n - lift);
  const double friction = (a.rolling_friction + a.brake_friction * brakes) * pressed;
  double speed = m.ias_kt * kMetresPerSecondPerKnot;
  if (speed > 0.0 || std::fabs(air.thrust_n) > friction) {
    const double push = air.thrust_n - m.drag_n;
    speed = std::max(0.0, speed + (push - (speed > 0.0 ? friction : std::copysign(friction, push))) / air.mass_kg * dt);
  }
  m.ias_kt = speed / kMetresPerSecondPerKnot;
  m.vs_fpm = 0.0;
  m.altitude_ft = m.ground_ft;
  if (m.pitch_deg > 0.0 && lift >= air.weight_n) {
    m.on_ground = false;
    memory.takeoff_guidance = !autopilot;
  }
  if (autopilot && ReadFinite(h, Var::AutopilotLocaliserHold_bool) != 0.0 &&
      ReadFinite(h, Var::LocaliserValid_bool) != 0.0 && m.ias_kt > 1.0) {
    const double course = ReadFinite(h, Var::Nav1Course_deg) +
                          std::clamp(ReadFinite(h, Var::LocaliserDeviation_raw), -1.0, 1.0) * kLocaliserInterceptDeg;
    m.heading_deg = Wrap360(m.heading_deg + std::clamp(Wrap180(course - m.heading_deg), -kGroundSteeringDegPerS * dt,
                                                       kGroundSteeringDegPerS * dt));
  }
  m.bank_deg = 0.0;
  memory.glide_captured = false;
  memory.level_change = false;
  h.Set(Var::ElevatorDeflection_raw, 0.0);
  h.Set(Var::AileronDeflection_raw, 0.0);
}

double PathForFpm(double fpm, double tas_mps) { return std::asin(std::clamp(fpm / kFpmPerMps / tas_mps, -1.0, 1.0)); }

// The speed the autothrottle's holds ask for: the airspeed hold's target, the Mach hold's Mach
// number at this altitude, else the speed the aircraft has.
double HeldSpeedKt(const Host& h, double ias_kt) {
  if (ReadFinite(h, Var::AutopilotMachHold_bool) != 0.0) {
    const double mach = ReadFinite(h, Var::MachNumber_raw) / kMachRawPerMach;
    return mach > 0.0 ? ias_kt * ReadFinite(h, Var::AutopilotMachTarget_mach) / mach : ias_kt;
  }
  const double target = ReadFinite(h, Var::AutopilotAirspeedTarget_kt);
  return ReadFinite(h, Var::AutopilotAirspeedHold_bool) != 0.0 && target > 0.0 ? target : ias_kt;
}

// A level change flies the held speed, but never past the maximum operating speed.
double LevelChangeSpeedKt(const Host& h, double ias_kt) { return std::min(HeldSpeedKt(h, ias_kt), MaxOperatingKt(h)); }

// The level change: up at climb thrust or down at idle, the path flying the held speed, never the
// wrong way; once the altitude hold's easing asks for no more than the vertical speed flown, it
// eases onto the target and holds it with the thrust on the speed.
double LevelChangePath(Host& h, const AircraftData& a, const Air& air, double tas, const Motion& m) {
  FlightMemory& memory = h.Flight();
  const double to_go_ft = ReadFinite(h, Var::AutopilotAltitudeTarget_ft) - m.altitude_ft;
  const double easing_fpm = to_go_ft * kCaptureFpmPerFt;
  if (std::fabs(easing_fpm) <= std::max(std::fabs(m.vs_fpm), kAltitudeSnapFpm)) memory.altitude_captured = true;
  if (memory.altitude_captured) return PathForFpm(std::clamp(easing_fpm, -kDefaultClimbFpm, kDefaultClimbFpm), tas);
  const bool up = to_go_ft > 0.0;
  memory.thrust = up ? ThrustMode::Climb : ThrustMode::Idle;
  const double path = PathForSpeed(a, air, m.ias_kt, LevelChangeSpeedKt(h, m.ias_kt));
  return up ? std::max(0.0, path) : std::min(0.0, path);
}

// The path the vertical mode asks for, and whether it is the glide slope's.
struct VerticalMode {
  double path_rad = 0.0;
  bool glide = false;
};

VerticalMode VerticalModePath(Host& h, const AircraftData& a, const Air& air, bool autopilot, double tas,
                              const Motion& m) {
  FlightMemory& memory = h.Flight();
  VerticalMode mode{.path_rad = m.path_rad};
  const double tas_kt = air.tas_mps / kMetresPerSecondPerKnot;
  // The glide slope is captured from below, once the aircraft reaches it; then followed down.
  const bool glide_received = autopilot && ReadFinite(h, Var::AutopilotGlideslopeHold_bool) != 0.0 &&
                              ReadFinite(h, Var::GlideslopeValid_bool) != 0.0;
  // Over the runway the flare goes on by the radio altitude, whatever the receiver hears.
  if (!glide_received && !(memory.glide_captured && m.radio_ft < kFlareHeightFt))
    memory.glide_captured = false;
  else if (ReadFinite(h, Var::GlideslopeDeviation_raw) >= -kGlideCaptureFullScale)
    memory.glide_captured = true;
  mode.glide = memory.glide_captured;
  // A level change lasts while the autopilot flies without the altitude hold, off the glide slope.
  if (!autopilot || mode.glide || ReadFinite(h, Var::AutopilotAltitudeHold_bool) != 0.0) memory.level_change = false;
  if (mode.glide) {
    double fpm = -tas_kt * kMetresPerSecondPerKnot * kFpmPerMps * std::tan(Radians(kGlidePathDeg)) -
                 kGlideFpmPerFullScale * std::clamp(ReadFinite(h, Var::GlideslopeDeviation_raw), -1.0, 1.0);
    if (m.radio_ft < kFlareHeightFt) fpm = std::max(fpm, -(kFlareTouchdownFpm + kFlareFpmPerFt * m.radio_ft));
    mode.path_rad = PathForFpm(fpm, tas);
  } else if (autopilot && ReadFinite(h, Var::AutopilotAltitudeHold_bool) != 0.0) {
    const double set = std::fabs(ReadFinite(h, Var::AutopilotVerticalSpeedTarget_fpm));
    const double limit = set > 0.0 ? set : kDefaultClimbFpm;
    const double fpm =
        std::clamp((ReadFinite(h, Var::AutopilotAltitudeTarget_ft) - m.altitude_ft) * kCaptureFpmPerFt, -limit, limit);
    mode.path_rad = PathForFpm(fpm, tas);
  } else if (autopilot && memory.level_change) {
    mode.path_rad = LevelChangePath(h, a, air, tas, m);
  } else if (memory.takeoff_guidance) {
    mode.path_rad = PathForSpeed(a, air, m.ias_kt, kTakeoffSafetyFactor * air.stall_kt + kTakeoffSpeedMarginKt);
  }
  return mode;
}

// The envelope: no climb the speed cannot pay for, no dive past the speed wanted.
double EnvelopePath(const Host& h, const AircraftData& a, const Air& air, const VerticalMode& mode, const Motion& m) {
  double wanted = mode.path_rad;
  const bool airspeed_hold = ReadFinite(h, Var::AutopilotAirspeedHold_bool) != 0.0;
  const double speed_target = ReadFinite(h, Var::AutopilotAirspeedTarget_kt);
  const double vmo_kt = MaxOperatingKt(h);
  const double ceiling_kt =
      airspeed_hold && speed_target > 0.0 ? std::min(vmo_kt, speed_target + kAboveTargetKt) : vmo_kt;
  // Above the speed wanted the descent flattens, to level at most.
  if (!mode.glide) wanted = std::max(wanted, std::min(0.0, PathForSpeed(a, air, m.ias_kt, ceiling_kt)));
  // Below the autothrust's target (which it never flies past the maximum operating speed) the
  // climb flattens to level at most; below the lowest selectable speed the aircraft gives up height.
  // A level change coming onto its altitude holds the altitude first, the thrust winning the speed.
  double floor_path = PathForSpeed(a, air, m.ias_kt, kLowestSelectableFactor * air.stall_kt);
  const bool capturing = h.Flight().level_change && h.Flight().altitude_captured;
  if (airspeed_hold && speed_target > 0.0 && !capturing)
    floor_path = std::min(
        floor_path, std::max(0.0, PathForSpeed(a, air, m.ias_kt, std::min(speed_target, vmo_kt) - kBelowTargetKt)));
  // In the flare the speed bleeds off as it must.
  const bool flaring = mode.glide && m.radio_ft < kFlareHeightFt;
  if (!flaring) wanted = std::min(wanted, floor_path);
  return wanted;
}

// The pitch law bends the path toward the one wanted, with the lift the wing gives up to its stall;
// the thrust left over after the drag and the slope moves the speed. Gives the lift coefficient flown.
double Climb(Host& h, const AircraftData& a, const Air& air, double wanted, double tas, double dt, Motion& m) {
  const PitchCommand pitch_law = PitchLaw(wanted, m.path_rad, tas, m.bank_deg);
  const double asked = pitch_law.load_factor * air.weight_n / std::max(air.dynamic_area, 1.0);
  const double lift_coefficient = std::min(asked, air.max_lift);
  const double lift = lift_coefficient * air.dynamic_area;
  m.drag_n = Drag(a, air, lift_coefficient);
  const double bank_cos = std::cos(Radians(m.bank_deg));
  m.path_rad += kGravity / tas * (lift / air.weight_n * bank_cos - std::cos(m.path_rad)) * dt;
  m.path_rad = std::clamp(m.path_rad, -kPathLimitRad, kPathLimitRad);
  const double along = (air.thrust_n - m.drag_n) / air.mass_kg - kGravity * std::sin(m.path_rad);
  const double new_tas = std::max(0.0, air.tas_mps + along * dt);
  m.ias_kt = new_tas * std::sqrt(air.density_ratio) / kMetresPerSecondPerKnot;
  m.vs_fpm = new_tas * std::sin(m.path_rad) * kFpmPerMps;
  m.altitude_ft += m.vs_fpm * dt / kSecondsPerMinute;
  h.Set(Var::ElevatorDeflection_raw, pitch_law.elevator);
  return lift_coefficient;
}

// The nose follows the path and the angle of attack the lift takes.
void Pitch(const AircraftData& a, const Air& air, double lift_coefficient, double dt, Motion& m) {
  const double alpha =
      std::clamp((lift_coefficient - air.zero_alpha_lift) / a.lift_slope_per_deg, kLowestAlphaDeg, kHighestAlphaDeg);
  m.pitch_deg = Toward(m.pitch_deg, Degrees(m.path_rad) + alpha, kPitchRateDegPerS * dt);
}

// Captured: the altitude hold, or a level change come to its target, holds the target exactly,
// unless the envelope overrode it.
void CaptureAltitude(const Host& h, bool autopilot, const VerticalMode& mode, bool mode_flown, Motion& m) {
  const double target_ft = ReadFinite(h, Var::AutopilotAltitudeTarget_ft);
  const bool holding = ReadFinite(h, Var::AutopilotAltitudeHold_bool) != 0.0 ||
                       (h.Flight().level_change && h.Flight().altitude_captured);
  if (autopilot && !mode.glide && mode_flown && holding && std::fabs(target_ft - m.altitude_ft) < kAltitudeSnapFt &&
      std::fabs(m.vs_fpm) < kAltitudeSnapFpm) {
    m.altitude_ft = target_ft;
    m.vs_fpm = 0.0;
    m.path_rad = 0.0;
  }
}

void TouchDown(Host& h, Motion& m) {
  if (m.altitude_ft > m.ground_ft || m.vs_fpm > 0.0) return;
  m.on_ground = true;
  m.altitude_ft = m.ground_ft;
  m.vs_fpm = 0.0;
  m.path_rad = 0.0;
  h.Flight().takeoff_guidance = false;
}

// The heading the lateral mode flies to, if any: the heading hold's target, the localiser's course
// and deviation, or the GPS's desired track.
std::optional<double> LateralModeHeading(const Host& h, bool autopilot) {
  if (!autopilot) return std::nullopt;
  if (ReadFinite(h, Var::AutopilotLocaliserHold_bool) != 0.0 && ReadFinite(h, Var::LocaliserValid_bool) != 0.0)
    return ReadFinite(h, Var::Nav1Course_deg) +
           std::clamp(ReadFinite(h, Var::LocaliserDeviation_raw), -1.0, 1.0) * kLocaliserInterceptDeg;
  if (ReadFinite(h, Var::AutopilotNavHold_bool) != 0.0 && ReadFinite(h, Var::GpsDrivesNav_bool) != 0.0 &&
      !h.Gps().Plan().empty())
    return Degrees(ReadFinite(h, Var::GpsDesiredTrack_rad)) - ReadFinite(h, Var::MagneticVariation_deg);
  if (ReadFinite(h, Var::AutopilotHeadingHold_bool) != 0.0) return ReadFinite(h, Var::AutopilotHeadingTarget_deg);
  return std::nullopt;
}

// The roll law banks toward what the lateral mode wants, and the bank turns the aircraft; the
// autopilot alone levels the wings, and without it the bank stays and the rudder trim yaws.
void Turn(Host& h, bool autopilot, double tas, double dt, Motion& m) {
  double wanted_bank = m.bank_deg;
  if (const auto target = LateralModeHeading(h, autopilot)) {
    const double off = Wrap180(*target - m.heading_deg);
    // A right turn (heading growing) banks right: negative.
    wanted_bank = std::clamp(-off * kBankPerDegreeOff, -RollLawLimits::kMaxBankDeg, RollLawLimits::kMaxBankDeg);
    if (std::fabs(off) < kHeadingSnapDeg && std::fabs(m.bank_deg) < kHeadingSnapDeg) {
      m.heading_deg = Wrap360(*target);
      wanted_bank = 0.0;
    }
  } else if (autopilot) {
    wanted_bank = 0.0;
  } else {
    m.heading_deg = Wrap360(m.heading_deg + Degrees(ReadFinite(h, Var::RudderTrim_rad)) * kTrimYawDegPerSPerDeg * dt);
  }
  const RollCommand roll_law = RollLaw(wanted_bank, m.bank_deg);
  m.bank_deg += roll_law.rate_deg_per_s * dt;
  h.Set(Var::AileronDeflection_raw, roll_law.aileron);
  m.heading_deg =
      Wrap360(m.heading_deg - Degrees(kGravity * std::tan(Radians(std::clamp(m.bank_deg, -60.0, 60.0))) / tas) * dt);
}

// In the air: the vertical mode's path within the envelope, flown by the pitch law; then the bank.
void Fly(Host& h, const AircraftData& a, const Air& air, bool autopilot, double dt, Motion& m) {
  const double tas = std::max(air.tas_mps, kSlowestFlyingMps);
  m.path_rad = PathForFpm(m.vs_fpm, tas);
  const VerticalMode mode = VerticalModePath(h, a, air, autopilot, tas, m);
  const double wanted = EnvelopePath(h, a, air, mode, m);
  const double lift_coefficient = Climb(h, a, air, wanted, tas, dt, m);
  CaptureAltitude(h, autopilot, mode, wanted == mode.path_rad, m);
  TouchDown(h, m);
  Pitch(a, air, lift_coefficient, dt, m);
  Turn(h, autopilot, tas, dt, m);
}

// Over the ground, with the wind; and every variable that follows from the motion.
void WriteMotion(Host& h, const Motion& m, double dt) {
  const double tas_kt = m.on_ground ? m.ias_kt : m.ias_kt / std::sqrt(DensityRatio(m.altitude_ft));
  const double variation = ReadFinite(h, Var::MagneticVariation_deg);
  const double true_heading = Wrap360(m.heading_deg + variation);
  const double wind = ReadFinite(h, Var::WindSpeed_kt), wind_from = ReadFinite(h, Var::WindDirection_deg);
  const double relative_wind = Radians(wind_from - true_heading);
  const double headwind = m.on_ground ? 0.0 : wind * std::cos(relative_wind);
  const double crosswind = m.on_ground ? 0.0 : wind * std::sin(relative_wind); // from the right: positive
  const double ground_speed = std::max(0.0, tas_kt * std::cos(m.path_rad) - headwind);

  double latitude = ReadFinite(h, Var::Latitude_raw) / kLatitudeRawPerDegree;
  double longitude = ReadFinite(h, Var::Longitude_raw) / kLongitudeRawPerDegree;
  const double travelled = ground_speed * dt / kSecondsPerHour;
  latitude += travelled * std::cos(Radians(true_heading)) / kNauticalMilesPerDegree;
  const double cos_lat = std::max(std::cos(Radians(latitude)), 1e-6);
  longitude += travelled * std::sin(Radians(true_heading)) / (kNauticalMilesPerDegree * cos_lat);
  latitude = std::clamp(latitude, -89.9, 89.9);
  longitude = Wrap180(longitude);

  const double altitude = m.altitude_ft;
  h.Set(Var::OnGround_bool, m.on_ground ? 1.0 : 0.0);
  h.Set(Var::IndicatedAirspeed_kt, m.ias_kt);
  h.Set(Var::MachNumber_raw, tas_kt * kMetresPerSecondPerKnot / SoundMps(altitude) * kMachRawPerMach);
  h.Set(Var::IndicatedAltitude_ft, altitude);
  h.Set(Var::Altitude_m, altitude / kFeetPerMetre);
  h.Set(Var::RadioAltitude_m, std::max(0.0, (altitude - m.ground_ft) / kFeetPerMetre));
  h.Set(Var::VerticalSpeed_raw, m.vs_fpm / kFpmPerMps * kVerticalSpeedRawPerMps);
  h.Set(Var::MagneticHeading_deg, m.heading_deg);
  h.Set(Var::TrueHeading_deg, true_heading);
  h.Set(Var::Bank_deg, m.bank_deg);
  h.Set(Var::BankAngleWrapped_deg, Wrap360(m.bank_deg));
  h.Set(Var::Pitch_deg, m.pitch_deg);
  h.Set(Var::GroundSpeed_fps, ground_speed / kKnotsPerFootPerSecond);
  h.Set(Var::GroundSpeedMetric_mps, ground_speed * kMetresPerSecondPerKnot);
  h.Set(Var::LateralSpeed_fps, -crosswind / kKnotsPerFootPerSecond);
  h.Set(Var::Latitude_raw, latitude * kLatitudeRawPerDegree);
  h.Set(Var::Longitude_raw, longitude * kLongitudeRawPerDegree);
  h.Set(Var::StaticAirTemperature_degc, AirKelvin(altitude) - kKelvinAtZeroCelsius);
}

} // namespace

double StallSpeedKt(const Host& h) {
  const AircraftData& a = h.FlownAircraft();
  return OneGStallKt(a, MassKg(h, a) * kGravity, a.max_lift.At(FlapShare(h)));
}

double MaxOperatingKt(const Host& h) {
  const double vmo_raw = ReadFinite(h, Var::MaxOperatingSpeed_raw);
  return vmo_raw > 0.0 ? vmo_raw / kMaxSpeedRawPerKnot : kDefaultMaxOperatingKt;
}

double DensityRatio(double altitude_ft) {
  if (altitude_ft <= kTropopauseFt) return std::pow(AirKelvin(altitude_ft) / kSeaLevelKelvin, kDensityExponent);
  const double at_tropopause = std::pow(kTropopauseKelvin / kSeaLevelKelvin, kDensityExponent);
  return at_tropopause * std::exp(-(std::min(altitude_ft, 100000.0) - kTropopauseFt) / kStratosphereScaleFt);
}

void StepFlightModel(Host& h, double dt) {
  if (!std::isfinite(dt) || dt <= 0.0) return;
  const AircraftData& a = h.FlownAircraft();
  FlightMemory& memory = h.Flight();
  const bool autopilot = ReadFinite(h, Var::AutopilotEngaged_bool) != 0.0;
  if (autopilot) memory.takeoff_guidance = false;

  memory.thrust = ThrustMode::Speed;

  Motion m = ReadMotion(h);
  const double ias_before = m.ias_kt;
  const Air air = AirFor(h, a, m);
  if (m.on_ground)
    Roll(h, a, air, autopilot, dt, m);
  else
    Fly(h, a, air, autopilot, dt, m);
  h.Set(Var::RudderDeflection_raw, YawLaw(ReadFinite(h, Var::RudderTrim_rad)));

  memory.acceleration_kt_per_s = (m.ias_kt - ias_before) / dt;
  memory.thrust_n = air.thrust_n;
  memory.drag_n = m.drag_n;
  memory.mass_kg = air.mass_kg;
  memory.stall_speed_kt = air.stall_kt;
  WriteMotion(h, m, dt);
}

} // namespace simhost
