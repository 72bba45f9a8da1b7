// Stdby Altimeter: the standby altimeter with a barometric setting of its own. The true altitude plus
// an offset that the setting knob moves is shown by five digits and a needle turning once per
// 1000 ft; the setting shows in hPa or inHg by the unit switch; a push aligns it with the main
// altimeter. After loading, the digits read RESET for a while; then the stored setting is applied.
//
// Host variables read: Altitude_m, IndicatedAltitude_ft, AltimeterSetting_hpa, AltimeterSetting_inhg.
// Events sent: none.
// Sounds: Button_Press (setting knob, align), CLICK (unit switch).
// Settings written: StdbyAltiSettingHg, StdbyAltiSettingHpa, StdbyAltiSettingDelta, StdbyAltiMode;
// all four read once, when the power-up display ends.
#include <cmath>

#include "host/units.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "module/readout.h"
#include "module/settings.h"
#include "module/sound_bank.h"
#include "standby/gauges.h"
#include "standby/standby_geometry.h"
#include "standby/standby_support.h"

namespace mirl::standby {
namespace {

using host::Var;

constexpr int32_t kHelpId = 43783;

// StdbyAltiMode is the unit the setting is shown and turned in.

// The digits read RESET for this many updates after the module loads.
constexpr int32_t kPowerUpUpdates = 109;
// An offset beyond this cannot have been set by hand: the altimeter aligns itself instead.
constexpr double kLargestStoredOffset_ft = 10000.0;
constexpr double kHectopascalsPerInch = 33.864;
constexpr double kInchesPerPercentShown = 100.0; // the window shows inHg x 100

struct SettingStep {
  double step;      // in the unit shown
  double offset_ft; // what one step moves the indicated altitude
  double lowest, highest;
};
constexpr SettingStep kHectopascalStep{.step = 1.0, .offset_ft = 29.5, .lowest = 948.0, .highest = 1084.0};
constexpr SettingStep kInchStep{.step = 0.01, .offset_ft = 9.22, .lowest = 28.0, .highest = 32.0};

double StandbyAltitudeFt() { return Real(Var::Altitude_m) * host::units::kFeetPerMetre + State.StdbyAltiSettingDelta; }

void AlignWithMainAltimeter() {
  State.StdbyAltiSettingHpa = Real(Var::AltimeterSetting_hpa);
  State.StdbyAltiSettingHg = Real(Var::AltimeterSetting_inhg);
  State.StdbyAltiSettingDelta = Real(Var::IndicatedAltitude_ft) - Real(Var::Altitude_m) * host::units::kFeetPerMetre;
}

void StoreSetting() {
  WriteSettingReal("StdbyAltiSettingHg", State.StdbyAltiSettingHg);
  WriteSettingReal("StdbyAltiSettingHpa", State.StdbyAltiSettingHpa);
  WriteSettingReal("StdbyAltiSettingDelta", State.StdbyAltiSettingDelta);
}

// Once: the stored setting, or the main altimeter's when the offset is beyond reason. A knob turned
// during the power-up display applies it first, so that the turn starts from the stored setting and
// the store that follows keeps it, rather than writing the blank setting of a fresh load over it.
void ApplyStoredSetting() {
  if (State.StdbyAltiSettingsLoaded) return;
  State.StdbyAltiSettingsLoaded = 1;
  if (State.StdbyAltiSettingDelta > kLargestStoredOffset_ft) {
    AlignWithMainAltimeter();
    return;
  }
  State.StdbyAltiSettingHpa = ReadSettingReal("StdbyAltiSettingHpa", Real(Var::AltimeterSetting_hpa));
  State.StdbyAltiSettingHg = ReadSettingReal("StdbyAltiSettingHg", Real(Var::AltimeterSetting_inhg));
  State.StdbyAltiSettingDelta = ReadSettingReal("StdbyAltiSettingDelta", 0.0);
  // A unit the file holds other than 0 counts as inHg, so the switch shows one of its two pictures.
  State.StdbyAltiMode =
      ReadSettingInt("StdbyAltiMode", 0) != 0 ? AltimeterUnit::InchOfMercury : AltimeterUnit::Hectopascal;
}

double AltitudeDigits(mirl::ElementRow* e) {
  if (State.StdbyAltiPowerUpCount < kPowerUpUpdates) {
    ++State.StdbyAltiPowerUpCount;
    SHOW(e, "RESET");
    return 0.0;
  }
  ApplyStoredSetting();
  SHOW(e, "%05d", TruncateToInt(StandbyAltitudeFt()));
  return 0.0;
}

double SettingDigits(mirl::ElementRow* e) {
  const double shown = State.StdbyAltiMode == AltimeterUnit::Hectopascal
                           ? State.StdbyAltiSettingHpa
                           : State.StdbyAltiSettingHg * kInchesPerPercentShown;
  SHOW(e, "%4.0f", shown);
  return 0.0;
}

// One turn per 1000 ft, whatever the altitude's sign.
double AltitudeNeedle(mirl::ElementRow*) {
  const double turn = std::fmod(Finite(StandbyAltitudeFt()), kAltimeterFeetPerTurn);
  return turn < 0.0 ? turn + kAltimeterFeetPerTurn : turn;
}

double UnitSwitch(mirl::ElementRow*) { return State.StdbyAltiMode == AltimeterUnit::InchOfMercury ? 1.0 : 0.0; }

// clang-format off
mirl::ElementRow StdbyAltimeterElements[] = {
    Background(bitmap::StdbyAltimeterBackground),
    {.name = "dial", .kind = mirl::ElementKind::StaticImage, .bitmap = bitmap::StdbyAltimeterDial, .x = kDialX,
     .y = kDialY, .parent = kRoot},
    {.name = "altitude digits", .kind = mirl::ElementKind::String, .x = kAltitudeDigits.x, .y = kAltitudeDigits.y,
     .parent = kRoot, .sources = {{.update = AltitudeDigits}},
     .detail = {.string = Digits(kAltitudeDigits, kAltitudeDigitCount)}},
    {.name = "setting digits", .kind = mirl::ElementKind::String, .x = kSettingDigits.x, .y = kSettingDigits.y,
     .parent = kRoot, .sources = {{.update = SettingDigits}},
     .detail = {.string = Digits(kSettingDigits, kSettingDigitCount)}},
    {.name = "altitude needle", .kind = mirl::ElementKind::Needle, .bitmap = bitmap::StandbyNeedle, .x = DialX(),
     .y = DialY(), .parent = kRoot, .sources = {{.update = AltitudeNeedle}},
     .detail = {.needle = AimedNeedle(kStandbyNeedlePivotX, kStandbyNeedlePivotY, kDialCentre,
                                      kAltimeterCalibration)}},
    {.name = "unit switch", .kind = mirl::ElementKind::Icon, .bitmap = bitmap::TwoPositionSwitch, .x = kSwitchArea.x,
     .y = kSwitchArea.y, .parent = kRoot, .sources = {{.update = UnitSwitch}}},
};
// clang-format on

enum class Turn { Down, Up };

void TurnSetting(Turn turn) {
  ApplyStoredSetting();
  const bool hpa = State.StdbyAltiMode == AltimeterUnit::Hectopascal;
  const SettingStep& s = hpa ? kHectopascalStep : kInchStep;
  double& setting = hpa ? State.StdbyAltiSettingHpa : State.StdbyAltiSettingHg;
  if (turn == Turn::Up && setting < s.highest) {
    setting += s.step;
    State.StdbyAltiSettingDelta += s.offset_ft;
  } else if (turn == Turn::Down && setting > s.lowest) {
    setting -= s.step;
    State.StdbyAltiSettingDelta -= s.offset_ft;
  }
  PlaySound(Sound::Button_Press);
  StoreSetting();
}

int32_t SettingDown(mirl::MouseAreaRow*, uint32_t) {
  TurnSetting(Turn::Down);
  return 1;
}

int32_t SettingUp(mirl::MouseAreaRow*, uint32_t) {
  TurnSetting(Turn::Up);
  return 1;
}

// The setting carries over into the other unit; the offset stays.
int32_t ChangeUnit(mirl::MouseAreaRow*, uint32_t) {
  ApplyStoredSetting();
  if (State.StdbyAltiMode == AltimeterUnit::Hectopascal) {
    State.StdbyAltiMode = AltimeterUnit::InchOfMercury;
    State.StdbyAltiSettingHg = State.StdbyAltiSettingHpa / kHectopascalsPerInch;
  } else {
    State.StdbyAltiMode = AltimeterUnit::Hectopascal;
    State.StdbyAltiSettingHpa = State.StdbyAltiSettingHg * kHectopascalsPerInch;
  }
  PlaySound(Sound::CLICK);
  WriteSettingInt("StdbyAltiMode", static_cast<int32_t>(State.StdbyAltiMode));
  return 1;
}

int32_t Align(mirl::MouseAreaRow*, uint32_t) {
  // Applied first, so that the end of the power-up display cannot bring the stored setting back.
  ApplyStoredSetting();
  AlignWithMainAltimeter();
  PlaySound(Sound::Button_Press);
  StoreSetting();
  return 1;
}

constexpr uint32_t kHeldKnob = host::MouseKnobHalf;

mirl::MouseAreaRow StdbyAltimeterAreas[] = {
    WholeGauge(bitmap::StdbyAltimeterBackground, kHelpId),
    ChildArea("setting down", kSettingDownArea, SettingDown, host::CursorDown, kHeldKnob),
    ChildArea("setting up", kSettingUpArea, SettingUp, host::CursorUp, kHeldKnob),
    ChildArea("unit switch", kSwitchArea, ChangeUnit),
    ChildArea("align", kAlignArea, Align),
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};

} // namespace

mirl::GaugeRow StdbyAltimeterGauge =
    MakeGauge("Stdby Altimeter", 69, StdbyAltimeterElements, StdbyAltimeterAreas, NoWorkCallback);

} // namespace mirl::standby
