// The host systems the system display shows: hydraulic pressure and reservoirs with the engines,
// the flight control surfaces with the autopilot's turns, the pitch attitude and the rudder trim,
// and the battery load the electrical page reads.
#include <gtest/gtest.h>

#include <cmath>

#include "simhost/control_laws.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace {

using host::Var;

// Steps the simulated hydraulics and battery by hand and calls the roll, pitch and yaw laws
// directly, then checks host variables and returned commands, many of them to the exact number.
// Each fixture test gets a fresh host: it sets engine speeds and switches, runs a step function
// and reads the outcome from the same host. The laws are plain calls without a host, except in the
// test that flies whole frames with the flight model on and reads the surfaces back.
class SdSystems : public testing::Test {
 protected:
  // Steps of 1/8 s for `seconds`.
  template <typename Step>
  void Run(Step step, double seconds) {
    // An eighth is exact in binary, so t gathers no error and 1.0 s is exactly 8 steps; the exact
    // comparisons below count on it.
    for (double t = 0; t < seconds; t += 0.125) step(h, 0.125);
  }
  simhost::Host h;
};

TEST_F(SdSystems, EachHydraulicSystemBuildsPressureWithItsEngineAndBleedsAfterShutdown) {
  h.Set(Var::Engine1N2_pct, 0);
  h.Set(Var::Engine2N2_pct, 0);
  Run(simhost::StepHydraulics, 1.0);
  EXPECT_EQ(h.Get(Var::HydraulicPressure1_raw), 0.0);
  EXPECT_EQ(h.Get(Var::HydraulicReservoir1_ratio), 0.75);
  h.Set(Var::Engine1N2_pct, 58); // engine 1 at idle
  Run(simhost::StepHydraulics, 1.0);
  EXPECT_EQ(h.Get(Var::HydraulicPressure1_raw), 1500.0);
  Run(simhost::StepHydraulics, 2.0);
  // The first second gave 1500, so three at that rate would give 4500: the pressure stops at 3000.
  EXPECT_EQ(h.Get(Var::HydraulicPressure1_raw), 3000.0);
  EXPECT_NEAR(h.Get(Var::HydraulicReservoir1_ratio), 0.65, 1e-12) << "the lines take their fluid";
  EXPECT_EQ(h.Get(Var::HydraulicPressure2_raw), 0.0) << "each pump on its own engine";
  EXPECT_EQ(h.Get(Var::HydraulicReservoir2_ratio), 0.75);
  h.Set(Var::Engine1N2_pct, 20); // running down
  Run(simhost::StepHydraulics, 4.0);
  EXPECT_EQ(h.Get(Var::HydraulicPressure1_raw), 2400.0);
  Run(simhost::StepHydraulics, 30.0);
  // The 4 s above lost 600, or 150 a second. At that rate the remaining 2400 are gone in 16 s, and
  // the rest of the 30 s shows that the pressure stops at zero.
  EXPECT_EQ(h.Get(Var::HydraulicPressure1_raw), 0.0);
}

// The surfaces are what the control laws ask for, the same numbers the flight model flies.
TEST(ControlLaws, AileronsRollTowardTheBankWantedAndCentreOnceThere) {
  EXPECT_EQ(simhost::RollLaw(-25, 0).aileron, 0.45) << "full right aileron at the roll's start";
  // With 5 degrees still to roll the aileron is 0.375; at this slope it is full from 6 degrees on.
  // Negative bank is to the right.
  EXPECT_NEAR(simhost::RollLaw(-25, -20).aileron, 0.45 * 5 / 6, 1e-12) << "easing off toward the bank";
  EXPECT_EQ(simhost::RollLaw(-25, -25).aileron, 0.0) << "held in the turn";
  EXPECT_EQ(simhost::RollLaw(10, 0).aileron, -0.45) << "a left roll";
}

TEST(ControlLaws, ElevatorsAskForTheLoadFactorAndTheRudderFollowsItsTrim) {
  const simhost::PitchCommand level = simhost::PitchLaw(0.0, 0.0, 130, 0);
  EXPECT_DOUBLE_EQ(level.load_factor, 1.0);
  EXPECT_EQ(level.elevator, 0.0);
  const simhost::PitchCommand pull = simhost::PitchLaw(0.1, 0.0, 130, 0);
  EXPECT_GT(pull.elevator, 0.0);
  EXPECT_NEAR(pull.load_factor, 1.2, 1e-12) << "limited to 0.2 g more";
  EXPECT_LT(simhost::PitchLaw(-0.01, 0.0, 130, 0).elevator, 0.0);
  EXPECT_NEAR(simhost::PitchLaw(0.0, 0.0, 130, 25).load_factor, 1 / std::cos(25 * 3.14159265358979 / 180), 1e-9)
      << "a turn takes more lift";
  for (const auto& [trim, rudder] : {std::pair{0.0, 0.0}, {0.1, 0.1}, {-0.3, -0.3}, {2.0, 0.52}})
    EXPECT_EQ(simhost::YawLaw(trim), rudder) << trim;
}

TEST(ControlLaws, TheFlightModelShowsWhatItFliesOnTheSurfaces) {
  simhost::HostOptions o;
  o.flight_model = true;
  simhost::Host h(o);
  h.Set(Var::OnGround_bool, 0);
  h.Set(Var::IndicatedAltitude_ft, 5000);
  h.Set(Var::IndicatedAirspeed_kt, 250);
  h.Set(Var::AutopilotEngaged_bool, 1);
  h.Set(Var::AutopilotHeadingHold_bool, 1);
  h.Set(Var::MagneticHeading_deg, 0);
  h.Set(Var::AutopilotHeadingTarget_deg, 90);
  h.Set(Var::RudderTrim_rad, 0.1);
  h.RunFrame();
  EXPECT_GT(h.Get(Var::AileronDeflection_raw), 0.3) << "rolling right into the turn";
  EXPECT_EQ(h.Get(Var::RudderDeflection_raw), 0.1);
  h.Advance(10);
  // At 25 degrees of bank and 250 kt the heading changes about 2 degrees a second, so after 10 s
  // most of the 90 degree turn remains and the bank is still wanted.
  EXPECT_NEAR(h.Get(Var::AileronDeflection_raw), 0.0, 0.01) << "held at the turn's bank";
  EXPECT_NEAR(h.Get(Var::Bank_deg), -25, 0.5);
}

TEST_F(SdSystems, TheBatteryShowsANormalLoadOnTheGeneratorsAndADischargeAlone) {
  constexpr double kNormalFrom = -15.0; // the electrical page's threshold
  h.Set(Var::BatterySwitch_bool, 1);
  h.Set(Var::Engine1N2_pct, 0);
  h.Set(Var::Engine2N2_pct, 0);
  simhost::StepBattery(h, 0.125);
  EXPECT_GE(h.Get(Var::BatteryLoad_raw), kNormalFrom) << "charged by the ground power at the gate";
  // A new host has ground power connected. It stays off from here on, so only the generator can
  // lift the load in the last check.
  h.Aircraft().external_power = false;
  simhost::StepBattery(h, 0.125);
  EXPECT_LT(h.Get(Var::BatteryLoad_raw), kNormalFrom) << "on the battery alone";
  h.Set(Var::Engine1N2_pct, 60);
  simhost::StepBattery(h, 0.125);
  EXPECT_GE(h.Get(Var::BatteryLoad_raw), kNormalFrom) << "charged by a generator";
}

} // namespace
