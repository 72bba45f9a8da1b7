// The centre of the PFD: the start-up animation, attitude sphere and bank pointer, flight director
// bars, landing system scales and diamonds, sidestick position, radio and decision height, the
// landing system information lines and the heading scale with its targets and track diamond.
#include <algorithm>
#include <cmath>

#include "displays/pfd_geometry.h"
#include "displays/pfd_updates.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/numeric.h"

namespace mirl::displays {


namespace pfd {
namespace {

using host::Var;

// The start-up image turns a full circle, 7 degrees a draw, then rests for 3 s.
constexpr double kStartupStep_deg = 7.0;
constexpr double kFullTurn_deg = 360.0;
constexpr double kStartupRest_s = 3.0;

// The radio height readout shows up to 2500 ft, the decision height only below 2000 ft.
constexpr double kRadioHeightShownBelow_ft = 2500.0;
constexpr double kRadioHeightLowest_ft = -999.0;
constexpr double kDecisionHeightShownBelow_ft = 2000.0;

// The heading scale's symbols stand at the middle of their range on the window's centre, 2 px per degree.
constexpr double kHeadingSymbolCentre = geometry::kHeadingSymbols.Middle();
constexpr double kHalfTurn_deg = 180.0;
// Below this ground speed the track is not worth showing.
constexpr double kTrackShownFrom_fps = 80.0;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
constexpr double kRightAngle_deg = 90.0;

bool LandingSystemTuned() { return Integer(Var::Nav1IsLandingSystem_bool) != 0; }

double RadioHeight_ft() { return Real(Var::RadioAltitude_m) * kFeetPerMetre - State.RadioAltOffset; }

double Heading() { return Real(Var::MagneticHeading_deg); }

bool HeadingHold() { return Integer(Var::AutopilotHeadingHold_bool) != 0; }

// One BCD digit of a frequency, most significant first.
int BcdDigit(int32_t bcd, int position) { return (bcd >> (4 * (3 - position))) & 0xF; }

} // namespace

double StartupImage(mirl::ElementRow* e) {
  if (State.PfdStarted) return Hide(e);
  State.AttitudeStartupAngle += kStartupStep_deg;
  if (State.AttitudeStartupAngle < kFullTurn_deg) return Show(e, State.AttitudeStartupAngle);
  const double now = SimulationTime();
  if (State.AttitudeStartupEndTime == 0.0) State.AttitudeStartupEndTime = now;
  if (now >= State.AttitudeStartupEndTime + kStartupRest_s) State.PfdStarted = 1;
  return Show(e);
}

double SpherePitch(mirl::ElementRow* e) { return State.PfdStarted ? Real(e, Var::Pitch_deg) : 0.0; }
double SphereBank(mirl::ElementRow* e) { return State.PfdStarted ? Real(e, Var::Bank_deg) : 0.0; }
double BankPointer(mirl::ElementRow* e) { return State.PfdStarted ? Real(e, Var::Bank_deg) : 0.0; }

double MarkerBar(mirl::ElementRow* e) { return State.Elac1On ? Show(e) : Hide(e); }

double FdBankBar(mirl::ElementRow* e) { return State.FD ? Show(e, Real(Var::FlightDirectorBank_deg)) : Hide(e); }
double FdPitchBar(mirl::ElementRow* e) { return State.FD ? Show(e, Real(Var::FlightDirectorPitch_deg)) : Hide(e); }

double GlideSlopeScale(mirl::ElementRow* e) { return State.LS ? Show(e) : Hide(e); }
double LocaliserScale(mirl::ElementRow* e) { return State.LS ? Show(e) : Hide(e); }

double GlideSlopeDiamond(mirl::ElementRow* e) {
  const bool shown = State.LS && LandingSystemTuned() && Integer(Var::GlideslopeValid_bool) != 0;
  return shown ? Show(e, Real(Var::GlideslopeDeviation_raw)) : Hide(e);
}

double LocaliserDiamond(mirl::ElementRow* e) {
  const bool shown = State.LS && LandingSystemTuned() && Integer(Var::LocaliserValid_bool) != 0;
  return shown ? Show(e, Real(Var::LocaliserDeviation_raw)) : Hide(e);
}

double SidestickFrame(mirl::ElementRow* e) { return OnGround(e) ? Show(e) : Hide(e); }
double SidestickCrossRoll(mirl::ElementRow* e) { return OnGround(e) ? Show(e, State.AileronAxisInput) : Hide(e); }
double SidestickCrossPitch(mirl::ElementRow* e) { return OnGround(e) ? State.ElevatorAxisInput : 0.0; }

double RadioHeightReadout(mirl::ElementRow* e) {
  const double ra = RadioHeight_ft();
  if (ra > kRadioHeightShownBelow_ft) return Hide(e);
  // Four characters hold down to -999 ft; lower than that is no height above the ground.
  SHOW(e, "%04d", TruncateToInt(std::max(ra, kRadioHeightLowest_ft)));
  return Show(e);
}

double DhLabel(mirl::ElementRow* e) { return ShowTextWhile(e, RadioHeight_ft() < kDecisionHeightShownBelow_ft, "DH"); }

double DecisionHeightReadout(mirl::ElementRow* e) {
  if (!(RadioHeight_ft() < kDecisionHeightShownBelow_ft)) return Hide(e);
  SHOW(e, "%03d", TruncateToInt(Real(Var::DecisionHeight_m) * kFeetPerMetre));
  return Show(e);
}

double LandingSystemIdent(mirl::ElementRow* e) {
  if (LandingSystemTuned()) SHOW(e, "%s", Text(Var::Nav1LandingSystemIdent_text));
  else SHOW(e, "%s", "");
  return 0.0;
}

double LandingSystemFrequency(mirl::ElementRow* e) {
  if (LandingSystemTuned()) {
    const int32_t bcd = Integer(Var::Nav1ActiveFrequency_bcd);
    SHOW(e, "1%d%d.%d%d", BcdDigit(bcd, 0), BcdDigit(bcd, 1), BcdDigit(bcd, 2), BcdDigit(bcd, 3));
  } else {
    SHOW(e, "%s", "");
  }
  return 0.0;
}

double LandingSystemDistance(mirl::ElementRow* e) {
  const double nm = Real(Var::Nav1LandingSystemDme_nm);
  if (LandingSystemTuned() && nm > 0.0) SHOW(e, "%04.1f NM", nm);
  else SHOW(e, "%s", "");
  return 0.0;
}

double HeadingScaleValue(double direction_deg, double heading_deg) {
  // The shorter way round, so that a symbol off the scale waits at the edge it would come in by.
  double difference = std::remainder(direction_deg - heading_deg, 2.0 * kHalfTurn_deg);
  if (difference == -kHalfTurn_deg) difference = kHalfTurn_deg;
  return kHeadingSymbolCentre - difference;
}

double HeadingTape(mirl::ElementRow* e) { return Real(e, Var::MagneticHeading_deg); }

double TrackDiamond(mirl::ElementRow* e) {
  const double ground_speed = Real(Var::GroundSpeed_fps);
  if (!(ground_speed >= kTrackShownFrom_fps) || OnGround()) return Hide(e);
  State.DriftAngle = kRightAngle_deg - std::atan2(ground_speed, Real(Var::LateralSpeed_fps)) * kDegreesPerRadian;
  return Show(e, kHeadingSymbolCentre - State.DriftAngle);
}

double RedCross(mirl::ElementRow*) { return HeadingScaleValue(Real(Var::SelectedCourse_deg), Heading()); }

double SelectedHeadingTarget(mirl::ElementRow* e) {
  if (!HeadingHold()) return Hide(e);
  return Show(e, HeadingScaleValue(Real(Var::AutopilotHeadingTarget_deg), Heading()));
}

double PresetHeadingTarget(mirl::ElementRow* e) {
  if (HeadingHold()) return Hide(e);
  return Show(e, HeadingScaleValue(Real(Var::AutopilotHeadingTarget_deg), Heading()));
}

} // namespace pfd
} // namespace mirl::displays
