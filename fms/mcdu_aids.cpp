// The MCDU's aid pages: NAVAID DISPLAY and AIDS (the options the navigation display and the auto-tune
// follow), NAVAID INFO and AIRPORT INFO (the runways of a flight-plan airport, four to a sub-page,
// with their ILS), and the auto-tune, which tunes NAV 1 to the selected runway's ILS near the
// destination.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "fms/mcdu_pages.h"
#include "module/cockpit_state.h"
#include "module/frequency.h"
#include "module/great_circle.h"
#include "module/numeric.h"

namespace mirl::fms {
namespace {

// Formatters here turn option flags and navigation data into page text, and AIRPORT INFO also
// leaves behind the frequency and course that the auto-tune uses later. Opening that page requests
// one database search, whose runway and ILS lists stay in the unit and are redrawn at each
// refresh. A key press stores only a row number; the next formatting turns it into a runway entry
// and copies that runway's ILS data for tuning. AutoTuneCheck then works from the copy, so it does
// not need the page to stay open.
constexpr int kRunwaysPerSubPage = 4;
constexpr int kFirstRunwayRow = 1, kLastRunwayRow = 4;
constexpr int kFirstInopKey = 5; // keys 5-11 do nothing on AIRPORT INFO
constexpr std::size_t kTitleChars = 24;
constexpr std::size_t kRunwayChars = 13;
constexpr std::size_t kRunwayDetailChars = 20;
constexpr char kNoAtis[] = "000.00";
constexpr int32_t kDegreesPerTurn = 360;
constexpr double kAutoTuneRange_nm = 40.0;

bool Set(int32_t flag) { return flag != 0; }

// The colour and the starred text both follow the flag, so an option switched elsewhere is shown
// correctly at the next formatting.
void Option(McduPageRecord& page, int line, bool on, const char* on_text, const char* off_text) {
  SetData(page, line, "%s", on ? on_text : off_text);
  SetColour(page, line, on ? mcdu::kSelected : mcdu::kOrdinary);
}

// A text formatted and cut to `chars` characters, as a column of the page.
template <std::size_t N>
struct Cut {
  // One byte more than the column for the terminator. The formats end in a run of spaces, so
  // cutting them pads short values to a fixed width: "< RWY 27L*" has 10 characters and gets 3
  // spaces to fill 13.
  char text[N + 1];
};

// Overlong text is cut and still terminated, which the columns rely on. A formatting error leaves
// an empty string.
[[gnu::format(printf, 3, 4)]] void FormatInto(char* out, std::size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (std::vsnprintf(out, size, format, args) < 0) out[0] = '\0';
  va_end(args);
}

// The ATIS frequency as the crew dials it: the channel's third decimal after its hundredths.
struct AtisText {
  char text[kNavFrequencySize + 2];
};
// The added space makes room for the third decimal: "118.02" becomes "118.02 ", and the space at
// index 6 is replaced by the digit derived from the 2 at index 5. A shorter text is left without
// it, and "000.00" reads as not available.
AtisText AtisOf(const char* frequency) {
  AtisText a{};
  FormatInto(a.text, sizeof a.text, "%s ", frequency);
  constexpr std::size_t kHundredths = 5, kThousandths = 6;
  if (std::strncmp(a.text, kNoAtis, std::strlen(kNoAtis)) == 0) {
    FormatInto(a.text, sizeof a.text, "%s", "- N/A");
  } else if (std::strlen(a.text) > kThousandths) {
    a.text[kThousandths] = ChannelSpacingDigit(a.text[kHundredths]);
  }
  return a;
}

const IlsListEntry* IlsOf(const McduUnit& unit, const RunwayEnd& end) {
  if (end.ils_index < 0 || end.ils_index >= std::min(unit.AirportIlsCount, kIlsListCapacity)) return nullptr;
  return &unit.AirportIls[end.ils_index];
}

// The result lies in 0 to 359. A true heading of 5 with a variation of 10 gives -5, which the
// remainder keeps negative, so a full turn is added to make 355.
int32_t MagneticHeading(int32_t true_heading_deg, double variation_deg) {
  const int32_t h = TruncateToInt(true_heading_deg - variation_deg) % kDegreesPerTurn;
  return h < 0 ? h + kDegreesPerTurn : h;
}

void SearchAirport(McduPageRecord& page, McduUnit& unit, NavDatabase& db) {
  std::fill(std::begin(page.keys), std::end(page.keys), McduKeyAction::Inop);
  SetData(page, 0, " SEARCHING");
  unit.AirportRunwayCount =
      std::clamp(RunwayList(db, NameOf(unit.McduInfoWaypoint).text, unit.AirportRunways), 0, kRunwayListCapacity);
  unit.AirportIlsCount =
      std::clamp(MatchIls(db, unit.AirportRunways, unit.AirportRunwayCount, unit.AirportIls), 0, kIlsListCapacity);
  unit.AirportLastSubPage = (unit.AirportRunwayCount - 1) / kRunwaysPerSubPage;
  unit.AirportSearchRequest = 0;
}

// The runway end the crew selected: the row of the selected line on this sub-page when it holds one,
// else the entry selected before (on another sub-page or at another airport).
void ResolveSelectedRunway(McduUnit& unit) {
  const int q = unit.McduSelectedLine;
  if (q < kFirstRunwayRow || q > kLastRunwayRow) return;
  const int32_t e = kRunwaysPerSubPage * unit.McduScrollIndex + q - 1;
  if (e < unit.AirportRunwayCount) unit.SelectedRunwayEntry = e;
}

void RunwayRow(McduPageRecord& page, McduUnit& unit, int q, const McduHostValues& host) {
  const int32_t e = kRunwaysPerSubPage * unit.McduScrollIndex + q - 1;
  if (e >= unit.AirportRunwayCount) {
    SetData(page, q, "%s", "");
    SetLabel(page, q + 1, "%s", "");
    page.keys[q] = McduKeyAction::Inop;
    return;
  }
  const RunwayEnd& end = unit.AirportRunways[e];
  const IlsListEntry* ils = IlsOf(unit, end);
  const bool selected = e == unit.SelectedRunwayEntry;
  if (selected) {
    FormatInto(unit.AutoTuneFrequency, sizeof unit.AutoTuneFrequency, "%s", ils != nullptr ? ils->frequency : "");
    unit.AutoTuneCourse = ils != nullptr ? TruncateToInt(ils->course_deg - host.magnetic_variation_deg) : 0;
  }
  SetColour(page, q, selected ? mcdu::kSelected : mcdu::kOrdinary);
  Cut<kRunwayChars> runway;
  FormatInto(runway.text, sizeof runway.text, "< RWY %s%c               ", end.designator, selected ? '*' : ' ');
  SetData(page, q, "%s %s", runway.text, ils != nullptr ? ils->identifier : "");
  Cut<kRunwayDetailChars> detail;
  FormatInto(detail.text, sizeof detail.text, " %03d\xB0(%03d\xB0)  %dFT               ",
             MagneticHeading(end.heading_deg, host.magnetic_variation_deg), end.heading_deg, end.length_ft);
  SetLabel(page, q + 1, "%s  %s", detail.text, ils != nullptr ? ils->frequency : "");
  page.keys[q] = McduKeyAction::SelectRunwayRow;
}

} // namespace

void FormatNavaidDisplay(McduPageRecord& page) {
  Option(page, 0, Set(State.NavaidNames), "< NAME*", "< NAME");
  Option(page, 1, Set(State.NavaidFreqs), "< FREQUENCY*", "< FREQUENCY");
}

void FormatAids(McduPageRecord& page) { Option(page, 0, Set(State.AutoTune), "< AUTO TUNE*", "< AUTO TUNE"); }

void FormatNavaidInfo(McduPageRecord& page, const McduUnit& unit) {
  SetData(page, 0, " %s", NameOf(unit.McduInfoWaypoint).text);
}

void FormatAirportInfo(McduPageRecord& page, McduUnit& unit, NavDatabase& db, const McduHostValues& host) {
  if (Set(unit.AirportSearchRequest)) SearchAirport(page, unit, db);
  if (unit.McduScrollIndex > unit.AirportLastSubPage) {
    --unit.McduScrollIndex;
    return;
  }
  if (unit.McduScrollIndex != unit.AirportDrawnScroll) unit.McduSelectedLine = kNoLine;

  if (unit.AirportRunwayCount > 0) {
    const RunwayEnd& first = unit.AirportRunways[0];
    Cut<kTitleChars> title;
    FormatInto(title.text, sizeof title.text, "  %s                          ", first.airport_name_word);
    SetLabel(page, 0, "%s %d/%d", title.text, unit.McduScrollIndex + 1, unit.AirportLastSubPage + 1);
    SetData(page, 0, " %s", NameOf(unit.McduInfoWaypoint).text);
    SetLabel(page, 1, "  ATIS %s - ELEV %d FT", AtisOf(first.atis_frequency).text, first.elevation_ft);
    ResolveSelectedRunway(unit);
    for (int q = kFirstRunwayRow; q <= kLastRunwayRow; ++q) RunwayRow(page, unit, q, host);
  } else {
    SetData(page, 1, "NOT FOUND");
  }
  std::fill(std::begin(page.keys) + kFirstInopKey, std::end(page.keys), McduKeyAction::Inop);
  unit.AirportDrawnScroll = unit.McduScrollIndex;
}

TuneCommand AutoTuneCheck(const McduUnit& unit, const McduHostValues& host) {
  if (!Set(State.AutoTune) || !PlanLoaded()) return {};
  const FlightPlanEntry& destination = State.FlightPlanTable[PlanCount() - 1];
  const double d =
      GreatCircle(host.latitude_deg, host.longitude_deg, destination.latitude_deg, destination.longitude_deg)
          .distance_nm;
  if (!(d < kAutoTuneRange_nm) || unit.AutoTuneFrequency[0] == '\0') return {};
  uint32_t code = 0;
  if (!ParseVhfFrequency(unit.AutoTuneFrequency, code)) return {};
  // No memory of earlier checks: a receiver that is off the approach's ILS, whoever retuned it, is
  // brought back at the next check.
  const int32_t target = static_cast<int32_t>(code);
  if (target == host.nav1_frequency_bcd) return {};
  return {.send = true, .frequency_bcd = target, .course_deg = unit.AutoTuneCourse};
}

} // namespace mirl::fms
