// The host's flight model: a point mass with the forces of an airliner, its numbers from the
// aircraft's data file (simhost/aircraft.h).
//
// Along the flight path the engines' thrust (from their N1, the air's density and the Mach number)
// pushes, and the drag of the speed, the flaps, the gear and the spoilers and the slope of the path
// hold back: speed follows thrust. Across it the lift, by the pitch law (simhost/control_laws.h),
// bends the path toward what the autopilot's modes ask for, never beyond the lift the wing gives
// below its stall; the roll law banks toward the heading wanted and the bank turns the aircraft.
// The mass is the empty aircraft's, its payload's and the fuel in every tank, falling as it burns.
//
// What the pitch law asks for:
//   autopilot (103) with the glide slope hold (111) and a glide slope received, once the aircraft has
//     come up to the glide path from below: down the glide path, flaring over the last 60 ft of
//     radio altitude;
//   autopilot with the altitude hold (108): toward the altitude target (109) at the vertical speed
//     target (120), 1800 ft/min without one;
//   autopilot without the altitude hold, once a new altitude target (or the hold's release) has
//     started a level change: toward the altitude target, the path flying the speed of the airspeed
//     or Mach hold while the autothrottle holds climb thrust up or idle down; near the target the path
//     eases onto it as the altitude hold's does, then holds it, the autothrottle flying the speed;
//   autopilot alone: the vertical speed it has;
//   without the autopilot: after a takeoff, the flight director's speed (V2 + 10); else the path it has.
// Whatever the mode, the path is never so steep up that the speed falls below the lowest selectable
// speed (nor climbs at all 3 kt under the autothrust's target), nor so steep down that it passes the speed target
// or the maximum operating speed by 10 kt: so with its engines out the aircraft glides. Below the
// stall speed the wing gives no more lift and the aircraft sinks (the warnings read the stall
// speed it keeps, simhost/systems/monitoring.cpp).
//
// Bank from the heading hold (106), the navigation hold on the GPS (105, 848), or the localiser hold
// (112) on a received localiser; the autopilot alone levels the wings; without it the bank stays
// and the rudder trim yaws. On the ground: the thrust against the rolling friction and the wheel
// brakes (the parking brake holds a standing aircraft and brakes a rolling one), rotation at the
// rotation speed, lift-off once the wing lifts the weight, the localiser steering a roll-out.
//
// The state is the host's variables themselves, so a scenario may set any of them at any time. Each
// step also writes what follows from them: true and radio altitude, vertical speed, Mach, true
// airspeed and ground speed, drift, pitch, bank, true heading and position, and the control
// surfaces (782, 784, 786). Bank is positive with the left wing down,
// pitch positive nose up, as the attitude displays read them.
#pragma once

namespace simhost {

class Host;

// What the autothrottle does with the levers: fly the speed, or hold climb or idle thrust while the
// path flies the speed (a level change's climb or descent).
enum class ThrustMode { Speed, Climb, Idle };

// What the flight model keeps between its steps beyond the host's variables.
struct FlightMemory {
  double acceleration_kt_per_s = 0.0; // of the indicated airspeed, the last step
  bool takeoff_guidance = false;      // airborne after a takeoff, the autopilot not yet engaged
  bool glide_captured = false;        // the glide slope hold has reached the glide path
  bool level_change = false;          // the autopilot flies to its altitude target (simhost/systems/autopilot.cpp)
  bool altitude_captured = false;     // the level change has come to its target and holds it
  ThrustMode thrust = ThrustMode::Speed;
  double thrust_n = 0.0, drag_n = 0.0, mass_kg = 0.0, stall_speed_kt = 0.0; // the last step's, for traces
};

// The air's density against the sea level's at this altitude, in the standard atmosphere.
double DensityRatio(double altitude_ft);

// The one-g stall speed of the aircraft's mass and flaps now, knots, from its data file: where the
// flight model's wing stops carrying the weight, and what the stall warnings compare the speed with.
double StallSpeedKt(const Host& host);

// The maximum operating speed the host's variable gives, knots (350 where it gives none).
double MaxOperatingKt(const Host& host);

// Advances the aircraft by `dt_s` seconds of simulation time.
void StepFlightModel(Host& host, double dt_s);

} // namespace simhost
