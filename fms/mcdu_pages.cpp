// The MCDU's page table: the static texts and line-key actions of the twelve pages, written once, the
// unit's state as it starts, and the bounded line writers every formatter uses.
#include "fms/mcdu_pages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "module/cockpit_state.h"

namespace mirl::fms {
namespace {

using A = McduKeyAction;
using mcdu::kLines;
using mcdu::kLineKeys;

// One page as the static build writes it; lines and keys left out stay empty and INOP.
struct StaticPage {
  // Must equal the row's position in kStaticPages; PagesInOrder holds the table to that at compile
  // time.
  McduPage page;
  // Null means the row says nothing for that line, and BuildPageTable then leaves it empty.
  const char* labels[kLines];
  const char* data[kLines];
  bool prompt[kLines];       // data lines drawn white
  // Keys left out are value-initialised to 0, which is A::Inop only as long as Inop stays the
  // first enumerator.
  McduKeyAction keys[kLineKeys]; // L1-L6, then R1-R6
};

constexpr A Open = A::OpenInformation;
constexpr A Select = A::SelectLine;

// clang-format off
constexpr StaticPage kStaticPages[] = {
    {.page = McduPage::Inop, .data = {"  INOP"}},
    {.page = McduPage::Menu,
     .labels = {"     MCDU MENU"},
     .data = {"< FMGC", "< AIDS", "< CONFIG"},
     .keys = {A::ShowInit, A::ShowAids, A::ShowNavaidDisplay}},
    {.page = McduPage::Init,
     .labels = {" CO RTE               FROM/TO", " ALTN RTE                ALTN", " FLT NBR",
                " LAT                     LONG", " COST INDEX", " CRZ FL"},
     .data = {nullptr, "--- ---        ---", nullptr, nullptr, "50"},
     .keys = {A::Inop, A::Inop, A::Inop, A::Inop, A::Inop, A::ToggleCruiseAltitude}},
    {.page = McduPage::Wind,
     .labels = {"  WIND DIR             SPEED", "  FRONT WIND", "  SIDE WIND"},
     .data = {nullptr, nullptr, nullptr, nullptr, nullptr, "< BACK"},
     .prompt = {false, false, false, false, false, true},
     .keys = {A::Inop, A::Inop, A::Inop, A::Inop, A::Inop, A::BackToProgress}},
    {.page = McduPage::FlightPlan,
     .keys = {Open, Open, Open, Open, Open, Open, Select, Select, Select, Select, Select, Select}},
    {.page = McduPage::Progress,
     .labels = {"  LAST                   1/2", "  TO", "  NEXT", nullptr, "------------------------------"},
     .data = {nullptr, nullptr, nullptr, nullptr, nullptr, "< DIRECT    WIND >"},
     .prompt = {false, false, false, false, false, true},
     .keys = {Open, Open, Open, Open, Open, A::ToggleDirectMode, A::Inop, A::Inop, A::Inop, A::Inop, A::Inop,
              A::ShowWind}},
    {.page = McduPage::DataIndex,
     .labels = {"     DATA INDEX"},
     .data = {"< AIRPORTS", "< VOR", "< NDB"}},
    {.page = McduPage::NavaidDisplay,
     .labels = {"  NAVAID DISPLAY"},
     .keys = {A::ToggleNavaidNames, A::ToggleNavaidFreqs}},
    {.page = McduPage::Aids, .labels = {"  AIDS"}, .keys = {A::ToggleAutoTune}},
    {.page = McduPage::NavaidInfo, .labels = {"  NAVAID INFO"}},
    {.page = McduPage::AirportInfo, .labels = {"  AIRPORT INFO"}},
    {.page = McduPage::Status, .labels = {"  STATUS                 2/2"}},
};
// clang-format on
static_assert(std::size(kStaticPages) == kMcduPageCount);

// Together with the size check above, this proves that each page number has exactly one row, so
// BuildPageTable gives every record its texts and keys and writes none twice.
constexpr bool PagesInOrder() {
  for (int i = 0; i < kMcduPageCount; ++i) {
    if (static_cast<int>(kStaticPages[i].page) != i) return false;
  }
  return true;
}
static_assert(PagesInOrder(), "one static page per page number, in order");

// The highest sub-page either scrolling page can have: F-PLAN over a full flight plan.
constexpr int32_t kHighestScrollIndex = (kFlightPlanCapacity - 1) / 5;

constexpr McduUnit InitialUnit() {
  McduUnit u{};
  u.McduCurrentPage = McduPage::Menu;
  u.McduReturnPage = McduPage::Inop;
  u.McduSelectedLine = kNoLine;
  for (int32_t& w : u.McduLineWaypoint) w = kNoWaypoint;
  u.McduInfoWaypoint = kNoWaypoint;
  u.SelectedRunwayEntry = -1;
  return u;
}

// Tests the underlying number, because an McduPage variable can hold an int32_t that no enumerator
// names.
bool ValidPage(McduPage page) {
  const auto n = static_cast<int32_t>(page);
  return n >= 0 && n < kMcduPageCount;
}

// Accepts kNoWaypoint too, and measures against the table's capacity, not the current plan's
// count. An index that passes may still lie beyond the plan, for which NameOf returns an empty
// name.
bool ValidWaypoint(int32_t index) { return index >= kNoWaypoint && index < kFlightPlanCapacity; }

void Write(char* line, std::size_t size, const char* format, va_list args) {
  // A result of `size` or more only means the text was cut, still terminated: 25 characters into a
  // 20-byte data line keep the first 19. Only a negative result leaves the contents unreliable, so
  // the line is emptied.
  const int written = std::vsnprintf(line, size, format, args);
  if (written < 0) line[0] = '\0';
}

} // namespace

constinit McduUnit Mcdu = InitialUnit();

// Clears the page table along with the rest, so BuildPageTable has to run again before the pages
// have any text.
void ResetMcdu(McduUnit& unit) { unit = InitialUnit(); }

// Blanks every record before copying the static rows, so running it again also removes what
// formatters wrote. The current page, selection and scroll index are left alone.
void BuildPageTable(McduUnit& unit) {
  for (McduPageRecord& p : unit.McduPageTable) {
    for (int k = 0; k < kLines; ++k) {
      p.data[k][0] = '\0';
      p.label[k][0] = '\0';
      p.colour[k] = mcdu::kOrdinary;
    }
    std::fill(std::begin(p.keys), std::end(p.keys), A::Inop);
  }
  std::fill(std::begin(unit.McduLineWaypoint), std::end(unit.McduLineWaypoint), kNoWaypoint);
  for (const StaticPage& s : kStaticPages) {
    McduPageRecord& p = unit.McduPageTable[static_cast<int>(s.page)];
    for (int k = 0; k < kLines; ++k) {
      // Passed through "%s" so that a percent sign in a table text would be printed, not taken as
      // a conversion.
      if (s.labels[k] != nullptr) SetLabel(p, k, "%s", s.labels[k]);
      if (s.data[k] != nullptr) SetData(p, k, "%s", s.data[k]);
      // Replaces the green set above; on PROG this turns only "< DIRECT    WIND >" white.
      if (s.prompt[k]) p.colour[k] = mcdu::kPrompt;
    }
    std::copy(std::begin(s.keys), std::end(s.keys), std::begin(p.keys));
  }
  unit.McduPageTableBuilt = 1;
}

void KeepMcduInRange(McduUnit& unit) {
  if (!ValidPage(unit.McduCurrentPage)) unit.McduCurrentPage = McduPage::Menu;
  // INOP returns to a page other than itself, or it would never end.
  if (!ValidPage(unit.McduReturnPage) || unit.McduReturnPage == McduPage::Inop) unit.McduReturnPage = McduPage::Menu;
  // A bad selection becomes none instead of the nearest line, which would select something nobody
  // chose.
  if (unit.McduSelectedLine < kNoLine || unit.McduSelectedLine >= kLines) unit.McduSelectedLine = kNoLine;
  // The bound comes from the plan's capacity, so the index may still point past the end of a
  // shorter plan.
  unit.McduScrollIndex = std::clamp(unit.McduScrollIndex, 0, kHighestScrollIndex);
  for (int32_t& w : unit.McduLineWaypoint) {
    if (!ValidWaypoint(w)) w = kNoWaypoint;
  }
  if (!ValidWaypoint(unit.McduInfoWaypoint)) unit.McduInfoWaypoint = kNoWaypoint;
  unit.AirportRunwayCount = std::clamp(unit.AirportRunwayCount, 0, kRunwayListCapacity);
  unit.AirportIlsCount = std::clamp(unit.AirportIlsCount, 0, kIlsListCapacity);
  for (McduPageRecord& p : unit.McduPageTable) {
    for (McduKeyAction& a : p.keys) {
      const auto n = static_cast<int32_t>(a);
      // With 14 actions, 13 (SelectRunwayRow) is kept and 14 becomes Inop; a new action needs
      // kMcduKeyActionCount raised or it is wiped here.
      if (n < 0 || n >= kMcduKeyActionCount) a = A::Inop;
    }
  }
}

// Limits the count on each read and leaves the cockpit state itself unchanged.
int32_t PlanCount() { return std::clamp(State.FlightPlanCount, 0, kFlightPlanCapacity); }

bool PlanLoaded() { return State.FlightPlanLoaded != 0 && PlanCount() > 0; }

WaypointName NameOf(int32_t index) {
  WaypointName n{};
  if (index >= 0 && index < PlanCount()) {
    const char* id = State.FlightPlanTable[index].identifier;
    // Copies at most one byte less than the buffer, so the last byte keeps its zero from the
    // initialisation and ends the name even when the table's identifier has no terminator.
    std::memcpy(n.text, id, strnlen(id, sizeof n.text - 1));
  }
  return n;
}

void SetData(McduPageRecord& page, int line, const char* format, ...) {
  // Returns before va_start, so every started argument list reaches its va_end.
  if (line < 0 || line >= kLines) return;
  va_list args;
  va_start(args, format);
  Write(page.data[line], sizeof page.data[line], format, args);
  va_end(args);
}

void SetLabel(McduPageRecord& page, int line, const char* format, ...) {
  if (line < 0 || line >= kLines) return;
  va_list args;
  va_start(args, format);
  Write(page.label[line], sizeof page.label[line], format, args);
  va_end(args);
}

// Text and colour are set separately: SetData keeps the line's colour, so a formatter that changes
// one must also set it back.
void SetColour(McduPageRecord& page, int line, uint32_t colour) {
  if (line >= 0 && line < kLines) page.colour[line] = colour;
}

// Expects zero or more minutes, since division and remainder keep the sign. For example, 1505
// minutes is 25 hours and 5 minutes, shown as 1 and 5.
Clock ClockOf(int64_t minutes) {
  constexpr int64_t kMinutesPerHour = 60, kHoursPerDay = 24;
  return {.hours = static_cast<int32_t>((minutes / kMinutesPerHour) % kHoursPerDay),
          .minutes = static_cast<int32_t>(minutes % kMinutesPerHour)};
}

} // namespace mirl::fms
