// MCDU: the multipurpose control and display unit. A screen of six label and six data lines copying
// the current page of the page table, twelve line keys beside it and the function keys below. Key
// handlers change the page; the formatters of the shown page rewrite its lines every 0.2 s of
// simulation time, after which the auto-tune check runs. A line key without a function shows the
// INOP page for one second.
//
// Host variables read: SimulationTime_s, AutopilotAltitudeTarget_ft (INIT, cruise altitude),
// GpsWaypointIdent_text, GpsWaypointDistance_m, GroundSpeed_fps, Latitude_raw, Longitude_raw,
// WindDirection_deg, WindSpeed_kt, MagneticHeading_deg, MagneticVariation_deg,
// Nav1ActiveFrequency_bcd, and IndicatedAirspeed_kt with MachNumber_raw through SpeedForMach.
// Interface module: FlightNumber, read on each INIT formatting.
// Events sent: SetNav1Frequency and SetNav1Course (auto-tune).
// Sounds: none.
// State written: CruiseAltStatus, CruiseAltValue, DirectMode, NavaidNames, NavaidFreqs, AutoTune (each
// with its settings key), PlanCentreWaypoint; the unit's own state in `Mcdu` (fms/mcdu_pages.h).
// State read: FlightPlanTable, FlightPlanCount, FlightPlanLoaded, ClockMinutes, ActiveWaypointEta,
// FlightPhase, ManagedSpeedTarget; the navigation database for AIRPORT INFO.
#include <iterator>

#include "fms/gauges.h"
#include "fms/mcdu_geometry.h"
#include "fms/mcdu_pages.h"
#include "fms/navdb.h"
#include "host/fsuipc_offsets.h"
#include "host/units.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/fsuipc.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/numeric.h"
#include "module/readout.h"
#include "module/settings.h"
#include "module/speed_for_mach.h"

namespace mirl::fms {
namespace {

using host::Event;
using host::Var;
using namespace mcdu;

constexpr double kRefreshPeriod_s = 0.2;
constexpr double kInopShown_s = 1.0;
constexpr int32_t kRoot = 0;
constexpr int kLastLine = kLines - 1;

// The page shown: the current page, or MCDU MENU while the stored number is not a page.
McduPageRecord& ShownPage() {
  // The stored number is tested at both ends before it indexes the page table, so a value outside
  // 0 to kMcduPageCount - 1 yields the menu page. Only the choice made here changes;
  // McduCurrentPage keeps its value.
  const auto n = static_cast<int32_t>(Mcdu.McduCurrentPage);
  return Mcdu.McduPageTable[n >= 0 && n < kMcduPageCount ? n : static_cast<int32_t>(McduPage::Menu)];
}

// Compares the stored page itself, without the fallback of ShownPage. While the stored number is
// not a page, the menu is shown but On is false for every named page.
bool On(McduPage page) { return Mcdu.McduCurrentPage == page; }

// Screen lines: each copies its line of the shown page.

template <int K>
double LabelLine(mirl::ElementRow* e) {
  const char* text = ShownPage().label[K];
  // The text goes through "%s", so a percent sign in a page line is shown as it is and not read as
  // a format.
  SHOW(e, "%s", text);
  return 0.0;
}

template <int K>
double DataLine(mirl::ElementRow* e) {
  const McduPageRecord& page = ShownPage();
  const char* text = page.data[K];
  SHOW(e, "%s", text);
  // The colour is copied along with the text on each update because the formatters recolour single
  // data lines, for example a selected waypoint. Labels keep the one colour of kLabelText.
  e->detail.string.text_colour = page.colour[K];
  return 0.0;
}

// The pages lay their lines out by character position: leading blanks place a title, "<" faces the
// left line keys and ">" the right ones. So each line is written from its first character cell,
// left to right, not centred as a whole.
constexpr mirl::StringGeometry kLabelText{.width = kTextWidth,
                                          .height = kLabelHeight,
                                          .font = kFont,
                                          .weight = kLabelWeight,
                                          .text_colour = kLabelColour,
                                          .highlight_colour = kHighlightColour,
                                          .char_count = kLabelChars,
                                          .align = mirl::TextAlign::Left};
constexpr mirl::StringGeometry kDataText{.width = kTextWidth,
                                         .height = kDataHeight,
                                         .font = kFont,
                                         .weight = kDataWeight,
                                         .text_colour = kOrdinary,
                                         .highlight_colour = kHighlightColour,
                                         .char_count = kDataChars,
                                         .align = mirl::TextAlign::Left};

// k picks the screen position and the callback picks the page line, so both must carry the same
// number in the element table. The parent is kRoot, index 0, which is why the background must stay
// the first element.
constexpr mirl::ElementRow Label(const char* name, int k, mirl::UpdateCallback update) {
  return {.name = name,
          .kind = mirl::ElementKind::String,
          .x = kTextX,
          .y = kLabelY[k],
          .parent = kRoot,
          .flags = host::ImageUseBright,
          .sources = {{.update = update}},
          .detail = {.string = kLabelText}};
}

constexpr mirl::ElementRow Data(const char* name, int k, mirl::UpdateCallback update) {
  return {.name = name,
          .kind = mirl::ElementKind::String,
          .x = kTextX,
          .y = kDataY[k],
          .parent = kRoot,
          .flags = host::ImageUseBright,
          .sources = {{.update = update}},
          .detail = {.string = kDataText}};
}

// clang-format off
mirl::ElementRow McduElements[] = {
    {.name = "background", .kind = mirl::ElementKind::StaticImage, .bitmap = bitmap::McduFace,
     .parent = mirl::kNoParent},
    Label("label 0", 0, LabelLine<0>),
    Label("label 1", 1, LabelLine<1>),
    Label("label 2", 2, LabelLine<2>),
    Label("label 3", 3, LabelLine<3>),
    Label("label 4", 4, LabelLine<4>),
    Label("label 5", 5, LabelLine<5>),
    Data("data 0", 0, DataLine<0>),
    Data("data 1", 1, DataLine<1>),
    Data("data 2", 2, DataLine<2>),
    Data("data 3", 3, DataLine<3>),
    Data("data 4", 4, DataLine<4>),
    Data("data 5", 5, DataLine<5>),
};
// clang-format on

// Line-key actions.

void Show(McduPage page) { Mcdu.McduCurrentPage = page; }

// The flag changes in memory first and the new value is then written under its key, so the setting
// and the running state agree.
void Toggle(int32_t& flag, const char* key) {
  flag = Toggled(flag);
  WriteSettingInt(key, flag);
}

// Handlers that do not depend on which key was pressed still take the int, since all of them share
// the KeyHandler signature.
void Inop(int) { Show(McduPage::Inop); }
void ShowInit(int) { Show(McduPage::Init); }
void ShowAids(int) { Show(McduPage::Aids); }
void ShowNavaidDisplay(int) { Show(McduPage::NavaidDisplay); }
void ShowWind(int) { Show(McduPage::Wind); }

void ToggleCruiseAltitude(int) {
  State.CruiseAltStatus = Toggled(State.CruiseAltStatus);
  // The altitude is captured at the moment the status turns on and does not follow later changes
  // of the autopilot target; switching off stores 0. The status must be toggled first because it
  // decides which value is taken. A target of 35000 ft is kept as 35000 and appears on INIT as
  // "350*".
  State.CruiseAltValue = State.CruiseAltStatus ? TruncateToInt(Real(Var::AutopilotAltitudeTarget_ft)) : 0;
  WriteSettingInt("CruiseAltStatus", State.CruiseAltStatus);
  WriteSettingInt("CruiseAltValue", State.CruiseAltValue);
}

// Unlike the PROG key, this also returns the scroll index to 0, so a sub-page reached on AIRPORT
// INFO is not carried over to the next scrolling page.
void BackToProgress(int) {
  Show(McduPage::Progress);
  Mcdu.McduSelectedLine = kNoLine;
  Mcdu.McduScrollIndex = 0;
}

void OpenInformation(int key) {
  const int32_t waypoint = Mcdu.McduLineWaypoint[key % kLines];
  if (waypoint == kNoWaypoint) return;
  Mcdu.McduScrollIndex = 0;
  Mcdu.McduSelectedLine = kNoLine;
  // Makes the next AIRPORT INFO formatting search the runways again; without it the list of the
  // airport opened before would be shown. SearchAirport clears the request.
  Mcdu.AirportSearchRequest = 1;
  Mcdu.McduInfoWaypoint = waypoint;
  // Only the two ends of the plan count as airports. With five entries, 0 and 4 open AIRPORT INFO
  // while 1 to 3 open NAVAID INFO.
  const bool airport = waypoint == 0 || waypoint == PlanCount() - 1;
  Show(airport ? McduPage::AirportInfo : McduPage::NavaidInfo);
}

void SelectLine(int key) {
  const int line = key - kLines;
  Mcdu.McduSelectedLine = Mcdu.McduSelectedLine == line ? kNoLine : line;
}

void ToggleDirectMode(int) { Toggle(State.DirectMode, "DirectMode"); }
void ToggleNavaidNames(int) { Toggle(State.NavaidNames, "NavaidNames"); }
void ToggleNavaidFreqs(int) { Toggle(State.NavaidFreqs, "NavaidFreqs"); }
void ToggleAutoTune(int) { Toggle(State.AutoTune, "AutoTune"); }
void SelectRunwayRow(int key) { Mcdu.McduSelectedLine = key; }

using KeyHandler = void (*)(int key);

// LineKeyPress finds a row by using the action's number as index, so the position of a row matters
// as much as its contents.
struct KeyActionRow {
  McduKeyAction action;
  KeyHandler run;
};

constexpr KeyActionRow kKeyActions[] = {
    {.action = McduKeyAction::Inop, .run = Inop},
    {.action = McduKeyAction::ShowInit, .run = ShowInit},
    {.action = McduKeyAction::ShowAids, .run = ShowAids},
    {.action = McduKeyAction::ShowNavaidDisplay, .run = ShowNavaidDisplay},
    {.action = McduKeyAction::ToggleCruiseAltitude, .run = ToggleCruiseAltitude},
    {.action = McduKeyAction::BackToProgress, .run = BackToProgress},
    {.action = McduKeyAction::OpenInformation, .run = OpenInformation},
    {.action = McduKeyAction::SelectLine, .run = SelectLine},
    {.action = McduKeyAction::ToggleDirectMode, .run = ToggleDirectMode},
    {.action = McduKeyAction::ShowWind, .run = ShowWind},
    {.action = McduKeyAction::ToggleNavaidNames, .run = ToggleNavaidNames},
    {.action = McduKeyAction::ToggleNavaidFreqs, .run = ToggleNavaidFreqs},
    {.action = McduKeyAction::ToggleAutoTune, .run = ToggleAutoTune},
    {.action = McduKeyAction::SelectRunwayRow, .run = SelectRunwayRow},
};
// A new key action without a row here stops the build instead of letting the lookup run past the
// end of the table.
static_assert(std::size(kKeyActions) == kMcduKeyActionCount);

// Evaluated at compile time: row i must hold the action numbered i, otherwise a key would run
// another action's handler.
constexpr bool KeyActionsInOrder() {
  for (int i = 0; i < kMcduKeyActionCount; ++i) {
    if (static_cast<int>(kKeyActions[i].action) != i) return false;
  }
  return true;
}
static_assert(KeyActionsInOrder(), "one handler per key action, in order");

// Mouse handlers. Every one reports the click handled; no key plays a sound.

template <int Key>
int32_t LineKeyPress(mirl::MouseAreaRow*, uint32_t) {
  KeepMcduInRange(Mcdu);
  // The action is looked up in the page shown at the moment of the press, so one key can do
  // different things on different pages, and a formatter can change it, as AIRPORT INFO does for
  // its runway rows.
  kKeyActions[static_cast<int>(ShownPage().keys[Key])].run(Key);
  return 1;
}

// The key's function is a template argument, which gives each function key its own callback of the
// type the mouse table needs while the functions themselves take no arguments.
template <auto Press>
int32_t FunctionKey(mirl::MouseAreaRow*, uint32_t) {
  KeepMcduInRange(Mcdu);
  Press();
  return 1;
}

// Clears the selected line, because a line number chosen on another page means nothing here, but
// leaves the scroll index as it is.
void Prog() {
  Show(McduPage::Progress);
  Mcdu.McduSelectedLine = kNoLine;
}
void Init() { Show(McduPage::Init); }
void PrevPage() {
  if (On(McduPage::FlightPlan) || On(McduPage::AirportInfo)) {
    // Sub-page 0 is the lower stop; the formatters compute their first entry from this index and
    // do not test for a negative one.
    if (Mcdu.McduScrollIndex > 0) --Mcdu.McduScrollIndex;
  } else if (On(McduPage::Status)) {
    Show(McduPage::Progress);
  }
}
void UpArrow() {
  if (On(McduPage::FlightPlan) && Mcdu.McduSelectedLine > 0) --Mcdu.McduSelectedLine;
}
void FlightPlanKey() {
  Show(McduPage::FlightPlan);
  Mcdu.McduSelectedLine = kNoLine;
}
void DataKey() { Show(McduPage::DataIndex); }
void NextPage() {
  // There is no upper limit here. A step past the last sub-page is taken back by the page's
  // formatter, which lowers the index by one and leaves the drawn lines alone until the next
  // formatting.
  if (On(McduPage::FlightPlan) || On(McduPage::AirportInfo)) ++Mcdu.McduScrollIndex;
  else if (On(McduPage::Progress)) Show(McduPage::Status);
}
void DownArrow() {
  if (On(McduPage::FlightPlan) && Mcdu.McduSelectedLine < kLastLine) ++Mcdu.McduSelectedLine;
}
void Menu() { Show(McduPage::Menu); }

// clang-format off
mirl::MouseAreaRow McduAreas[] = {
    WholeGauge(bitmap::McduFace),
    ChildArea("L1", LineKey(0), LineKeyPress<0>),
    ChildArea("L2", LineKey(1), LineKeyPress<1>),
    ChildArea("L3", LineKey(2), LineKeyPress<2>),
    ChildArea("L4", LineKey(3), LineKeyPress<3>),
    ChildArea("L5", LineKey(4), LineKeyPress<4>),
    ChildArea("L6", LineKey(5), LineKeyPress<5>),
    ChildArea("R1", LineKey(6), LineKeyPress<6>),
    ChildArea("R2", LineKey(7), LineKeyPress<7>),
    ChildArea("R3", LineKey(8), LineKeyPress<8>),
    ChildArea("R4", LineKey(9), LineKeyPress<9>),
    ChildArea("R5", LineKey(10), LineKeyPress<10>),
    ChildArea("R6", LineKey(11), LineKeyPress<11>),
    ChildArea("PROG", kProgKey, FunctionKey<Prog>),
    ChildArea("INIT", kInitKey, FunctionKey<Init>),
    ChildArea("PREV PAGE", kPrevPageKey, FunctionKey<PrevPage>),
    ChildArea("up arrow", kUpArrowKey, FunctionKey<UpArrow>),
    ChildArea("F-PLAN", kFlightPlanKey, FunctionKey<FlightPlanKey>),
    ChildArea("DATA", kDataKey, FunctionKey<DataKey>),
    ChildArea("NEXT PAGE", kNextPageKey, FunctionKey<NextPage>),
    ChildArea("down arrow", kDownArrowKey, FunctionKey<DownArrow>),
    ChildArea("MCDU MENU", kMenuKey, FunctionKey<Menu>),
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

// Formatting.

McduHostValues ReadHostValues(char (&flight_number)[kFlightNumberChars + 1]) {
  McduHostValues v;
  v.active_waypoint = Text(Var::GpsWaypointIdent_text);
  v.active_waypoint_distance_m = Real(Var::GpsWaypointDistance_m);
  v.ground_speed_fps = Real(Var::GroundSpeed_fps);
  v.latitude_deg = Real(Var::Latitude_raw) / host::units::kLatitudeRawPerDegree;
  v.longitude_deg = Real(Var::Longitude_raw) / host::units::kLongitudeRawPerDegree;
  v.wind_direction_deg = Real(Var::WindDirection_deg);
  v.wind_speed_kt = Real(Var::WindSpeed_kt);
  v.heading_deg = Real(Var::MagneticHeading_deg);
  v.altitude_target_ft = Real(Var::AutopilotAltitudeTarget_ft);
  v.magnetic_variation_deg = Real(Var::MagneticVariation_deg);
  v.speed_for_mach_082_kt = SpeedForMach(kCruiseMach);
  v.nav1_frequency_bcd = Integer(Var::Nav1ActiveFrequency_bcd);
  if (On(McduPage::Init)) {
    static_assert(host::OffsetSize(host::Offset::FlightNumber) == kFlightNumberChars);
    flight_number[kFlightNumberChars] = '\0';
    // The read fills exactly kFlightNumberChars bytes and the terminator sits in the extra
    // element. The pointer is set only after a successful read and refers to the caller's buffer,
    // so the values must not outlive it. FormatInit tests it for null.
    if (FsuipcReadOnce(host::Number(host::Offset::FlightNumber), kFlightNumberChars, flight_number))
      v.flight_number = flight_number;
  }
  return v;
}

using Formatter = void (*)(McduPageRecord& page, const McduHostValues& host);

// Rows must stand in the order of McduPage, because Refresh picks one by position.
struct PageFormatter {
  McduPage page;
  Formatter format; // null: the page has only its static texts
};

// clang-format off
constexpr PageFormatter kFormatters[] = {
    {.page = McduPage::Inop},
    {.page = McduPage::Menu},
    {.page = McduPage::Init, .format = FormatInit},
    {.page = McduPage::Wind, .format = FormatWind},
    {.page = McduPage::FlightPlan, .format = [](McduPageRecord& p, const McduHostValues&) { FormatFlightPlan(p, Mcdu); }},
    {.page = McduPage::Progress, .format = [](McduPageRecord& p, const McduHostValues& h) { FormatProgress(p, Mcdu, h); }},
    {.page = McduPage::DataIndex},
    {.page = McduPage::NavaidDisplay, .format = [](McduPageRecord& p, const McduHostValues&) { FormatNavaidDisplay(p); }},
    {.page = McduPage::Aids, .format = [](McduPageRecord& p, const McduHostValues&) { FormatAids(p); }},
    {.page = McduPage::NavaidInfo, .format = [](McduPageRecord& p, const McduHostValues&) { FormatNavaidInfo(p, Mcdu); }},
    {.page = McduPage::AirportInfo,
     .format = [](McduPageRecord& p, const McduHostValues& h) { FormatAirportInfo(p, Mcdu, Database, h); }},
    {.page = McduPage::Status, .format = FormatStatus},
};
// clang-format on
static_assert(std::size(kFormatters) == kMcduPageCount);

void Refresh(double t) {
  // A clock set back, as when a flight is reloaded, starts the period again from there.
  if (t < Mcdu.McduRefreshTime) Mcdu.McduRefreshTime = t;
  // Zero means the period has not started. The first call only stores the time: started at 12.0 s,
  // the first formatting comes at 12.2 s or later.
  if (Mcdu.McduRefreshTime == 0.0) Mcdu.McduRefreshTime = t;
  if (!(t >= Mcdu.McduRefreshTime + kRefreshPeriod_s)) return;
  KeepMcduInRange(Mcdu);
  // Declared here because the host values may point into it until the formatter and the auto-tune
  // check are done.
  char flight_number[kFlightNumberChars + 1];
  const McduHostValues host = ReadHostValues(flight_number);
  // This index has no check of its own and relies on the range call above.
  const PageFormatter& f = kFormatters[static_cast<int>(Mcdu.McduCurrentPage)];
  if (f.format != nullptr) f.format(ShownPage(), host);
  // Runs after the formatter, since on AIRPORT INFO the formatter stores the selected runway's ILS
  // frequency and course that the check reads; a new selection is thus tuned in the same pass. It
  // runs whatever page is shown.
  if (const TuneCommand tune = AutoTuneCheck(Mcdu, host); tune.send) {
    Send(Event::SetNav1Frequency, tune.frequency_bcd);
    Send(Event::SetNav1Course, tune.course_deg);
  }
  // The next period counts from this run and not from the time it was due, so late calls are not
  // made up: due at 10.20 s and run at 10.25 s, the next is due at 10.45 s.
  Mcdu.McduRefreshTime = t;
}

void InopTiming(double t) {
  if (On(McduPage::Inop)) {
    if (t < Mcdu.InopSince) Mcdu.InopSince = t;
    // Zero marks the first draw with the INOP page showing. Shown from 50.0 s, the page gives way
    // at the first draw at or after 51.0 s.
    if (Mcdu.InopSince == 0.0) Mcdu.InopSince = t;
    if (t >= Mcdu.InopSince + kInopShown_s) Mcdu.McduCurrentPage = Mcdu.McduReturnPage;
  } else {
    Mcdu.InopSince = 0.0;
    // While any other page is current, each pass remembers it, so the page to return to is already
    // known when a key switches to INOP. Clearing the start time lets the next INOP run its full
    // second.
    Mcdu.McduReturnPage = Mcdu.McduCurrentPage;
  }
}

void McduCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  const double t = SimulationTime();
  // Called for every service, ahead of the switch; the period kept inside Refresh limits how often
  // it formats.
  Refresh(t);
  switch (service) {
    case host::ServiceNumber::PreUpdate: LightingFollowsIntegLight(gauge); break;
    case host::ServiceNumber::PreDraw:
      if (!Mcdu.McduPageTableBuilt) BuildPageTable(Mcdu);
      InopTiming(t);
      break;
    default: break;
  }
}

} // namespace

mirl::GaugeRow McduGauge = MakeGauge("MCDU", kWidthMm, McduElements, McduAreas, McduCallback);

} // namespace mirl::fms
