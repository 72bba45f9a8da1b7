// Baro: the main altimeter setting window with its inHg/hPa unit marks, the setting knob and its STD push.
// Host variables read: IndicatedAltitude_ft, AltimeterSetting_hpa (which also turns the STD knob),
// AltimeterSetting_inhg.
// Events sent: AltimeterSettingIncrease, AltimeterSettingDecrease, SetAltimeterSetting (standard, on
// every window update while STD is selected).
// Sounds: CLICK (unit marks), Button_Press (STD push, setting knob).
// State written: MainAltiMode, MainAltiStd, each with its settings key.
#include "guidance/efis.h"

#include <cmath>
#include <numbers>

#include "guidance/fcu.h"
#include "guidance/gauges.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/numeric.h"
#include "module/readout.h"
#include "module/settings.h"
#include "module/sound_bank.h"

namespace mirl::guidance {
namespace {

using host::Event;
using host::Var;
using namespace efis_table;

// The window blinks while the setting does not suit the altitude: standard above the transition
// altitude, local below it.
constexpr double kTransitionAltitudeFt = 18000.0;
constexpr int32_t kBlinkHiddenFrom = 9;
constexpr int32_t kBlinkPeriod = 18;
// 1013.2 hPa in the host's sixteenths of a hectopascal.
constexpr int32_t kStandardSettingSixteenths = 16211;

bool SettingSuitsAltitude() {
  const double altitude_ft = Real(Var::IndicatedAltitude_ft);
  return !((altitude_ft > kTransitionAltitudeFt && !State.MainAltiStd) ||
           (altitude_ft < kTransitionAltitudeFt && State.MainAltiStd));
}

double SettingWindow(mirl::ElementRow* e) {
  bool hidden = false;
  if (SettingSuitsAltitude()) {
    State.BaroWindowBlink = 0;
  } else {
    if (CountUp(State.BaroWindowBlink) >= kBlinkPeriod) State.BaroWindowBlink = 0;
    hidden = State.BaroWindowBlink >= kBlinkHiddenFrom;
  }
  ShowWhile(e, !hidden);

  if (State.MainAltiStd) {
    SHOW(e, " Std ");
    // Keeps the host's altimeter on standard whatever else moves it.
    Send(Event::SetAltimeterSetting, kStandardSettingSixteenths);
  } else if (State.MainAltiMode == AltimeterUnit::InchOfMercury) {
    SHOW(e, "%5.2f", Real(Var::AltimeterSetting_inhg));
  } else {
    SHOW(e, "%5.0f", Real(Var::AltimeterSetting_hpa));
  }
  return 0.0;
}

double UnitSelector(mirl::ElementRow*) { return State.MainAltiMode == AltimeterUnit::InchOfMercury ? 1.0 : 0.0; }

// The STD knob turns with the setting: its index points at (31,65) at 948 hPa and at (43,52) at 1013 hPa,
// seen from where it turns, (30,52).
constexpr int32_t kStdKnobX = 30, kStdKnobY = 52;
double AngleFromStdKnob(int32_t x, int32_t y) {
  return std::atan2(static_cast<double>(y - kStdKnobY), static_cast<double>(x - kStdKnobX)) * 180.0 /
         std::numbers::pi;
}
mirl::NeedleGeometry StdKnobTurn() {
  return {.pivot_x = 13,
          .pivot_y = 12,
          .point_count = 2,
          .points = {{.value = 948.0, .angle_deg = AngleFromStdKnob(31, 65)},
                     {.value = 1013.0, .angle_deg = AngleFromStdKnob(43, 52)}}};
}

// Read through the module rather than left to the host, so that a setting the host holds as NaN or an
// infinity turns the knob to an end instead of handing the host an angle it cannot draw.
double StdKnob(mirl::ElementRow*) { return Real(Var::AltimeterSetting_hpa); }

// clang-format off
mirl::ElementRow BaroElements[] = {
    Background(bitmap::BaroBackground),
    {.name = "setting window", .kind = mirl::ElementKind::String, .x = 4, .y = 5, .parent = kRoot,
     .sources = {{.update = WithLighting<SettingWindow>}},
     .detail = {.string = {.width = 50,
                           .height = kWindowHeight,
                           .font = kWindowFont,
                           .weight = kWindowWeight,
                           .text_colour = kWindowTextColour,
                           .background_colour = kWindowBackgroundColour,
                           .char_count = 5,
                           .opaque = 1}}},
    {.name = "unit selector", .kind = kIcon, .bitmap = bitmap::BaroUnitSelector, .x = 15, .y = 37,
     .parent = kRoot, .sources = {{.update = WithLighting<UnitSelector>}}},
    {.name = "STD knob", .kind = mirl::ElementKind::Needle, .bitmap = bitmap::BaroStdKnob, .x = kStdKnobX,
     .y = kStdKnobY, .parent = kRoot, .sources = {{.update = StdKnob}},
     .detail = {.needle = StdKnobTurn()}},
};
// clang-format on

void SetUnit(AltimeterUnit unit) {
  if (State.MainAltiMode == unit) return;
  PlaySound(Sound::CLICK);
  State.MainAltiMode = unit;
  WriteSettingInt("MainAltiMode", State.MainAltiMode);
}
int32_t InHgMark(mirl::MouseAreaRow*, uint32_t) {
  SetUnit(AltimeterUnit::InchOfMercury);
  return kHandled;
}
int32_t HpaMark(mirl::MouseAreaRow*, uint32_t) {
  SetUnit(AltimeterUnit::Hectopascal);
  return kHandled;
}

int32_t StdKnobPush(mirl::MouseAreaRow*, uint32_t) {
  State.MainAltiStd = Toggled(State.MainAltiStd);
  PlaySound(Sound::Button_Press);
  WriteSettingInt("MainAltiStd", State.MainAltiStd);
  return kHandled;
}

// On STD the knob still clicks, but the setting stays standard.
void TurnSetting(Event event) {
  if (!State.MainAltiStd) Send(event);
  PlaySound(Sound::Button_Press);
}
int32_t SettingDown(mirl::MouseAreaRow*, uint32_t) {
  TurnSetting(Event::AltimeterSettingDecrease);
  return kHandled;
}
int32_t SettingUp(mirl::MouseAreaRow*, uint32_t) {
  TurnSetting(Event::AltimeterSettingIncrease);
  return kHandled;
}

// clang-format off
mirl::MouseAreaRow BaroAreas[] = {
    WholeGauge(bitmap::BaroBackground),
    {.name = "inHg mark", .kind = kChild, .x = 0, .y = 26, .w = 24, .h = 12, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = InHgMark},
    {.name = "hPa mark", .kind = kChild, .x = 36, .y = 26, .w = 22, .h = 12, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = HpaMark},
    {.name = "STD knob push", .kind = kChild, .x = 17, .y = 39, .w = 27, .h = 26, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = StdKnobPush},
    {.name = "setting down", .kind = kChild, .x = 0, .y = 39, .w = 17, .h = 28, .cursor = host::CursorDown,
     .mouse_flags = host::MouseKnobHalf, .handler = SettingDown},
    {.name = "setting up", .kind = kChild, .x = 44, .y = 39, .w = 14, .h = 28, .cursor = host::CursorUp,
     .mouse_flags = host::MouseKnobHalf, .handler = SettingUp},
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

} // namespace

mirl::GaugeRow BaroGauge = MakeGauge("Baro", 92, BaroElements, BaroAreas, LightingCallback);

} // namespace mirl::guidance
