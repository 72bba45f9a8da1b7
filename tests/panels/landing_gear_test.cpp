// The Landing Gear gauge: gear lights, the autobrake pushbuttons, their memos and the automatic
// disarming, and the Gear Lever beside it.
#include <string>

#include "host/units.h"
#include "module/bitmaps.h"
#include "tests/panels/pedestal_fixture.h"

namespace {

using namespace pedestal_test;

constexpr uint32_t kLeft = host::MouseLeftClick;

// The tests press the autobrake buttons or set simulator variables by hand, then check the events
// sent, the selector that the host moves on those events, and the lights drawn by a later frame.
// GoogleTest builds the fixture anew for each test, so no arming carries over from one to the
// next.
class LandingGear : public testing::Test {
 protected:
  Outcome Press(const std::string& area) { return ClickOn(c, "Landing Gear", area); }
  std::string Memo() { return c.State("MemoSlots[2]"); }
  // Zero marks a memo that stays until it is replaced; another value is the time from which a
  // passing memo is counted.
  double MemoStart() { return c.StateNumber("MemoSlotStart[2]"); }
  // The selector positions met in these tests are 0 RTO, 1 OFF, 2 LO, 3 MED and 5 MAX. Events move
  // it one position at a time, so the number of events equals the distance.
  double Setting() { return c.Get(Var::AutobrakeSetting_enum); }
  // Runs a frame before reading, so a call can also make the gauge disarm and send events. To read
  // a second light of the same frame, use c.ValueOf directly.
  double Picture(const char* element) {
    c.Frame();
    return c.ValueOf("Landing Gear", element);
  }
  // Both speed variables describe one speed, 250 ft/s being about 76 m/s. They are set together
  // because the disarming goes by ft/s and the DECEL lights by m/s. No frame runs here, so the
  // caller has to run one.
  void Airborne() {
    c.Set(Var::OnGround_bool, 0);
    c.Set(Var::GroundSpeed_fps, 250.0);
    c.Set(Var::GroundSpeedMetric_mps, 76.0);
  }

  Cockpit c{Panel{"FCU", "Landing Gear", "Gear Lever"}};
};

TEST_F(LandingGear, EveryLightAndButtonSitsOnItsArt) {
  EXPECT_EQ(c.Host().FindGauge("Landing Gear")->width_mm, 71);
  // Each row gives the left, top, width and height after the names. The armed and DECEL lights
  // below lie inside their buttons: LO spans 7 to 23 across and 57 to 73 down, and its lights
  // start at (9,65) and (9,59).
  ExpectAreas(c, "Landing Gear",
              {
                  {"Landing Gear", "LO", 7, 57, 16, 16, 5, kLeft},
                  {"Landing Gear", "MED", 24, 57, 16, 16, 5, kLeft},
                  {"Landing Gear", "MAX", 45, 57, 16, 16, 5, kLeft},
              });
  EXPECT_EQ(c.Host().FindGauge("Landing Gear")->mouse_areas[0].help_id, 43900);
  ExpectElementPlaces(c, "Landing Gear",
                      {
                          {"background", 0, 0, 4176},
                          {"left gear down light", 13, 29, 4192},
                          {"nose gear down light", 30, 29, 4192},
                          {"right gear down light", 47, 29, 4192},
                          {"left gear UNLK light", 12, 23, 4208},
                          {"nose gear UNLK light", 29, 23, 4208},
                          {"right gear UNLK light", 46, 23, 4208},
                          {"LO armed light", 9, 65, 4224},
                          {"MED armed light", 26, 65, 4224},
                          {"MAX armed light", 47, 65, 4224},
                          {"LO DECEL light", 9, 59, 4240},
                          {"MED DECEL light", 26, 59, 4240},
                          {"MAX DECEL light", 47, 59, 4240},
                      });
}

// The UNLK light is out at exactly two positions, 0 and kLastPosition, while the green light needs
// kLastPosition or more. At kFullTravel both are therefore lit, and one unit below kLastPosition
// only UNLK is.
TEST_F(LandingGear, EachLegLightsUnlockedInTransitAndGreenDownAndLocked) {
  struct Leg {
    Var position;
    const char *down, *unlocked;
  } legs[] = {{Var::LeftGearPosition_pos16k, "left gear down light", "left gear UNLK light"},
              {Var::NoseGearPosition_pos16k, "nose gear down light", "nose gear UNLK light"},
              {Var::RightGearPosition_pos16k, "right gear down light", "right gear UNLK light"}};
  struct Case {
    double position, down, unlocked;
  } cases[] = {{host::units::kLastPosition, 1, 0},
               {host::units::kFullTravel, 1, 1},
               {host::units::kLastPosition - 1, 0, 1},
               {8000, 0, 1},
               {1, 0, 1},
               {0, 0, 0}};
  for (const Leg& leg : legs) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(leg.down) + " at " + std::to_string(k.position));
      c.Set(leg.position, k.position);
      EXPECT_EQ(Picture(leg.down), k.down);
      EXPECT_EQ(c.ValueOf("Landing Gear", leg.unlocked), k.unlocked);
      EXPECT_EQ(Luminous(c, "Landing Gear", leg.down), k.down == 1.0) << "a lit light glows";
    }
    // The last case leaves the leg up; it goes back down so that the next leg is not tested beside
    // a raised one.
    c.Set(leg.position, host::units::kLastPosition);
  }
}

// The same MAX button means RTO on the ground and MAX in flight. RTO is meant for a rejected
// takeoff, so leaving the ground ends it.
TEST_F(LandingGear, MaxOnTheGroundArmsRtoAndLiftOffDisarmsIt) {
  c.SetTime(100.0);
  const Outcome o = Press("MAX");
  EXPECT_EQ(o.events, (EventLog{{Event::AutobrakeDecrease}})) << "OFF (1) to RTO (0)";
  EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  EXPECT_EQ(Setting(), 0.0);
  EXPECT_EQ(Memo(), "AUTOBK RTO");
  EXPECT_EQ(MemoStart(), 0.0) << "kept until changed";
  EXPECT_EQ(Picture("MAX armed light"), 1.0);
  // Reading the events also empties the log, so the check after lift-off sees nothing but the
  // disarming.
  c.Events();

  Airborne();
  EXPECT_EQ(Picture("MAX armed light"), 0.0);
  EXPECT_EQ(c.Events(), (EventLog{{Event::AutobrakeIncrease}})) << "back to OFF";
  EXPECT_EQ(Setting(), 1.0);
  EXPECT_EQ(Memo(), "AUTOBK OFF");
  EXPECT_NEAR(MemoStart(), c.Time(), 0.01) << "shown for 10 s from now";
  EXPECT_EQ(c.Sounds(), SoundLog{}) << "the automatic disarm is silent";
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{}) << "once";
}

TEST_F(LandingGear, MaxInFlightArmsMax) {
  Airborne();
  c.Frame();
  // From OFF at 1 to MAX at 5 takes four increases, passing position 4 on the way.
  EXPECT_EQ(Press("MAX").events, (EventLog{{Event::AutobrakeIncrease}, {Event::AutobrakeIncrease},
                                          {Event::AutobrakeIncrease}, {Event::AutobrakeIncrease}}));
  EXPECT_EQ(Setting(), 5.0);
  EXPECT_EQ(Memo(), "AUTOBK MAX");
  EXPECT_EQ(Picture("MAX armed light"), 1.0);
  EXPECT_EQ(c.Events(), EventLog{}) << "MAX in flight stays armed";
}

// The change goes straight from one level to the other: MED at 3 to LO at 2 is one decrease, with
// no stop at OFF.
TEST_F(LandingGear, LoReplacesMedWithOneDecrease) {
  EXPECT_EQ(Press("MED").events, (EventLog{{Event::AutobrakeIncrease}, {Event::AutobrakeIncrease}}));
  EXPECT_EQ(Memo(), "AUTOBK MED");
  EXPECT_EQ(Setting(), 3.0);
  const Outcome o = Press("LO");
  EXPECT_EQ(o.events, (EventLog{{Event::AutobrakeDecrease}}));
  EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  EXPECT_EQ(Setting(), 2.0);
  EXPECT_EQ(Memo(), "AUTOBK LOW");
  EXPECT_EQ(Picture("LO armed light"), 1.0);
  EXPECT_EQ(c.ValueOf("Landing Gear", "MED armed light"), 0.0);
  // Pressed again, LO disarms.
  c.SetTime(50.0);
  // LO at 2 to OFF at 1 is again one step. The OFF memo is a passing one, so it takes the time of
  // the click, 50.0, as its start.
  EXPECT_EQ(Press("LO").events, (EventLog{{Event::AutobrakeDecrease}}));
  EXPECT_EQ(Memo(), "AUTOBK OFF");
  EXPECT_EQ(MemoStart(), 50.0);
  EXPECT_EQ(Picture("LO armed light"), 0.0);
}

// Two rules with separate limits meet here: DECEL goes out at 1 m/s, and a level armed in flight
// is dropped below 3 ft/s, which is about 0.91 m/s.
TEST_F(LandingGear, ALevelArmedInFlightDisarmsOnceStoppedAfterLanding) {
  Airborne();
  c.Frame();
  c.Click("Landing Gear", "LO");
  c.Events();
  // Touchdown and roll-out with the brakes on: DECEL lit.
  c.Set(Var::OnGround_bool, 1);
  c.Set(Var::GroundSpeed_fps, 100.0);
  c.Set(Var::GroundSpeedMetric_mps, 30.0);
  c.Set(Var::LeftBrake_raw, 11468);
  // Brake 11468 is above the 4000 limit and 30 m/s above the 1 m/s limit. At 100 ft/s the level is
  // not yet dropped.
  EXPECT_EQ(Picture("LO DECEL light"), 1.0);
  EXPECT_EQ(c.ValueOf("Landing Gear", "MED DECEL light"), 0.0) << "not armed";
  EXPECT_EQ(c.Events(), EventLog{});
  // Slower than 3 ft/s: disarmed.
  c.Set(Var::GroundSpeed_fps, 2.9);
  c.Set(Var::GroundSpeedMetric_mps, 0.9);
  c.SetTime(200.0);
  EXPECT_EQ(Picture("LO DECEL light"), 0.0) << "the speed is below 1 m/s";
  EXPECT_EQ(c.Events(), (EventLog{{Event::AutobrakeDecrease}}));
  EXPECT_EQ(Memo(), "AUTOBK OFF");
  // The frame that sent the disarming had already drawn its armed lights from the old setting.
  // Picture runs one more frame, which draws them from OFF.
  EXPECT_EQ(Picture("LO armed light"), 0.0) << "from the next frame: the armed lights come first";
}

// Standing still is not enough to disarm: the level must have been armed in flight. Otherwise a
// level chosen while parked would be lost at once.
TEST_F(LandingGear, ALevelArmedOnTheGroundStaysArmedWhenStopped) {
  c.Click("Landing Gear", "MED");
  c.Set(Var::GroundSpeed_fps, 0.0);
  c.Events();
  EXPECT_EQ(Picture("MED armed light"), 1.0);
  EXPECT_EQ(c.Events(), EventLog{});
}

// Both limits are exclusive: the brake must be above 4000 and the speed above 1.0 m/s. The cases
// 4000 with 5 m/s and 20000 with 1.0 m/s each sit on one limit and stay dark.
TEST_F(LandingGear, DecelLightsWantTheBrakesAndTheSpeed) {
  c.Click("Landing Gear", "MED");
  struct Case {
    double brake, speed_mps, lit;
  } cases[] = {{4001, 1.1, 1}, {4000, 5, 0}, {20000, 1.0, 0}, {host::units::kFullBrake, 40, 1}, {0, 40, 0}};
  c.Set(Var::GroundSpeed_fps, 100.0);
  for (const Case& k : cases) {
    c.Set(Var::LeftBrake_raw, k.brake);
    c.Set(Var::GroundSpeedMetric_mps, k.speed_mps);
    EXPECT_EQ(Picture("MED DECEL light"), k.lit) << k.brake << " " << k.speed_mps;
  }
}

// The reading is brought into 0 to 5 before the steps are counted. Without that, a reading of
// 2000000000 would ask for about two billion events from one click.
TEST_F(LandingGear, AWildSelectorReadingSendsNoMoreStepsThanTheSelectorHas) {
  c.Set(Var::AutobrakeSetting_enum, 2000000000.0);
  EXPECT_EQ(Press("LO").events, (EventLog{{Event::AutobrakeDecrease}, {Event::AutobrakeDecrease},
                                         {Event::AutobrakeDecrease}}))
      << "from the top position 5 to LO";
  // -7 counts as 0, so reaching MED at 3 takes three increases.
  c.Set(Var::AutobrakeSetting_enum, -7.0);
  EXPECT_EQ(Press("MED").events, (EventLog{{Event::AutobrakeIncrease}, {Event::AutobrakeIncrease},
                                          {Event::AutobrakeIncrease}}))
      << "from RTO to MED";
}

TEST_F(LandingGear, GearLeverShowsTheHandleAndTheHostMovesIt) {
  ExpectAreas(c, "Gear Lever", {{"Gear Lever", "gear lever", 0, 0, 55, 95, 5, kLeft}});
  ExpectElementPlaces(c, "Gear Lever", {{"background", 0, 0, 7424}, {"gear lever", 15, 8, 7440}});
  const mirl::MouseAreaRow& a = c.Host().Area("Gear Lever", "gear lever");
  EXPECT_EQ(a.help_id, 43824);
  // No gauge code runs on this click. The lever picture follows the handle variable, which the
  // host changes on GearToggle.
  EXPECT_EQ(a.handler, nullptr);
  c.Frame();
  EXPECT_EQ(c.ValueOf("Gear Lever", "gear lever"), 1.0) << "down";
  const Outcome o = ClickOn(c, "Gear Lever", "gear lever");
  EXPECT_EQ(o.events, (EventLog{{Event::GearToggle}}));
  c.Frame();
  EXPECT_EQ(c.ValueOf("Gear Lever", "gear lever"), 0.0) << "up";
  c.Set(Var::GearHandleDown_bool, 3);
  c.Frame();
  EXPECT_EQ(c.ValueOf("Gear Lever", "gear lever"), 1.0) << "any nonzero handle is down";
}

// The host's gear: the legs travel over several seconds after the lever moves, through the unlocked
// positions, and stay down on the ground.
TEST(HostGear, LegsTravelTowardTheHandleInFlightOnly) {
  simhost::HostOptions options;
  // The tests above set the leg positions by hand; with the flight model on, the host moves them
  // as time passes.
  options.flight_model = true;
  Cockpit c{Panel{"Landing Gear", "Gear Lever"}, options};
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::IndicatedAltitude_ft, 3000);
  c.Set(Var::VerticalSpeed_raw, 0);
  c.Set(Var::IndicatedAirspeed_kt, 200);
  c.Set(Var::ParkingBrake_raw, 0);
  c.Click("Gear Lever", "gear lever");
  c.Advance(2.0);
  EXPECT_EQ(c.ValueOf("Landing Gear", "nose gear UNLK light"), 1.0);
  EXPECT_EQ(c.ValueOf("Landing Gear", "nose gear down light"), 0.0);
  // The wait is an ASSERT because the later checks mean nothing while a main leg is still moving.
  ASSERT_TRUE(c.AdvanceUntil([&] { return c.Get(Var::RightGearPosition_pos16k) == 0.0; }, 15.0));
  EXPECT_GT(c.Time(), 8.0) << "the mains take about nine seconds";
  c.Frame();
  EXPECT_EQ(c.ValueOf("Landing Gear", "left gear UNLK light"), 0.0);
  c.Click("Gear Lever", "gear lever");
  ASSERT_TRUE(c.AdvanceUntil([&] { return c.Get(Var::LeftGearPosition_pos16k) == host::units::kLastPosition; }, 15.0));
  c.Frame();
  EXPECT_EQ(c.ValueOf("Landing Gear", "left gear down light"), 1.0);

  // This second cockpit is left on the ground. Twelve seconds is longer than the nine or so a
  // retraction takes, so a leg that could move would have arrived.
  Cockpit ground{Panel{"Gear Lever"}, options};
  ground.Click("Gear Lever", "gear lever");
  ground.Advance(12.0);
  EXPECT_EQ(ground.Get(Var::NoseGearPosition_pos16k), host::units::kLastPosition) << "weight on the wheels";
}

} // namespace
