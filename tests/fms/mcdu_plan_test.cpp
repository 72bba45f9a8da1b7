// The MCDU through the host with the GPS flying LFMN STP MRM LFML over the committed navigation data
// (the ND copying the plan, the NavData gauge opening the database): the information pages opened from
// F-PLAN and PROG, their keys, selection on F-PLAN, and the auto-tune's events on the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fms/mcdu_cockpit.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Event;
using harness::EventLog;
using harness::Panel;
using harness::Var;

constexpr double kRefresh = 0.3; // a formatting and the frame after it

using mcdutest::PutAircraft;

struct McduWithPlan : testing::Test {
  mcdutest::PlannedMcdu planned;
  Cockpit& c = planned.c;
  void Press(const std::string& key) {
    c.Click("MCDU", key);
    c.Advance(kRefresh);
  }
  std::string Data(int k) { return c.TextOf("MCDU", "data " + std::to_string(k)); }
  std::string Label(int k) { return c.TextOf("MCDU", "label " + std::to_string(k)); }
};

TEST_F(McduWithPlan, TheFirstAndLastLinesOpenAirportInfoTheOthersNavaidInfo) {
  Press("F-PLAN");
  EXPECT_EQ(Data(1), "<   STP      SEL >");
  Press("L1");
  EXPECT_EQ(Data(0), " LFMN");
  EXPECT_EQ(Label(0).substr(0, 6), "  Nice");
  EXPECT_EQ(Label(1), "  ATIS 129.600 - ELEV 12 FT");
  EXPECT_EQ(Data(1).substr(0, 9), "< RWY 04R");
  Press("F-PLAN");
  Press("L2");
  EXPECT_EQ(Label(0), "  NAVAID INFO");
  EXPECT_EQ(Data(0), " STP");
  // Its keys are all INOP, and INOP returns to it.
  Press("L1");
  EXPECT_EQ(Data(0), "  INOP");
  c.Advance(1.0);
  EXPECT_EQ(Data(0), " STP");
  Press("F-PLAN");
  Press("L4");
  EXPECT_EQ(Data(0), " LFML");
  // PROG's destination line opens the destination's page too.
  Press("MCDU MENU");
  Press("PROG");
  EXPECT_EQ(Data(4).substr(0, 7), "<  LFML");
  Press("MCDU MENU");
  Press("PROG");
  Press("L5");
  EXPECT_EQ(Data(0), " LFML");
  // A line without a waypoint opens nothing.
  Press("F-PLAN");
  Press("L6");
  EXPECT_EQ(Data(0), "<  LFMN      SEL >");
}

TEST_F(McduWithPlan, AirportInfoRowsSelectWithTheirLeftKeysAndTheOtherKeysAreInop) {
  Press("F-PLAN");
  Press("L4"); // Marseille: 13L/31R and 13R/31L
  EXPECT_EQ(Label(0).substr(Label(0).size() - 3), "1/1");
  EXPECT_EQ(Data(1), "< RWY 13L     ML");
  Press("L3");
  EXPECT_EQ(Data(2).substr(0, 10), "< RWY 31R*");
  EXPECT_EQ(c.Host().Element("MCDU", "data 2").detail.string.text_colour, 0xD17812u);
  Press("L2");
  EXPECT_EQ(Data(1), "< RWY 13L*    ML");
  EXPECT_EQ(Data(2).substr(0, 10), "< RWY 31R ");
  // The page turns nowhere: one sub-page.
  Press("NEXT PAGE");
  Press("PREV PAGE");
  EXPECT_EQ(Data(1), "< RWY 13L*    ML");
  for (const char* inop : {"L1", "L6", "R1", "R6"}) {
    Press(inop);
    EXPECT_EQ(Data(0), "  INOP") << inop;
    c.Advance(1.0);
    EXPECT_EQ(Data(0), " LFML") << inop;
  }
}

TEST_F(McduWithPlan, FlightPlanSelectionMovesWithTheArrowsAndCentresThePlanMap) {
  Press("F-PLAN");
  Press("down arrow");
  EXPECT_EQ(Data(0), "<  LFMN*     SEL >");
  EXPECT_EQ(c.State("PlanCentreWaypoint"), "0");
  Press("down arrow");
  Press("down arrow");
  EXPECT_EQ(Data(2), "<   MRM*     SEL >");
  EXPECT_EQ(c.State("PlanCentreWaypoint"), "2");
  for (int i = 0; i < 5; ++i) Press("down arrow");
  EXPECT_EQ(Data(3), "<  LFML      SEL >"); // line 5 has no waypoint: nothing marked
  EXPECT_EQ(c.State("PlanCentreWaypoint"), "3");  // the last line that had one
  Press("up arrow");
  Press("up arrow");
  EXPECT_EQ(Data(3), "<  LFML*     SEL >");
  Press("R4"); // selecting the selected line again clears it
  EXPECT_EQ(Data(3), "<  LFML      SEL >");
  Press("R2");
  EXPECT_EQ(Data(1), "<   STP*     SEL >");
  Press("F-PLAN"); // the key itself clears the selection
  EXPECT_EQ(Data(1), "<   STP      SEL >");
}

TEST(McduShortcuts, CtrlShiftArrowsMoveTheFlightPlanSelection) {
  mcdutest::PlannedMcdu planned{Panel{"KB", "MCDU", "ND", "NavData"}};
  Cockpit& with_keyboard = planned.c;
  with_keyboard.Click("MCDU", "F-PLAN");
  with_keyboard.Advance(kRefresh);
  const auto press = [&](const char* key) {
    with_keyboard.Host().PressKey("LCONTROL");
    with_keyboard.Host().PressKey("LSHIFT");
    with_keyboard.Host().PressKey(key);
    with_keyboard.Frame();
    with_keyboard.Host().ReleaseKey(key);
    with_keyboard.Host().ReleaseKey("LSHIFT");
    with_keyboard.Host().ReleaseKey("LCONTROL");
    with_keyboard.Advance(kRefresh);
  };
  press("DOWN");
  press("DOWN");
  EXPECT_EQ(with_keyboard.TextOf("MCDU", "data 1"), "<   STP*     SEL >");
  press("UP");
  EXPECT_EQ(with_keyboard.TextOf("MCDU", "data 0"), "<  LFMN*     SEL >");
}

TEST_F(McduWithPlan, AutoTuneSendsTheIlsAndCourseWithinFortyMilesAndUndoesAHandRetuneOnAnyPage) {
  Press("L2"); // AIDS
  Press("L1");
  Press("PROG");
  Press("L5"); // Marseille
  Press("L2"); // 13L: ILS ML 110.30, course 134 true
  EXPECT_TRUE(c.Events().empty());
  c.Set(Var::Nav1ActiveFrequency_bcd, 0x1090);
  PutAircraft(c, 43.436 + 45.0 / 60.0, 5.215); // 45 NM north of the airport
  c.Advance(1.0);
  EXPECT_TRUE(c.Events().empty());
  PutAircraft(c, 43.436 + 35.0 / 60.0, 5.215);
  c.Advance(kRefresh);
  const EventLog tune{{Event::SetNav1Frequency, 0x1030}, {Event::SetNav1Course, 132}};
  EXPECT_EQ(c.Events(), tune);
  EXPECT_EQ(c.Get(Var::Nav1ActiveFrequency_bcd), 0x1030);
  EXPECT_EQ(c.Get(Var::Nav1Course_deg), 132);
  // The receiver on the ILS: nothing more is sent.
  c.Advance(1.0);
  EXPECT_TRUE(c.Events().empty());
  // The crew retunes by hand, whatever page is up: the next check, at most 0.2 s later, tunes back.
  for (const char* page : {"PROG", "F-PLAN", "INIT", "DATA", "MCDU MENU"}) {
    c.Click("MCDU", page);
    c.Advance(kRefresh);
    c.Events();
    c.Set(Var::Nav1ActiveFrequency_bcd, 0x1090);
    c.Advance(0.2);
    EXPECT_EQ(c.Events(), tune) << page;
    EXPECT_EQ(c.Get(Var::Nav1ActiveFrequency_bcd), 0x1030) << page;
  }
}

} // namespace
