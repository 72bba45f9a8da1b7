// The host systems the system display shows: hydraulic pressure and reservoirs with the engines,
// the flight control surfaces with the autopilot's turns, the pitch attitude and the rudder trim,
// and the battery load the electrical page reads.
#include <gtest/gtest.h>

#include "simhost/host.h"
#include "simhost/systems.h"

namespace {

using host::Var;

class SdSystems : public testing::Test {
 protected:
  // Steps of 1/8 s for `seconds`.
  template <typename Step>
  void Run(Step step, double seconds) {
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
  EXPECT_EQ(h.Get(Var::HydraulicPressure1_raw), 3000.0);
  EXPECT_NEAR(h.Get(Var::HydraulicReservoir1_ratio), 0.65, 1e-12) << "the lines take their fluid";
  EXPECT_EQ(h.Get(Var::HydraulicPressure2_raw), 0.0) << "each pump on its own engine";
  EXPECT_EQ(h.Get(Var::HydraulicReservoir2_ratio), 0.75);
  h.Set(Var::Engine1N2_pct, 20); // running down
  Run(simhost::StepHydraulics, 4.0);
  EXPECT_EQ(h.Get(Var::HydraulicPressure1_raw), 2400.0);
  Run(simhost::StepHydraulics, 30.0);
  EXPECT_EQ(h.Get(Var::HydraulicPressure1_raw), 0.0);
}

TEST_F(SdSystems, TheAileronsRollTowardTheHeadingHoldsBankAndCentreOnceThere) {
  h.Set(Var::OnGround_bool, 0);
  h.Set(Var::AutopilotEngaged_bool, 1);
  h.Set(Var::AutopilotHeadingHold_bool, 1);
  h.Set(Var::MagneticHeading_deg, 0);
  h.Set(Var::AutopilotHeadingTarget_deg, 90); // a right turn: bank -25
  h.Set(Var::Bank_deg, 0);
  simhost::StepFlightControls(h, 0.125);
  EXPECT_EQ(h.Get(Var::AileronDeflection_raw), 0.45) << "full right aileron at the roll's start";
  h.Set(Var::Bank_deg, -20);
  simhost::StepFlightControls(h, 0.125);
  EXPECT_NEAR(h.Get(Var::AileronDeflection_raw), 0.1, 1e-12);
  h.Set(Var::Bank_deg, -25);
  simhost::StepFlightControls(h, 0.125);
  EXPECT_EQ(h.Get(Var::AileronDeflection_raw), 0.0) << "held in the turn";
  h.Set(Var::AutopilotHeadingHold_bool, 0);
  h.Set(Var::Bank_deg, -10);
  simhost::StepFlightControls(h, 0.125);
  EXPECT_EQ(h.Get(Var::AileronDeflection_raw), 0.0) << "without the hold nothing commands a roll";
}

TEST_F(SdSystems, TheElevatorsFollowThePitchAndTheRudderItsTrim) {
  struct Case {
    bool on_ground;
    double pitch, elevator;
  };
  for (const Case& k : {Case{true, 0.0, 0.0}, Case{true, 8.0, 0.165}, Case{false, 2.5, 0.0}, Case{false, 12.5, 0.3},
                        Case{false, 40.0, 0.45}, Case{false, -3.5, -0.18}}) {
    h.Set(Var::OnGround_bool, k.on_ground ? 1 : 0);
    h.Set(Var::Pitch_deg, k.pitch);
    simhost::StepFlightControls(h, 0.125);
    EXPECT_NEAR(h.Get(Var::ElevatorDeflection_raw), k.elevator, 1e-12) << k.pitch << (k.on_ground ? " on the ground" : "");
  }
  for (const auto& [trim, rudder] : {std::pair{0.0, 0.0}, {0.1, 0.1}, {-0.3, -0.3}, {2.0, 0.52}}) {
    h.Set(Var::RudderTrim_rad, trim);
    simhost::StepFlightControls(h, 0.125);
    EXPECT_EQ(h.Get(Var::RudderDeflection_raw), rudder) << trim;
  }
}

TEST_F(SdSystems, TheBatteryShowsANormalLoadOnTheGeneratorsAndADischargeAlone) {
  constexpr double kNormalFrom = -15.0; // the electrical page's threshold
  h.Set(Var::BatterySwitch_bool, 1);
  h.Set(Var::Engine1N2_pct, 0);
  h.Set(Var::Engine2N2_pct, 0);
  simhost::StepBattery(h, 0.125);
  EXPECT_GE(h.Get(Var::BatteryLoad_raw), kNormalFrom) << "charged by the ground power at the gate";
  h.Aircraft().external_power = false;
  simhost::StepBattery(h, 0.125);
  EXPECT_LT(h.Get(Var::BatteryLoad_raw), kNormalFrom) << "on the battery alone";
  h.Set(Var::Engine1N2_pct, 60);
  simhost::StepBattery(h, 0.125);
  EXPECT_GE(h.Get(Var::BatteryLoad_raw), kNormalFrom) << "charged by a generator";
}

} // namespace
