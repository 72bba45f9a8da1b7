// XPNDR: the transponder panel. A three-position mode knob (OFF, STBY, XPDR) kept in the settings
// file, a code display that shows the host's code or the digits being typed, an octal keypad whose
// fourth digit sends the new code, a clear key that starts a new entry, and IDENT.
//
// Host variables read: TransponderCode_bcd.
// Events sent: SetTransponderCode.
// Sounds: CLICK (mode knob), Button_Press (keys, IDENT).
// State written: XpndrMode (settings key XPNDR); the panel's own XpndrEntry, XpndrDigits,
// XpndrDigitCount, XpndrIdent and XpndrIdentUpdates.
#include <algorithm>
#include <iterator>

#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/frequency.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/numeric.h"
#include "module/readout.h"
#include "module/settings.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace pedestal;
using namespace pedestal::xpndr;

constexpr int32_t kModePictures = 3;
constexpr const char* kModeKey = "XPNDR";

constexpr int32_t kCodeDigits = kXpndrCodeDigits;
// IDENT stays lit for this many updates of its light.
constexpr int32_t kIdentUpdates = 18;

// The mode as the knob shows it: a value from the settings file outside the knob's three positions
// counts as the nearest end.
XpndrSetting Mode() {
  return static_cast<XpndrSetting>(std::clamp(static_cast<int32_t>(State.XpndrMode), static_cast<int32_t>(XpndrSetting::Off),
                                              static_cast<int32_t>(XpndrSetting::Xpdr)));
}

double CodeDisplay(mirl::ElementRow* e) {
  if (Mode() == XpndrSetting::Off) return Hide(e);
  Show(e);
  if (State.XpndrEntry) {
    char typed[kCodeDigits + 1] = "    ";
    std::copy_n(State.XpndrDigits, std::clamp(State.XpndrDigitCount, 0, kCodeDigits), typed);
    SHOW(e, "%s", typed);
  } else {
    SHOW(e, "%s", TransponderText(Integer(Var::TransponderCode_bcd)).text);
  }
  return 0.0;
}

double ModeKnob(mirl::ElementRow*) { return static_cast<double>(Mode()); }

double IdentLight(mirl::ElementRow* e) {
  if (State.XpndrIdent && CountUp(State.XpndrIdentUpdates) > kIdentUpdates) State.XpndrIdent = 0;
  return LampPicture(e, State.XpndrIdent != 0);
}

mirl::ElementRow XpndrElements[] = {
    Background(bitmap::XpndrBackground),
    Display("code display", kCodeDisplay, kDisplayWidth, kDisplayHeight, kCodeChars, WithLighting<CodeDisplay>),
    Picture("mode knob", bitmap::SelectorKnob, kModeKnob, WithLighting<ModeKnob>),
    Picture("IDENT light", bitmap::XpndrIdentLight, kIdentLight, IdentLight),
};

// Mouse handlers.

void SetMode(XpndrSetting mode) {
  State.XpndrMode = mode;
  PlaySound(Sound::CLICK);
  WriteSettingInt(kModeKey, State.XpndrMode);
}

int32_t ModeKnobLeft(mirl::MouseAreaRow*, uint32_t) {
  if (Mode() != XpndrSetting::Off) SetMode(static_cast<XpndrSetting>(static_cast<int32_t>(Mode()) - 1));
  return kHandled;
}

int32_t ModeKnobRight(mirl::MouseAreaRow*, uint32_t) {
  if (Mode() != XpndrSetting::Xpdr) SetMode(static_cast<XpndrSetting>(static_cast<int32_t>(Mode()) + 1));
  return kHandled;
}

int32_t Ident(mirl::MouseAreaRow*, uint32_t) {
  if (Mode() == XpndrSetting::Xpdr) {
    State.XpndrIdent = 1;
    State.XpndrIdentUpdates = 0;
  }
  PlaySound(Sound::Button_Press);
  return kHandled;
}

// Four digits since the last clear (or since start) make the code; further digits wait for a clear.
void TypeDigit(int32_t digit) {
  PlaySound(Sound::Button_Press);
  if (Mode() == XpndrSetting::Off || State.XpndrDigitCount < 0 || State.XpndrDigitCount >= kCodeDigits) return;
  State.XpndrDigits[State.XpndrDigitCount++] = static_cast<char>('0' + digit);
  if (State.XpndrDigitCount < kCodeDigits) return;
  int32_t digits[kCodeDigits];
  for (int i = 0; i < kCodeDigits; ++i) digits[i] = State.XpndrDigits[i] - '0';
  Send(Event::SetTransponderCode, static_cast<int32_t>(TransponderBcd(digits)));
  State.XpndrEntry = 0;
}

void Clear() {
  if (Mode() != XpndrSetting::Off) {
    State.XpndrEntry = 1;
    State.XpndrDigitCount = 0;
  }
  PlaySound(Sound::Button_Press);
}

// Key I of the keypad, as its row in the geometry names it.
template <int I>
int32_t Keypad(mirl::MouseAreaRow*, uint32_t) {
  if (kKeys[I].digit == kClear) Clear();
  else TypeDigit(kKeys[I].digit);
  return kHandled;
}

constexpr auto kHand = host::CursorHand;
constexpr auto kLeft = host::MouseLeftClick;

template <int I>
constexpr mirl::MouseAreaRow Key() {
  return ChildArea(kKeys[I].name, KeyArea(kKeys[I].at), Keypad<I>, kHand, kLeft);
}

static_assert(std::size(kKeys) == 9, "the table below has one row per key");

mirl::MouseAreaRow XpndrAreas[] = {
    WholeGauge(bitmap::XpndrBackground),
    ChildArea("mode knob left", kModeKnobLeft, ModeKnobLeft, host::CursorDown, kLeft),
    ChildArea("mode knob right", kModeKnobRight, ModeKnobRight, host::CursorUp, kLeft),
    ChildArea("IDENT", kIdentKey, Ident, kHand, kLeft),
    Key<0>(),
    Key<1>(),
    Key<2>(),
    Key<3>(),
    Key<4>(),
    Key<5>(),
    Key<6>(),
    Key<7>(),
    Key<8>(),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow XpndrGauge = MakeGauge("XPNDR", kPanelWidthMm, XpndrElements, XpndrAreas, LightingCallback);

} // namespace mirl::panels
