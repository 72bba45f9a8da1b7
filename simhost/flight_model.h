// The host's flight model: simple kinematics, enough for the autopilot's holds to be flown and for
// every display to read a consistent aircraft.
//
// While a hold is engaged the aircraft moves toward its target at an airliner's rates:
//   airspeed hold (115) or Mach hold (117)   indicated airspeed toward 116, or the speed of Mach 118
//   altitude hold (108), autopilot on (103)  altitude toward 109, at the vertical speed target (120)
//   heading hold (106), autopilot on         a banked turn toward 107, the shorter way
// Without a hold the aircraft keeps what it has: its speed, its vertical speed, its bank. On the
// ground it rolls along its heading once the parking brake is off, brakes slow it, and it lifts off
// at the rotation speed; airborne it lands when it sinks to the ground. Without a speed hold, a
// rolling aircraft feels the engines' thrust (simhost/systems/engines.h), and so does a flying one
// while its engines run.
//
// The state is the host's variables themselves, so a scenario may set any of them at any time. Each
// step also writes what follows from them: true and radio altitude, vertical speed, Mach, true
// airspeed and ground speed, drift, pitch, bank, true heading and position. Bank is positive with
// the left wing down, pitch positive nose up, as the attitude displays read them.
#pragma once

namespace simhost {

class Host;

struct FlightModelRates {
  static constexpr double kAccelerationKtPerS = 2.5;
  static constexpr double kDecelerationKtPerS = 1.5;
  static constexpr double kBrakingKtPerS = 5.0;      // full wheel brakes
  static constexpr double kRollingDragKtPerS = 0.5;  // on the ground without thrust or brakes
  static constexpr double kFullThrustKtPerS = 5.0;   // on the ground with both engines at takeoff thrust
  static constexpr double kGroundDragPerKt = 0.008;  // more rolling and air drag per knot on the ground
  static constexpr double kAirThrustKtPerS = 4.0;       // airborne, full thrust beyond what flight costs
  static constexpr double kLevelThrustAtReference = 0.45; // share of full thrust level flight needs at...
  static constexpr double kThrustReferenceKt = 250.0;   // ...this speed, clean
  static constexpr double kThrustToWeight = 0.3;        // full thrust against the weight: the climb it buys
  static constexpr double kRotationSpeedKt = 145.0;
  static constexpr double kSpoilerDragKtPerS = 1.0;  // spoilers fully out
  static constexpr double kFlapDragKtPerS = 0.5;     // flaps fully out, in the air without a speed hold
  static constexpr double kTrimYawDegPerSPerDeg = 0.2;  // rudder trim turns the aircraft without the autopilot
  static constexpr double kLiftOffClimbFpm = 1500.0;
  static constexpr double kDefaultClimbFpm = 1800.0;  // altitude hold with no vertical speed target
  static constexpr double kVerticalAccelerationFpmPerS = 600.0;
  static constexpr double kCaptureFpmPerFt = 4.0;     // how the altitude hold eases onto its target
  static constexpr double kMaxBankDeg = 25.0;
  static constexpr double kBankRateDegPerS = 5.0;
  static constexpr double kBankPerDegreeOff = 2.0;    // bank asked for per degree of heading error
};

// Advances the aircraft by `dt_s` seconds of simulation time.
void StepFlightModel(Host& host, double dt_s);

} // namespace simhost
