// Which page the system display shows: the automatic page through a flight, doors and gear, page
// calls and their acknowledgement, the ALL cycle and the flight-control page after a movement.
#include <string>
#include <vector>

#include "ecam/sd_pages.h"
#include "host/units.h"
#include "tests/ecam/ecam_fixture.h"

namespace {

using namespace ecam_test;
using mirl::AutoPageCode;
using mirl::ecam::sd::AutoPageFor;
using mirl::ecam::sd::AutoPageInputs;
using mirl::ecam::sd::PageOf;

// The ground speed variable is in feet per second while the page rules count in knots, so the
// tests multiply by this: 20 kt goes in as about 33.8 ft/s.
constexpr double kFeetPerSecondPerKnot = 1.0 / host::units::kKnotsPerFootPerSecond;

// The codes in the order they are tried: each case holds everything the codes above it need to be
// false, and one more condition.
TEST(SdAutoPage, TheFirstMatchingCodeChoosesThePage) {
  // Sitting on the ground with every other input left at its default is enough for ColdAndDark, so
  // each row below names just what differs from that.
  const AutoPageInputs parked{.on_ground = true};
  struct Case {
    const char* what;
    AutoPageInputs in;
    AutoPageCode code;
    SystemPage page;
  };
  // Copies the parked inputs before changing them, so no row inherits a condition from the row
  // before it.
  auto with = [&](auto change) {
    AutoPageInputs in = parked;
    change(in);
    return in;
  };
  // Most rows also set the condition of the code that comes next. The hydraulic row has an engine
  // call pending too, so trying the two codes in the other order would return EngCall and fail
  // here. The paired values pin the limits: 59.9 kt is still a taxi and 60.0 kt a takeoff roll,
  // flaps at 1.0 are clean and at 1.5 out.
  const Case cases[] = {
      {"engine start runs", with([](auto& i) { i.engine_start = mirl::EngineStart::Engine2; i.hyd_call = PageCall::Pending; }),
       AutoPageCode::EngineStart, SystemPage::Engine},
      {"hydraulic call", with([](auto& i) { i.hyd_call = PageCall::Pending; i.eng_call = PageCall::Pending; }),
       AutoPageCode::HydCall, SystemPage::Hydraulics},
      {"engine call", with([](auto& i) { i.eng_call = PageCall::Pending; i.fuel_call_1 = PageCall::Pending; }),
       AutoPageCode::EngCall, SystemPage::Engine},
      {"fuel call, tank", with([](auto& i) { i.fuel_call_1 = PageCall::Pending; i.elec_call = PageCall::Pending; }),
       AutoPageCode::FuelCall, SystemPage::Fuel},
      {"fuel call, on board", with([](auto& i) { i.fuel_call_2 = PageCall::Pending; }), AutoPageCode::FuelCall,
       SystemPage::Fuel},
      {"electrical call", with([](auto& i) { i.elec_call = PageCall::Pending; i.oil_call = PageCall::Pending; }),
       AutoPageCode::ElecCall, SystemPage::Electrical},
      {"oil call", with([](auto& i) { i.oil_call = PageCall::Pending; i.door_open = true; }), AutoPageCode::OilCall,
       SystemPage::Engine},
      {"a seen call calls nothing", with([](auto& i) { i.hyd_call = PageCall::Seen; i.door_open = true; }),
       AutoPageCode::DoorOpen, SystemPage::Doors},
      {"door open", with([](auto& i) { i.door_open = true; i.gear_moving = true; }), AutoPageCode::DoorOpen,
       SystemPage::Doors},
      {"gear moving", with([](auto& i) { i.gear_moving = true; }), AutoPageCode::GearMoving, SystemPage::Wheels},
      {"cold and dark", parked, AutoPageCode::ColdAndDark, SystemPage::Doors},
      {"taxi", with([](auto& i) { i.engine_running = true; i.ground_speed_kt = 59.9; }), AutoPageCode::Taxi,
       SystemPage::Wheels},
      {"takeoff roll", with([](auto& i) { i.engine_running = true; i.ground_speed_kt = 60.0; }),
       AutoPageCode::TakeoffRoll, SystemPage::FlightControls},
      {"airborne, flaps out", with([](auto& i) { i.on_ground = false; i.flap_surface = 1.5; }), AutoPageCode::FlapsOut,
       SystemPage::FlightControls},
      {"airborne, clean", with([](auto& i) { i.on_ground = false; i.flap_surface = 1.0; }), AutoPageCode::Clean,
       SystemPage::Cruise},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(AutoPageFor(k.in), k.code) << k.what;
    // Looks up the page from the expected code, not from the result above, so an error in choosing
    // the code and an error in the page table fail separately.
    EXPECT_EQ(PageOf(k.code), k.page) << k.what;
  }
  // No row yields None, so its mapping needs a check of its own.
  EXPECT_EQ(PageOf(AutoPageCode::None), SystemPage::None);
}

class SdPages : public Ecam {};

// The steps build on each other: each one changes the state the last one left, so they can't be
// reordered or run alone.
TEST_F(SdPages, FromColdAndDarkToCruise) {
  struct Step {
    const char* what;
    // A plain function pointer takes only lambdas without captures, which is why the fixture comes
    // in as a parameter.
    void (*act)(SdPages&);
    SystemPage page;
  };
  const Step steps[] = {
      {"cold and dark at the gate", [](SdPages&) {}, SystemPage::Doors},
      {"engine 1 starting", [](SdPages& t) { t.SetState("EngineStartSequence", 1); }, SystemPage::Engine},
      {"engine 2 starting", [](SdPages& t) { t.SetState("EngineStartSequence", 2); }, SystemPage::Engine},
      {"both running, start over, parked",
       [](SdPages& t) {
         // The start sequence has to end here, because an engine start outranks every other code
         // and would keep the engine page up.
         t.SetState("EngineStartSequence", 0);
         t.EnginesRunning();
       },
       SystemPage::Wheels},
      {"taxiing at 20 kt", [](SdPages& t) { t.c.Set(Var::GroundSpeed_fps, 20 * kFeetPerSecondPerKnot); },
       SystemPage::Wheels},
      {"takeoff roll through 60 kt", [](SdPages& t) { t.c.Set(Var::GroundSpeed_fps, 61 * kFeetPerSecondPerKnot); },
       SystemPage::FlightControls},
      {"lift-off, flaps 1",
       [](SdPages& t) {
         // The flaps go out in the same step as the lift-off. With a frame between the two, a
         // clean aircraft in the air would bring up the cruise page.
         t.Airborne();
         t.c.Set(Var::FlapSurface_pos16k, 3276.8);
       },
       SystemPage::FlightControls},
      {"gear retracting",
       [](SdPages& t) {
         // 8000 lies between the two ends of the travel, so the gear counts as moving, and that
         // outranks the flaps that are still out.
         for (Var g : {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k})
           t.c.Set(g, 8000);
       },
       SystemPage::Wheels},
      {"gear up, flaps still out",
       [](SdPages& t) {
         // With the gear at its end position the flap rule applies again, its flaps untouched
         // since lift-off.
         for (Var g : {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k})
           t.c.Set(g, 0);
       },
       SystemPage::FlightControls},
      {"clean", [](SdPages& t) { t.c.Set(Var::FlapSurface_pos16k, 0); }, SystemPage::Cruise},
  };
  for (const Step& s : steps) {
    s.act(*this);
    c.Frame();
    c.Frame(); // the page drawn follows the page chosen in the same frame
    EXPECT_EQ(Page(), s.page) << s.what;
    EXPECT_EQ(ShownPage(), s.page) << s.what;
  }
}

TEST_F(SdPages, ADoorOpenAtTheGateShowsTheDoorsWhateverTheSpeedRuleSays) {
  EnginesRunning();
  c.Frame();
  ASSERT_EQ(Page(), SystemPage::Wheels);
  // One door at a time, each closed again before the next, so every door has to call the page by
  // itself.
  for (Var door : {Var::LeftDoor_raw, Var::RightDoor_raw, Var::RearDoor_raw}) {
    c.Set(door, 1.0);
    c.Frame();
    EXPECT_EQ(Page(), SystemPage::Doors) << static_cast<int>(door);
    // ColdAndDark also shows the doors page, so the code is checked as well, to tell the two
    // apart.
    EXPECT_EQ(c.StateNumber("SdAutoPage"), static_cast<int>(AutoPageCode::DoorOpen));
    c.Set(door, 0.0);
    c.Frame();
    EXPECT_EQ(Page(), SystemPage::Wheels) << "closing it gives the wheels back";
  }
}

TEST_F(SdPages, APageChosenByHandStaysUntilTheAutomaticPageChanges) {
  EnginesRunning();
  c.Frame();
  c.Click("Page Keys", "HYD");
  // Five seconds pass with the automatic code unchanged, and the choice made by hand must outlast
  // them. Going to 70 kt then crosses the 60 kt limit, which changes the code and takes the page
  // back.
  c.Advance(5);
  EXPECT_EQ(Page(), SystemPage::Hydraulics);
  c.Set(Var::GroundSpeed_fps, 70 * kFeetPerSecondPerKnot);
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::FlightControls);
}

TEST_F(SdPages, AcknowledgingAPendingCallHoldsThePageAgainstTheNextChangeOnly) {
  EnginesRunning();
  SetState("ElecPageCall", 1);
  c.Frame();
  ASSERT_EQ(Page(), SystemPage::Electrical);
  // WHEEL isn't the page that was called, yet pressing it acknowledges the electrical call: the
  // call goes from 1, pending, to 2, seen, and the hold is set.
  c.Click("Page Keys", "WHEEL");
  EXPECT_EQ(c.State("ElecPageCall"), "2");
  EXPECT_EQ(c.State("SdManualHold"), "1");
  c.Frame(); // the call seen: the automatic code goes back to the parked one, which the hold swallows
  EXPECT_EQ(Page(), SystemPage::Wheels);
  EXPECT_EQ(c.State("SdManualHold"), "0");
  // No call is pending now, so this press sets no hold and the door opening gets its page at once.
  c.Click("Page Keys", "FUEL");
  c.Set(Var::LeftDoor_raw, 1);
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::Doors) << "a key that acknowledged nothing holds nothing";
}

// Frames of exactly 1/8 s, so each second of the cycle ends on a frame.
class AllCycle : public Ecam {
 protected:
  // 0.125 has an exact binary value, so eight frames add up to 1.0 with no rounding error.
  AllCycle() : Ecam({.frame_period_s = 0.125}) {}
};

TEST_F(AllCycle, CyclesThePagesOncePerSecondUntilAKeyOrTheAutomaticPageEndsIt) {
  ASSERT_EQ(Page(), SystemPage::Doors);
  c.Click("Page Keys", "ALL");
  EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
  std::vector<int> seen;
  // Half a second of offset puts the samples at 1.5 s, 2.5 s and so on, midway between page
  // changes, so none falls on the frame where a page turns.
  c.Advance(0.5);
  EXPECT_EQ(Page(), SystemPage::Doors) << "the first step comes a second after the press";
  for (int s = 0; s < 10; ++s) {
    c.Advance(1.0);
    seen.push_back(static_cast<int>(Page()));
    EXPECT_EQ(ShownPage(), Page());
  }
  // From the doors page the cycle goes on to 7, wraps from 9 to 1 without stopping at 0, and is
  // back at 7 on the tenth step.
  EXPECT_EQ(seen, (std::vector<int>{7, 8, 9, 1, 2, 3, 4, 5, 6, 7}));
  c.Click("Page Keys", "PRESS");
  // A cycle still running would have turned the page three times by now.
  c.Advance(3.0);
  EXPECT_EQ(Page(), SystemPage::CabinPressure) << "a page key ends the cycle";

  c.Click("Page Keys", "ALL");
  c.Advance(1.5);
  EXPECT_EQ(Page(), SystemPage::Electrical);
  c.Click("Page Keys", "ALL");
  c.Advance(3.0);
  EXPECT_EQ(Page(), SystemPage::Electrical) << "ALL again stops it";

  c.Click("Page Keys", "ALL");
  c.Advance(1.5);
  // Running engines move the automatic code from cold and dark to taxi, and it is this change that
  // ends the cycle.
  EnginesRunning();
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::Wheels) << "a new automatic page ends it";
  EXPECT_EQ(c.State("SdCycleAll"), "0");
  c.Advance(3.0);
  EXPECT_EQ(Page(), SystemPage::Wheels);
}

class FlightControlPage : public Ecam {
 protected:
  // Leaves every test in clean cruise, so when the flight-control page appears it comes from a
  // movement and not from the flaps or the takeoff roll.
  void SetUp() override {
    Ecam::SetUp();
    EnginesRunning();
    Airborne();
    c.Frame();
    ASSERT_EQ(Page(), SystemPage::Cruise);
  }
};

TEST_F(FlightControlPage, ATrimMovementShowsItForFiveSecondsAfterTheLastOneThenReturns) {
  // A page picked by hand, different from the automatic cruise page, shows which of the two comes
  // back afterwards.
  c.Click("Page Keys", "ELEC");
  c.Frame();
  const double start = c.Time();
  c.Set(Var::ElevatorTrim_rad, 0.01);
  c.Frame();
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::FlightControls);
  EXPECT_EQ(ShownPage(), SystemPage::FlightControls);
  c.Advance(3.0);
  c.Set(Var::ElevatorTrim_rad, 0.02); // moved again: five seconds from here
  // The new trim value is noticed in the next frame, so the five seconds are counted from an
  // eighteenth of a second later.
  const double last = c.Time() + 1.0 / 18.0;
  ASSERT_TRUE(c.AdvanceUntil([&] { return Page() != SystemPage::FlightControls; }, 10.0));
  EXPECT_NEAR(c.Time() - last, 5.0, 0.12);
  // Three seconds before the second movement plus five after it. Had the count not restarted, the
  // page would have gone after about five.
  EXPECT_GT(c.Time() - start, 8.0);
  EXPECT_EQ(Page(), SystemPage::Electrical) << "the page shown before";
}

TEST_F(FlightControlPage, TheAutopilotTrimmingOnAltitudeHoldCallsNothing) {
  // Altitude hold is on before the trim moves, so the frame that sees the movement already sees
  // the autopilot.
  c.Set(Var::AutopilotAltitudeHold_bool, 1);
  c.Set(Var::ElevatorTrim_rad, 0.01);
  c.Advance(0.5);
  EXPECT_EQ(Page(), SystemPage::Cruise);
  EXPECT_EQ(c.State("SdFctlCall"), "0");
}

TEST_F(FlightControlPage, ASpoilerMovementCallsItAndUnequalSpoilersKeepItUp) {
  for (Var s : {Var::LeftSpoiler_pos16k, Var::RightSpoiler_pos16k}) c.Set(s, 8192);
  c.Advance(1.0);
  EXPECT_EQ(Page(), SystemPage::FlightControls);
  c.Advance(5.0);
  EXPECT_EQ(Page(), SystemPage::Cruise) << "standing spoilers move nothing";
  c.Set(Var::RightSpoiler_pos16k, 4096);
  // Four times the five seconds a movement earns, so only the difference between 8192 and 4096 can
  // still be holding the page.
  c.Advance(20.0);
  EXPECT_EQ(Page(), SystemPage::FlightControls);
}

TEST_F(FlightControlPage, APageKeyEndsItWithoutReturning) {
  c.Set(Var::ElevatorTrim_rad, -0.01);
  c.Advance(0.5);
  ASSERT_EQ(Page(), SystemPage::FlightControls);
  c.Click("Page Keys", "DOOR");
  // Longer than the five seconds, so a return still waiting would have replaced the doors page.
  c.Advance(6.0);
  EXPECT_EQ(Page(), SystemPage::Doors);
}

TEST_F(SdPages, ClrClearsTheChecklistAndChoosesTheAutomaticPageAfresh) {
  c.Click("Page Keys", "ENG");
  SetState("ChecklistState", 1);
  SetState("FuelPageCall1", 1);
  c.Frame();
  // Reading the sounds empties the log, which drops the press of ENG and leaves only what CLR
  // makes.
  c.Sounds();
  c.Click("Page Keys", "CLR");
  EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Press", "Button_Press"}));
  EXPECT_EQ(c.State("ChecklistState"), "0");
  // The fuel call becomes seen, as with a page key, but no hold follows. The code then falls back
  // to cold and dark and the page follows it.
  EXPECT_EQ(c.State("FuelPageCall1"), "2");
  EXPECT_EQ(c.State("SdManualHold"), "0");
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::Doors) << "chosen afresh, not held";
}

} // namespace
