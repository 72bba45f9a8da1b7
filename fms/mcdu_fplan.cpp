// The MCDU's flight-management pages: INIT, WIND, F-PLAN, PROG and STATUS. Each writes its lines in
// the order the page reads, from the flight-plan copy the navigation display keeps, the autoflight
// state and the host values the gauge gathered for this formatting.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numbers>

#include "fms/mcdu_pages.h"
#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/great_circle.h"
#include "module/numeric.h"

namespace mirl::fms {
namespace {

using mcdu::kLines;

constexpr int kWaypointsPerSubPage = 5; // the sixth line repeats as the first of the next sub-page
constexpr double kMachMatch_kt = 1.0;
constexpr int32_t kFeetPerFlightLevel = 100;
using host::units::kMetresPerNauticalMile;
constexpr double kGpsNauticalMilesPerMetre = 0.00054; // as the GPS distance is read everywhere
// At or below this ground speed no time is flown: arrival times show the present clock.
constexpr double kStillGroundSpeed_mps = 1.0;

// The index is not checked here. Callers keep it between 0 and PlanCount() - 1, which needs a
// loaded plan.
const FlightPlanEntry& Waypoint(int32_t index) { return State.FlightPlanTable[index]; }

bool Set(int32_t flag) { return flag != 0; }

void ShowNoFlightPlan(McduPageRecord& page) {
  SetData(page, 0, "NO FLT PLAN");
  SetColour(page, 0, mcdu::kMissing);
}

// Time of arrival over `distance_nm` from now at the present ground speed, in minutes of the day.
int64_t ArrivalOver(double distance_nm, double ground_speed_mps) {
  const double minutes = ground_speed_mps > kStillGroundSpeed_mps
                             ? distance_nm * kMetresPerNauticalMile / ground_speed_mps / host::units::kSecondsPerMinute
                             : 0.0;
  // Fractions of a minute are dropped and the sum is not wrapped at midnight here. 60 NM at 100
  // m/s take 18.52 minutes, so a clock of 600 gives 618, or 10:18.
  return int64_t{State.ClockMinutes} + TruncateToInt(minutes);
}

} // namespace

void FormatInit(McduPageRecord& page, const McduHostValues& host) {
  if (PlanLoaded()) SetData(page, 0, "         %4s/%4s", NameOf(0).text, NameOf(PlanCount() - 1).text);
  else SetData(page, 0, "         %4s/%4s", "----", "----");
  // The sign becomes a letter and the magnitude is padded with zeros to seven characters: latitude
  // -33.9461 shows as S33.9461 and longitude 5.25 as E05.2500.
  SetData(page, 3, "%c%07.4f  %c%07.4f", host.latitude_deg < 0 ? 'S' : 'N', std::fabs(host.latitude_deg),
          host.longitude_deg < 0 ? 'W' : 'E', std::fabs(host.longitude_deg));
  if (Set(State.CruiseAltStatus)) {
    SetData(page, 5, "%03d*", State.CruiseAltValue / kFeetPerFlightLevel);
    SetColour(page, 5, mcdu::kSelected);
  } else {
    // Without a stored cruise altitude the line follows the autopilot target live, in ordinary
    // colour and without the star: 9000 ft shows as 090.
    SetData(page, 5, "%03d", TruncateToInt(host.altitude_target_ft / kFeetPerFlightLevel));
    SetColour(page, 5, mcdu::kOrdinary);
  }
  // The precision caps the text at the field's length. With no flight number read, the line keeps
  // what it showed before.
  if (host.flight_number != nullptr) SetData(page, 2, "%.*s", kFlightNumberChars, host.flight_number);
}

void FormatWind(McduPageRecord& page, const McduHostValues& host) {
  SetData(page, 0, " %03d\xB0     % 3d KTS", TruncateToInt(host.wind_direction_deg), TruncateToInt(host.wind_speed_kt));
  const double a = (host.wind_direction_deg - host.heading_deg) * std::numbers::pi / 180.0;
  SetData(page, 1, " %+d KTS", TruncateToInt(std::cos(a) * host.wind_speed_kt));
  SetData(page, 2, "  %d KTS", TruncateToInt(std::fabs(std::sin(a) * host.wind_speed_kt)));
}

void FormatFlightPlan(McduPageRecord& page, McduUnit& unit) {
  if (!PlanLoaded()) {
    ShowNoFlightPlan(page);
    return;
  }
  // Emptied first so that keys beside lines left blank below find no waypoint and do nothing.
  std::fill(std::begin(unit.McduLineWaypoint), std::end(unit.McduLineWaypoint), kNoWaypoint);
  const int32_t count = PlanCount();
  // Twelve waypoints give 11 / 5 = 2, so sub-pages 0 to 2. Six give sub-pages 0 and 1, the second
  // holding only the last waypoint, which leaves a label free for the total.
  const int32_t last = (count - 1) / kWaypointsPerSubPage;
  if (unit.McduScrollIndex > last) {
    --unit.McduScrollIndex;
    return;
  }
  // After a scroll the same line number would stand for another waypoint, so the selection is
  // dropped instead of moving the plan centre.
  if (unit.McduScrollIndex != unit.FlightPlanDrawnScroll) unit.McduSelectedLine = kNoLine;
  SetLabel(page, 0, "  %d/%d                   ALT", unit.McduScrollIndex + 1, last + 1);

  const int32_t first = kWaypointsPerSubPage * unit.McduScrollIndex;
  const int32_t end = std::min(first + kLines, count);
  for (int32_t j = first; j < end; ++j) {
    const int i = j - first;
    const bool selected = i == unit.McduSelectedLine;
    // Written only for a selected line; with none selected the plan centre stays where it was.
    if (selected) State.PlanCentreWaypoint = j;
    SetColour(page, i, selected ? mcdu::kSelected : mcdu::kOrdinary);
    unit.McduLineWaypoint[i] = j;
    SetData(page, i, "<%6s%c     SEL >", NameOf(j).text, selected ? '*' : ' ');
    // The course and distance of the leg leaving waypoint j go on the label between its line and
    // the next. The last line drawn is left out, since on a full screen label i + 1 would lie past
    // the sixth.
    if (j < end - 1) SetLabel(page, i + 1, "  %03d\xB0     %6.1f NM", Waypoint(j).leg_course_deg, Waypoint(j).leg_distance_nm);
  }
  const int n = end - first;
  // No leg follows the last waypoint, and its distance field is shown as the total. The label
  // directly below the last line takes it, and the clearing loop therefore starts one label
  // further down.
  if (end == count && n < kLines) SetLabel(page, n, "  TOTAL    %6.1f NM", Waypoint(count - 1).leg_distance_nm);
  for (int i = n; i < kLines; ++i) {
    SetData(page, i, "%s", "");
    if (i < kLines - 1) SetLabel(page, i + 1, "%s", "");
  }
  unit.FlightPlanDrawnScroll = unit.McduScrollIndex;
}

void FormatProgress(McduPageRecord& page, McduUnit& unit, const McduHostValues& host) {
  if (!PlanLoaded()) {
    ShowNoFlightPlan(page);
    return;
  }
  SetColour(page, 0, mcdu::kOrdinary);
  const int32_t count = PlanCount();
  const int32_t destination = count - 1;
  int32_t to = -1;
  for (int32_t i = 0; i < count && to < 0; ++i) {
    if (std::strcmp(NameOf(i).text, host.active_waypoint != nullptr ? host.active_waypoint : "") == 0) to = i;
  }
  // Covers both no match and a match on the first entry. The rows start with the waypoint before
  // the active one, so entry 0 cannot be used; the page keeps its earlier lines.
  if (to <= 0) return;

  std::fill(std::begin(unit.McduLineWaypoint), std::end(unit.McduLineWaypoint), kNoWaypoint);
  const double v = host.ground_speed_fps / host::units::kFeetPerMetre;

  if (Set(State.DirectMode)) {
    for (int k = 0; k < 4; ++k) {
      SetData(page, k, "%s", "");
      SetLabel(page, k, "%s", "");
    }
    // Must follow the loop, which blanks label 0 as well.
    SetLabel(page, 0, "                         1/2  ");
    const double d = GreatCircle(host.latitude_deg, host.longitude_deg, Waypoint(destination).latitude_deg,
                                 Waypoint(destination).longitude_deg)
                         .distance_nm;
    const Clock at = ClockOf(ArrivalOver(d, v));
    SetData(page, 4, "<%6s      %02d:%02d", NameOf(destination).text, at.hours, at.minutes);
    SetLabel(page, 5, "  DESTINATION   % 6.1f NM", d);
    unit.McduLineWaypoint[4] = destination;
    return;
  }

  double D = 0.0;
  int row = 0;
  for (int32_t i = to - 1; i <= destination; ++i) {
    row = i - (to - 1);
    if (row == 0) {
      unit.McduLineWaypoint[0] = i;
      SetData(page, 0, "<%6s", NameOf(i).text);
    } else if (row == 1) {
      unit.McduLineWaypoint[1] = i;
      // The sum starts from the GPS distance still to fly, not from the full length of the current
      // leg.
      D = host.active_waypoint_distance_m * kGpsNauticalMilesPerMetre;
      const Clock at = ClockOf(State.ActiveWaypointEta);
      SetData(page, 1, "<%6s      %02d:%02d", NameOf(i).text, at.hours, at.minutes);
      SetLabel(page, 1, "  TO            % 6.1f NM", D);
    } else if (row <= 3) {
      unit.McduLineWaypoint[row] = i;
      // An entry stores the leg that leaves it, so the leg leading to i is held by i - 1.
      D += Waypoint(i - 1).leg_distance_nm;
      const Clock at = ClockOf(ArrivalOver(D, v));
      SetLabel(page, row, "  NEXT          % 6.1f NM", D);
      SetData(page, row, "<%6s      %02d:%02d", NameOf(i).text, at.hours, at.minutes);
    } else {
      D += Waypoint(i - 1).leg_distance_nm;
    }
  }
  // Near the destination fewer rows are filled, and the rest would otherwise keep waypoints
  // already passed.
  for (int r = row + 1; r <= 3; ++r) {
    SetData(page, r, "%s", "");
    SetLabel(page, r, "%s", "");
  }
  const Clock at = ClockOf(ArrivalOver(D, v));
  SetData(page, 4, "<%6s      %02d:%02d", NameOf(destination).text, at.hours, at.minutes);
  SetLabel(page, 5, "  DESTINATION   % 6.1f NM", D);
  unit.McduLineWaypoint[4] = destination;
}

namespace {

// STATUS: one row per flight phase, its lines in page order. A data writer also sets the line's colour
// when what it shows is missing.
using StatusWriter = void (*)(McduPageRecord& page, int line, const McduHostValues& host);

void NothingShown(McduPageRecord& page, int line, const McduHostValues&) { SetData(page, line, "%s", ""); }

void Missing(McduPageRecord& page, int line, const char* text) {
  SetData(page, line, "%s", text);
  SetColour(page, line, mcdu::kMissing);
}

void FlightPlanState(McduPageRecord& page, int line, const McduHostValues&) {
  if (PlanLoaded()) SetData(page, line, "OK");
  else Missing(page, line, "NOT LOADED");
}

// The stored altitude is 0 while the status is off, so the writers test the status before showing
// this level.
int32_t CruiseFlightLevel() { return State.CruiseAltValue / kFeetPerFlightLevel; }

void GroundCruiseLevel(McduPageRecord& page, int line, const McduHostValues&) {
  if (Set(State.CruiseAltStatus)) SetData(page, line, "OK           FL%03d", CruiseFlightLevel());
  else Missing(page, line, "NOT DEFINED");
}

void TargetLevel(McduPageRecord& page, int line, const McduHostValues&) {
  if (Set(State.CruiseAltStatus)) SetData(page, line, " FL%03d", CruiseFlightLevel());
  else Missing(page, line, " NOT DEFINED");
}

void CruiseLevel(McduPageRecord& page, int line, const McduHostValues&) {
  if (Set(State.CruiseAltStatus)) SetData(page, line, "FL%03d", CruiseFlightLevel());
  else Missing(page, line, "NOT DEFINED");
}

void TargetSpeed(McduPageRecord& page, int line, const McduHostValues&) {
  SetData(page, line, " %d KTS", TruncateToInt(State.ManagedSpeedTarget));
}

// Mach 0.82 while the managed target is the speed of that Mach now, else the knots.
void CruiseSpeed(McduPageRecord& page, int line, const McduHostValues& host) {
  // With the Mach speed at 280.4 kt, a target of 281 differs by 0.6 and shows the Mach number; a
  // target of 282 shows 282 KTS.
  if (std::fabs(State.ManagedSpeedTarget - host.speed_for_mach_082_kt) < kMachMatch_kt) {
    SetData(page, line, "M%3.2f", kCruiseMach);
  } else {
    SetData(page, line, "%03d KTS", TruncateToInt(State.ManagedSpeedTarget));
  }
}

struct StatusRow {
  FlightPhase phase;
  const char* data0;
  const char* label1;
  // Called without a null test, so a phase with nothing to show must name NothingShown, as the
  // descent row does.
  StatusWriter data1;
  const char* label2;
  StatusWriter data2;
};

// clang-format off
constexpr StatusRow kStatusRows[] = {
    {.phase = FlightPhase::Ground, .data0 = "    GROUND", .label1 = "  FLT PLAN", .data1 = FlightPlanState,
     .label2 = "  CRZ ALT", .data2 = GroundCruiseLevel},
    {.phase = FlightPhase::Climb, .data0 = "    CLIMB", .label1 = "  TARGET SPD", .data1 = TargetSpeed,
     .label2 = "  TARGET ALT", .data2 = TargetLevel},
    {.phase = FlightPhase::Cruise, .data0 = "    CRUISE", .label1 = "  CRZ SPD", .data1 = CruiseSpeed,
     .label2 = "  CRZ ALT", .data2 = CruiseLevel},
    {.phase = FlightPhase::Descent, .data0 = "    DESCENT", .label1 = "  TARGET SPD", .data1 = TargetSpeed,
     .label2 = "", .data2 = NothingShown},
};
// clang-format on

} // namespace

void FormatStatus(McduPageRecord& page, const McduHostValues& host) {
  // Both colours are reset before the writers run, because Missing recolours its line and the
  // other writers leave the colour alone.
  SetColour(page, 1, mcdu::kOrdinary);
  SetColour(page, 2, mcdu::kOrdinary);
  for (const StatusRow& r : kStatusRows) {
    if (State.FlightPhase != r.phase) continue;
    SetData(page, 0, "%s", r.data0);
    SetLabel(page, 1, "%s", r.label1);
    r.data1(page, 1, host);
    SetLabel(page, 2, "%s", r.label2);
    r.data2(page, 2, host);
  }
}

} // namespace mirl::fms
