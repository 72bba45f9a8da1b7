// What the host does with the events the FCU, the EFIS control panel and the autoflight logic send.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "host/units.h"
#include "simhost/event_effects.h"
#include "simhost/host.h"
#include "tests/harness/param_names.h"

namespace {

using host::Event;
using host::Var;

// One row of the tables below: before is written to var, the event is applied with value, and var
// must then read after. A row checks a single variable, so an event that changes two takes two
// rows, as the idle thrust and the stopped roll-out do.
struct EffectCase {
  const char* what;
  Event event;
  // The number sent with the event. The toggles and steps here pass 0; the Set events carry the
  // new setting, signed for the altitude and in sixteenths of a hectopascal for the altimeter:
  // 16211 / 16 = 1013.1875.
  int32_t value;
  Var var;
  double before, after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EffectCase. Without it a failure would print the bytes of the struct instead of its label.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.what; }

class EventEffect : public ::testing::TestWithParam<EffectCase> {};

// The host is built inside the body, so no case sees what another left behind and the rows may
// stand in any order.
TEST_P(EventEffect, ChangesTheVariableTheCockpitShows) {
  const EffectCase& c = GetParam();
  simhost::Host h;
  h.Set(c.var, c.before);
  // The effect is applied directly and no frame is run, so the value read back is the work of the
  // event alone.
  simhost::ApplyEventEffect(h, host::Number(c.event), c.value);
  // A tolerance and not equality, because steps such as 0.78 + 0.01 have no exact binary value.
  EXPECT_NEAR(h.Get(c.var), c.after, 1e-9) << c.what;
}

// The rows hold three rules. A toggle takes any nonzero value as on, so 7 becomes 0. Angles wrap
// within 0 to 359, so 359 + 1 is 0 and 0 - 1 is 359. Vertical speed and airspeed stop at their
// ends: 6000 stays 6000 and 0 kt stays 0.
INSTANTIATE_TEST_SUITE_P(
    Fcu, EventEffect,
    ::testing::Values(
        EffectCase{"AP1 on", Event::AutopilotToggle, 0, Var::AutopilotEngaged_bool, 0, 1},
        EffectCase{"AP1 off from any nonzero", Event::AutopilotToggle, 0, Var::AutopilotEngaged_bool, 7, 0},
        EffectCase{"course down wraps", Event::CourseDecrease, 0, Var::SelectedCourse_deg, 0, 359},
        EffectCase{"course up wraps", Event::CourseIncrease, 0, Var::SelectedCourse_deg, 359, 0},
        EffectCase{"LOC", Event::LocaliserHoldToggle, 0, Var::AutopilotLocaliserHold_bool, 0, 1},
        EffectCase{"APPR", Event::ApproachHoldToggle, 0, Var::AutopilotGlideslopeHold_bool, 1, 0},
        EffectCase{"V/S push levels off", Event::VerticalSpeedKnobPush, 0, Var::AutopilotVerticalSpeedTarget_fpm, 1800,
                   0},
        EffectCase{"LVL", Event::WingLevellerToggle, 0, Var::AutopilotWingLeveller_bool, 0, 1},
        EffectCase{"HDG hold", Event::HeadingHoldToggle, 0, Var::AutopilotHeadingHold_bool, 0, 1},
        EffectCase{"ALT hold", Event::AltitudeHoldToggle, 0, Var::AutopilotAltitudeHold_bool, 1, 0},
        EffectCase{"NAV hold", Event::NavHoldToggle, 0, Var::AutopilotNavHold_bool, 0, 1},
        EffectCase{"A/THR", Event::AutothrustArmToggle, 0, Var::AutothrustArmed_bool, 0, 1},
        EffectCase{"heading up wraps", Event::HeadingTargetIncrease, 0, Var::AutopilotHeadingTarget_deg, 359, 0},
        EffectCase{"heading down wraps", Event::HeadingTargetDecrease, 0, Var::AutopilotHeadingTarget_deg, 0, 359},
        EffectCase{"speed hold", Event::AirspeedHoldToggle, 0, Var::AutopilotAirspeedHold_bool, 0, 1},
        EffectCase{"V/S up", Event::VerticalSpeedIncrease, 0, Var::AutopilotVerticalSpeedTarget_fpm, -100, 0},
        EffectCase{"V/S down", Event::VerticalSpeedDecrease, 0, Var::AutopilotVerticalSpeedTarget_fpm, 0, -100},
        EffectCase{"V/S held at its end", Event::VerticalSpeedIncrease, 0, Var::AutopilotVerticalSpeedTarget_fpm, 6000,
                   6000},
        EffectCase{"speed up", Event::AirspeedTargetIncrease, 0, Var::AutopilotAirspeedTarget_kt, 250, 251},
        EffectCase{"speed never below 0", Event::AirspeedTargetDecrease, 0, Var::AutopilotAirspeedTarget_kt, 0, 0},
        EffectCase{"Mach hold", Event::MachHoldToggle, 0, Var::AutopilotMachHold_bool, 0, 1},
        EffectCase{"Mach up", Event::MachTargetIncrease, 0, Var::AutopilotMachTarget_mach, 0.78, 0.79},
        EffectCase{"Mach down", Event::MachTargetDecrease, 0, Var::AutopilotMachTarget_mach, 0.78, 0.77},
        EffectCase{"set speed", Event::SetAirspeedTarget, 240, Var::AutopilotAirspeedTarget_kt, 0, 240},
        EffectCase{"set heading", Event::SetHeadingTarget, 123, Var::AutopilotHeadingTarget_deg, 0, 123},
        EffectCase{"set altitude, below 0 too", Event::SetAltitudeTarget, -200, Var::AutopilotAltitudeTarget_ft, 0,
                   -200},
        EffectCase{"GPS drives NAV", Event::GpsDrivesNavToggle, 0, Var::GpsDrivesNav_bool, 0, 1}),
    harness::PrintedName{});

// The fast roll-out step brakes with half of one more than full, the slow step with full. Stopping
// both sets the parking brake and releases the pedals, hence its two rows. The last row starts at
// 990 to show that setting a value replaces the old one and does not add to it.
INSTANTIATE_TEST_SUITE_P(
    AutoflightAndEfis, EventEffect,
    ::testing::Values(
        EffectCase{"idle thrust, engine 1", Event::ThrottleIdle, 0, Var::Engine1ThrottleLever_ratio, 0.8, 0},
        EffectCase{"idle thrust, engine 2", Event::ThrottleIdle, 0, Var::Engine2ThrottleLever_ratio, 0.8, 0},
        EffectCase{"fast roll-out brakes", Event::RolloutFastStep, 0, Var::LeftBrake_raw, 0,
                   (host::units::kFullBrake + 1) / 2},
        EffectCase{"slow roll-out brakes", Event::RolloutSlowStep, 0, Var::RightBrake_raw, 0, host::units::kFullBrake},
        EffectCase{"stopped: parking brake", Event::RolloutStopped, 0, Var::ParkingBrake_raw, 0,
                   host::units::kFullBrake},
        EffectCase{"stopped: pedals off", Event::RolloutStopped, 0, Var::LeftBrake_raw, host::units::kFullBrake, 0},
        EffectCase{"setting up", Event::AltimeterSettingIncrease, 0, Var::AltimeterSetting_hpa, 1013, 1014},
        EffectCase{"setting down", Event::AltimeterSettingDecrease, 0, Var::AltimeterSetting_hpa, 1013, 1012},
        EffectCase{"setting to standard", Event::SetAltimeterSetting, 16211, Var::AltimeterSetting_hpa, 990,
                   1013.1875}),
    harness::PrintedName{});

// 1013.1875 hPa / 33.8639 is about 29.919 inHg, within the tolerance of 29.92. The step down then
// starts from that fraction, not from a rounded 1013, and must carry the inch value along with it.
TEST(EventEffects, TheAltimeterSettingIsKeptInBothUnits) {
  simhost::Host h;
  simhost::ApplyEventEffect(h, host::Number(Event::SetAltimeterSetting), 16211);
  EXPECT_NEAR(h.Get(Var::AltimeterSetting_inhg), 29.92, 0.005);
  simhost::ApplyEventEffect(h, host::Number(Event::AltimeterSettingDecrease), 0);
  EXPECT_NEAR(h.Get(Var::AltimeterSetting_inhg), 1012.1875 / 33.8639, 1e-9);
}

// The push copies the selected course into the NAV 1 course; 74 is a whole number, so the copy is
// compared exactly.
TEST(EventEffects, TheCourseKnobPushTakesTheSelectedCourse) {
  simhost::Host h;
  h.Set(Var::SelectedCourse_deg, 74);
  simhost::ApplyEventEffect(h, host::Number(Event::CourseKnobPush), 0);
  EXPECT_EQ(h.Get(Var::Nav1Course_deg), 74);
}

TEST(EventEffects, SwapsExchangeActiveAndStandby) {
  simhost::Host h;
  // Both are read before the event, as the swap overwrites both and the expected values would
  // otherwise be gone.
  const double active = h.Get(Var::Com1ActiveFrequency_bcd), standby = h.Get(Var::Com1StandbyFrequency_bcd);
  simhost::ApplyEventEffect(h, host::Number(Event::Com1Swap), 0);
  EXPECT_EQ(h.Get(Var::Com1ActiveFrequency_bcd), standby);
  EXPECT_EQ(h.Get(Var::Com1StandbyFrequency_bcd), active);
}

// NaN plus one is still NaN, so a target once spoiled could never be stepped back to a number. The
// step counts it as 0 instead, giving 0 + 1 = 1.
TEST(EventEffects, AStepFromNonsenseStartsFromZero) {
  simhost::Host h;
  h.Set(Var::AutopilotHeadingTarget_deg, NAN);
  simhost::ApplyEventEffect(h, host::Number(Event::HeadingTargetIncrease), 0);
  EXPECT_EQ(h.Get(Var::AutopilotHeadingTarget_deg), 1.0);
}

} // namespace
