// What each gauge callback does with each service, the panel lighting, start and periodic save.
#include <gtest/gtest.h>

#include <string_view>

#include "tests/harness/cockpit.h"
#include "tests/harness/param_names.h"

namespace {

using harness::Cockpit;
using harness::Panel;

// Reads the flag from the element as the host holds it, so the tests see the lighting the host
// would draw with, not the module's own row.
bool RootLit(Cockpit& c, const char* gauge) {
  return (c.Host().Element(gauge, "background").flags & host::ImageUseBright) != 0;
}

// Gauges whose callback follows the panel lighting at service 6, and those that do not: these keep
// their table's flag (the ECAM screens' backgrounds are lit by the screens themselves).
TEST(ServiceDispatch, RootLightingFollowsIntegLightOnlyOnGaugesThatDoLighting) {
  const char* lighting[] = {"FCU", "Baro", "MCP", "Lights", "Landing Gear", "Gear Lever", "Parking Brake",
                            "Spoilers", "Radio", "XPNDR", "Audio", "Flaps", "Rudder Trim", "Page Keys",
                            "Engine Starters", "Throttle", "Heat", "AC Elec", "Fuel Hyd", "Fire", "ADIRS",
                            "Chrono", "MCDU"};
  const char* unlit[] = {"FD", "Airspeed", "Stdby Altimeter", "Clock", "DDRMI", "E/WD", "E/WD for VC",
                         "Warnings", "Standby Attitude", "SD", "SD Bottom", "Alpha-Floor", "PFD", "ND",
                         "ND Fake", "ND for VC", "NavData", "KB", "Debugger"};
  Cockpit c{harness::FullPanel()};
  c.Host().SetState("IntegLight", 1);
  c.Frame();
  for (const char* g : lighting) EXPECT_TRUE(RootLit(c, g)) << g;
  // These four are expected bright with IntegLight at 1 and at 0 alike. Using the same expectation
  // in both passes shows that their flag does not depend on the switch.
  const auto self_lit = [](std::string_view g) {
    return g == "E/WD" || g == "E/WD for VC" || g == "SD" || g == "SD Bottom";
  };
  for (const char* g : unlit) EXPECT_EQ(RootLit(c, g), self_lit(g)) << g;
  // Going back to 0 checks that the callback also clears the bit; a callback that only ever set it
  // would pass the first half.
  c.Host().SetState("IntegLight", 0);
  c.Frame();
  for (const char* g : lighting) EXPECT_FALSE(RootLit(c, g)) << g;
  for (const char* g : unlit) EXPECT_EQ(RootLit(c, g), self_lit(g)) << g;
}

TEST(ServiceDispatch, LightingChangesOnlyOnTheNextFrame) {
  Cockpit c{Panel{"FCU"}};
  c.Frame();
  c.Host().SetState("IntegLight", 1);
  // Read between the state change and the next frame: writing IntegLight alone must not touch the
  // element, because the flag is only brought up to date when the frame runs the gauge's services.
  EXPECT_FALSE(RootLit(c, "FCU"));
  c.Frame();
  EXPECT_TRUE(RootLit(c, "FCU"));
}

struct ParameterCase {
  const char* text;
  double stall_threshold;
};

void PrintTo(const ParameterCase& c, std::ostream* os) { *os << "\"" << c.text << "\""; }

class WarningsParameter : public testing::TestWithParam<ParameterCase> {};

TEST_P(WarningsParameter, SetsTheStallThresholdAtSetUp) {
  Cockpit c{Panel{"Warnings"}.With("Warnings", GetParam().text)};
  // No frame has run yet, so the threshold must already be in place when the cockpit has been
  // constructed.
  EXPECT_DOUBLE_EQ(c.StateNumber("StallThreshold"), GetParam().stall_threshold);
}

// Empty, non-numeric and infinite texts all end at 25000, which is also the initial
// StallThreshold. The 12.5 case shows that fractions and values far below that default are
// accepted.
INSTANTIATE_TEST_SUITE_P(Texts, WarningsParameter,
                         testing::Values(ParameterCase{"", 25000.0}, ParameterCase{"30000", 30000.0},
                                         ParameterCase{"12.5", 12.5}, ParameterCase{"fast", 25000.0},
                                         ParameterCase{"inf", 25000.0}),
                         harness::PrintedName{});

TEST(Start, KbSetsTheSaveClockOnItsFirstFrameAndSavesOnceTenSecondsHavePassed) {
  // Frames of 1/8 s keep the clock exact, so the boundary is where the rule puts it.
  Cockpit c{Panel{"KB"}, {.frame_period_s = 0.125}};
  // The frame moves the clock on before KB reads it, so 100.0 set here is seen as 100.125.
  c.SetTime(100.0);
  c.Frame();
  EXPECT_EQ(c.State("AutosaveTime"), "100.125");
  c.SetTime(110.0);
  c.Frame(); // 110.125: exactly 10 s later is not yet past
  EXPECT_EQ(c.State("AutosaveTime"), "100.125");
  // Now 110.25 - 100.125 = 10.125, which is past ten seconds. The save moves AutosaveTime to the
  // current time, from which the next ten seconds count.
  c.Frame();
  EXPECT_EQ(c.State("AutosaveTime"), "110.25");
}

TEST(Start, AClockThatJumpsBackOnlyDelaysTheNextSave) {
  Cockpit c{Panel{"KB"}};
  c.SetTime(500.0);
  c.Frame();
  const double saved = c.StateNumber("AutosaveTime");
  c.SetTime(50.0); // a reloaded flight
  // The clock runs from 50 to about 110, still below the saved time near 500, so the elapsed time
  // stays negative and no save comes due.
  c.Advance(60.0);
  EXPECT_DOUBLE_EQ(c.StateNumber("AutosaveTime"), saved);
  // Once the clock is more than ten seconds past the old save, saving resumes without any reset.
  c.SetTime(saved + 10.5);
  c.Frame();
  EXPECT_GT(c.StateNumber("AutosaveTime"), saved + 10.0);
}

TEST(Start, WithoutTheInterfaceModuleTheSettingsAreNeverLoaded) {
  Cockpit c{Panel{"KB"}, {.fsuipc = false}};
  // Thirty seconds rules out a start that is merely late.
  c.Advance(30.0);
  EXPECT_EQ(c.State("StartupDone"), "0");
}

TEST(Start, APanelWithoutKbNeverStartsTheSaveClock) {
  Cockpit c{Panel{"FCU", "PFD", "E/WD"}};
  c.Advance(30.0);
  EXPECT_EQ(c.State("AutosaveTime"), "0");
  EXPECT_EQ(c.State("StartupDone"), "0");
}

TEST(CockpitState, StartsWithTheDocumentedInitialValues) {
  Cockpit c{Panel{"KB"}};
  const std::pair<const char*, const char*> initial[] = {
      {"NDmode", "2"},       {"NDmapStyle", "0"},     {"NDrange", "3"},      {"NDrangeNm", "40"},
      {"NAV1", "2"},         {"NAV2", "2"},           {"CSTR", "1"},         {"WPT", "1"},
      {"VOR", "1"},          {"NDB", "1"},            {"ARPT", "1"},         {"NavaidRefreshRequest", "1"},
      {"StallThreshold", "25000"}, {"NavaidNames", "1"}, {"NavaidFreqs", "1"}, {"Elac1On", "1"},
      {"IntegLight", "0"},   {"SpeedManaged", "0"},   {"FlightPhase", "0"},  {"FlapPositionCount", "6"},
      {"FlapThreshold[0]", "0"}, {"FlapThreshold[1]", "3271.800049"}, {"FlapThreshold[5]", "16379"},
      {"MemoSlots[0]", ""},  {"MessageList[9]", ""},  {"ThrustLeverPercent", "0"}, {"NearbyNavaidCount", "0"},
  };
  // Values are compared as text and before any frame. 3271.800049 is 3271.8 held as a float and
  // written with ten digits, so a change of type or number format also fails here.
  for (const auto& [name, value] : initial) EXPECT_EQ(c.State(name), value) << name;
}

} // namespace
