// The flight envelope protections of the Alpha-Floor gauge: the flap speed switch, alpha floor with
// its thrust pulses, the bank angle protection and the stall thrust, and ELAC 1 switching them off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/units.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Event;
using harness::EventLog;
using harness::Panel;
using harness::SoundLog;
using harness::Var;

// Runs the gauge in a simulated cockpit: a test sets host variables and gauge state, runs frames,
// then compares the events, sounds and messages that came out. Reading the events or sounds
// empties their log, so an expectation covers only the frames since the previous read.
class AlphaFloor : public testing::Test {
 protected:
  AlphaFloor() : c(Panel{"FCU", "Alpha-Floor"}) {}

  void SetUp() override {
    // In flight, slow, flaps up: nothing to protect.
    c.Set(Var::OnGround_bool, 0);
    c.Set(Var::IndicatedAirspeed_kt, 140.0);
    c.Set(Var::FlapSurface_pos16k, 0.0);
    c.Frame();
    Forget();
  }
  // Empties both logs by reading them. Messages need no clearing, as they report what is shown
  // now.
  void Forget() {
    c.Events();
    c.Sounds();
  }
  // The bank as the attitude shows it and as the protection reads it, 0..360.
  void Bank(double wrapped_deg) {
    c.Set(Var::BankAngleWrapped_deg, wrapped_deg);
    // Both variables must move together: 200 wrapped becomes -160 here, while 180 itself stays
    // 180.
    c.Set(Var::Bank_deg, wrapped_deg > 180.0 ? wrapped_deg - 360.0 : wrapped_deg);
  }
  void Slow() {
    c.Set(Var::IndicatedAirspeed_kt, 120.0);
    c.Set(Var::FlapSurface_pos16k, host::units::kFullTravel);
  }

  Cockpit c;
};

TEST_F(AlphaFloor, TheFlapSpeedSwitchFollowsFlapAndSpeedWhetherOrNotElacOneIsOn) {
  for (const bool elac : {true, false}) {
    SCOPED_TRACE(elac ? "ELAC 1 on" : "ELAC 1 off");
    c.Host().SetState("Elac1On", elac ? 1 : 0);
    // With a full travel of 16384 the second of five positions is 6553.6, and it counts from 5
    // units lower, 6548.6: so 6549 is in and 6548 is out.
    c.Set(Var::FlapSurface_pos16k, 6549.0); // just past the second flap threshold
    c.Set(Var::IndicatedAirspeed_kt, 150.5);
    c.Frame();
    EXPECT_EQ(c.Events(), (EventLog{{Event::FlapSpeedSwitchOn}})) << "once: the host's switch is then on";
    c.Frame();
    EXPECT_EQ(c.Events(), EventLog{});
    // The speed has to be above 150: 150.5 switched on, 150.0 switches off. This also leaves the
    // switch off for the second pass of the loop.
    c.Set(Var::IndicatedAirspeed_kt, 150.0);
    c.Frame();
    EXPECT_EQ(c.Events(), (EventLog{{Event::FlapSpeedSwitchOff}}));
    c.Set(Var::IndicatedAirspeed_kt, 200.0);
    c.Set(Var::FlapSurface_pos16k, 6548.0);
    c.Frame();
    EXPECT_EQ(c.Events(), EventLog{}) << "below the threshold the switch stays off";
  }
}

TEST_F(AlphaFloor, HoldsOnlyWithTheFlapsAtExactlyFull) {
  // Values a tenth either side of 16384 show that neither "at least full" nor "nearly full" is
  // enough. 80 kt would be slow enough, and three seconds span two pulse intervals.
  for (const double flap : {16383.9, 16384.1, 0.0}) {
    c.Set(Var::IndicatedAirspeed_kt, 80.0);
    c.Set(Var::FlapSurface_pos16k, flap);
    c.Advance(3.0);
    EXPECT_EQ(c.Events(), EventLog{}) << "flap " << flap;
    EXPECT_TRUE(c.Messages().empty());
  }
}

TEST_F(AlphaFloor, OnsetWarnsOnceThrustEveryCallAndPulsesAtMostEveryOneAndAHalfSeconds) {
  Slow();
  c.Frame();
  const EventLog burst{{Event::ApplyAlphaFloorThrust},
                       {Event::PulseAlphaFloorThrust},
                       {Event::PulseAlphaFloorThrust},
                       {Event::PulseAlphaFloorThrust},
                       {Event::PulseAlphaFloorThrust}};
  EXPECT_EQ(c.Events(), burst);
  EXPECT_EQ(c.Sounds(), SoundLog{"Cavalry_Charge"});
  EXPECT_EQ(c.Messages(), std::vector<std::string>{"ALPHA FLOOR"});
  // Frames are 1/18 s long, so 1.5 s is 27 of them: the loop runs 26, the last at 1.444 s, and the
  // frame after it falls on the pulse.
  const double first = c.Time();
  // Frames up to 1.5 s later: thrust only.
  while (c.Time() + 1.0 / 18.0 < first + 1.5) {
    c.Frame();
    EXPECT_EQ(c.Events(), (EventLog{{Event::ApplyAlphaFloorThrust}})) << "at " << c.Time() - first << " s";
  }
  c.Frame();
  EXPECT_EQ(c.Events(), burst) << "the next pulse once 1.5 s have passed";
  EXPECT_EQ(c.Sounds(), SoundLog{}) << "the warning sounds at the onset only";
  EXPECT_EQ(c.Messages(), std::vector<std::string>{"ALPHA FLOOR"});

  c.Set(Var::IndicatedAirspeed_kt, 125.0);
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{});
  EXPECT_TRUE(c.Messages().empty());
  c.Set(Var::IndicatedAirspeed_kt, 100.0);
  c.Set(Var::OnGround_bool, 1);
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{}) << "never on the ground";
}

TEST_F(AlphaFloor, TheBankAngleBandIsMoreThanThirtyThreeDegreesEitherWay) {
  struct Case {
    double bank;
    EventLog events; // at the first call in that bank, no roll input
  };
  // The rows share one cockpit and build on each other: 180 and 327 (360 - 33) send neutral
  // because the row before was inside the band, and 0 sends nothing because 327 had already left
  // it. At 90 and 200 the correction is followed at once by neutral, at 33.5 and 293 it is not.
  const Case cases[] = {
      {33.0, {}},
      {33.5, {{Event::BankCorrectionLow}}},
      {90.0, {{Event::BankCorrectionLow}, {Event::BankCorrectionNeutral}}},
      {180.0, {{Event::BankCorrectionNeutral}}}, // leaving the band
      {200.0, {{Event::BankCorrectionHigh}, {Event::BankCorrectionNeutral}}},
      {293.0, {{Event::BankCorrectionHigh}}},
      {327.0, {{Event::BankCorrectionNeutral}}},
      {0.0, {}},
  };
  for (const Case& k : cases) {
    Bank(k.bank);
    c.Frame();
    EXPECT_EQ(c.Events(), k.events) << "bank " << k.bank;
  }
}

TEST_F(AlphaFloor, BankAngleWarnsAtOnsetAndCorrectsOnlyWithoutARollInput) {
  c.Host().SetState("AileronAxisInput", 1200);
  Bank(40.0);
  c.Frame();
  EXPECT_EQ(c.Sounds(), SoundLog{"Cavalry_Charge"});
  EXPECT_EQ(c.Messages(), std::vector<std::string>{"BANK ANGLE"});
  EXPECT_EQ(c.Events(), EventLog{}) << "the pilot is rolling";
  c.Frame();
  EXPECT_EQ(c.Sounds(), SoundLog{});
  c.Host().SetState("AileronAxisInput", 0);
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::BankCorrectionLow}}));
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::BankCorrectionLow}})) << "on every call";
  Bank(20.0);
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::BankCorrectionNeutral}}));
  EXPECT_TRUE(c.Messages().empty());
  // Leaving the band while rolling: no neutral command either.
  Bank(320.0);
  c.Frame();
  c.Host().SetState("AileronAxisInput", -5);
  Bank(350.0);
  // Drops the correction sent at 320, which is 40 degrees the other way, so the expectation sees
  // only the frame that leaves the band.
  c.Events();
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{});
  EXPECT_TRUE(c.Messages().empty());
}

TEST_F(AlphaFloor, TheStallWarningCallsForThrustOnEveryCall) {
  c.Set(Var::StallWarning_bool, 1);
  c.Frame();
  // At 140 kt with the flaps up alpha floor stays out, so both thrust events come from the stall
  // warning alone, without pulses.
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::ApplyAlphaFloorThrust}, {Event::ApplyAlphaFloorThrust}}));
}

TEST_F(AlphaFloor, WithElacOneOffNoProtectionActs) {
  c.Host().SetState("Elac1On", 0);
  Slow();
  Bank(100.0);
  c.Set(Var::StallWarning_bool, 1);
  c.Advance(2.0);
  EXPECT_EQ(c.Events(), EventLog{});
  EXPECT_EQ(c.Sounds(), SoundLog{});
  EXPECT_TRUE(c.Messages().empty());
  // The conditions were there all along, yet switching ELAC 1 on counts as a fresh onset for both
  // protections, hence two warning sounds in one frame.
  c.Host().SetState("Elac1On", 1);
  c.Frame();
  EXPECT_EQ(c.Sounds(), (SoundLog{"Cavalry_Charge", "Cavalry_Charge"}));
  EXPECT_EQ(c.Messages(), (std::vector<std::string>{"ALPHA FLOOR", "BANK ANGLE"}));
}

} // namespace
