// The MCDU's flight-management pages, formatted without a host from a flight plan put into the
// cockpit state: F-PLAN's sub-pages, selection and total, PROG's rows, times and distances in its
// modes, INIT, WIND and STATUS by flight phase, each text and colour as the crew reads it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fms/mcdu_pages.h"
#include "host/units.h"
#include "tests/fms/mcdu_fixture.h"

namespace {

using mcdutest::kDeg;
using mcdutest::LoadPlan;
using mcdutest::LoadSixWaypoints;
using mirl::State;
using mirl::fms::McduPage;
using mirl::fms::McduPageRecord;
namespace colour = mirl::colour;

// Expected label over a line: the leg leaving the waypoint above it, since course and distance are
// stored on that earlier entry. Callers pass the distance already padded to six characters.
std::string Leg(const char* course, const char* distance) {
  return std::string("  ") + course + kDeg + "     " + distance + " NM";
}

// Binds the record inside the unit, which the base class has already made. SetUp resets that unit
// in place, so the reference stays good. Formatting reads the plan from State and the scroll index
// and selection from the unit.
struct FlightPlanPage : mcdutest::Pages {
  McduPageRecord& page = Page(McduPage::FlightPlan);
  void Format() { mirl::fms::FormatFlightPlan(page, *unit); }
};

// Sub-pages step on by five waypoints but have six lines, so the sixth line comes back as the
// first of the next one. LFML, index 5, closes sub-page 1 and opens sub-page 2, where there is
// room for the total below it.
TEST_F(FlightPlanPage, SixWaypointsMakeTwoSubPagesAndTheSecondEndsWithTheTotal) {
  LoadSixWaypoints();
  Format();
  EXPECT_EQ(Label(page, 0), "  1/2                   ALT");
  const char* names[] = {"<  LFMN      SEL >", "<   NIZ      SEL >", "<   MUS      SEL >",
                         "< SOSPI      SEL >", "<   TOP      SEL >", "<  LFML      SEL >"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Data(page, i), names[i]) << "line " << i;
    EXPECT_EQ(page.colour[i], colour::Green) << "line " << i;
    EXPECT_EQ(unit->McduLineWaypoint[i], i);
  }
  EXPECT_EQ(Label(page, 1), Leg("250", "  10.0"));
  EXPECT_EQ(Label(page, 2), Leg("260", "  20.5"));
  EXPECT_EQ(Label(page, 3), Leg("270", "  30.0"));
  EXPECT_EQ(Label(page, 4), Leg("280", "  15.3"));
  EXPECT_EQ(Label(page, 5), Leg("290", "  12.0"));

  unit->McduScrollIndex = 1;
  Format();
  EXPECT_EQ(Label(page, 0), "  2/2                   ALT");
  EXPECT_EQ(Data(page, 0), "<  LFML      SEL >");
  EXPECT_EQ(Label(page, 1), "  TOTAL      87.8 NM");
  // Lines filled on sub-page 1 must be emptied and lose their waypoint, or a blank line would
  // still face NIZ or MUS.
  for (int i = 1; i < 6; ++i) {
    EXPECT_EQ(Data(page, i), "") << "line " << i;
    EXPECT_EQ(unit->McduLineWaypoint[i], -1);
  }
  for (int i = 2; i < 6; ++i) EXPECT_EQ(Label(page, i), "") << "label " << i;
  EXPECT_EQ(unit->McduLineWaypoint[0], 5);
}

TEST_F(FlightPlanPage, OneWaypointShowsItAndTheTotalBelowIt) {
  LoadPlan({{"LFMN", 43.665, 7.215, 0.0, 0}});
  Format();
  EXPECT_EQ(Label(page, 0), "  1/1                   ALT");
  EXPECT_EQ(Data(page, 0), "<  LFMN      SEL >");
  EXPECT_EQ(Label(page, 1), "  TOTAL       0.0 NM");
  EXPECT_EQ(Data(page, 1), "");
}

TEST_F(FlightPlanPage, TheSelectedLineIsBlueWithItsMarkAndCentresThePlanMap) {
  LoadSixWaypoints();
  unit->McduSelectedLine = 3;
  Format();
  EXPECT_EQ(Data(page, 3), "< SOSPI*     SEL >");
  EXPECT_EQ(page.colour[3], colour::Blue);
  EXPECT_EQ(page.colour[2], colour::Green);
  EXPECT_EQ(State.PlanCentreWaypoint, 3);

  // Turning to the second sub-page clears the selection at its first drawing.
  unit->McduScrollIndex = 1;
  Format();
  EXPECT_EQ(unit->McduSelectedLine, -1);
  EXPECT_EQ(page.colour[0], colour::Green);
  EXPECT_EQ(State.PlanCentreWaypoint, 3);
}

TEST_F(FlightPlanPage, NextPageOnTheLastSubPageIsUndoneAtTheNextRefreshAndKeepsTheSelection) {
  LoadSixWaypoints();
  unit->McduScrollIndex = 1;
  Format();
  // Selected after sub-page 2 has been drawn once, because its first drawing clears the selection.
  unit->McduSelectedLine = 0;
  Format();
  const McduPageRecord before = page;
  unit->McduScrollIndex = 2; // NEXT PAGE
  Format();
  EXPECT_EQ(unit->McduScrollIndex, 1);
  EXPECT_EQ(std::memcmp(&before, &page, sizeof page), 0) << "the refresh that lowers the index writes nothing";
  // This refresh draws sub-page 2 again. It counts as the same sub-page and not as a new one, so
  // the selection lives on and the map centre becomes 5 x 1 + 0 = 5.
  Format();
  EXPECT_EQ(unit->McduSelectedLine, 0);
  EXPECT_EQ(Data(page, 0), "<  LFML*     SEL >");
  EXPECT_EQ(State.PlanCentreWaypoint, 5);
}

TEST_F(FlightPlanPage, ASelectedLineWithoutAWaypointMarksNothing) {
  LoadSixWaypoints();
  State.PlanCentreWaypoint = 2;
  unit->McduScrollIndex = 1;
  Format();
  unit->McduSelectedLine = 4;
  Format();
  EXPECT_EQ(Data(page, 4), "");
  EXPECT_EQ(State.PlanCentreWaypoint, 2);
}

TEST_F(FlightPlanPage, WithoutAPlanSaysSoInRedAndLeavesTheRest) {
  LoadSixWaypoints();
  Format();
  State.FlightPlanLoaded = 0;
  Format();
  EXPECT_EQ(Data(page, 0), "NO FLT PLAN");
  EXPECT_EQ(page.colour[0], colour::Red);
  EXPECT_EQ(Data(page, 1), "<   NIZ      SEL >");
  // A plan said to be loaded with no waypoint in it has no last waypoint to total.
  State.FlightPlanLoaded = 1;
  State.FlightPlanCount = 0;
  // Replaces the message left by the drawing above, which would otherwise satisfy the check below
  // by itself.
  mirl::fms::SetData(page, 0, "x");
  Format();
  EXPECT_EQ(Data(page, 0), "NO FLT PLAN");
}

TEST_F(FlightPlanPage, ACountBeyondTheTableIsReadAsAFullTable) {
  for (int i = 0; i < mirl::kFlightPlanCapacity; ++i) {
    std::snprintf(State.FlightPlanTable[i].identifier, sizeof State.FlightPlanTable[i].identifier, "W%d", i);
  }
  // The count has to be cut to the table's capacity before it gives page numbers or indexes, or
  // entries past the array would be read.
  State.FlightPlanCount = 100000;
  State.FlightPlanLoaded = 1;
  unit->McduScrollIndex = 19;
  Format();
  EXPECT_EQ(Label(page, 0), "  20/20" + std::string(19, ' ') + "ALT");
  EXPECT_EQ(Data(page, 4), "<   W99      SEL >");
  EXPECT_EQ(Data(page, 5), "");
}

// MUS, index 2, is active, so the rows show the waypoint behind it, MUS itself, the two after it
// and the destination. The base SetUp runs first because it resets the State filled here.
struct ProgressPage : mcdutest::Pages {
  McduPageRecord& page = Page(McduPage::Progress);
  void SetUp() override {
    Pages::SetUp();
    LoadSixWaypoints();
    State.ClockMinutes = 600; // 10:00
    // Minutes of the day, like the clock. At the set speed 10 NM would give 10:02, so 10:05 on the
    // TO row proves that it reads this value.
    State.ActiveWaypointEta = 605;
    host.active_waypoint = "MUS";
    host.active_waypoint_distance_m = 18520.0;        // x 0.00054: 10.0 NM
    host.ground_speed_fps = 120.0 * host::units::kFeetPerMetre; // 120 m/s
  }
  void Format() { mirl::fms::FormatProgress(page, *unit, host); }
};

TEST_F(ProgressPage, ShowsLastToNextAndDestinationWithTimesAndDistancesFlownAtTheGroundSpeed) {
  Format();
  EXPECT_EQ(Label(page, 0), "  LAST                   1/2");
  EXPECT_EQ(Data(page, 0), "<   NIZ");
  EXPECT_EQ(page.colour[0], colour::Green);
  EXPECT_EQ(Label(page, 1), "  TO              10.0 NM");
  EXPECT_EQ(Data(page, 1), "<   MUS      10:05");
  EXPECT_EQ(Label(page, 2), "  NEXT            40.0 NM");
  EXPECT_EQ(Data(page, 2), "< SOSPI      10:10"); // 40 NM at 120 m/s: 10.3 minutes
  EXPECT_EQ(Label(page, 3), "  NEXT            55.3 NM");
  EXPECT_EQ(Data(page, 3), "<   TOP      10:14");
  EXPECT_EQ(Label(page, 4), "------------------------------");
  EXPECT_EQ(Data(page, 4), "<  LFML      10:17"); // 67.3 NM
  EXPECT_EQ(Label(page, 5), "  DESTINATION     67.3 NM");
  EXPECT_EQ(Data(page, 5), "< DIRECT    WIND >");
  EXPECT_EQ(page.colour[5], colour::White);
  const int32_t facing[] = {1, 2, 3, 4, 5, -1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(unit->McduLineWaypoint[i], facing[i]) << "line " << i;
}

// Without speed there is no flying time to divide out, so rows 2 to 4 show the clock. Row 1
// doesn't depend on speed, as it reads the ETA.
TEST_F(ProgressPage, OnTheGroundEveryTimeIsTheClockAndTheToTimeTheActiveWaypointEta) {
  host.ground_speed_fps = 0.0;
  Format();
  EXPECT_EQ(Data(page, 1), "<   MUS      10:05");
  EXPECT_EQ(Data(page, 2), "< SOSPI      10:00");
  EXPECT_EQ(Data(page, 3), "<   TOP      10:00");
  EXPECT_EQ(Data(page, 4), "<  LFML      10:00");
  // Just above one metre per second counts as moving.
  host.ground_speed_fps = 1.5 * host::units::kFeetPerMetre;
  Format();
  // 67.3 NM at 1.5 m/s takes about 1384 minutes, which wraps to 09:04 and so can't match the clock
  // by chance.
  EXPECT_NE(Data(page, 4), "<  LFML      10:00");
}

// The sums may pass 1440 minutes: the ETA of 1442 shows as 2 minutes past midnight, and LFML's
// 1435 + 17 = 1452 as 12.
TEST_F(ProgressPage, TimesWrapPastMidnight) {
  State.ClockMinutes = 23 * 60 + 55;
  State.ActiveWaypointEta = 24 * 60 + 2;
  Format();
  EXPECT_EQ(Data(page, 1), "<   MUS      00:02");
  EXPECT_EQ(Data(page, 4), "<  LFML      00:12");
}

// LFML fills two rows from two sources: row 1 shows the ETA, 10:05, while row 4 adds the flying
// time of 5 NM, 1.3 minutes cut to 1, to the clock. Nothing lies between them, so rows 2 and 3
// lose text, label and waypoint.
TEST_F(ProgressPage, WithTheDestinationActiveShowsLastAndToAndTheDestinationAgain) {
  Format(); // rows 2 and 3 filled first, to see them emptied
  host.active_waypoint = "LFML";
  host.active_waypoint_distance_m = 9260.0; // 5.0 NM
  Format();
  EXPECT_EQ(Data(page, 0), "<   TOP");
  EXPECT_EQ(Data(page, 1), "<  LFML      10:05");
  EXPECT_EQ(Label(page, 1), "  TO               5.0 NM");
  for (int r = 2; r <= 3; ++r) {
    EXPECT_EQ(Data(page, r), "") << "row " << r;
    EXPECT_EQ(Label(page, r), "") << "row " << r;
    EXPECT_EQ(unit->McduLineWaypoint[r], -1);
  }
  EXPECT_EQ(Data(page, 4), "<  LFML      10:01");
  EXPECT_EQ(Label(page, 5), "  DESTINATION      5.0 NM");
}

// The distance comes from the aircraft's position and not from the legs: 60 NM at 3.89 NM a minute
// is 15.4 minutes, hence 10:15. Row 4 still faces entry 5, the others none.
TEST_F(ProgressPage, DirectModeShowsOnlyTheDestinationAtItsGreatCircleDistance) {
  Format();
  State.DirectMode = 1;
  host.latitude_deg = 43.436 - 1.0; // one degree south of the destination: 60 NM
  host.longitude_deg = 5.215;
  Format();
  EXPECT_EQ(Label(page, 0), "                         1/2  ");
  for (int r = 0; r <= 3; ++r) {
    EXPECT_EQ(Data(page, r), "") << "row " << r;
    if (r > 0) {
      EXPECT_EQ(Label(page, r), "") << "row " << r;
    }
  }
  EXPECT_EQ(Label(page, 4), "------------------------------");
  EXPECT_EQ(Data(page, 4), "<  LFML      10:15");
  EXPECT_EQ(Label(page, 5), "  DESTINATION     60.0 NM");
  const int32_t facing[] = {-1, -1, -1, -1, 5, -1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(unit->McduLineWaypoint[i], facing[i]) << "line " << i;

  // Leaving direct mode does not bring the static title back.
  State.DirectMode = 0;
  Format();
  EXPECT_EQ(Label(page, 0), "                         1/2  ");
  EXPECT_EQ(Data(page, 1), "<   MUS      10:05");
}

// The LAST row needs a waypoint before the active one. XYZ has no place in the plan and LFMN is
// its first entry, so the formatter must give up before it writes anything.
TEST_F(ProgressPage, AnActiveWaypointOutsideThePlanOrAtTheOriginLeavesThePageAsItWas) {
  Format();
  for (const char* active : {"XYZ", "LFMN", ""}) {
    const McduPageRecord before = page;
    host.active_waypoint = active;
    host.active_waypoint_distance_m = 1.0;
    Format();
    EXPECT_EQ(std::memcmp(&before, &page, sizeof page), 0) << active;
  }
}

TEST_F(ProgressPage, WithoutAPlanSaysSoInRedUntilOneIsLoaded) {
  State.FlightPlanLoaded = 0;
  Format();
  EXPECT_EQ(Data(page, 0), "NO FLT PLAN");
  EXPECT_EQ(page.colour[0], colour::Red);
  EXPECT_EQ(Label(page, 1), "  TO");
  State.FlightPlanLoaded = 1;
  Format();
  EXPECT_EQ(Data(page, 0), "<   NIZ");
  EXPECT_EQ(page.colour[0], colour::Green);
}

// The speed is just high enough for the division to be done, which gives an enormous number of
// minutes. It must be bounded before it is converted to an integer and added to a clock already at
// the 32-bit maximum, since both steps would otherwise be undefined. Eighteen characters are 13
// for name and blanks and 5 for the time.
TEST_F(ProgressPage, FarAndSlowGivesABoundedTime) {
  host.ground_speed_fps = 1.01 * host::units::kFeetPerMetre;
  host.active_waypoint_distance_m = 1e300;
  State.ClockMinutes = 2147483647;
  Format();
  EXPECT_EQ(std::strlen(page.data[4]), 18u);
}

struct InitPage : mcdutest::Pages {
  McduPageRecord& page = Page(McduPage::Init);
  void Format() { mirl::fms::FormatInit(page, host); }
};

TEST_F(InitPage, ShowsOriginAndDestinationOrDashesWithoutAPlan) {
  Format();
  EXPECT_EQ(Data(page, 0), "         ----/----");
  LoadSixWaypoints();
  Format();
  EXPECT_EQ(Data(page, 0), "         LFMN/LFML");
  EXPECT_EQ(Data(page, 1), "--- ---        ---");
  EXPECT_EQ(Data(page, 4), "50");
  EXPECT_EQ(Label(page, 2), " FLT NBR");
}

// The sign picks the letter and is dropped from the number. Degrees have at least two digits on
// both axes, so 7.2159 west reads W07.2159, and zero counts as north and east.
TEST_F(InitPage, PositionByHemisphere) {
  struct Case {
    double latitude, longitude;
    const char* shown;
  };
  for (const Case& c : {Case{-33.9461, 151.1772, "S33.9461  E151.1772"}, Case{43.6584, -7.2159, "N43.6584  W07.2159"},
                        Case{0.0, 0.0, "N00.0000  E00.0000"}}) {
    host.latitude_deg = c.latitude;
    host.longitude_deg = c.longitude;
    Format();
    EXPECT_EQ(Data(page, 3), c.shown);
  }
}

// Levels are hundreds of feet with the rest dropped, 12345.6 to 123, padded to three digits, 5000
// to 050. While the status is set, the entered value replaces the target and gets a star.
TEST_F(InitPage, CruiseLevelEnteredInBlueElseTheAltitudeTargetInGreen) {
  host.altitude_target_ft = 12345.6;
  Format();
  EXPECT_EQ(Data(page, 5), "123");
  EXPECT_EQ(page.colour[5], colour::Green);
  State.CruiseAltStatus = 1;
  State.CruiseAltValue = 35000;
  Format();
  EXPECT_EQ(Data(page, 5), "350*");
  EXPECT_EQ(page.colour[5], colour::Blue);
  State.CruiseAltStatus = 0;
  host.altitude_target_ft = 5000;
  Format();
  EXPECT_EQ(Data(page, 5), "050");
  EXPECT_EQ(page.colour[5], colour::Green);
}

TEST_F(InitPage, FlightNumberCopiedWhenReadAndKeptWhenNot) {
  host.flight_number = "AFR1234";
  Format();
  EXPECT_EQ(Data(page, 2), "AFR1234");
  host.flight_number = nullptr;
  Format();
  EXPECT_EQ(Data(page, 2), "AFR1234");
  // Fifteen bytes without a terminator: the fifteen characters, no more.
  const char unterminated[] = "ABCDEFGHIJKLMNOPQRSTU";
  host.flight_number = unterminated;
  Format();
  EXPECT_EQ(Data(page, 2), "ABCDEFGHIJKLMNO");
}

struct WindPage : mcdutest::Pages {
  McduPageRecord& page = Page(McduPage::Wind);
};

// The angle is wind direction less heading. For 270 - 240 = 30 the front part is 20 x cos 30 =
// 17.3, shown as +17, and the side part 20 x sin 30 lands just under 10 in floating point and is
// cut to 9. A tailwind is negative in front; the side part loses its sign, so -8.7 shows as 8.
TEST_F(WindPage, WindAndItsHeadAndCrossComponents) {
  struct Case {
    double direction, speed, heading;
    std::string wind, front, side;
  };
  const Case cases[] = {
      {270.0, 20.0, 240.0, std::string(" 270") + kDeg + "      20 KTS", " +17 KTS", "  9 KTS"},
      {60.0, 20.0, 240.0, std::string(" 060") + kDeg + "      20 KTS", " -20 KTS", "  0 KTS"},
      {330.9, 8.7, 60.0, std::string(" 330") + kDeg + "       8 KTS", " +0 KTS", "  8 KTS"},
      {5.0, 120.0, 185.0, std::string(" 005") + kDeg + "      120 KTS", " -120 KTS", "  0 KTS"},
  };
  for (const Case& c : cases) {
    host.wind_direction_deg = c.direction;
    host.wind_speed_kt = c.speed;
    host.heading_deg = c.heading;
    mirl::fms::FormatWind(page, host);
    EXPECT_EQ(Data(page, 0), c.wind) << c.direction;
    EXPECT_EQ(Data(page, 1), c.front) << c.direction;
    EXPECT_EQ(Data(page, 2), c.side) << c.direction;
  }
  EXPECT_EQ(Data(page, 5), "< BACK");
  EXPECT_EQ(page.colour[5], colour::White);
}

struct StatusPage : mcdutest::Pages {
  McduPageRecord& page = Page(McduPage::Status);
  void Format(mirl::FlightPhase phase) {
    State.FlightPhase = phase;
    mirl::fms::FormatStatus(page, host);
  }
};

TEST_F(StatusPage, GroundSaysWhatIsMissingInRed) {
  Format(mirl::FlightPhase::Ground);
  EXPECT_EQ(Data(page, 0), "    GROUND");
  EXPECT_EQ(Label(page, 1), "  FLT PLAN");
  EXPECT_EQ(Data(page, 1), "NOT LOADED");
  EXPECT_EQ(page.colour[1], colour::Red);
  EXPECT_EQ(Label(page, 2), "  CRZ ALT");
  EXPECT_EQ(Data(page, 2), "NOT DEFINED");
  EXPECT_EQ(page.colour[2], colour::Red);
  LoadSixWaypoints();
  State.CruiseAltStatus = 1;
  State.CruiseAltValue = 35000;
  Format(mirl::FlightPhase::Ground);
  EXPECT_EQ(Data(page, 1), "OK");
  EXPECT_EQ(page.colour[1], colour::Green);
  EXPECT_EQ(Data(page, 2), "OK           FL350");
  EXPECT_EQ(page.colour[2], colour::Green);
  EXPECT_EQ(Label(page, 0), "  STATUS                 2/2");
}

TEST_F(StatusPage, ClimbAndDescentShowTheManagedTargets) {
  State.ManagedSpeedTarget = 250.9;
  Format(mirl::FlightPhase::Climb);
  EXPECT_EQ(Data(page, 0), "    CLIMB");
  EXPECT_EQ(Label(page, 1), "  TARGET SPD");
  EXPECT_EQ(Data(page, 1), " 250 KTS");
  EXPECT_EQ(Label(page, 2), "  TARGET ALT");
  EXPECT_EQ(Data(page, 2), " NOT DEFINED");
  EXPECT_EQ(page.colour[2], colour::Red);
  State.CruiseAltStatus = 1;
  State.CruiseAltValue = 9000;
  Format(mirl::FlightPhase::Climb);
  EXPECT_EQ(Data(page, 2), " FL090");
  EXPECT_EQ(page.colour[2], colour::Green);
  State.ManagedSpeedTarget = 300.0;
  // Descent has no altitude line, so the label and text left by Climb must be blanked.
  Format(mirl::FlightPhase::Descent);
  EXPECT_EQ(Data(page, 0), "    DESCENT");
  EXPECT_EQ(Data(page, 1), " 300 KTS");
  EXPECT_EQ(Label(page, 2), "");
  EXPECT_EQ(Data(page, 2), "");
}

// The speed for Mach 0.82 is 280 here. Targets 0.5 above and 0.8 below it still show the Mach
// number, a full knot above shows knots. Comparing whole knots would not do, as 279.2 would be cut
// to 279.
TEST_F(StatusPage, CruiseShowsMachWhileTheTargetIsTheMachSpeedElseKnots) {
  host.speed_for_mach_082_kt = 280.0;
  State.CruiseAltStatus = 1;
  State.CruiseAltValue = 37000;
  State.ManagedSpeedTarget = 280.5;
  Format(mirl::FlightPhase::Cruise);
  EXPECT_EQ(Data(page, 0), "    CRUISE");
  EXPECT_EQ(Label(page, 1), "  CRZ SPD");
  EXPECT_EQ(Data(page, 1), "M0.82");
  EXPECT_EQ(Data(page, 2), "FL370");
  State.ManagedSpeedTarget = 281.0;
  Format(mirl::FlightPhase::Cruise);
  EXPECT_EQ(Data(page, 1), "281 KTS");
  State.ManagedSpeedTarget = 279.2;
  Format(mirl::FlightPhase::Cruise);
  EXPECT_EQ(Data(page, 1), "M0.82");
}

// Ground is drawn first to leave red lines, so the turn to green can be seen. Texts and labels are
// compared apart from the colours, which do change.
TEST_F(StatusPage, AnUnknownPhaseOnlyTurnsTheLinesGreen) {
  Format(mirl::FlightPhase::Ground);
  const McduPageRecord before = page;
  State.FlightPhase = static_cast<mirl::FlightPhase>(7);
  mirl::fms::FormatStatus(page, host);
  EXPECT_EQ(std::memcmp(page.data, before.data, sizeof page.data), 0);
  EXPECT_EQ(std::memcmp(page.label, before.label, sizeof page.label), 0);
  EXPECT_EQ(page.colour[1], colour::Green);
  EXPECT_EQ(page.colour[2], colour::Green);
}

} // namespace
