// The PFD's side scales: the airspeed tape with its speed symbols, trend arrows and readouts, the
// altitude tape with its drum, targets and ground line, the vertical speed pointer and digits, and
// the altimeter setting below the altitude tape.
#include <algorithm>
#include <cmath>

#include "displays/pfd_geometry.h"
#include "displays/pfd_updates.h"
#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "module/speed_for_mach.h"

namespace mirl::displays {


namespace pfd {
namespace {

using host::Var;

// The speed tape shows 30 kt up to its top bound. The speed symbols' strips travel their range at
// 1.3 px per knot; its middle puts a symbol on the tape's reference line.
constexpr double kLowestTapeSpeed_kt = 30.0;
constexpr double kHighestTapeSpeed_kt = geometry::kSpeedTape.first;
constexpr double kSpeedSymbolCentre = geometry::kSpeedSymbols.Middle();
constexpr double kSpeedSymbolTravel = geometry::kSpeedSymbols.second;
constexpr double kMaxOperatingSpeedScale = host::units::kMaxSpeedRawPerKnot;
constexpr double kLowestSelectableSpeedFactor = 1.3;

// Placard and stall speeds by the highest flap configuration reached; below configuration 1 the
// maximum is the host's operating speed and the stall speed is the clean one.
struct FlapSpeeds {
  int configuration;
  double max_kt;
  double stall_kt;
};
// clang-format off
constexpr FlapSpeeds kFlapSpeeds[] = {
    {.configuration = 5, .max_kt = 177, .stall_kt = 119},
    {.configuration = 4, .max_kt = 185, .stall_kt = 121},
    {.configuration = 3, .max_kt = 200, .stall_kt = 122},
    {.configuration = 2, .max_kt = 215, .stall_kt = 130},
    {.configuration = 1, .max_kt = 230, .stall_kt = 139},
};
// clang-format on
constexpr double kCleanStallSpeed_kt = 169;

// The trend arrows look 8 s ahead, recomputed every half second, and show only beyond 2 kt; their
// travel ends at the top (bottom) of their window.
constexpr double kTrendInterval_s = 0.5;
constexpr double kTrendLookahead_s = 8.0;
constexpr double kTrendThreshold_kt = 2.0;
constexpr double kTrendTravel_kt = geometry::kSpeedTrendUp.second;

// The altitude tape shows up to its top bound; the altitude symbols' strips travel their range in
// feet, its middle on the reference line.
constexpr double kHighestTapeAltitude_ft = geometry::kAltitudeTape.first;
constexpr double kAltitudeSymbolCentre = geometry::kAltitudeSymbols.Middle();
constexpr double kAltitudeSymbolTravel = geometry::kAltitudeSymbols.second;
constexpr double kGroundElevationScale = host::units::kElevationRawPerMetre;
constexpr int32_t kDrumModulus_ft = 100;
constexpr double kHundreds_ft = 100.0;

constexpr double kVsPointerLimit_fpm = 6000.0;

double Ias() { return Real(Var::IndicatedAirspeed_kt); }
// Speed symbols are placed against the tape's lowest speed, so they stay true to the tape at rest.
double TapeIas() { return std::max(Ias(), kLowestTapeSpeed_kt); }

// Where a speed symbol's strip stands for a speed, measured from its reference.
double SpeedSymbol(double reference_ias, double speed) { return kSpeedSymbolCentre - (reference_ias - speed); }
double ClampedSpeedSymbol(double v) { return std::clamp(v, 0.0, kSpeedSymbolTravel); }

double FlapPosition() { return Real(Var::FlapSurface_pos16k); }

// The flap configuration row reached, or null when the flaps are up.
const FlapSpeeds* FlapRow() {
  const double flaps = FlapPosition();
  for (const FlapSpeeds& row : kFlapSpeeds) {
    if (flaps >= State.FlapThreshold[row.configuration]) return &row;
  }
  return nullptr;
}

double StallSpeed() {
  const FlapSpeeds* row = FlapRow();
  return row ? row->stall_kt : kCleanStallSpeed_kt;
}

bool SpeedHold() { return Integer(Var::AutopilotAirspeedHold_bool) != 0; }
bool MachHold() { return Integer(Var::AutopilotMachHold_bool) != 0; }

// A speed target symbol, which tells the readout whether it is needed.
double SpeedTarget(mirl::ElementRow* e, bool shown, double target) {
  if (!shown) return Hide(e);
  const double v = SpeedSymbol(TapeIas(), target);
  State.SpeedTargetInView = v > 0.0 && v < kSpeedSymbolTravel ? 1 : 0;
  return Show(e, v);
}

// One trend arrow's rows of the cockpit state.
struct TrendState {
  double& speed_kt; // at the last computation
  double& time_s;   // of the last computation
  double& trend_kt; // last value, limited to the arrow's travel
  int32_t& shown;
};
const TrendState up_trend{State.SpeedTrendUpSpeed, State.SpeedTrendUpTime, State.SpeedTrendUp, State.SpeedTrendUpShown};
const TrendState down_trend{State.SpeedTrendDownSpeed, State.SpeedTrendDownTime, State.SpeedTrendDown,
                            State.SpeedTrendDownShown};

// The raw trend when half a second has passed since the last computation; false otherwise.
bool TrendDue(const mirl::ElementRow* e, const TrendState& s, double speed, double& trend) {
  const double now = SimulationTime(e);
  const double elapsed = now - s.time_s;
  if (!(elapsed >= kTrendInterval_s)) return false;
  trend = (speed - s.speed_kt) / elapsed * kTrendLookahead_s;
  s.speed_kt = speed;
  s.time_s = now;
  return true;
}

double Altitude() { return Real(Var::IndicatedAltitude_ft); }
bool AltitudeHold() { return Integer(Var::AutopilotAltitudeHold_bool) != 0; }

double AltitudeSymbol(double altitude) { return kAltitudeSymbolCentre - (Altitude() - altitude); }

double AltitudeTarget(mirl::ElementRow* e, bool shown) {
  if (!shown) return Hide(e);
  const double v = AltitudeSymbol(Real(Var::AutopilotAltitudeTarget_ft));
  State.AltitudeTargetInView = v > 0.0 && v < kAltitudeSymbolTravel ? 1 : 0;
  return Show(e, v);
}

} // namespace

double AirspeedTape(mirl::ElementRow* e) {
  return std::clamp<double>(TruncateToInt(Real(e, Var::IndicatedAirspeed_kt)), kLowestTapeSpeed_kt,
                            kHighestTapeSpeed_kt);
}

double MaxSpeedStrip(mirl::ElementRow*) {
  const FlapSpeeds* row = FlapRow();
  State.MaxSpeed = row ? row->max_kt : Real(Var::MaxOperatingSpeed_raw) / kMaxOperatingSpeedScale;
  return ClampedSpeedSymbol(SpeedSymbol(Ias(), State.MaxSpeed));
}

double StallStrip(mirl::ElementRow* e) {
  if (OnGround(e)) return Hide(e);
  return Show(e, ClampedSpeedSymbol(SpeedSymbol(Ias(), StallSpeed())));
}

double LowestSelectableSpeedLine(mirl::ElementRow* e) {
  if (OnGround(e)) return Hide(e);
  return Show(e, ClampedSpeedSymbol(SpeedSymbol(Ias(), kLowestSelectableSpeedFactor * StallSpeed())));
}

double ManagedSpeedDot(mirl::ElementRow* e) {
  if (!(State.ManagedSpeedTarget >= kLowestTapeSpeed_kt)) return Hide(e);
  return Show(e, SpeedSymbol(TapeIas(), State.ManagedSpeedTarget));
}

double SelectedSpeedTarget(mirl::ElementRow* e) {
  if (!SpeedHold() && !MachHold()) return Hide(e);
  const double target = SpeedHold() ? Real(Var::AutopilotAirspeedTarget_kt)
                                    : SpeedForMach(Real(Var::AutopilotMachTarget_mach));
  return SpeedTarget(e, true, target);
}

double PresetSpeedTarget(mirl::ElementRow* e) {
  return SpeedTarget(e, !SpeedHold() && !MachHold(), Real(Var::AutopilotAirspeedTarget_kt));
}

double SpeedTrendUp(mirl::ElementRow* e) {
  const TrendState& s = up_trend;
  double trend = 0.0;
  if (TrendDue(e, s, TapeIas(), trend)) {
    s.shown = trend > kTrendThreshold_kt;
    s.trend_kt = std::min(trend, kTrendTravel_kt);
  }
  return s.shown ? Show(e, s.trend_kt) : Hide(e);
}

double SpeedTrendDown(mirl::ElementRow* e) {
  const TrendState& s = down_trend;
  const double ias = Ias();
  // Below the tape's lowest speed the aircraft counts as stopped, so a deceleration to a stop
  // ends at the bottom of the tape.
  const double speed = ias < kLowestTapeSpeed_kt ? 0.0 : ias;
  double trend = 0.0;
  if (TrendDue(e, s, speed, trend)) {
    s.shown = trend < -kTrendThreshold_kt;
    s.trend_kt = std::max({trend, -kTrendTravel_kt, -speed});
  }
  return s.shown ? Show(e, s.trend_kt) : Hide(e);
}

double SpeedTargetReadout(mirl::ElementRow* e) {
  if (State.SpeedTargetInView) return Hide(e);
  if (SpeedHold()) {
    SetColour(e, colour::Cyan);
    SHOW(e, "%03d", TruncateToInt(Real(Var::AutopilotAirspeedTarget_kt)));
  } else if (MachHold()) {
    SetColour(e, colour::Cyan);
    SHOW(e, "%03d", TruncateToInt(SpeedForMach(Real(Var::AutopilotMachTarget_mach))));
  } else {
    SetColour(e, colour::Magenta);
    SHOW(e, "%03d ", TruncateToInt(Real(Var::AutopilotAirspeedTarget_kt)));
  }
  return Show(e);
}

double MachReadout(mirl::ElementRow* e) {
  // "0.78" is shown as ".78".
  SHOW_WRITTEN(e, WithoutFirstCharacter, "%4.2f", Real(e, Var::MachNumber_raw) * kMachRawScale);
  return 0.0;
}

double AltitudeTape(mirl::ElementRow* e) {
  return std::min(Real(e, Var::IndicatedAltitude_ft), kHighestTapeAltitude_ft);
}

double AltitudeDrum(mirl::ElementRow* e) { return TruncateToInt(Real(e, Var::IndicatedAltitude_ft)) % kDrumModulus_ft; }

double AltitudeHundredsReadout(mirl::ElementRow* e) {
  SHOW(e, "%03d", TruncateToInt(Real(e, Var::IndicatedAltitude_ft) / kHundreds_ft));
  return 0.0;
}

double SelectedAltitudeTarget(mirl::ElementRow* e) { return AltitudeTarget(e, AltitudeHold()); }
double PresetAltitudeTarget(mirl::ElementRow* e) { return AltitudeTarget(e, !AltitudeHold()); }

double GroundLine(mirl::ElementRow*) {
  const double ground_ft =
      Real(Var::GroundElevation_raw) / kGroundElevationScale * kFeetPerMetre + State.RadioAltOffset;
  return AltitudeSymbol(ground_ft);
}

double AltitudeTargetReadout(mirl::ElementRow* e) {
  if (State.AltitudeTargetInView) return Hide(e);
  const int32_t target = TruncateToInt(Real(Var::AutopilotAltitudeTarget_ft));
  if (AltitudeHold()) {
    SetColour(e, colour::Cyan);
    SHOW(e, "%05d", target);
  } else {
    SetColour(e, colour::Magenta);
    SHOW(e, "%05d ", target);
  }
  return Show(e);
}

mirl::ScalePoint VsPointerPoint(double vs_fpm, int32_t tip_y) {
  constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
  // Clockwise from pointing right, as the host turns needles on a display whose y grows downward.
  const double angle = std::atan2(tip_y - kVsPivotY, kVsTipX - kVsPivotX) * kDegreesPerRadian;
  return {.value = vs_fpm, .angle_deg = angle < 0.0 ? angle + 360.0 : angle};
}

double VerticalSpeedPointer(mirl::ElementRow* e) {
  return std::clamp(VerticalSpeedFromRaw_fpm(Real(e, Var::VerticalSpeed_raw)), -kVsPointerLimit_fpm,
                    kVsPointerLimit_fpm);
}

double StdLabel(mirl::ElementRow* e) { return State.MainAltiStd ? Show(e) : Hide(e); }

double QnhLabel(mirl::ElementRow* e) {
  if (State.MainAltiStd) return Hide(e);
  SHOW(e, "QNH");
  return Show(e);
}

double AltimeterSetting(mirl::ElementRow* e) {
  if (State.MainAltiStd) return Hide(e);
  if (State.MainAltiMode == AltimeterUnit::Hectopascal) {
    SHOW(e, " %4d", TruncateToInt(Real(Var::AltimeterSetting_hpa)));
  } else {
    SHOW(e, " %5.2f", Real(Var::AltimeterSetting_inhg));
  }
  return Show(e);
}

} // namespace pfd
} // namespace mirl::displays
