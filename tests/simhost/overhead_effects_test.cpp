// What the host does with the events of the overhead panels and the envelope protections, seen
// through the panels themselves: a click changes the host's variable, and the picture follows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "host/units.h"
#include "simhost/event_effects.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Event;
using harness::Panel;
using harness::Var;

// Drives a simulated cockpit with clicks, set variables and elapsed time, then checks the host's
// variables, the pictures and the messages that follow. The panel tests look at a picture only
// after a frame has been run, while the thrust events are applied straight to a host with no
// panel. The flight tests at the end turn the flight model on and let the speed answer the thrust.
// Each test builds its own cockpit or host, so nothing carries over from one to the next.
TEST(OverheadEffects, EveryOverheadClickChangesTheHostVariableItsPictureShows) {
  struct Case {
    const char* gauge;
    const char* area;
    const char* picture;
    Var var;
  };
  // The area clicked and the picture read need not share a name: the BAT 2 row clicks one battery
  // button and reads the other's picture, since BatterySwitch_bool stands behind both.
  const Case cases[] = {
      {"Lights", "STROBE", "STROBE switch", Var::StrobeLights_bool},
      {"Lights", "BEACON", "BEACON switch", Var::BeaconLights_bool},
      {"Lights", "WING", "WING switch", Var::WingLights_bool},
      {"Lights", "NAV-LOGO", "NAV-LOGO switch", Var::NavLogoLights_bool},
      {"Lights", "RWY TURN", "RWY TURN switch", Var::RunwayTurnoffLights_bool},
      {"Lights", "LAND", "LAND L switch", Var::LandingLights_bool},
      {"Lights", "NOSE", "NOSE switch", Var::NoseLights_bool},
      {"Lights", "PANEL", "PANEL switch", Var::PanelLights_bool},
      {"Heat", "WING anti-ice", "WING anti-ice pushbutton", Var::WingAntiIce_bool},
      {"Heat", "ENG 1 anti-ice", "ENG 1 anti-ice pushbutton", Var::Engine1AntiIce_bool},
      {"Heat", "ENG 2 anti-ice", "ENG 2 anti-ice pushbutton", Var::Engine2AntiIce_bool},
      {"Heat", "PROBE heat", "PROBE heat pushbutton", Var::ProbeHeat_bool},
      {"AC Elec", "BAT 2", "BAT 1 pushbutton", Var::BatterySwitch_bool},
      {"AC Elec", "GEN 1", "GEN 1 pushbutton", Var::Generator1Switch_bool},
      {"AC Elec", "GEN 2", "GEN 2 pushbutton", Var::Generator2Switch_bool},
      {"Engine Starters", "ENG 1 master lever", "ENG 1 master lever", Var::Engine1MasterLever_bool},
      {"Engine Starters", "ENG 2 master lever", "ENG 2 master lever", Var::Engine2MasterLever_bool},
  };
  // One cockpit serves every row, so what a click changes stays changed for the rows after it;
  // that is why each row reads its own starting value.
  Cockpit c{Panel{"Lights", "Heat", "AC Elec", "Engine Starters"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.gauge) + " " + k.area);
    c.Frame();
    const double before = c.Get(k.var);
    // The picture's value is expected to be 0 or 1, so 1 - picture below is the other position.
    const int picture = static_cast<int>(c.ValueOf(k.gauge, k.picture));
    c.Click(k.gauge, k.area);
    c.Frame();
    EXPECT_EQ(c.Get(k.var), before == 0.0 ? 1.0 : 0.0);
    EXPECT_EQ(static_cast<int>(c.ValueOf(k.gauge, k.picture)), 1 - picture);
  }
}

// The right pump is switched off first, so that closing the cross-feed has to bring back 2, the
// selector's value from before it opened, and not some fixed default.
TEST(OverheadEffects, TheCrossFeedOpensAndClosesWithTheSelectorFollowing) {
  Cockpit c{Panel{"Fuel Hyd"}};
  c.Click("Fuel Hyd", "R TK PUMP 1"); // left tank only
  EXPECT_EQ(c.Get(Var::FuelTankSelector_enum), 2);
  c.Click("Fuel Hyd", "X FEED");
  c.Frame();
  EXPECT_EQ(c.Get(Var::CrossFeedOpen_bool), 1);
  EXPECT_EQ(c.Get(Var::FuelTankSelector_enum), 14);
  EXPECT_EQ(c.ValueOf("Fuel Hyd", "X FEED pushbutton"), 1);
  c.Click("Fuel Hyd", "X FEED");
  c.Frame();
  EXPECT_EQ(c.Get(Var::CrossFeedOpen_bool), 0);
  EXPECT_EQ(c.Get(Var::FuelTankSelector_enum), 2);
  EXPECT_EQ(c.ValueOf("Fuel Hyd", "X FEED pushbutton"), 0);
  c.Click("Fuel Hyd", "R TK PUMP 2");
  EXPECT_EQ(c.Get(Var::FuelTankSelector_enum), 16) << "the centre pumps stayed off";
}

// Each pulse adds 0.05 to both levers: 0.2 becomes 0.25 and -0.3 becomes -0.25, so a lever below
// zero climbs by the same step. The 1e-12 allows for rounding in the sum. From 1.0 a further step
// would give 1.05, which the last check rules out.
TEST(OverheadEffects, AlphaFloorPushesTheLeversToFullAndEachPulseStepsThemUp) {
  simhost::Host h;
  h.Set(Var::Engine1ThrottleLever_ratio, 0.2);
  h.Set(Var::Engine2ThrottleLever_ratio, -0.3);
  simhost::ApplyEventEffect(h, host::Number(Event::PulseAlphaFloorThrust), 0);
  EXPECT_NEAR(h.Get(Var::Engine1ThrottleLever_ratio), 0.25, 1e-12);
  EXPECT_NEAR(h.Get(Var::Engine2ThrottleLever_ratio), -0.25, 1e-12);
  simhost::ApplyEventEffect(h, host::Number(Event::ApplyAlphaFloorThrust), 0);
  EXPECT_EQ(h.Get(Var::Engine1ThrottleLever_ratio), 1.0);
  EXPECT_EQ(h.Get(Var::Engine2ThrottleLever_ratio), 1.0);
  simhost::ApplyEventEffect(h, host::Number(Event::PulseAlphaFloorThrust), 0);
  EXPECT_EQ(h.Get(Var::Engine1ThrottleLever_ratio), 1.0) << "never past full";
}

TEST(OverheadEffects, TheBankAngleProtectionRollsTheAircraftBackToThirtyThreeDegrees) {
  for (const double bank : {50.0, -50.0}) {
    SCOPED_TRACE(bank);
    Cockpit c{Panel{"Alpha-Floor"}};
    c.Set(Var::OnGround_bool, 0);
    c.Set(Var::IndicatedAirspeed_kt, 250.0);
    c.Set(Var::Bank_deg, bank);
    // The wrapped variable gives the same bank on a scale of 0 to 360, so -50 is written as 310.
    // Both are set to keep the two views of one bank in agreement.
    c.Set(Var::BankAngleWrapped_deg, bank < 0 ? bank + 360.0 : bank);
    c.Advance(2.0);
    EXPECT_NE(c.Get(Var::AileronDeflection_raw), 0.0) << "the ailerons roll it back";
    // Eight seconds have passed by the next check: going from 50 to 33 degrees in that time takes
    // about 2 degrees a second on average.
    c.Advance(6.0);
    EXPECT_NEAR(std::abs(c.Get(Var::Bank_deg)), 33.0, 0.31);
    EXPECT_EQ(c.Get(Var::AileronDeflection_raw), 0.0) << "centred once out of the band";
    EXPECT_TRUE(c.Messages().empty());
  }
}

} // namespace

// Airborne at 8000 ft without a speed hold, both engines running at the lever given.
void FlyingWithEngines(Cockpit& c, double lever) {
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::ParkingBrake_raw, 0);
  c.Set(Var::IndicatedAltitude_ft, 8000);
  // This height is in metres: 2400 m is about 7870 ft, near the 8000 ft set above.
  c.Set(Var::RadioAltitude_m, 2400);
  for (const auto& [master, n2, throttle] : {std::tuple{Var::Engine1MasterLever_bool, Var::Engine1N2_pct,
                                                        Var::Engine1ThrottleLever_ratio},
                                             std::tuple{Var::Engine2MasterLever_bool, Var::Engine2N2_pct,
                                                        Var::Engine2ThrottleLever_ratio}}) {
    c.Set(master, 1);
    c.Set(n2, 60);
    c.Set(throttle, lever);
  }
}

// The flight model has to be chosen here, since the cockpit takes its options when it is built.
simhost::HostOptions Flying() {
  simhost::HostOptions o;
  o.flight_model = true;
  return o;
}

TEST(OverheadEffects, InTheAirTheSpeedSettlesWhereTheLeversThrustMeetsTheDrag) {
  double settled[2] = {};
  for (const int i : {0, 1}) {
    Cockpit c{Panel{"Throttle"}, Flying()};
    FlyingWithEngines(c, i == 0 ? 0.45 : 0.65);
    // Level on the autopilot, clean: the speed alone answers the thrust.
    c.Set(Var::AutopilotEngaged_bool, 1);
    // With the altitude held, spare thrust cannot turn into a climb and has to show up as speed.
    c.Set(Var::AutopilotAltitudeHold_bool, 1);
    c.Set(Var::AutopilotAltitudeTarget_ft, 8000);
    for (Var v : {Var::GearHandleDown_bool, Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k,
                  Var::RightGearPosition_pos16k})
      c.Set(v, 0);
    c.Set(Var::IndicatedAirspeed_kt, 250);
    c.Advance(600);
    settled[i] = c.Get(Var::IndicatedAirspeed_kt);
    // A further 20 seconds with at most 0.5 kt of change tells a settled speed from one that is
    // still creeping.
    c.Advance(20);
    EXPECT_NEAR(c.Get(Var::IndicatedAirspeed_kt), settled[i], 0.5) << "settled";
    EXPECT_NEAR(c.Get(Var::IndicatedAltitude_ft), 8000, 20) << "level";
  }
  EXPECT_LT(settled[0], 250.0) << "little thrust slows down";
  EXPECT_GT(settled[1], 300.0) << "much thrust speeds up";
  EXPECT_LT(settled[1], 360.0) << "within what an airliner flies";
}

TEST(OverheadEffects, AlphaFloorThrustGainsSpeedUntilTheAircraftIsOutOfIt) {
  Cockpit c{Panel{"FCU", "Alpha-Floor"}, Flying()};
  FlyingWithEngines(c, 0.0);
  c.Set(Var::IndicatedAirspeed_kt, 118);
  c.Set(Var::FlapHandle_pos16k, host::units::kFullTravel);
  c.Set(Var::FlapSurface_pos16k, host::units::kFullTravel);
  c.Advance(1.0);
  EXPECT_EQ(c.Messages(), std::vector<std::string>{"ALPHA FLOOR"});
  EXPECT_EQ(c.Get(Var::Engine1ThrottleLever_ratio), 1.0);
  EXPECT_EQ(c.Get(Var::Engine2ThrottleLever_ratio), 1.0);
  // Allows 20 seconds for a gain of 7 kt, from 118 to 125; running out of time fails the check.
  EXPECT_TRUE(c.AdvanceUntil([&] { return c.Get(Var::IndicatedAirspeed_kt) >= 125.0; }, 20.0))
      << "the engines spool up and the speed comes back";
  // One more frame lets the gauge see the speed reached before its messages are read again.
  c.Frame();
  EXPECT_TRUE(c.Messages().empty());
}
