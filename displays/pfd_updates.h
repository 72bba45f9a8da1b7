// The PFD's element updates, shared between the element table (pfd.cpp) and the files that
// compute them: pfd_scales.cpp (speed, altitude, vertical speed, altimeter setting),
// pfd_attitude.cpp (start-up, attitude, director, landing system, radio height, heading scale)
// and pfd_fma.cpp (flight mode annunciator).
#pragma once

#include <cstdint>
#include <iterator>

#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/gauge_table.h"
#include "module/host_access.h"
#include "module/palette.h"
#include "module/readout.h"

namespace mirl::displays::pfd {

namespace colour = ::mirl::colour;

// Thrust lever detents as the E/WD reports them in `ThrustDetent`.
using LeverDetent = ThrustLeverDetent;

using host::units::kFeetPerMetre;
using mirl::AltimeterUnit;

// Element helpers: the text colour (Hide and Show are the core's, module/gauge_support.h). Texts are
// written with SHOW (module/readout.h).
void SetColour(mirl::ElementRow* e, uint32_t bbggrr);
// Shows a fixed text while `shown` holds; hides and empties the element otherwise.
double ShowTextWhile(mirl::ElementRow* e, bool shown, const char* text);

// Speed scale (pfd_scales.cpp).
double AirspeedTape(mirl::ElementRow* e);
double MaxSpeedStrip(mirl::ElementRow* e);
double StallStrip(mirl::ElementRow* e);
double LowestSelectableSpeedLine(mirl::ElementRow* e);
double ManagedSpeedDot(mirl::ElementRow* e);
double SelectedSpeedTarget(mirl::ElementRow* e);
double PresetSpeedTarget(mirl::ElementRow* e);
double SpeedTrendUp(mirl::ElementRow* e);
double SpeedTrendDown(mirl::ElementRow* e);
double SpeedTargetReadout(mirl::ElementRow* e);
double MachReadout(mirl::ElementRow* e);

// Altitude scale.
double AltitudeTape(mirl::ElementRow* e);
double AltitudeDrum(mirl::ElementRow* e);
double AltitudeHundredsReadout(mirl::ElementRow* e);
double SelectedAltitudeTarget(mirl::ElementRow* e);
double PresetAltitudeTarget(mirl::ElementRow* e);
double GroundLine(mirl::ElementRow* e);
double AltitudeTargetReadout(mirl::ElementRow* e);

// Vertical speed. The pointer's tip runs down a fixed line of the scale; the needle's angle for
// each point of its table follows from the tip's place and the pivot.
inline constexpr int32_t kVsPivotX = 214, kVsPivotY = 100, kVsTipX = 187;
mirl::ScalePoint VsPointerPoint(double vs_fpm, int32_t tip_y);
double VerticalSpeedPointer(mirl::ElementRow* e);
enum class VsDirection { Climb, Descent };
// The thousands digit beside the vertical speed scale, by band: climbing from `from` up to but
// not including `to`; descending the same band mirrored, closed toward zero.
struct ThousandsBand {
  char digit;
  double from_fpm, to_fpm;
};
// clang-format off
inline constexpr ThousandsBand kThousandsBands[] = {
    {.digit = '1', .from_fpm = 980, .to_fpm = 1980},
    {.digit = '2', .from_fpm = 1980, .to_fpm = 2980},
    {.digit = '3', .from_fpm = 2980, .to_fpm = 3980},
    {.digit = '4', .from_fpm = 3980, .to_fpm = 4980},
    {.digit = '5', .from_fpm = 4980, .to_fpm = 5980},
    {.digit = '6', .from_fpm = 5980, .to_fpm = 6980},
};
// clang-format on
inline constexpr int kThousandsDigits = static_cast<int>(std::size(kThousandsBands));

// The thousands digit shown for a vertical speed by the string of that digit and direction, or a
// blank when the speed lies outside its band.
constexpr char ThousandsDigitFor(double vs, int digit, VsDirection direction) {
  const ThousandsBand& band = kThousandsBands[(digit < 1                  ? 1
                                               : digit > kThousandsDigits ? kThousandsDigits
                                                                          : digit) -
                                              1];
  const bool in_band = direction == VsDirection::Climb ? band.from_fpm <= vs && vs < band.to_fpm
                                                       : -band.to_fpm < vs && vs <= -band.from_fpm;
  return in_band ? band.digit : ' ';
}

inline constexpr double kVerticalSpeedScale = host::units::kVerticalSpeedRawPerMps;
// Vertical speed in feet per minute from what the host gives.
constexpr double VerticalSpeedFromRaw_fpm(double raw) {
  return raw / kVerticalSpeedScale * kFeetPerMetre * host::units::kSecondsPerMinute;
}

// The digits read the vertical speed from their elements' source (FilledSource), and each digit
// has its own readout and band, known at compile time, so that a digit's update is a comparison.
template <int Digit, VsDirection Direction>
double ThousandsDigit(mirl::ElementRow* e) {
  static_assert(Digit >= 1 && Digit <= kThousandsDigits);
  SHOW(e, "%c", ThousandsDigitFor(VerticalSpeedFromRaw_fpm(Real(e, host::Var::VerticalSpeed_raw)), Digit, Direction));
  return 0.0;
}
template <int Digit>
double ClimbDigit(mirl::ElementRow* e) {
  return ThousandsDigit<Digit, VsDirection::Climb>(e);
}
template <int Digit>
double DescentDigit(mirl::ElementRow* e) {
  return ThousandsDigit<Digit, VsDirection::Descent>(e);
}

// Altimeter setting.
double StdLabel(mirl::ElementRow* e);
double QnhLabel(mirl::ElementRow* e);
double AltimeterSetting(mirl::ElementRow* e);

// Start-up and attitude (pfd_attitude.cpp).
double StartupImage(mirl::ElementRow* e);
double SpherePitch(mirl::ElementRow* e);
double SphereBank(mirl::ElementRow* e);
double BankPointer(mirl::ElementRow* e);
double MarkerBar(mirl::ElementRow* e);

// Flight director and landing system.
double FdBankBar(mirl::ElementRow* e);
double FdPitchBar(mirl::ElementRow* e);
double GlideSlopeScale(mirl::ElementRow* e);
double LocaliserScale(mirl::ElementRow* e);
double GlideSlopeDiamond(mirl::ElementRow* e);
double LocaliserDiamond(mirl::ElementRow* e);

// Sidestick position, shown on the ground.
double SidestickFrame(mirl::ElementRow* e);
double SidestickCrossRoll(mirl::ElementRow* e);
double SidestickCrossPitch(mirl::ElementRow* e);

// Radio height, decision height and the landing system information lines.
double RadioHeightReadout(mirl::ElementRow* e);
double DhLabel(mirl::ElementRow* e);
double DecisionHeightReadout(mirl::ElementRow* e);
double LandingSystemIdent(mirl::ElementRow* e);
double LandingSystemFrequency(mirl::ElementRow* e);
double LandingSystemDistance(mirl::ElementRow* e);

// Heading scale.
double HeadingTape(mirl::ElementRow* e);
double TrackDiamond(mirl::ElementRow* e);
double RedCross(mirl::ElementRow* e);
double SelectedHeadingTarget(mirl::ElementRow* e);
double PresetHeadingTarget(mirl::ElementRow* e);
// Where a direction stands on the heading scale for a heading: 24.25 at the centre, less to the
// right, more to the left, by the shorter way round.
double HeadingScaleValue(double direction_deg, double heading_deg);

// Flight mode annunciator (pfd_fma.cpp).
double ThrustMode(mirl::ElementRow* e);
double ThrustModeSecondLine(mirl::ElementRow* e);
double ThrustModeBox(mirl::ElementRow* e);
double VerticalMode(mirl::ElementRow* e);
double LateralMode(mirl::ElementRow* e);
double GlideSlopeMode(mirl::ElementRow* e);
double LocaliserMode(mirl::ElementRow* e);
double Cat3Capability(mirl::ElementRow* e);
double Ap1Status(mirl::ElementRow* e);
double FlightDirectorStatus(mirl::ElementRow* e);
double AutothrustStatus(mirl::ElementRow* e);

} // namespace mirl::displays::pfd
