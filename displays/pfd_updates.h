// The PFD's element updates, shared between the element table (pfd.cpp) and the files that
// compute them: pfd_scales.cpp (speed, altitude, vertical speed, altimeter setting),
// pfd_attitude.cpp (start-up, attitude, director, landing system, radio height, heading scale)
// and pfd_fma.cpp (flight mode annunciator).
#pragma once

#include <cstdint>
#include <iterator>

#include "host/gauge_interface.h"
#include "module/cockpit_state.h"
#include "module/palette.h"
#include "module/host_access.h"
#include "module/readout.h"
#include "module/units.h"

namespace mirl::displays::pfd {

namespace colour = ::mirl::colour;

// Thrust lever detents as the E/WD reports them in `ThrustDetent`.
using LeverDetent = ThrustLeverDetent;

using mirl::AltimeterUnit;
using units::kFeetPerMetre;

// Element helpers: the hidden bit and the text colour. Texts are written with SHOW (module/readout.h).
double Hide(host::GaugeElement* e);                // hides and returns 0
double Show(host::GaugeElement* e, double value = 0.0); // shows and returns the value
void SetColour(host::GaugeElement* e, uint32_t bbggrr);
// Shows a fixed text while `shown` holds; hides and empties the element otherwise.
double ShowTextWhile(host::GaugeElement* e, bool shown, const char* text);

// Speed scale (pfd_scales.cpp).
double AirspeedTape(host::GaugeElement* e);
double MaxSpeedStrip(host::GaugeElement* e);
double StallStrip(host::GaugeElement* e);
double LowestSelectableSpeedLine(host::GaugeElement* e);
double ManagedSpeedDot(host::GaugeElement* e);
double SelectedSpeedTarget(host::GaugeElement* e);
double PresetSpeedTarget(host::GaugeElement* e);
double SpeedTrendUp(host::GaugeElement* e);
double SpeedTrendDown(host::GaugeElement* e);
double SpeedTargetReadout(host::GaugeElement* e);
double MachReadout(host::GaugeElement* e);

// Altitude scale.
double AltitudeTape(host::GaugeElement* e);
double AltitudeDrum(host::GaugeElement* e);
double AltitudeHundredsReadout(host::GaugeElement* e);
double SelectedAltitudeTarget(host::GaugeElement* e);
double PresetAltitudeTarget(host::GaugeElement* e);
double GroundLine(host::GaugeElement* e);
double AltitudeTargetReadout(host::GaugeElement* e);

// Vertical speed. The pointer's tip runs down a fixed line of the scale; the needle's angle for
// each point of its table follows from the tip's place and the pivot.
inline constexpr int32_t kVsPivotX = 214, kVsPivotY = 100, kVsTipX = 187;
host::ScalePoint VsPointerPoint(double vs_fpm, int32_t tip_y);
double VerticalSpeedPointer(host::GaugeElement* e);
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

inline constexpr double kVerticalSpeedScale = 256.0; // the host gives metres per second x 256
// Vertical speed in feet per minute from what the host gives, metres per second x 256.
constexpr double VerticalSpeedFromRaw_fpm(double raw) {
  return raw / kVerticalSpeedScale * kFeetPerMetre * units::kSecondsPerMinute;
}

// The digits read the vertical speed from their elements' source (FilledSource), and each digit
// has its own readout and band, known at compile time, so that a digit's update is a comparison.
template <int Digit, VsDirection Direction>
double ThousandsDigit(host::GaugeElement* e) {
  static_assert(Digit >= 1 && Digit <= kThousandsDigits);
  SHOW(e, "%c", ThousandsDigitFor(VerticalSpeedFromRaw_fpm(Real(e, host::Var::VerticalSpeed_raw)), Digit, Direction));
  return 0.0;
}
template <int Digit>
double ClimbDigit(host::GaugeElement* e) {
  return ThousandsDigit<Digit, VsDirection::Climb>(e);
}
template <int Digit>
double DescentDigit(host::GaugeElement* e) {
  return ThousandsDigit<Digit, VsDirection::Descent>(e);
}

// Altimeter setting.
double StdLabel(host::GaugeElement* e);
double QnhLabel(host::GaugeElement* e);
double AltimeterSetting(host::GaugeElement* e);

// Start-up and attitude (pfd_attitude.cpp).
double StartupImage(host::GaugeElement* e);
double SpherePitch(host::GaugeElement* e);
double SphereBank(host::GaugeElement* e);
double BankPointer(host::GaugeElement* e);
double MarkerBar(host::GaugeElement* e);

// Flight director and landing system.
double FdBankBar(host::GaugeElement* e);
double FdPitchBar(host::GaugeElement* e);
double GlideSlopeScale(host::GaugeElement* e);
double LocaliserScale(host::GaugeElement* e);
double GlideSlopeDiamond(host::GaugeElement* e);
double LocaliserDiamond(host::GaugeElement* e);

// Sidestick position, shown on the ground.
double SidestickFrame(host::GaugeElement* e);
double SidestickCrossRoll(host::GaugeElement* e);
double SidestickCrossPitch(host::GaugeElement* e);

// Radio height, decision height and the landing system information lines.
double RadioHeightReadout(host::GaugeElement* e);
double DhLabel(host::GaugeElement* e);
double DecisionHeightReadout(host::GaugeElement* e);
double LandingSystemIdent(host::GaugeElement* e);
double LandingSystemFrequency(host::GaugeElement* e);
double LandingSystemDistance(host::GaugeElement* e);

// Heading scale.
double HeadingTape(host::GaugeElement* e);
double TrackDiamond(host::GaugeElement* e);
double RedCross(host::GaugeElement* e);
double SelectedHeadingTarget(host::GaugeElement* e);
double PresetHeadingTarget(host::GaugeElement* e);
// Where a direction stands on the heading scale for a heading: 24.25 at the centre, less to the
// right, more to the left, by the shorter way round.
double HeadingScaleValue(double direction_deg, double heading_deg);

// Flight mode annunciator (pfd_fma.cpp).
double ThrustMode(host::GaugeElement* e);
double ThrustModeSecondLine(host::GaugeElement* e);
double ThrustModeBox(host::GaugeElement* e);
double VerticalMode(host::GaugeElement* e);
double LateralMode(host::GaugeElement* e);
double GlideSlopeMode(host::GaugeElement* e);
double LocaliserMode(host::GaugeElement* e);
double Cat3Capability(host::GaugeElement* e);
double Ap1Status(host::GaugeElement* e);
double FlightDirectorStatus(host::GaugeElement* e);
double AutothrustStatus(host::GaugeElement* e);

} // namespace mirl::displays::pfd
