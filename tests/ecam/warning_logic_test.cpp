// The ECAM's computer through the E/WD: host and module state in, messages with their levels, memo
// slots, master flags and page calls out.
#include <functional>
#include <string>
#include <vector>

#include "host/units.h"
#include "tests/ecam/ewd_fixture.h"

namespace {

using namespace ewd_test;

// One message row: what raises it, the text, the colour of its level, and the master flag it raises.
enum class Master { None, Warning, Caution };
// The text is both what is looked up on the display and the source of the test's name, so no two
// rows may share one.
struct MessageCase {
  const char* text;
  // Runs on a parked cockpit and only sets state. The test runs the frames afterwards, so
  // everything a row writes is seen together.
  std::function<void(Cockpit&)> raise;
  uint32_t colour;
  Master master;
  const char* page_call = nullptr; // the page call it makes, if any
};

// Releases the parking brake as well, and leaves the gear and the airspeed for the caller to set.
void Airborne(Cockpit& c) {
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::ParkingBrake_raw, 0);
  c.Set(Var::RadioAltitude_m, 2000);
}
// Writes the same speed to both ground speed variables, since the conditions don't all read the
// same one: the takeoff roll tests set only the metric one, the engine shutdown test only the one
// in feet per second. N1 at 25 is well above the 10 at which an engine counts as running.
void Taxiing(Cockpit& c, double mps) {
  c.Set(Var::ParkingBrake_raw, 0);
  c.Set(Var::Engine1N1_pct, 25);
  c.Set(Var::Engine2N1_pct, 25);
  c.Set(Var::GroundSpeedMetric_mps, mps);
  c.Set(Var::GroundSpeed_fps, mps * host::units::kFeetPerMetre);
}

// Each row has to raise its own message and no master flag beyond the one it names. That is why
// many rows set up a flight phase first: the vacuum failure, for one, is listed without a warning
// while parked.
const MessageCase kMessages[] = {
    {"TRAFFIC", [](Cockpit& c) { c.Host().SetState("TrafficAlert", 1); }, kRed, Master::Warning},
    {"HIGH AIRSPEED",
     [](Cockpit& c) {
       Airborne(c);
       // The gear has to be up. At 260 kt with the gear down GEAR DOWN would be listed too and
       // raise the master warning, while this row expects no flag.
       for (Var g : {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k}) c.Set(g, 0);
       c.Set(Var::IndicatedAirspeed_kt, 260);
       c.Set(Var::IndicatedAltitude_ft, 8000);
     },
     kYellow, Master::None},
    {"SPOILERS ARMED", [](Cockpit& c) { c.Set(Var::GroundSpoilersArmed_bool, 1); }, kGreen, Master::None},
    {"ENGINE 1 FIRE", [](Cockpit& c) { c.Set(Var::Engine1Fire_bool, 1); }, kRed, Master::Warning},
    {"ENGINE 2 FIRE", [](Cockpit& c) { c.Set(Var::Engine2Fire_bool, 1); }, kRed, Master::Warning},
    {"HIGH GROUND SPEED", [](Cockpit& c) { Taxiing(c, 20); }, kYellow, Master::None},
    {"DOOR",
     [](Cockpit& c) {
       // An open door and a running engine together make the message. Engine 2 at 20 is enough,
       // with engine 1 left as it was.
       c.Set(Var::RearDoor_raw, 1);
       c.Set(Var::Engine2N1_pct, 20);
     },
     kRed, Master::Warning},
    {"MAX TIRES SPEED", [](Cockpit& c) { Taxiing(c, 110); }, kRed, Master::Warning},
    {"OVERSPEED", [](Cockpit& c) { c.Set(Var::OverspeedWarning_bool, 1); }, kRed, Master::Warning},
    {"SEAT BELT", [](Cockpit& c) { c.Host().SetState("SeatBelt", 1); }, kGreen, Master::None},
    {"NO SMOKING", [](Cockpit& c) { c.Host().SetState("NoSmoking", 1); }, kGreen, Master::None},
    {"ELEC FAILURE",
     [](Cockpit& c) {
       // In the air the failure also raises the warning; on a parked aircraft it is only listed
       // and calls its page.
       Airborne(c);
       c.Set(Var::ElectricalFailure_bool, 1);
     },
     kRed, Master::Warning, "ElecPageCall"},
    {"VACUUM",
     [](Cockpit& c) {
       Taxiing(c, 5);
       c.Set(Var::VacuumFailure_bool, 1);
     },
     kRed, Master::Warning, "VacuumPageCall"},
    {"OIL PRESSURE",
     [](Cockpit& c) {
       Taxiing(c, 5);
       c.Set(Var::OilPressureFailure_bool, 1);
     },
     kRed, Master::Warning, "OilPageCall"},
    {"HYDRAULICS",
     [](Cockpit& c) {
       Taxiing(c, 5);
       c.Set(Var::HydraulicState_raw, 0.5);
     },
     kRed, Master::Warning, "HydPageCall"},
    {"ELAC DISC", [](Cockpit& c) { c.Host().SetState("Elac1On", 0); }, kAmber, Master::None},
    {"STALL WARNING", [](Cockpit& c) { c.Set(Var::StallMonitor_raw, 20000); }, kAmber, Master::Caution},
    {"STALL", [](Cockpit& c) { c.Set(Var::StallWarning_bool, 1); }, kRed, Master::Warning},
    {"ENGINE 1 OFF",
     [](Cockpit& c) {
       // Taxiing sets both engines to 25, so the zero has to follow it. No frame runs in between,
       // so the warning logic sees engine 1 only at 0.
       Taxiing(c, 5);
       c.Set(Var::Engine1N1_pct, 0);
     },
     kRed, Master::Warning, "EngPageCall"},
};

// Combines the cockpit fixture with a row of the table, so each row gets a fresh cockpit.
class MessageRow : public Ewd, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageRow, IsListedOnceInItsLevelsColourWithItsMasterFlag) {
  const MessageCase& k = GetParam();
  // Nothing may be listed or flagged beforehand, or the checks after raising would pass without
  // the row having done anything.
  ASSERT_FALSE(Listed(k.text));
  ASSERT_FALSE(Warning());
  ASSERT_FALSE(Caution());
  k.raise(c);
  c.Advance(0.5);
  EXPECT_TRUE(Listed(k.text));
  EXPECT_EQ(ColourOf(k.text), k.colour);
  // Comparing both flags for equality also catches the wrong one: a red row fails if the caution
  // comes on, and a row with no master fails on either.
  EXPECT_EQ(Warning(), k.master == Master::Warning);
  EXPECT_EQ(Caution(), k.master == Master::Caution);
  // A null pointer means the row makes no statement about page calls, not that it makes none.
  if (k.page_call) {
    EXPECT_EQ(c.State(k.page_call), "1");
  }
  int times = 0;
  // Adds one for each line with exactly this text. Listed would be just as true with the message
  // there twice.
  for (const auto& m : Messages()) times += m == k.text;
  EXPECT_EQ(times, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, MessageRow, ::testing::ValuesIn(kMessages),
                         [](const auto& info) {
                           // GoogleTest doesn't allow spaces in test names and needs them to be
                           // unique, so only letters and digits are kept: "ENGINE 1 FIRE" becomes
                           // "ENGINE1FIRE".
                           std::string name;
                           // The cast to unsigned char matters because isalnum is undefined for
                           // negative values, which a plain char can hold.
                           for (const char* p = info.param.text; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST_F(Ewd, AParkedAircraftShowsItsGearAndParkingBrakeAndRaisesNothing) {
  // This line is there whenever the gear is down and locked, which is why the full lists in later
  // tests end with it.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"GEAR DOWN LOCKED"}));
  EXPECT_EQ(Memo(4), "PRK BRK");
  EXPECT_FALSE(Warning());
  EXPECT_FALSE(Caution());
  EXPECT_EQ(c.State("GearDownLocked"), "1");
}

TEST_F(Ewd, ConditionsThatEndTakeTheirMessagesAwayAndTheRestMoveUp) {
  c.Set(Var::Engine1Fire_bool, 1);
  c.Set(Var::OverspeedWarning_bool, 1);
  c.Frame();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"ENGINE 1 FIRE", "OVERSPEED", "GEAR DOWN LOCKED"}));
  // Removes the upper of the two messages, so the one below has to move up and not leave a gap.
  c.Set(Var::Engine1Fire_bool, 0);
  c.Frame();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"OVERSPEED", "GEAR DOWN LOCKED"}));
  c.Set(Var::OverspeedWarning_bool, 0);
  c.Frame();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"GEAR DOWN LOCKED"}));
  EXPECT_FALSE(Warning());
}

// The takeoff roll with flaps at configuration 1: CONFIG at once, the caution a second later and
// then on every evaluation until the flaps are set.
TEST_F(Ewd, TheTakeoffRollWithTheWrongFlapsListsConfigAndCautionsASecondLater) {
  c.Set(Var::ParkingBrake_raw, 0);
  EnginesAt(90);
  c.Set(Var::Engine1ThrottleLever_ratio, 0.9);
  c.Set(Var::Engine2ThrottleLever_ratio, 0.9);
  // A fifth of 16384, so configuration 1. The two fifths set at the end of the test are
  // configuration 2, which the takeoff check accepts.
  c.Set(Var::FlapSurface_pos16k, 3276.8);
  // 35 m/s is about 68 kt, above the 60 kt at which the takeoff roll is recognised.
  c.Set(Var::GroundSpeedMetric_mps, 35);
  c.Frame();
  EXPECT_EQ(c.State("TakeoffRoll"), "1");
  EXPECT_EQ(c.State("ChecklistState"), "1");
  EXPECT_TRUE(Listed("CONFIG"));
  EXPECT_EQ(Shown()[0], (Line{"TO CHECKLIST", kWhite})) << "the checklist has the lines";
  EXPECT_FALSE(Caution());
  // The second counts from the frame above: 0.9 s is too early, and the next 0.2 s makes it 1.1 s.
  c.Advance(0.9);
  EXPECT_FALSE(Caution()) << "not yet a second";
  c.Advance(0.2);
  EXPECT_TRUE(Caution());
  for (int i = 0; i < 5; ++i) {
    c.Frame();
    EXPECT_TRUE(Caution()) << "every evaluation while the flaps stay wrong";
  }
  c.Set(Var::FlapSurface_pos16k, 6553.6);
  c.Frame();
  EXPECT_FALSE(Listed("CONFIG"));
  EXPECT_FALSE(Caution());
}

TEST_F(Ewd, TheTakeoffRollChecksThePitchTrim) {
  c.Set(Var::ParkingBrake_raw, 0);
  EnginesAt(90);
  c.Set(Var::Engine2ThrottleLever_ratio, 0.95);
  // Flaps at configuration 2 satisfy the flap check, so CONFIG can only come from the trim, which
  // passes at 0.02 and fails at -0.04.
  c.Set(Var::FlapSurface_pos16k, 6553.6);
  c.Set(Var::GroundSpeedMetric_mps, 35);
  c.Set(Var::ElevatorTrim_rad, 0.02);
  c.Frame();
  EXPECT_FALSE(Listed("CONFIG"));
  c.Set(Var::ElevatorTrim_rad, -0.04);
  c.Frame();
  EXPECT_TRUE(Listed("CONFIG"));
}

// In flight at 190 kt the flaps beyond configuration 4 are too much; at 180 kt only beyond 5.
TEST_F(Ewd, FlapsOutTooFastListConfigUntilTheSpeedSuitsThem) {
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::ParkingBrake_raw, 0);
  c.Set(Var::RadioAltitude_m, 1500);
  c.Set(Var::IndicatedAirspeed_kt, 190);
  // Configuration 4 is 13107.2, four fifths of 16384, so 13200 is just beyond it: too far out at
  // 190 kt, acceptable at 180 kt.
  c.Set(Var::FlapSurface_pos16k, 13200);
  c.Frame();
  EXPECT_TRUE(Listed("CONFIG"));
  c.Set(Var::IndicatedAirspeed_kt, 180);
  c.Frame();
  EXPECT_FALSE(Listed("CONFIG"));
  // The speed stays at 180 kt, so it is the flaps alone that bring the message back.
  c.Set(Var::FlapSurface_pos16k, host::units::kFullTravel);
  c.Frame();
  EXPECT_TRUE(Listed("CONFIG")) << "full flaps above 177 kt";
}

// Fuel through 3000 kg: UNSUFFICENT FUEL, amber with the caution; through 1000 kg it turns into
// LOW FUEL, red with the warning; refuelled above 1000 kg the caution message comes back the next
// evaluation.
TEST_F(Ewd, FuelRunningLowCautionsThenWarnsAndRefuellingStepsBack) {
  // Puts the whole load in the left tank and empties the others, so the total is exactly the
  // kilograms asked for, converted to the gallons the host uses.
  const auto fuel_kg = [&](double kg) {
    c.Set(Var::LeftTankQuantity_gal, kg / host::units::kKilogramsPerGallon);
    c.Set(Var::RightTankQuantity_gal, 0);
    c.Set(Var::CentreTankQuantity_gal, 0);
  };
  fuel_kg(3001);
  c.Frame();
  EXPECT_FALSE(Listed("UNSUFFICENT FUEL"));
  fuel_kg(2990);
  c.Frame();
  EXPECT_EQ(ColourOf("UNSUFFICENT FUEL"), kAmber);
  EXPECT_TRUE(Caution());
  EXPECT_FALSE(Warning());
  // The two messages exclude each other, and the flags change with them: below 1000 kg the warning
  // comes on and the caution goes off, although the fuel is also below 3000 kg.
  fuel_kg(990);
  c.Frame();
  EXPECT_FALSE(Listed("UNSUFFICENT FUEL"));
  EXPECT_EQ(ColourOf("LOW FUEL"), kRed);
  EXPECT_TRUE(Warning());
  EXPECT_FALSE(Caution());
  c.Frame();
  EXPECT_FALSE(Listed("UNSUFFICENT FUEL")) << "not back while LOW FUEL is listed";
  // The caution's step runs before the warning's goes, so it comes back at the next evaluation: the
  // callback's next call, in the same frame.
  fuel_kg(1500);
  c.Frame();
  EXPECT_FALSE(Listed("LOW FUEL"));
  EXPECT_TRUE(Listed("UNSUFFICENT FUEL"));
  EXPECT_TRUE(Caution());
  fuel_kg(5000);
  c.Frame();
  EXPECT_FALSE(Listed("UNSUFFICENT FUEL"));
  EXPECT_FALSE(Caution());
}

TEST_F(Ewd, StallReplacesStallWarningWhichReturnsWhenItEnds) {
  c.Set(Var::StallMonitor_raw, 20000);
  c.Frame();
  EXPECT_TRUE(Listed("STALL WARNING"));
  // The monitor stays at 20000, so both stall conditions hold from here and STALL has to displace
  // the amber message.
  c.Set(Var::StallWarning_bool, 1);
  c.Frame();
  EXPECT_TRUE(Listed("STALL"));
  EXPECT_FALSE(Listed("STALL WARNING"));
  EXPECT_TRUE(Warning());
  EXPECT_TRUE(Caution()) << "the monitor is still below its threshold";
  c.Set(Var::StallWarning_bool, 0);
  c.Frame();
  EXPECT_FALSE(Listed("STALL"));
  // The first frame is only required to take STALL away; STALL WARNING has until this second one
  // to return, as its condition never ended.
  c.Frame();
  EXPECT_TRUE(Listed("STALL WARNING"));
  c.Set(Var::StallMonitor_raw, 30000);
  c.Frame();
  EXPECT_FALSE(Listed("STALL WARNING"));
}

TEST_F(Ewd, AnEngineShutDownWhileParkedIsNoWarningButOnceTaxiingItIsUntilItRunsAgain) {
  EnginesAt(20);
  c.Frame();
  // The engine was running and is stopped with the parking brake on, which clears Engine1Running
  // but brings up no message and no page call.
  c.Set(Var::Engine1N1_pct, 0);
  c.Advance(1);
  EXPECT_FALSE(Listed("ENGINE 1 OFF"));
  EXPECT_EQ(c.State("Engine1Running"), "0");
  EXPECT_EQ(c.State("EngPageCall"), "0");
  c.Set(Var::ParkingBrake_raw, 0);
  // With the brake released, 8 ft/s counts as taxiing, and the engine that was already off now
  // becomes a warning.
  c.Set(Var::GroundSpeed_fps, 8);
  c.Frame();
  EXPECT_TRUE(Listed("ENGINE 1 OFF"));
  EXPECT_TRUE(Warning());
  EXPECT_EQ(c.State("EngPageCall"), "1");
  // Message and flag part ways here: the master warning needs the aircraft to be moving, while the
  // message stays until the engine runs again.
  c.Set(Var::GroundSpeed_fps, 0);
  c.Frame();
  EXPECT_TRUE(Listed("ENGINE 1 OFF")) << "stopping again leaves it";
  EXPECT_FALSE(Warning());
  // Running starts at exactly 10, so 9.9 leaves the message and 10 takes it away.
  c.Set(Var::Engine1N1_pct, 9.9);
  c.Frame();
  EXPECT_TRUE(Listed("ENGINE 1 OFF"));
  c.Set(Var::Engine1N1_pct, 10);
  c.Frame();
  EXPECT_FALSE(Listed("ENGINE 1 OFF"));
  EXPECT_EQ(c.State("EngPageCall"), "1") << "only the page keys acknowledge it";
}

TEST_F(Ewd, TheParkingBrakeMemoAndReleaseBrakesDuringAPushback) {
  EXPECT_EQ(Memo(4), "PRK BRK");
  c.Set(Var::ParkingBrake_raw, 20000);
  // A brake value of 20000 is too little for the memo but enough to count as braking: once the
  // pushback starts, this same value brings up RELEASE BRAKES.
  c.Frame();
  EXPECT_EQ(Memo(4), "");
  EXPECT_FALSE(Listed("RELEASE BRAKES"));
  // 0 means the aircraft is being pushed back and 3, at the end of the test, that the pushback is
  // over.
  SetFsuipc(host::Offset::PushbackState, 0);
  c.Frame();
  EXPECT_EQ(c.State("PushbackState"), "0");
  EXPECT_TRUE(Listed("RELEASE BRAKES"));
  EXPECT_TRUE(Warning());
  c.Set(Var::ParkingBrake_raw, 0);
  c.Frame();
  EXPECT_FALSE(Listed("RELEASE BRAKES"));
  c.Set(Var::ParkingBrake_raw, host::units::kFullBrake);
  c.Frame();
  EXPECT_EQ(Memo(4), "PRK BRK");
  EXPECT_TRUE(Listed("RELEASE BRAKES"));
  SetFsuipc(host::Offset::PushbackState, 3);
  c.Frame();
  EXPECT_FALSE(Listed("RELEASE BRAKES"));
}

TEST_F(Ewd, BothEnginesOnBatteriesAloneListBatteryAfterTwentySeconds) {
  EnginesAt(20);
  c.Set(Var::Generator1Switch_bool, 0);
  c.Set(Var::Generator2Switch_bool, 0);
  c.Advance(19.5);
  EXPECT_FALSE(Listed("BATTERY"));
  EXPECT_EQ(c.State("ElecPageCall"), "0");
  // 19.5 s and 0.6 s make 20.1 s, just past the limit.
  c.Advance(0.6);
  EXPECT_EQ(ColourOf("BATTERY"), kAmber);
  EXPECT_FALSE(Caution()) << "no master flag";
  EXPECT_EQ(c.State("ElecPageCall"), "1");
  // One generator is enough to end the condition. The page call goes straight back to 0 without a
  // page key having acknowledged it.
  c.Set(Var::Generator1Switch_bool, 1);
  c.Frame();
  EXPECT_FALSE(Listed("BATTERY"));
  EXPECT_EQ(c.State("ElecPageCall"), "0");
}

// The count starts when the condition first holds and is reset only when the message goes.
TEST_F(Ewd, TheBatteryCountKeepsItsStartWhenTheConditionLapsesBeforeTheMessage) {
  EnginesAt(20);
  c.Set(Var::Generator1Switch_bool, 0);
  c.Set(Var::Generator2Switch_bool, 0);
  c.Advance(10);
  // The condition lapses from 10 s to 15 s and then holds for another 5.2 s, which ends at 20.2 s
  // from the first start. A count restarted at 15 s would have reached only 5.2 s and listed
  // nothing.
  c.Set(Var::Generator1Switch_bool, 1);
  c.Advance(5);
  c.Set(Var::Generator1Switch_bool, 0);
  c.Advance(5.2);
  EXPECT_TRUE(Listed("BATTERY")) << "20 s from the first start";
}

TEST_F(Ewd, AnEngineStartKeepsBatteryAway) {
  EnginesAt(20);
  c.Set(Var::Generator1Switch_bool, 0);
  c.Set(Var::Generator2Switch_bool, 0);
  c.Host().SetState("EngineStartSequence", 2);
  // Well past the twenty seconds, so a message that was merely late would show.
  c.Advance(25);
  EXPECT_FALSE(Listed("BATTERY"));
}

TEST_F(Ewd, GearOutAbove250KnotsWarnsInsteadOfTheLockedMemo) {
  // Leaves the gear down, unlike the HIGH AIRSPEED row, which also flies at 260 kt but raises it
  // first.
  Airborne(c);
  c.Set(Var::IndicatedAirspeed_kt, 260);
  c.Set(Var::IndicatedAltitude_ft, 12000);
  c.Frame();
  EXPECT_TRUE(Listed("GEAR DOWN"));
  EXPECT_FALSE(Listed("GEAR DOWN LOCKED"));
  EXPECT_EQ(c.State("GearDownLocked"), "1") << "the gear is still down and locked";
  EXPECT_TRUE(Warning());
  c.Set(Var::IndicatedAirspeed_kt, 240);
  c.Frame();
  EXPECT_FALSE(Listed("GEAR DOWN"));
  EXPECT_TRUE(Listed("GEAR DOWN LOCKED"));
}

TEST_F(Ewd, FailuresWhileParkedAreListedWithoutAWarning) {
  c.Set(Var::VacuumFailure_bool, 1);
  c.Set(Var::ElectricalFailure_bool, 1);
  c.Frame();
  EXPECT_TRUE(Listed("VACUUM"));
  EXPECT_TRUE(Listed("ELEC FAILURE"));
  EXPECT_FALSE(Warning());
  // The two calls follow different rules: the vacuum page is called only together with the
  // warning, the electrical page as soon as the message is listed.
  EXPECT_EQ(c.State("VacuumPageCall"), "0");
  EXPECT_EQ(c.State("ElecPageCall"), "1") << "the electrical page is called while the message is listed";
  c.Set(Var::VacuumFailure_bool, 0);
  c.Set(Var::ElectricalFailure_bool, 0);
  c.Frame();
  EXPECT_FALSE(Listed("VACUUM"));
  EXPECT_EQ(c.State("ElecPageCall"), "0");
}

TEST_F(Ewd, PageCallsSeenByThePageKeysAreNotCalledAgain) {
  c.Set(Var::VacuumFailure_bool, 1);
  c.Set(Var::ParkingBrake_raw, 0);
  c.Set(Var::GroundSpeed_fps, 5);
  EnginesAt(20);
  c.Frame();
  EXPECT_EQ(c.State("VacuumPageCall"), "1");
  // Writes what a page key leaves behind. With the failure still present the next evaluation must
  // keep the 2 and not call the page again.
  c.Host().SetState("VacuumPageCall", 2);
  c.Frame();
  EXPECT_EQ(c.State("VacuumPageCall"), "2");
  // When the failure ends, even a seen call goes back to 0, so a later failure can call the page
  // anew. The engine call doesn't do this: it stays at 1 after the engine runs again.
  c.Set(Var::VacuumFailure_bool, 0);
  c.Frame();
  EXPECT_EQ(c.State("VacuumPageCall"), "0");
}

TEST_F(Ewd, TheMemoSlotsFollowAutolandTheSpeedBrakeAndTheParkingBrake) {
  c.Host().SetState("AutolandActive", 1);
  c.Set(Var::LeftSpoiler_pos16k, 8000);
  c.Set(Var::RightSpoiler_pos16k, 8000);
  c.Frame();
  EXPECT_EQ(Memo(0), "AUTOLAND");
  EXPECT_EQ(Memo(3), "SPEED BRK");
  // The spoilers are still out, but at 7000 against 8000, and the memo needs them level.
  c.Set(Var::RightSpoiler_pos16k, 7000);
  c.Host().SetState("AutolandActive", 0);
  c.Frame();
  EXPECT_EQ(Memo(0), "");
  EXPECT_EQ(Memo(3), "") << "the spoilers out unevenly are not the speed brake";
}

// The checklists: takeoff power on the runway above 60 kt, gone above 10 m; a low descending
// approach with flaps or gear, gone once slowed on the ground.
TEST_F(Ewd, TheChecklistsComeAndGoWithTheFlight) {
  c.Set(Var::ParkingBrake_raw, 0);
  EnginesAt(95);
  c.Set(Var::Engine1ThrottleLever_ratio, 1);
  c.Set(Var::Engine2ThrottleLever_ratio, 1);
  c.Set(Var::FlapSurface_pos16k, 6553.6);
  // 31 m/s is about 60.3 kt and the 30 m/s used later about 58.3 kt, so the two values sit on
  // either side of the 60 kt limit.
  c.Set(Var::GroundSpeedMetric_mps, 31);
  c.Frame();
  EXPECT_EQ(c.State("ChecklistState"), "1");
  c.Set(Var::OnGround_bool, 0);
  // One metre above the height at which the takeoff checklist goes. TakeoffRoll is cleared in the
  // same frame.
  c.Set(Var::RadioAltitude_m, 11);
  c.Frame();
  EXPECT_EQ(c.State("ChecklistState"), "0");
  EXPECT_EQ(c.State("TakeoffRoll"), "0");
  // The approach.
  c.Set(Var::Engine1ThrottleLever_ratio, 0.3);
  c.Set(Var::Engine2ThrottleLever_ratio, 0.3);
  c.Set(Var::RadioAltitude_m, 900);
  // Descending at 900 m with the gear down, which nothing in this test ever raised, meets the
  // approach condition even though the levers are back.
  c.Set(Var::VerticalSpeed_raw, -900);
  c.Frame();
  EXPECT_EQ(c.State("ChecklistState"), "2") << "the gear is down";
  EXPECT_EQ(c.State("LandingArmed"), "1");
  c.Set(Var::OnGround_bool, 1);
  c.Set(Var::RadioAltitude_m, 0);
  // The descent is over, yet the checklist stays: once armed it waits for the speed to drop on the
  // ground.
  c.Set(Var::VerticalSpeed_raw, 0);
  c.Set(Var::GroundSpeedMetric_mps, 31);
  c.Frame();
  EXPECT_EQ(c.State("ChecklistState"), "2") << "still rolling fast";
  c.Set(Var::GroundSpeedMetric_mps, 30);
  c.Frame();
  EXPECT_EQ(c.State("ChecklistState"), "0");
  EXPECT_EQ(c.State("LandingArmed"), "0");
}

TEST_F(Ewd, AGoAroundEndsTheLandingChecklist) {
  Airborne(c);
  // Has to come after Airborne, which sets 2000 m.
  c.Set(Var::RadioAltitude_m, 300);
  c.Set(Var::VerticalSpeed_raw, -500);
  c.Frame();
  ASSERT_EQ(c.State("ChecklistState"), "2");
  c.Set(Var::VerticalSpeed_raw, 500);
  // The aircraft climbs, with one lever at 0.81 and the other at 0.80, and the landing checklist
  // goes and is disarmed within one frame.
  c.Set(Var::Engine1ThrottleLever_ratio, 0.81);
  c.Set(Var::Engine2ThrottleLever_ratio, 0.80);
  c.Frame();
  EXPECT_EQ(c.State("ChecklistState"), "0");
  EXPECT_EQ(c.State("LandingArmed"), "0");
}

// The first lever notch from flaps up is slats and flaps below 210 kt; above 210 kt position 2
// retracts by itself to slats only; on from the first notch position 2 is skipped; back from
// position 2 below 210 kt the flaps go up.
TEST_F(Ewd, TheFirstFlapNotchIsSequencedBySpeed) {
  // Six positions, 0 to 5, have five steps between them.
  const double step = host::units::kFullTravel / 5.0;
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::IndicatedAirspeed_kt, 200);
  // Empties the event log, so the comparisons below see only what the flap handle causes.
  c.Events();
  c.Set(Var::FlapHandle_pos16k, step);
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetFlapsPosition2}}));
  EXPECT_DOUBLE_EQ(c.Get(Var::FlapHandle_pos16k), 2 * step) << "the host moves the handle";
  c.Advance(1);
  EXPECT_EQ(c.Events(), EventLog{}) << "position 2 holds below 210 kt";
  c.Set(Var::IndicatedAirspeed_kt, 220);
  c.Frame();
  // The speed alone causes this event, as nobody touches the handle. It must also come only once,
  // which the empty log a frame later checks.
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetFlapsPosition1}})) << "slats only above 210 kt";
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{});
  // The handle was at position 1, so this is a move outwards and goes on to 3. Coming to the same
  // position from 3, further down, sends nothing.
  c.Set(Var::FlapHandle_pos16k, 2 * step);
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetFlapsPosition3}})) << "the next notch skips position 2";
  // Gives the logic a frame with the handle at 3, so that the next move is seen as coming back
  // from there.
  c.Frame();
  c.Set(Var::IndicatedAirspeed_kt, 200);
  c.Set(Var::FlapHandle_pos16k, 2 * step);
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{}) << "back from 3 below 210 kt: slats and flaps";
  // The direction decides: at 200 kt this same handle position sent the flaps to 2 when it was
  // reached from 0, and sends them to 0 when reached from 2.
  c.Set(Var::FlapHandle_pos16k, step);
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetFlapsPosition0}})) << "back from 2 below 210 kt: flaps up";
}

TEST(EwdFlapTable, FlapsAreNotSequencedWithoutSixPositions) {
  // A table of four positions has three steps, so the first notch is a third of the full travel.
  // At 200 kt in the air, the same notch on a table of six would send position 2.
  Cockpit c{Panel{"E/WD"}.With("E/WD", "0-10-20-40")};
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::IndicatedAirspeed_kt, 200);
  c.Set(Var::FlapHandle_pos16k, host::units::kFullTravel / 3.0);
  c.Advance(0.5);
  // Other events may occur. Only the one that would show the sequencing at work is ruled out.
  for (const auto& e : c.Events()) EXPECT_NE(e.event, Event::SetFlapsPosition2);
}

} // namespace
