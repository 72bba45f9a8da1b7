// The host's flight model: the autopilot's holds flown at an airliner's rates, and everything the
// displays read kept consistent with them.
#include <gtest/gtest.h>

#include <cmath>

#include "simhost/flight_model.h"
#include "simhost/host.h"

namespace {

using host::Var;
using R = simhost::FlightModelRates;

// Sets up a flight by writing variables, lets the flight model run, and compares speed, height,
// heading and attitude with the rates in FlightModelRates. The autopilot's holds and targets are
// ordinary variables, so a test can switch them on or change them in mid-flight. Peaks are looked
// for frame by frame, end states after a longer Advance. The last test leaves the model off to
// show that nothing moves then.
constexpr double kFeetPerMetre = 3.2808;
// Raw vertical speed is in 1/256 metre per second. One unit is about 0.769 ft/min, so 1500 ft/min
// is about 1951 units.
constexpr double kFpmPerRaw = kFeetPerMetre * 60.0 / 256.0;

// The model is switched on in the options before the host is built. The host then starts parked,
// with its brake set.
class Flight : public ::testing::Test {
 protected:
  Flight() : h(Options()) {}
  static simhost::HostOptions Options() {
    simhost::HostOptions o;
    o.flight_model = true;
    return o;
  }
  double Fpm() const { return h.Get(Var::VerticalSpeed_raw) * kFpmPerRaw; }
  // Airborne at 8000 ft, 250 kt, heading 350, autopilot on with nothing else held.
  void Cruise() {
    // Only the basic state is written here. Values worked out from it, such as true heading or
    // Mach number, follow with the next frame.
    h.Set(Var::OnGround_bool, 0);
    h.Set(Var::ParkingBrake_raw, 0);
    h.Set(Var::IndicatedAltitude_ft, 8000);
    h.Set(Var::IndicatedAirspeed_kt, 250);
    h.Set(Var::MagneticHeading_deg, 350);
    h.Set(Var::AutopilotEngaged_bool, 1);
  }
  simhost::Host h;
};

TEST_F(Flight, AParkedAircraftStaysPutWhateverTheSpeedHoldWants) {
  h.Set(Var::AutopilotAirspeedHold_bool, 1);
  h.Set(Var::AutopilotAirspeedTarget_kt, 160);
  const double latitude = h.Get(Var::Latitude_raw);
  h.Advance(10);
  EXPECT_EQ(h.Get(Var::IndicatedAirspeed_kt), 0.0) << "the parking brake is set at the gate";
  EXPECT_EQ(h.Get(Var::OnGround_bool), 1.0);
  EXPECT_EQ(h.Get(Var::Latitude_raw), latitude);
}

TEST_F(Flight, TheTakeoffRollAcceleratesAndLiftsOffAtRotationSpeed) {
  h.Set(Var::ParkingBrake_raw, 0);
  h.Set(Var::AutopilotAirspeedHold_bool, 1);
  h.Set(Var::AutopilotAirspeedTarget_kt, 160);
  h.Advance(20);
  // After 20 s the aircraft must still be below rotation speed, so its speed is the constant
  // acceleration times the time.
  EXPECT_NEAR(h.Get(Var::IndicatedAirspeed_kt), 20 * R::kAccelerationKtPerS, 1.0);
  EXPECT_EQ(h.Get(Var::OnGround_bool), 1.0);
  EXPECT_GT(h.Get(Var::GroundSpeed_fps), 0.0);
  const double start = h.Get(Var::Latitude_raw);
  h.Advance(60);
  EXPECT_EQ(h.Get(Var::OnGround_bool), 0.0) << "past " << R::kRotationSpeedKt << " kt";
  // The ground lies at about 12 ft, so this asks for a climb of at least 100 ft.
  EXPECT_GT(h.Get(Var::IndicatedAltitude_ft), 12.0 + 100);
  EXPECT_GT(h.Get(Var::Pitch_deg), 5.0) << "nose up in the climb";
  EXPECT_GT(h.Get(Var::Latitude_raw), start) << "heading north";
  EXPECT_NEAR(h.Get(Var::IndicatedAirspeed_kt), 160, 1e-6) << "held at the target";
}

TEST_F(Flight, AltitudeHoldClimbsAtTheSetRateAndLevelsOffOnTarget) {
  Cruise();
  h.Set(Var::AutopilotAltitudeHold_bool, 1);
  h.Set(Var::AutopilotAltitudeTarget_ft, 10000);
  h.Set(Var::AutopilotVerticalSpeedTarget_fpm, 1500);
  double highest = 0, fastest = 0;
  // 18 frames a second for 180 s. The 2000 ft take 80 s at 1500 ft/min, and the rest is for
  // levelling off. Looking at each frame catches a short overshoot that the final values would
  // hide.
  for (int i = 0; i < 18 * 180; ++i) {
    h.RunFrame();
    highest = std::max(highest, h.Get(Var::IndicatedAltitude_ft));
    fastest = std::max(fastest, Fpm());
  }
  EXPECT_NEAR(fastest, 1500, 1.0) << "no faster than the vertical speed target";
  EXPECT_LT(highest, 10000 + 5) << "no overshoot worth the name";
  EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), 10000, 0.5);
  EXPECT_NEAR(Fpm(), 0, 1.0);
  EXPECT_NEAR(h.Get(Var::Altitude_m), 10000 / kFeetPerMetre, 0.5);
}

TEST_F(Flight, AltitudeHoldDescendsTooAndNeedsTheAutopilot) {
  Cruise();
  h.Set(Var::AutopilotAltitudeHold_bool, 1);
  h.Set(Var::AutopilotAltitudeTarget_ft, 6000);
  h.Set(Var::AutopilotVerticalSpeedTarget_fpm, -1000);
  // At 1000 ft/min about 500 of the 2000 ft are gone after 30 s, so the descent is still steady
  // and not yet levelling off.
  h.Advance(30);
  EXPECT_NEAR(Fpm(), -1000, 1.0) << "the sign of the target does not matter, the direction does";
  h.Set(Var::AutopilotEngaged_bool, 0);
  const double vs = Fpm();
  h.Advance(5);
  EXPECT_NEAR(Fpm(), vs, 1e-6) << "without the autopilot the aircraft keeps its vertical speed";
}

TEST_F(Flight, HeadingHoldTurnsTheShorterWayBankingRightThenLevelsTheWings) {
  Cruise();
  h.Set(Var::AutopilotHeadingHold_bool, 1);
  h.Set(Var::AutopilotHeadingTarget_deg, 20); // 30 degrees right, through north
  double steepest = 0;
  bool crossed_north = false;
  double previous = h.Get(Var::MagneticHeading_deg);
  for (int i = 0; i < 18 * 60; ++i) {
    h.RunFrame();
    const double heading = h.Get(Var::MagneticHeading_deg);
    // Passing north drops the heading from just under 360 to just over 0. No ordinary turn changes
    // it by 180 degrees in one frame.
    crossed_north = crossed_north || heading < previous - 180;
    previous = heading;
    // Right bank is negative, so the steepest bank is the smallest value.
    steepest = std::min(steepest, h.Get(Var::Bank_deg));
    EXPECT_LE(h.Get(Var::Bank_deg), 0.0) << "a right turn banks right: negative";
  }
  EXPECT_TRUE(crossed_north);
  EXPECT_NEAR(steepest, -R::kMaxBankDeg, 0.01);
  EXPECT_NEAR(h.Get(Var::MagneticHeading_deg), 20, 0.2);
  EXPECT_NEAR(h.Get(Var::Bank_deg), 0, 0.5);
  // The wrapped angle holds the same bank from 0 up to 360: -0.3 becomes 359.7.
  EXPECT_NEAR(h.Get(Var::BankAngleWrapped_deg), std::fmod(h.Get(Var::Bank_deg) + 360, 360), 1e-9);
}

TEST_F(Flight, MachHoldFliesTheSpeedOfItsMachNumber) {
  Cruise();
  // These replace the height and speed that Cruise set, so they must come after it.
  h.Set(Var::IndicatedAltitude_ft, 35000);
  h.Set(Var::IndicatedAirspeed_kt, 270);
  h.Set(Var::AutopilotMachHold_bool, 1);
  h.Set(Var::AutopilotMachTarget_mach, 0.78);
  h.Advance(60);
  // The raw Mach number counts 3.2 / 65536 per unit, so Mach 0.78 is about 15974.
  EXPECT_NEAR(h.Get(Var::MachNumber_raw) * 3.2 / 65536, 0.78, 0.002);
  EXPECT_LT(h.Get(Var::IndicatedAirspeed_kt), 300) << "high up, Mach 0.78 is a low indicated speed";
  EXPECT_GT(h.Get(Var::GroundSpeed_fps) * 0.5926355, h.Get(Var::IndicatedAirspeed_kt)) << "true speed above indicated";
}

TEST_F(Flight, WithoutHoldsTheAircraftKeepsWhatItHas) {
  Cruise();
  h.Set(Var::AutopilotEngaged_bool, 0);
  h.Set(Var::VerticalSpeed_raw, 500 / kFpmPerRaw);
  h.Advance(6);
  EXPECT_NEAR(h.Get(Var::IndicatedAirspeed_kt), 250, 1e-9);
  EXPECT_NEAR(h.Get(Var::MagneticHeading_deg), 350, 1e-9);
  EXPECT_NEAR(Fpm(), 500, 1e-6);
  // 500 ft/min for 6 s adds 50 ft to the 8000.
  EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), 8050, 1.0);
}

TEST_F(Flight, DerivedValuesAgreeWithEachOther) {
  Cruise();
  h.Set(Var::MagneticVariation_deg, -5);
  // Ground elevation is in 1/256 metre, so this is 100 m. 8000 ft is about 2438 m, which leaves a
  // radio altitude of about 2338 m.
  h.Set(Var::GroundElevation_raw, 100 * 256);
  h.Set(Var::WindSpeed_kt, 0);
  h.RunFrame();
  // The variation is added to the magnetic heading: 350 - 5 = 345.
  EXPECT_NEAR(h.Get(Var::TrueHeading_deg), 345, 1e-6);
  EXPECT_NEAR(h.Get(Var::RadioAltitude_m), 8000 / kFeetPerMetre - 100, 0.01);
  EXPECT_NEAR(h.Get(Var::GroundSpeedMetric_mps) / 0.514444, h.Get(Var::GroundSpeed_fps) * 0.5926355, 0.01);
  EXPECT_EQ(h.Get(Var::LateralSpeed_fps), 0.0) << "no wind, no drift";
  h.Set(Var::WindSpeed_kt, 20);
  // The direction is where the wind comes from. 345 + 90 passes north to 75, so it blows squarely
  // from the right and the sideways speed is negative.
  h.Set(Var::WindDirection_deg, 75); // from the right of a 345 true heading
  h.RunFrame();
  EXPECT_LT(h.Get(Var::LateralSpeed_fps), 0.0) << "pushed to the left";
  EXPECT_LT(h.Get(Var::StaticAirTemperature_degc), 0.0) << "cold at 8000 ft";
}

TEST_F(Flight, ASinkingAircraftLandsAndRollsOutWithTheBrakes) {
  Cruise();
  h.Set(Var::AutopilotEngaged_bool, 0);
  // The ground is at about 12 ft, so 48 ft remain. At 600 ft/min that is about 5 s, and the rest
  // of the 10 s is roll-out.
  h.Set(Var::IndicatedAltitude_ft, 60);
  h.Set(Var::IndicatedAirspeed_kt, 130);
  h.Set(Var::VerticalSpeed_raw, -600 / kFpmPerRaw);
  h.Advance(10);
  EXPECT_EQ(h.Get(Var::OnGround_bool), 1.0);
  EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), 937 / 256.0 * kFeetPerMetre, 0.01) << "on the ground elevation";
  EXPECT_EQ(Fpm(), 0.0);
  const double rolling = h.Get(Var::IndicatedAirspeed_kt);
  h.Set(Var::LeftBrake_raw, 32767);
  h.Advance(4);
  // The air holds back as it did before the brakes came on.
  EXPECT_NEAR(h.Get(Var::IndicatedAirspeed_kt),
              rolling - 4 * (R::kBrakingKtPerS + R::kRollingDragKtPerS + R::kGroundDragPerKt * rolling), 0.5);
}

TEST_F(Flight, NonsenseInputsNeverTurnIntoNonsenseOutputs) {
  Cruise();
  h.Set(Var::IndicatedAirspeed_kt, NAN);
  h.Set(Var::MagneticHeading_deg, INFINITY);
  h.Set(Var::AutopilotHeadingHold_bool, 1);
  h.Set(Var::AutopilotHeadingTarget_deg, NAN);
  h.Advance(1);
  // Position, Mach number and attitude are checked too, because they are worked out from the
  // spoiled speed and heading and would carry a NaN on from frame to frame.
  for (Var v : {Var::IndicatedAirspeed_kt, Var::MagneticHeading_deg, Var::Bank_deg, Var::MachNumber_raw,
                Var::Latitude_raw, Var::Longitude_raw, Var::Pitch_deg})
    EXPECT_TRUE(std::isfinite(h.Get(v))) << host::FindVariable(host::Number(v))->name;
}

TEST(FlightModel, IsOffUnlessAsked) {
  // Default options, with the brake off and a speed to reach: the same setup as the takeoff roll
  // except for the flight model.
  simhost::Host h;
  h.Set(Var::ParkingBrake_raw, 0);
  h.Set(Var::AutopilotAirspeedHold_bool, 1);
  h.Set(Var::AutopilotAirspeedTarget_kt, 160);
  h.Advance(5);
  EXPECT_EQ(h.Get(Var::IndicatedAirspeed_kt), 0.0);
}

} // namespace
