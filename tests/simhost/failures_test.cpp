// What the host's systems make of faults and of the flight: the failure inputs the warnings read,
// and the clock.
#include <gtest/gtest.h>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace {

using host::Event;
using host::Var;
using simhost::Fault;

// Each test gets a new host, parked and cold with its engines off. A test that needs flight calls
// Cruise first; the others work from the gate.
class Failures : public ::testing::Test {
 protected:
  // The flight model is off by default, and these tests need the engines to run up and down as
  // time advances.
  Failures() : h({.flight_model = true}) {}
  // In cruise on the autopilot's holds, both engines running, ground power long gone.
  void Cruise() {
    // The state is written directly and not flown to, and all of it before time advances, so the
    // first frame already finds an aircraft in flight. The altitude and speed targets equal the
    // present values, so the autopilot has nothing to chase.
    h.Set(Var::OnGround_bool, 0);
    h.Set(Var::ParkingBrake_raw, 0);
    h.Set(Var::IndicatedAltitude_ft, 20000);
    h.Set(Var::IndicatedAirspeed_kt, 280);
    h.Set(Var::AutopilotEngaged_bool, 1);
    h.Set(Var::AutopilotAltitudeHold_bool, 1);
    h.Set(Var::AutopilotAltitudeTarget_ft, 20000);
    h.Set(Var::AutopilotAirspeedHold_bool, 1);
    h.Set(Var::AutopilotAirspeedTarget_kt, 280);
    for (Var v : {Var::Engine1MasterLever_bool, Var::Engine2MasterLever_bool}) h.Set(v, 1);
    // The master levers alone would leave cores at rest; an N2 of 80 puts both engines past their
    // start.
    for (Var v : {Var::Engine1N2_pct, Var::Engine2N2_pct}) h.Set(v, 80);
    h.Advance(5);
  }
  double Get(Var v) const { return h.Get(v); }
  simhost::Host h;
};

// A dead engine is a failure only if the crew did not shut it down. The same inputs are read at
// the gate, in cruise and after a shutdown, and must stay normal in all three.
TEST_F(Failures, NothingFailsWithTheEnginesRunningOrShutDownByTheCrew) {
  h.Advance(2);
  EXPECT_EQ(Get(Var::ElectricalFailure_bool), 0) << "cold and dark at the gate: nothing expected";
  EXPECT_EQ(Get(Var::HydraulicState_raw), 1);
  EXPECT_EQ(Get(Var::OilPressureFailure_bool), 0);
  Cruise();
  // With ground power gone, the missing electrical failure below has to come from the generators.
  EXPECT_FALSE(h.Aircraft().external_power) << "unplugged once airborne";
  EXPECT_EQ(Get(Var::ElectricalFailure_bool), 0);
  EXPECT_EQ(Get(Var::HydraulicState_raw), 1);
  EXPECT_EQ(Get(Var::OilPressureFailure_bool), 0);
  EXPECT_EQ(Get(Var::StallWarning_bool), 0);
  // The monitor is at its full value far from the stall and falls as the stall comes near.
  EXPECT_EQ(Get(Var::StallMonitor_raw), host::units::kFullStallMonitor);
  EXPECT_EQ(Get(Var::OverspeedWarning_bool), 0);
  // Shut down by the master levers: the engines run down, and nothing is a failure.
  h.Set(Var::Engine1MasterLever_bool, 0);
  h.Set(Var::Engine2MasterLever_bool, 0);
  h.Advance(60);
  // Shows that the engines really ran down; otherwise the normal readings below would prove
  // nothing.
  EXPECT_LT(Get(Var::Engine1N2_pct), 10);
  EXPECT_EQ(Get(Var::ElectricalFailure_bool), 0);
  EXPECT_EQ(Get(Var::HydraulicState_raw), 1);
  EXPECT_EQ(Get(Var::OilPressureFailure_bool), 0);
}

// The master levers stay on here, which is what makes the stopped engines a failure. The hydraulic
// state counts the systems left: 1 for both, 0.5 for one, 0 for none. Electrics fail only once the
// second generator is gone.
TEST_F(Failures, EnginesThatFlameOutTakeOilHydraulicsAndThenElectricsWithThem) {
  Cruise();
  h.Aircraft().Set(Fault::Engine1, true);
  h.Advance(30);
  EXPECT_LT(Get(Var::Engine1N1_pct), 10) << "engine 1 ran down";
  EXPECT_EQ(Get(Var::OilPressureFailure_bool), 1);
  EXPECT_EQ(Get(Var::HydraulicState_raw), 0.5) << "system 1 lost";
  EXPECT_EQ(Get(Var::ElectricalFailure_bool), 0) << "generator 2 carries the aircraft";
  // Engine 1 is still failed, so from here both are out.
  h.Aircraft().Set(Fault::Engine2, true);
  h.Advance(30);
  EXPECT_EQ(Get(Var::HydraulicState_raw), 0);
  EXPECT_EQ(Get(Var::ElectricalFailure_bool), 1) << "no generator, no ground power";
  EXPECT_EQ(Get(Var::OilPressureFailure_bool), 1);
  // Repaired, with fuel still on: both light again as the windmilling cores are restarted.
  h.Aircraft().Set(Fault::Engine1, false);
  h.Aircraft().Set(Fault::Engine2, false);
  // Clearing a fault does not bring the lost core speed back, so N2 is set by hand to a speed from
  // which the engines light, and a minute is given for them to run up.
  h.Set(Var::Engine1N2_pct, 30);
  h.Set(Var::Engine2N2_pct, 30);
  h.Advance(60);
  EXPECT_EQ(Get(Var::ElectricalFailure_bool), 0);
  EXPECT_EQ(Get(Var::HydraulicState_raw), 1);
  EXPECT_EQ(Get(Var::OilPressureFailure_bool), 0);
}

// The faults are taken one at a time: set, wait, compare, repair, wait, compare again. Several
// share an input, as both oil faults do, so a fault left set would spoil the normal value read for
// the next case.
TEST_F(Failures, EachFaultReachesTheInputTheWarningsRead) {
  Cruise();
  struct Case {
    Fault fault;
    Var input;
    double failed;
  };
  const Case cases[] = {
      {Fault::Engine1Fire, Var::Engine1Fire_bool, 1},       {Fault::Engine2Fire, Var::Engine2Fire_bool, 1},
      {Fault::Engine1Oil, Var::OilPressureFailure_bool, 1}, {Fault::Engine2Oil, Var::OilPressureFailure_bool, 1},
      {Fault::Hydraulic1, Var::HydraulicState_raw, 0.5},    {Fault::Hydraulic2, Var::HydraulicState_raw, 0.5},
      {Fault::Vacuum, Var::VacuumFailure_bool, 1},          {Fault::Generator1, Var::Generator1Voltage_volt, 0},
      {Fault::Generator2, Var::Generator2Voltage_volt, 0},  {Fault::Batteries, Var::Battery1Voltage_volt, 0},
  };
  for (const Case& c : cases) {
    // Taken from the running host, so the voltages need no fixed figure here.
    const double normal = Get(c.input);
    h.Aircraft().Set(c.fault, true);
    h.Advance(20);
    // The fault's enum value is the index into kFaults, so the names are right only while the
    // table keeps the order of the enum.
    EXPECT_EQ(Get(c.input), c.failed) << simhost::kFaults[static_cast<int>(c.fault)].name;
    h.Aircraft().Set(c.fault, false);
    h.Advance(20);
    // The fault leaves the battery at 0 V, and 20 s of charging need not restore the old reading,
    // so only a floor of 22 V is asked.
    if (c.fault == Fault::Batteries) {
      EXPECT_GE(Get(c.input), 22) << "recharging from flat";
    } else {
      EXPECT_EQ(Get(c.input), normal) << simhost::kFaults[static_cast<int>(c.fault)].name << " repaired";
    }
  }
  // Losing one generator leaves the other to carry the load, so both must fail together to raise
  // the electrical failure.
  h.Aircraft().Set(Fault::Generator1, true);
  h.Aircraft().Set(Fault::Generator2, true);
  h.Advance(1);
  EXPECT_EQ(Get(Var::ElectricalFailure_bool), 1) << "both generators off line";
}

// The systems are stepped alone, without a frame of the flight model, so the speed, flaps and Mach
// number set for a case are the ones judged.
TEST_F(Failures, StallAndOverspeedFollowTheSpeedAgainstWeightAndFlaps) {
  Cruise();
  h.Set(Var::AutopilotAirspeedHold_bool, 0); // the speeds below are held by setting them each time
  struct Case {
    double ias_kt, flaps_pos16k, mach;
    // stall is compared with StallWarning_bool, and stall_warning with the monitor falling below
    // 25000. The monitor gives way first: 150 kt clean is 1.04 times the stall speed and trips
    // only the monitor, 140 kt is 0.97 times and trips both.
    bool stall, stall_warning, overspeed;
  };
  // The stall speed of the aircraft's data file (data/aircraft/a320.cfg) at 63.6 t (54.6 t without fuel,
  // 9.0 t in the five tanks): 144.6 kt clean (greatest lift coefficient 1.5), 104.0 kt flaps full (2.9).
  const Case cases[] = {
      {250, 0, 0.6, false, false, false},
      {150, 0, 0.3, false, true, false}, // 4 % above: the caution
      {140, 0, 0.3, true, true, false},
      {140, host::units::kFullTravel, 0.3, false, false, false}, // flaps full
      {110, host::units::kFullTravel, 0.2, false, true, false},
      {360, 0, 0.7, false, false, true}, // above VMO + 4
      {300, 0, 0.83, false, false, true},
  };
  for (const Case& c : cases) {
    h.Set(Var::IndicatedAirspeed_kt, c.ias_kt);
    h.Set(Var::FlapSurface_pos16k, c.flaps_pos16k);
    // The variable holds Mach in units of 3.2 / 65536, so Mach 0.6 is stored as 12288.
    h.Set(Var::MachNumber_raw, c.mach * 65536 / 3.2);
    simhost::StepSystems(h, 0.05);
    EXPECT_EQ(Get(Var::StallWarning_bool) != 0, c.stall) << c.ias_kt << " kt, flaps " << c.flaps_pos16k;
    EXPECT_EQ(Get(Var::StallMonitor_raw) < 25000, c.stall_warning) << c.ias_kt << " kt, flaps " << c.flaps_pos16k;
    EXPECT_EQ(Get(Var::OverspeedWarning_bool) != 0, c.overspeed) << c.ias_kt << " kt, Mach " << c.mach;
  }
  // The last case left the flaps up, so 60 kt would be far below the stall speed in the air; only
  // being on the ground keeps the warning quiet.
  h.Set(Var::OnGround_bool, 1);
  h.Set(Var::IndicatedAirspeed_kt, 60);
  simhost::StepSystems(h, 0.05);
  EXPECT_EQ(Get(Var::StallWarning_bool), 0) << "no stall on the ground";
  EXPECT_EQ(Get(Var::StallMonitor_raw), host::units::kFullStallMonitor);
}

TEST_F(Failures, TheClockRunsFromTheFlightsStartTimeInUniversalAndLocalTime) {
  // 23:30 is 84600 s. With the offset of 3600 s it is 88200 s, which past the day's 86400 s leaves
  // 1800 s, or 00:30 local.
  h.Aircraft().start_utc_s = (23 * 60 + 30) * 60.0;
  h.Aircraft().local_offset_s = 3600;
  h.RunFrame();
  EXPECT_EQ(Get(Var::ZuluHours_count), 23);
  EXPECT_EQ(Get(Var::ZuluMinutes_count), 30);
  EXPECT_EQ(Get(Var::ClockHours_count), 0) << "local is an hour on, past midnight";
  EXPECT_EQ(Get(Var::ClockMinutes_count), 30);
  // 2759 s after the start it is 00:15:59 universal time. The minute must still read 15, so
  // seconds are cut off and not rounded.
  h.SetTime(45 * 60 + 59);
  h.RunFrame();
  EXPECT_EQ(Get(Var::ZuluHours_count), 0);
  EXPECT_EQ(Get(Var::ZuluMinutes_count), 15);
  EXPECT_EQ(Get(Var::ClockHours_count), 1);
  // The clock's knob sets the local time an hour back; universal time stays.
  simhost::SystemsEvent(h, host::Number(Event::ClockKnobLeftTimeMode), 0);
  // A second turn, so the local hour goes from 1 through 0 to 23 and the step has to wrap past
  // midnight.
  simhost::SystemsEvent(h, host::Number(Event::ClockKnobLeftTimeMode), 0);
  h.RunFrame();
  EXPECT_EQ(Get(Var::ClockHours_count), 23);
  EXPECT_EQ(Get(Var::ZuluHours_count), 0);
}

} // namespace
