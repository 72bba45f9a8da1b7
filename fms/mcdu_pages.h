// The MCDU's pages: the page table of twelve records of text, the unit's state, and the formatters
// that write a page's lines while it is shown. The formatters are plain functions over the page
// record, the unit's state, the cockpit state and the host values the gauge reads for them, so each
// page can be held against its description line by line and tested without a host.
#pragma once

#include <cstdint>

#include "fms/mcdu_geometry.h"
#include "fms/navdb.h"
#include "module/shared_types.h"

namespace mirl::fms {

enum class McduPage : int32_t {
  Inop = 0,
  Menu = 1,
  Init = 2,
  Wind = 3,
  FlightPlan = 4,
  Progress = 5,
  DataIndex = 6,
  NavaidDisplay = 7,
  Aids = 8,
  NavaidInfo = 9,
  AirportInfo = 10,
  Status = 11,
};
inline constexpr int kMcduPageCount = 12;

// What a line key does on a page; every key of every page starts as Inop.
enum class McduKeyAction : int32_t {
  Inop,                 // the INOP page for a second
  ShowInit,             // MCDU MENU "< FMGC"
  ShowAids,             // MCDU MENU "< AIDS"
  ShowNavaidDisplay,    // MCDU MENU "< CONFIG"
  ToggleCruiseAltitude, // INIT L6
  BackToProgress,       // WIND "< BACK"
  OpenInformation,      // F-PLAN and PROG left keys: the page of the waypoint on that line
  SelectLine,           // F-PLAN right keys
  ToggleDirectMode,     // PROG L6
  ShowWind,             // PROG R6
  ToggleNavaidNames,    // NAVAID DISPLAY L1
  ToggleNavaidFreqs,    // NAVAID DISPLAY L2
  ToggleAutoTune,       // AIDS L1
  SelectRunwayRow,      // AIRPORT INFO rows 1-4
};
inline constexpr int kMcduKeyActionCount = 14;

inline constexpr int kMcduDataSize = 20;  // at most 19 characters
inline constexpr int kMcduLabelSize = 35; // at most 34 characters

// One page of text.
struct McduPageRecord {
  char data[mcdu::kLines][kMcduDataSize];
  char label[mcdu::kLines][kMcduLabelSize];
  uint32_t colour[mcdu::kLines]; // of each data line, 0x00BBGGRR
  McduKeyAction keys[mcdu::kLineKeys];
};

inline constexpr int kNoLine = -1;
inline constexpr int kNoWaypoint = -1;
inline constexpr int kFlightNumberChars = 15; // as the interface module holds it

// The unit's state: one instance, `Mcdu`, for as long as the module is loaded.
struct McduUnit {
  McduPageRecord McduPageTable[kMcduPageCount];
  McduPage McduCurrentPage;
  McduPage McduReturnPage; // the last page other than INOP, to which INOP returns
  int32_t McduSelectedLine;   // F-PLAN line 0-5, AIRPORT INFO runway row 1-4, or kNoLine
  int32_t McduScrollIndex;    // sub-page of F-PLAN and AIRPORT INFO
  int32_t McduLineWaypoint[mcdu::kLines]; // waypoint each left key faces, or kNoWaypoint
  int32_t McduInfoWaypoint;
  int32_t AirportSearchRequest;
  double McduRefreshTime; // seconds; 0 = unset
  double InopSince;       // seconds; 0 = unset
  int32_t McduPageTableBuilt;
  int32_t FlightPlanDrawnScroll; // the scroll index F-PLAN last drew

  // AIRPORT INFO: the airport's runways and their ILS, read once per opening.
  RunwayEnd AirportRunways[kRunwayListCapacity];
  int32_t AirportRunwayCount;
  IlsListEntry AirportIls[kIlsListCapacity];
  int32_t AirportIlsCount;
  int32_t AirportDrawnScroll;
  int32_t AirportLastSubPage;
  int32_t SelectedRunwayEntry; // kept when another airport is opened
  char AutoTuneFrequency[kNavFrequencySize];
  int32_t AutoTuneCourse; // degrees magnetic
};

extern McduUnit Mcdu;

// The unit as it starts: MCDU MENU, nothing selected, page table not built.
void ResetMcdu(McduUnit& unit);
// Writes every page's static texts and line-key actions once.
void BuildPageTable(McduUnit& unit);
// Brings every stored page number, scroll index, selection and waypoint index back to one the
// tables hold, so nothing indexes past a table whatever the memory says.
void KeepMcduInRange(McduUnit& unit);

// Host values the formatters read, gathered by the gauge before each formatting.
struct McduHostValues {
  const char* active_waypoint = "";   // GpsWaypointIdent_text
  double active_waypoint_distance_m = 0.0;
  double ground_speed_fps = 0.0;
  double latitude_deg = 0.0, longitude_deg = 0.0;
  double wind_direction_deg = 0.0, wind_speed_kt = 0.0;
  double heading_deg = 0.0;           // MagneticHeading_deg
  double altitude_target_ft = 0.0;    // AutopilotAltitudeTarget_ft
  double magnetic_variation_deg = 0.0;
  double speed_for_mach_082_kt = 0.0; // SpeedForMach(0.82)
  int32_t nav1_frequency_bcd = 0;
  const char* flight_number = nullptr; // null when the interface module could not be read
};

// The flight plan as the formatters may use it: a count that stays inside FlightPlanTable.
int32_t PlanCount();
bool PlanLoaded();

// A waypoint's name, terminated whatever the table holds; empty for an index outside the plan.
struct WaypointName {
  char text[kFlightPlanIdentSize];
};
WaypointName NameOf(int32_t index);

// The Mach number of the cruise, whose speed STATUS compares the managed target with.
inline constexpr double kCruiseMach = 0.82;

// Flight-management pages (mcdu_fplan.cpp).
void FormatInit(McduPageRecord& page, const McduHostValues& host);
void FormatWind(McduPageRecord& page, const McduHostValues& host);
void FormatFlightPlan(McduPageRecord& page, McduUnit& unit);
void FormatProgress(McduPageRecord& page, McduUnit& unit, const McduHostValues& host);
void FormatStatus(McduPageRecord& page, const McduHostValues& host);

// Aid pages and the auto-tune (mcdu_aids.cpp).
void FormatNavaidDisplay(McduPageRecord& page);
void FormatAids(McduPageRecord& page);
void FormatNavaidInfo(McduPageRecord& page, const McduUnit& unit);
void FormatAirportInfo(McduPageRecord& page, McduUnit& unit, NavDatabase& db, const McduHostValues& host);

struct TuneCommand {
  bool send = false;
  int32_t frequency_bcd = 0;
  int32_t course_deg = 0;
};
// What the auto-tune check sends now, if anything.
TuneCommand AutoTuneCheck(const McduUnit& unit, const McduHostValues& host);

// Line writers: bounded, cut to the line's size.
[[gnu::format(printf, 3, 4)]] void SetData(McduPageRecord& page, int line, const char* format, ...);
[[gnu::format(printf, 3, 4)]] void SetLabel(McduPageRecord& page, int line, const char* format, ...);
void SetColour(McduPageRecord& page, int line, uint32_t colour);

// A time of day in minutes as the pages show it: (minutes / 60) modulo 24 and minutes modulo 60.
struct Clock {
  int32_t hours, minutes;
};
Clock ClockOf(int64_t minutes);

} // namespace mirl::fms
