// The navigation display's text fields: speeds and wind, the GPS waypoint block with its arrival
// time, the VOR and landing-system blocks, the chronometer and the two bearing-source stations.
//
// Host variables read: GroundSpeed_fps, WindSpeed_kt, WindDirection_deg, MagneticHeading_deg,
// GpsWaypointIdent_text, GpsDesiredTrack_rad, GpsWaypointDistance_m, ClockHours_count,
// ClockMinutes_count, Nav1DmeDistance_nm, Nav2DmeDistance_nm, Nav1ActiveFrequency_bcd,
// Nav2ActiveFrequency_bcd, Nav1RelativeBearing_deg, Nav2RelativeBearing_deg,
// Nav1LandingSystemIdent_text, Nav1Course_deg, Nav1IsLandingSystem_bool, Nav1Ident_text,
// Nav2Ident_text, AdfIdent_text, AdfFrequency_bcd, AdfFrequencyExtension_bcd, SimulationTime_s.
// State written: ClockMinutes, ActiveWaypointEta (ND only).
// State read: NDmode, NAV1, NAV2, ChronoMode, ChronoStart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "displays/nd_elements.h"
#include "displays/nd_map.h"
#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/nd_selections.h"
#include "module/numeric.h"
#include "module/readout.h"

namespace mirl::displays::nd {

using mirl::NdMode;
using host::Var;

void TrimTrailingBlanks(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

int32_t NextChronoElapsed(int32_t elapsed) {
  const auto running = [] { return TruncateToInt(SimulationTime() - State.ChronoStart); };
  // (The chronometer readout function below hides the enum's plain name.)
  switch (State.ChronoMode) {
    case mirl::Chronometer::Reset: return 0;
    case mirl::Chronometer::Running: return running();
    case mirl::Chronometer::Stopped: return elapsed == 0 ? running() : elapsed;
    default: return elapsed;
  }
}

void FormatChronometer(mirl::ElementRow* e, int32_t elapsed) {
  const int32_t minutes = elapsed / 60;
  const bool hours = minutes > 59;
  // One readout for both forms, so a change of form is a change of what it formatted.
  SHOW(e, hours ? "%02dH%02d" : "%02d'%02d", hours ? minutes / 60 : minutes, hours ? minutes % 60 : elapsed % 60);
}

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kNmPerMetre = 0.00054;
constexpr double kMetresPerSecondMoving = 1.0; // slower than this the arrival time is now
constexpr int32_t kMinutesPerDay = 24 * 60;

NdMode Mode() { return State.NDmode; }
bool GpsBlockShown() { return Mode() == NdMode::Nav || Mode() == NdMode::Arc; }
double GroundSpeedKnots() { return Real(Var::GroundSpeed_fps) * host::units::kKnotsPerFootPerSecond; }

// A host text cut to what a field can show, trailing blanks removed.
struct Trimmed {
  explicit Trimmed(const char* source) {
    std::strncpy(text, source, sizeof text - 1);
    text[sizeof text - 1] = '\0';
    TrimTrailingBlanks(text);
  }
  char text[mirl::kMaxTextChars + 1];
};

double Hidden(mirl::ElementRow* e) { return ShowWhile(e, false); }

// Fields whose text comes in several forms are formatted here first and shown through one readout.
using FieldText = char[mirl::kMaxTextChars + 1];
void ShowField(mirl::ElementRow* e, const char* text) { SHOW(e, "%s", text); }

// The nearer of the two DME stations gives the VOR block: NAV 1 when strictly nearer.
bool Nav1Nearer() { return Real(Var::Nav1DmeDistance_nm) < Real(Var::Nav2DmeDistance_nm); }

int Nibble(int32_t value, int n) { return static_cast<int>((static_cast<uint32_t>(value) >> (4 * n)) & 0xFu); }

void ShowArrival(mirl::ElementRow* e, int32_t eta) {
  ShowWhile(e, GpsBlockShown());
  SHOW(e, "%02d:%02d", (eta / 60) % 24, eta % 60);
}

enum class Side { Left, Right };

double Station(mirl::ElementRow* e, NeedleSource selection, Side side, Var nav_ident, Var nav_frequency) {
  FieldText text = "";
  const char* ident = "";
  switch (selection) {
    case NeedleSource::Adf:
      ident = Text(Var::AdfIdent_text);
      if (ident[0] == '\0') {
        const int32_t low = Integer(Var::AdfFrequency_bcd), high = Integer(Var::AdfFrequencyExtension_bcd);
        std::snprintf(text, sizeof text, "%d%d%d%d.%d", Nibble(high, 2), Nibble(low, 2), Nibble(low, 1),
                      Nibble(low, 0), Nibble(high, 0));
      }
      break;
    case NeedleSource::Vor:
      ident = Text(nav_ident);
      if (ident[0] == '\0') FormatNavFrequency(text, sizeof text, Integer(nav_frequency));
      break;
    default: break;
  }
  if (ident[0] != '\0') {
    if (side == Side::Left) {
      std::snprintf(text, sizeof text, "%s", ident);
    } else {
      const Trimmed trimmed(ident);
      std::snprintf(text, sizeof text, "%6s", trimmed.text);
    }
  }
  ShowField(e, text);
  return ShowWhile(e, true);
}

double Distance(mirl::ElementRow* e, NeedleSource selection, Var dme) {
  FieldText text = "";
  const double nm = Real(dme);
  if (nm > 0.0 && selection == NeedleSource::Vor)
    std::snprintf(text, sizeof text, "%04.1fNM", nm);
  ShowField(e, text);
  return ShowWhile(e, true);
}

// Each gauge with a chronometer readout keeps its own shown seconds.
template <NdVariant Gauge>
double Chronometer(mirl::ElementRow* e) {
  int32_t& elapsed = Gauge == NdVariant::Nd ? State.NdChronoElapsed : State.NdForVcChronoElapsed;
  elapsed = NextChronoElapsed(elapsed);
  ShowWhile(e, true);
  FormatChronometer(e, elapsed);
  return 0.0;
}

} // namespace

double GroundSpeed(mirl::ElementRow* e) {
  ShowWhile(e, true);
  SHOW(e, "%03d", TruncateToInt(GroundSpeedKnots()));
  return 0.0;
}

double TrueAirspeed(mirl::ElementRow* e) {
  ShowWhile(e, true);
  const double headwind = std::cos((Real(Var::WindDirection_deg) - Real(Var::MagneticHeading_deg)) * kRadPerDeg) *
                          Real(Var::WindSpeed_kt);
  SHOW(e, "%03d", TruncateToInt(std::max(0.0, GroundSpeedKnots() + headwind)));
  return 0.0;
}

double WindDirection(mirl::ElementRow* e) {
  ShowWhile(e, true);
  SHOW(e, "%03d", TruncateToInt(Real(Var::WindDirection_deg)));
  return 0.0;
}

double WindSpeed(mirl::ElementRow* e) {
  ShowWhile(e, true);
  SHOW(e, "%03d", TruncateToInt(Real(Var::WindSpeed_kt)));
  return 0.0;
}

double WaypointIdent(mirl::ElementRow* e) {
  if (!GpsBlockShown()) return Hidden(e);
  const Trimmed ident(Text(Var::GpsWaypointIdent_text));
  SHOW(e, "%5s", static_cast<const char*>(ident.text));
  return ShowWhile(e, true);
}

double WaypointCourse(mirl::ElementRow* e) {
  if (!GpsBlockShown()) return Hidden(e);
  SHOW(e, "%03d\xB0", TruncateToInt(Real(Var::GpsDesiredTrack_rad) / kRadPerDeg));
  return ShowWhile(e, true);
}

double WaypointDistance(mirl::ElementRow* e) {
  if (!GpsBlockShown()) return Hidden(e);
  SHOW(e, "%03dNM", TruncateToInt(Real(Var::GpsWaypointDistance_m) * kNmPerMetre));
  return ShowWhile(e, true);
}

double ArrivalTime(mirl::ElementRow* e) {
  State.ClockMinutes =
      TruncateToInt(static_cast<double>(Integer(Var::ClockHours_count)) * host::units::kMinutesPerHour +
                    Integer(Var::ClockMinutes_count));
  const double metres_per_second = Real(Var::GroundSpeed_fps) / host::units::kFeetPerMetre;
  const double to_go_s =
      metres_per_second > kMetresPerSecondMoving ? Real(Var::GpsWaypointDistance_m) / metres_per_second : 0.0;
  State.ActiveWaypointEta =
      TruncateToInt(static_cast<double>(State.ClockMinutes) + std::trunc(to_go_s / host::units::kSecondsPerMinute));
  ShowArrival(e, State.ActiveWaypointEta);
  return 0.0;
}

double ArrivalTimeLastSeen(mirl::ElementRow* e) {
  ShowArrival(e, State.ActiveWaypointEta);
  return 0.0;
}

double VorLabel(mirl::ElementRow* e) {
  if (Mode() != NdMode::Vor) return Hidden(e);
  const char* label = Nav1Nearer() ? "VOR1" : "VOR2";
  SHOW(e, "%s", label);
  return ShowWhile(e, true);
}

double VorFrequency(mirl::ElementRow* e) {
  if (Mode() != NdMode::Vor) return Hidden(e);
  char frequency[kNavFrequencySize];
  FormatNavFrequency(frequency, sizeof frequency,
                     Integer(Nav1Nearer() ? Var::Nav1ActiveFrequency_bcd : Var::Nav2ActiveFrequency_bcd));
  ShowField(e, frequency);
  return ShowWhile(e, true);
}

double VorCourse(mirl::ElementRow* e) {
  if (Mode() != NdMode::Vor) return Hidden(e);
  SHOW(e, "CRS %03d",
       TruncateToInt(Real(Nav1Nearer() ? Var::Nav1RelativeBearing_deg : Var::Nav2RelativeBearing_deg)));
  return ShowWhile(e, true);
}

double IlsIdent(mirl::ElementRow* e) {
  if (Mode() != NdMode::Ls) return Hidden(e);
  const Trimmed ident(Text(Var::Nav1LandingSystemIdent_text));
  SHOW(e, "ILS %3s", static_cast<const char*>(ident.text));
  return ShowWhile(e, true);
}

double IlsCourse(mirl::ElementRow* e) {
  if (Mode() != NdMode::Ls || Integer(Var::Nav1IsLandingSystem_bool) == 0) return Hidden(e);
  SHOW(e, "CRS %03d", TruncateToInt(Real(Var::Nav1Course_deg)));
  return ShowWhile(e, true);
}

double NdChronometer(mirl::ElementRow* e) { return Chronometer<NdVariant::Nd>(e); }
double NdForVcChronometer(mirl::ElementRow* e) { return Chronometer<NdVariant::NdForVc>(e); }

// The source texts run OFF, ADF, VOR as the selector's values do; a value beyond them shows the nearest end.
std::size_t SourceTextIndex(NeedleSource source) {
  return static_cast<std::size_t>(std::clamp(static_cast<int32_t>(source), static_cast<int32_t>(NeedleSource::Off),
                                             static_cast<int32_t>(NeedleSource::Vor)));
}

double LeftSource(mirl::ElementRow* e) {
  static constexpr const char* kTexts[] = {"----", "ADF ", "VOR1"};
  ShowWhile(e, true);
  SHOW(e, "%s", kTexts[SourceTextIndex(State.NAV1)]);
  return 0.0;
}

double RightSource(mirl::ElementRow* e) {
  static constexpr const char* kTexts[] = {"----", " ADF", "VOR2"};
  ShowWhile(e, true);
  SHOW(e, "%s", kTexts[SourceTextIndex(State.NAV2)]);
  return 0.0;
}

double LeftStation(mirl::ElementRow* e) {
  return Station(e, State.NAV1, Side::Left, Var::Nav1Ident_text, Var::Nav1ActiveFrequency_bcd);
}
double RightStation(mirl::ElementRow* e) {
  return Station(e, State.NAV2, Side::Right, Var::Nav2Ident_text, Var::Nav2ActiveFrequency_bcd);
}
double LeftDistance(mirl::ElementRow* e) { return Distance(e, State.NAV1, Var::Nav1DmeDistance_nm); }
double RightDistance(mirl::ElementRow* e) { return Distance(e, State.NAV2, Var::Nav2DmeDistance_nm); }

} // namespace mirl::displays::nd
