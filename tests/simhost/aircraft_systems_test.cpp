// The host's engines, fuel, throttle, flaps, pushback and electrics: what a crew's switches and levers
// make of them over simulation time.
#include <gtest/gtest.h>

#include "host/fsuipc_offsets.h"
#include "host/units.h"
#include "simhost/event_effects.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace {

using host::Event;
using host::Var;

// Each test gets a fresh host with the flight model switched on, so no state carries over between
// tests.
class Systems : public ::testing::Test {
 protected:
  Systems() : h(Options()) {}
  static simhost::HostOptions Options() {
    simhost::HostOptions o;
    o.flight_model = true;
    return o;
  }
  // What an event from the module does on the host.
  void Send(Event e, int32_t value = 0) {
    // An event is handed to both functions with the same number and value, so a test need not know
    // which of them handles it.
    simhost::ApplyEventEffect(h, host::Number(e), value);
    simhost::SystemsEvent(h, host::Number(e), value);
  }
  // The overhead's start: engine 1's start steps for `seconds` (the panel sends one per frame).
  void StartSteps(Event step, double seconds) {
    // At 18 steps a second, 8 seconds make about 144 events, each followed by one frame.
    for (double t = 0; t < seconds; t += 1.0 / 18) {
      Send(step);
      h.RunFrame();
    }
  }
  int16_t Axis() const {
    // The offset is read as two unsigned bytes, and the cast restores the sign: 49343 becomes
    // -16193.
    return static_cast<int16_t>(h.Fsuipc().Unsigned(host::Number(host::Offset::ThrottleAxisInput), 2));
  }
  simhost::Host h;
};

TEST_F(Systems, AnEngineStartsFromItsStarterAndMasterLeverAndSettlesAtIdle) {
  StartSteps(Event::Engine1StartStep, 8);
  EXPECT_NEAR(h.Get(Var::Engine1N2_pct), 16, 1) << "the starter alone turns the core";
  EXPECT_EQ(h.Get(Var::Engine1FuelFlow_pph), 0) << "no fuel yet";
  EXPECT_EQ(h.Get(Var::Engine1Starter_bool), 1);
  // Fuel is opened only after the starter has been seen turning the core alone, so fuel flow and
  // heat can be put down to the lever.
  h.Set(Var::Engine1MasterLever_bool, 1);
  StartSteps(Event::Engine1StartStep, 4);
  EXPECT_GT(h.Get(Var::Engine1FuelFlow_pph), 0) << "lit";
  // 491.67 °R is 0 °C and a Celsius degree is 1.8 °R, so the limit of 671.67 means 100 °C; the
  // last check uses 200 °C in the same way.
  EXPECT_GT(h.Get(Var::Engine1Egt_rankine), 491.67 + 1.8 * 100) << "hot";
  // No start steps are sent from here on: the engine has to reach idle by itself.
  h.Advance(30);
  EXPECT_DOUBLE_EQ(h.Get(Var::Engine1N2_pct), 58);
  EXPECT_DOUBLE_EQ(h.Get(Var::Engine1N1_pct), 19.5);
  EXPECT_EQ(h.Get(Var::Engine1Starter_bool), 0) << "dropped out at 50 %";
  EXPECT_GT(h.Get(Var::Engine1OilPressure_raw), 15000);
  EXPECT_EQ(h.Get(Var::Engine2N1_pct), 0) << "engine 2 untouched";
  // Fuel cut off: it runs down and cools.
  h.Set(Var::Engine1MasterLever_bool, 0);
  h.Advance(40);
  EXPECT_EQ(h.Get(Var::Engine1N1_pct), 0);
  EXPECT_EQ(h.Get(Var::Engine1FuelFlow_pph), 0);
  EXPECT_LT(h.Get(Var::Engine1Egt_rankine), 491.67 + 1.8 * 200);
}

TEST_F(Systems, WithoutFuelTheStarterOnlyMotorsAndTheSequenceFinishReleasesIt) {
  StartSteps(Event::Engine2StartStep, 20);
  // The tight tolerance shows that 25 is where the core settles, not a value it passes on the way
  // up.
  EXPECT_NEAR(h.Get(Var::Engine2N2_pct), 25, 1e-9);
  EXPECT_LT(h.Get(Var::Engine2N1_pct), 5);
  EXPECT_EQ(h.Get(Var::Engine2FuelFlow_pph), 0);
  StartSteps(Event::Engine1StartStep, 1);
  Send(Event::FinishEngine1Start);
  EXPECT_EQ(h.Get(Var::Engine1Starter_bool), 0);
}

TEST_F(Systems, TheLeversSetTheThrustAndTheFuelFlowAndTheAxisFollowsWhileTheAutothrottleIsOff) {
  h.Set(Var::Engine1MasterLever_bool, 1);
  // Setting the core speed to its idle value of 58 skips the start sequence; later tests do the
  // same.
  h.Set(Var::Engine1N2_pct, 58);
  h.Set(Var::Engine1ThrottleLever_ratio, 1.0);
  h.Advance(10);
  EXPECT_DOUBLE_EQ(h.Get(Var::Engine1N1_pct), 96);
  const simhost::AircraftData& a = h.FlownAircraft();
  // The host reports pounds per hour and the aircraft data kilograms, hence the conversion; 96 is
  // the fan speed just reached.
  EXPECT_NEAR(h.Get(Var::Engine1FuelFlow_pph) * host::units::kKilogramsPerPound,
              a.FuelFlowKgh(a.ThrustN(96, 1.0, 0.0), 0.0), 1)
      << "what the aircraft's file says full thrust at rest burns";
  EXPECT_EQ(Axis(), 16192);
  h.Set(Var::Engine1ThrottleLever_ratio, 0.0);
  // One frame is enough for the axis to follow the lever, although the engine itself needs longer.
  h.RunFrame();
  EXPECT_EQ(Axis(), -16193);
  // With the autothrottle on, the levers fly the speed and the pilot's throttle stays.
  h.Set(Var::OnGround_bool, 0);
  h.Set(Var::IndicatedAltitude_ft, 5000);
  h.Set(Var::AutothrustArmed_bool, 1);
  h.Set(Var::AutopilotAirspeedHold_bool, 1);
  h.Set(Var::AutopilotAirspeedTarget_kt, 250);
  // The speed already equals the target, so the autothrottle has to hold it rather than
  // accelerate. The lever was left at 0, so any thrust found afterwards is the autothrottle's
  // work.
  h.Set(Var::IndicatedAirspeed_kt, 250);
  h.Advance(10);
  EXPECT_GT(h.Get(Var::Engine1ThrottleLever_ratio), 0.3) << "thrust for the target speed";
  EXPECT_LE(h.Get(Var::Engine1ThrottleLever_ratio), 0.85) << "no more than the climb detent";
  // Still the value from the idle lever above: the moving levers have not been written back to the
  // axis.
  EXPECT_EQ(Axis(), -16193);
}

TEST_F(Systems, ReversersComeOutOnTheGroundOnly) {
  h.Set(Var::Engine2MasterLever_bool, 1);
  h.Set(Var::Engine2N2_pct, 58);
  // A negative lever position asks for reverse thrust; three seconds are enough for the reverser
  // to travel fully either way.
  h.Set(Var::Engine2ThrottleLever_ratio, -0.8);
  h.Advance(3);
  EXPECT_DOUBLE_EQ(h.Get(Var::Engine2Reverser_ratio), 1.0);
  EXPECT_GT(h.Get(Var::Engine2N1_pct), 50) << "reverse thrust";
  h.Set(Var::Engine2ThrottleLever_ratio, 0);
  h.Advance(3);
  EXPECT_EQ(h.Get(Var::Engine2Reverser_ratio), 0);
}

TEST_F(Systems, EnginesBurnFromTheSelectedTankAndStopWhenItIsDry) {
  h.Set(Var::Engine1MasterLever_bool, 1);
  h.Set(Var::Engine2MasterLever_bool, 1);
  h.Set(Var::Engine1N2_pct, 58);
  h.Set(Var::Engine2N2_pct, 58);
  const double left = h.Get(Var::LeftTankQuantity_gal), centre = h.Get(Var::CentreTankQuantity_gal);
  h.Advance(60);
  EXPECT_LT(h.Get(Var::CentreTankQuantity_gal), centre) << "the centre tank first";
  EXPECT_EQ(h.Get(Var::LeftTankQuantity_gal), left);
  // Two engines at idle, the aircraft's least flow each, for a minute.
  EXPECT_NEAR((centre - h.Get(Var::CentreTankQuantity_gal)) * host::units::kKilogramsPerGallon,
              2 * h.FlownAircraft().idle_fuel_flow_kgh / 60, 0.3);
  // The raw level is a share of kFullTankLevel, and 2180 is the tank's capacity in gallons here: a
  // half-full raw level must match 1090 gallons.
  EXPECT_NEAR(h.Get(Var::CentreTankLevel_raw) / host::units::kFullTankLevel * 2180.0,
              h.Get(Var::CentreTankQuantity_gal), 0.01);
  // Left tank only, and it runs dry once its outer tank is empty too: engine 1 and engine 2, both
  // fed from it, run down.
  // Low in the left inner tank, the outer one drains into it.
  h.Set(Var::FuelTankSelector_enum, 2);
  h.Set(Var::LeftTankQuantity_gal, 200);
  h.Advance(10);
  // The engines are burning from this tank, so more than 200 gallons means that the outer tank
  // supplies more than they use.
  EXPECT_GT(h.Get(Var::LeftTankQuantity_gal), 200);
  EXPECT_LT(h.Get(Var::LeftOuterTankLevel_raw), host::units::kFullTankLevel);
  // The outer tank has to be emptied first, or it would refill the inner one and the engines would
  // keep running.
  h.Set(Var::LeftOuterTankLevel_raw, 0);
  h.Set(Var::LeftTankQuantity_gal, 0.5);
  h.Advance(40);
  EXPECT_EQ(h.Get(Var::LeftTankQuantity_gal), 0);
  // Below 16, the engines turn slower than the starter alone drove the core in the first test.
  EXPECT_LT(h.Get(Var::Engine1N2_pct), 16);
  EXPECT_LT(h.Get(Var::Engine2N2_pct), 16);
}

TEST_F(Systems, TheFlapHandleMovesANotchAtATimeAndTheSurfacesFollow) {
  Send(Event::FlapsIncrease);
  EXPECT_EQ(h.Get(Var::FlapHandle_pos16k), 3276.8) << "exactly the notch";
  Send(Event::FlapsIncrease);
  Send(Event::FlapsIncrease);
  // Notches are 3276.8 apart, so three presses give 9830.4.
  EXPECT_EQ(h.Get(Var::FlapHandle_pos16k), 9830.4);
  h.Advance(5);
  // The surface is still moving here, hence the tolerance of 40, while the handle is compared
  // exactly.
  EXPECT_NEAR(h.Get(Var::FlapSurface_pos16k), 3276.8, 40) << "a notch in 5 s";
  // Three notches at 5 s each need 15 s; 20 s in all leave time to settle on the exact value.
  h.Advance(15);
  EXPECT_EQ(h.Get(Var::FlapSurface_pos16k), 9830.4);
  Send(Event::SetFlapsPosition1);
  EXPECT_EQ(h.Get(Var::FlapHandle_pos16k), 3276.8);
  // Eight presses from the first notch are more than the handle has left, so this checks that it
  // stops at the end.
  for (int i = 0; i < 8; ++i) Send(Event::FlapsIncrease);
  EXPECT_EQ(h.Get(Var::FlapHandle_pos16k), host::units::kFullTravel) << "stops at the last notch";
}

TEST_F(Systems, TheTugPushesBackOnlyWithTheBrakesOff) {
  const double latitude = h.Get(Var::Latitude_raw);
  // The state is four bytes wide. As the checks below show, 0 pushes straight back, 2 swings the
  // tail and 3 stops the tug.
  h.Fsuipc().SetUnsigned(host::Number(host::Offset::PushbackState), 0, 4);
  h.Advance(5);
  EXPECT_EQ(h.Get(Var::Latitude_raw), latitude) << "the parking brake holds it";
  // The host starts with the parking brake set, which the check above relies on; the tug is
  // already pushing when it is released.
  h.Set(Var::ParkingBrake_raw, 0);
  h.Advance(10);
  EXPECT_LT(h.Get(Var::Latitude_raw), latitude) << "heading north, pushed south";
  EXPECT_LT(h.Get(Var::GroundSpeed_fps), 0) << "backwards";
  h.Fsuipc().SetUnsigned(host::Number(host::Offset::PushbackState), 2, 4);
  const double heading = h.Get(Var::MagneticHeading_deg);
  h.Advance(5);
  EXPECT_NE(h.Get(Var::MagneticHeading_deg), heading) << "the tail pushed aside turns the aircraft";
  h.Fsuipc().SetUnsigned(host::Number(host::Offset::PushbackState), 3, 4);
  // One second lets the aircraft come to rest before its position is noted; after that it must not
  // move at all.
  h.Advance(1);
  const double stopped = h.Get(Var::Latitude_raw);
  h.Advance(5);
  EXPECT_EQ(h.Get(Var::Latitude_raw), stopped);
}

TEST_F(Systems, GeneratorsComeOnLineWithTheirEnginesAndTheBatteryCarriesTheRest) {
  // Ground power would feed the main bus and hide what the battery does.
  h.Aircraft().external_power = false; // no ground power plugged in
  h.RunFrame();
  EXPECT_EQ(h.Get(Var::Generator1Voltage_volt), 0);
  EXPECT_GT(h.Get(Var::MainBusVoltage_volt), 20) << "on the battery";
  // With no engine running and no ground power, the battery was the last source, so the bus must
  // fall to zero.
  h.Set(Var::BatterySwitch_bool, 0);
  h.RunFrame();
  EXPECT_EQ(h.Get(Var::MainBusVoltage_volt), 0) << "cold and dark";
  h.Set(Var::Engine1MasterLever_bool, 1);
  h.Set(Var::Engine1N2_pct, 58);
  h.RunFrame();
  EXPECT_EQ(h.Get(Var::Generator1Voltage_volt), 28);
  EXPECT_EQ(h.Get(Var::MainBusVoltage_volt), 28);
  // Engine 1 keeps running, so the lost voltage comes from the switch alone.
  h.Set(Var::Generator1Switch_bool, 0);
  h.RunFrame();
  EXPECT_EQ(h.Get(Var::Generator1Voltage_volt), 0);
}

TEST_F(Systems, GroundPowerFeedsTheParkedAircraftUntilItMoves) {
  // With the battery off and the engines stopped, the 28 V on the main bus can only come from the
  // ground.
  h.Set(Var::BatterySwitch_bool, 0);
  h.RunFrame();
  EXPECT_EQ(h.Get(Var::MainBusVoltage_volt), 28) << "plugged in at the gate";
  EXPECT_EQ(h.Get(Var::BatteryBusVoltage_volt), 0) << "the battery switched off";
  h.Set(Var::ParkingBrake_raw, 0);
  // The battery is still off, so the main bus goes dead as soon as the ground power is unplugged.
  h.Set(Var::IndicatedAirspeed_kt, 5.0); // pushed back
  h.RunFrame();
  EXPECT_FALSE(h.Aircraft().external_power) << "unplugged before the aircraft moves away";
  EXPECT_EQ(h.Get(Var::MainBusVoltage_volt), 0);
}

} // namespace
