// Radio: the radio management panel. One pair of displays and one dual knob tune COM1, COM2, NAV1,
// NAV2 and the ADF, chosen with the selector keys; the transfer key swaps active and standby. The
// COM and NAV radios live in the host: the knobs send its tuning events and the displays read its
// frequencies. The ADF standby frequency is the panel's own, sent to the host on transfer. SEL
// toggles the ident audio of the selected navaid.
//
// Host variables read: Com1ActiveFrequency_bcd, Com1StandbyFrequency_bcd, Com2ActiveFrequency_bcd,
// Com2StandbyFrequency_bcd, Nav1ActiveFrequency_bcd, Nav1StandbyFrequency_bcd, Nav2ActiveFrequency_bcd,
// Nav2StandbyFrequency_bcd, AdfFrequency_bcd, AdfFrequencyExtension_bcd, RadioSwitch_enum.
// Events sent: Com1WholeDecrease, Com1WholeIncrease, Com1FractionDecrease, Com1FractionIncrease, Com1Swap,
// Com2WholeDecrease, Com2WholeIncrease, Com2FractionDecrease, Com2FractionIncrease, Com2Swap,
// Nav1WholeDecrease, Nav1WholeIncrease, Nav1FractionDecrease, Nav1FractionIncrease, Nav1Swap,
// Nav2WholeDecrease, Nav2WholeIncrease, Nav2FractionDecrease, Nav2FractionIncrease, Nav2Swap,
// SetAdfFrequency, SetAdfFrequencyHigh, SetNav1Ident, SetNav2Ident, SetAdfIdent, RadioSwitchToggle.
// Sounds: Button_Press (keys and knobs), CLICK (radio switch).
// State written: the panel's own RadioSelection, AdfStandby, Nav1Ident, Nav2Ident and AdfIdent.
#include <algorithm>

#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/frequency.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/readout.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace pedestal;
using namespace pedestal::radio;

// What the knobs and the transfer key send for each host-tuned radio, by RadioChoice.
struct TunedRadio {
  Var active, standby;
  Event outer_down, outer_up, inner_down, inner_up, transfer;
};
// clang-format off
constexpr TunedRadio kTuned[] = {
    {.active = Var::Com1ActiveFrequency_bcd, .standby = Var::Com1StandbyFrequency_bcd,
     .outer_down = Event::Com1WholeDecrease, .outer_up = Event::Com1WholeIncrease,
     .inner_down = Event::Com1FractionDecrease, .inner_up = Event::Com1FractionIncrease, .transfer = Event::Com1Swap},
    {.active = Var::Com2ActiveFrequency_bcd, .standby = Var::Com2StandbyFrequency_bcd,
     .outer_down = Event::Com2WholeDecrease, .outer_up = Event::Com2WholeIncrease,
     .inner_down = Event::Com2FractionDecrease, .inner_up = Event::Com2FractionIncrease, .transfer = Event::Com2Swap},
    {.active = Var::Nav1ActiveFrequency_bcd, .standby = Var::Nav1StandbyFrequency_bcd,
     .outer_down = Event::Nav1WholeDecrease, .outer_up = Event::Nav1WholeIncrease,
     .inner_down = Event::Nav1FractionDecrease, .inner_up = Event::Nav1FractionIncrease, .transfer = Event::Nav1Swap},
    {.active = Var::Nav2ActiveFrequency_bcd, .standby = Var::Nav2StandbyFrequency_bcd,
     .outer_down = Event::Nav2WholeDecrease, .outer_up = Event::Nav2WholeIncrease,
     .inner_down = Event::Nav2FractionDecrease, .inner_up = Event::Nav2FractionIncrease, .transfer = Event::Nav2Swap},
};
// clang-format on

// ADF standby steps, tenths of kilohertz.
constexpr int32_t kAdfLargeStep = 100, kAdfSmallStep = 5;

constexpr int32_t kSwitchPictures = 2;

bool AdfSelected() { return State.RadioSelection == RadioChoice::Adf; }
// A selection that names no tuned radio (the read-out can write any) tunes COM1.
const TunedRadio& Tuned() {
  const auto i = static_cast<std::size_t>(State.RadioSelection);
  return kTuned[i < std::size(kTuned) ? i : 0];
}
uint32_t Bcd(Var var) { return static_cast<uint32_t>(Integer(var)); }

// The ident flag of the selected navaid, with the event that tells the host; none for COM.
struct Ident {
  int32_t* flag;
  Event event;
};
Ident SelectedIdent() {
  switch (State.RadioSelection) {
    case RadioChoice::Nav1: return {&State.Nav1Ident, Event::SetNav1Ident};
    case RadioChoice::Nav2: return {&State.Nav2Ident, Event::SetNav2Ident};
    case RadioChoice::Adf: return {&State.AdfIdent, Event::SetAdfIdent};
    default: return {nullptr, Event::SetNav1Ident};
  }
}

// Displays and lights.

double ActiveDisplay(mirl::ElementRow* e) {
  if (AdfSelected()) {
    SHOW(e, "%s", AdfChannelText(Bcd(Var::AdfFrequency_bcd), Bcd(Var::AdfFrequencyExtension_bcd)).text);
  } else {
    SHOW(e, "%s", VhfChannelText(Bcd(Tuned().active)).text);
  }
  return 0.0;
}

double StandbyDisplay(mirl::ElementRow* e) {
  if (AdfSelected()) {
    SHOW(e, "%s", AdfStandbyText(State.AdfStandby).text);
  } else {
    SHOW(e, "%s", VhfChannelText(Bcd(Tuned().standby)).text);
  }
  return 0.0;
}

template <RadioChoice R>
double SelectorLight(mirl::ElementRow*) {
  return Lamp(State.RadioSelection == R);
}

double SelLight(mirl::ElementRow*) {
  const Ident ident = SelectedIdent();
  return Lamp(ident.flag != nullptr && *ident.flag != 0);
}

double RadioSwitch(mirl::ElementRow*) { return PictureIndex(Integer(Var::RadioSwitch_enum), kSwitchPictures); }

mirl::ElementRow RadioElements[] = {
    Background(bitmap::RadioBackground),
    Display("ACTIVE display", kActiveDisplay, kDisplayWidth, kDisplayHeight, kDisplayChars,
            WithLighting<ActiveDisplay>),
    Display("STBY/CRS display", kStandbyDisplay, kDisplayWidth, kDisplayHeight, kDisplayChars,
            WithLighting<StandbyDisplay>),
    Picture("COM1 light", bitmap::RadioCom1Light, kCom1Key, WithLighting<SelectorLight<RadioChoice::Com1>>),
    Picture("COM2 light", bitmap::RadioCom2Light, kCom2Key, WithLighting<SelectorLight<RadioChoice::Com2>>),
    Picture("NAV1 light", bitmap::RadioNav1Light, kNav1Key, WithLighting<SelectorLight<RadioChoice::Nav1>>),
    Picture("NAV2 light", bitmap::RadioNav2Light, kNav2Key, WithLighting<SelectorLight<RadioChoice::Nav2>>),
    Picture("ADF light", bitmap::RadioAdfLight, kAdfKey, WithLighting<SelectorLight<RadioChoice::Adf>>),
    Picture("SEL light", bitmap::RadioSelLight, kSelKey, WithLighting<SelLight>),
    Picture("radio switch", bitmap::RadioSwitch, kRadioSwitch, WithLighting<RadioSwitch>),
};

// Mouse handlers.

template <RadioChoice R>
int32_t Select(mirl::MouseAreaRow*, uint32_t) {
  State.RadioSelection = R;
  PlaySound(Sound::Button_Press);
  return kHandled;
}

enum class Knob { OuterDown, OuterUp, InnerDown, InnerUp };

template <Knob K>
int32_t Turn(mirl::MouseAreaRow*, uint32_t) {
  if (AdfSelected()) {
    constexpr int32_t step = K == Knob::OuterDown ? -kAdfLargeStep
                             : K == Knob::OuterUp ? kAdfLargeStep
                             : K == Knob::InnerDown ? -kAdfSmallStep
                                                    : kAdfSmallStep;
    State.AdfStandby = AdfStandbyStep(State.AdfStandby, step);
  } else {
    const TunedRadio& r = Tuned();
    Send(K == Knob::OuterDown ? r.outer_down : K == Knob::OuterUp ? r.outer_up : K == Knob::InnerDown ? r.inner_down : r.inner_up);
  }
  PlaySound(Sound::Button_Press);
  return kHandled;
}

// The old standby becomes the active frequency and the old active the standby. An active frequency
// whose digits are not decimal leaves the standby as it was.
void TransferAdf() {
  const int32_t old_standby = State.AdfStandby;
  int32_t active = 0;
  if (AdfFrequencyTenths(Bcd(Var::AdfFrequency_bcd), Bcd(Var::AdfFrequencyExtension_bcd), active))
    State.AdfStandby = std::clamp(active, kAdfStandbyLowest, kAdfStandbyHighest);
  Send(old_standby < kAdfHighRangeFrom ? Event::SetAdfFrequency : Event::SetAdfFrequencyHigh,
       static_cast<int32_t>(AdfEventBcd(old_standby)));
}

int32_t Transfer(mirl::MouseAreaRow*, uint32_t) {
  if (AdfSelected()) TransferAdf();
  else Send(Tuned().transfer);
  PlaySound(Sound::Button_Press);
  return kHandled;
}

int32_t Sel(mirl::MouseAreaRow*, uint32_t) {
  const Ident ident = SelectedIdent();
  if (ident.flag != nullptr) {
    *ident.flag = Toggled(*ident.flag);
    Send(ident.event, *ident.flag);
  }
  PlaySound(Sound::Button_Press);
  return kHandled;
}

int32_t SwitchRadio(mirl::MouseAreaRow*, uint32_t) {
  Send(Event::RadioSwitchToggle);
  PlaySound(Sound::CLICK);
  return kHandled;
}

constexpr auto kHand = host::CursorHand;
constexpr auto kKey = host::MouseLeftClick;
constexpr auto kKnob = host::MouseKnobHalf;

mirl::MouseAreaRow RadioAreas[] = {
    WholeGauge(bitmap::RadioBackground),
    ChildArea("COM1 key", KeyArea(kCom1Key), Select<RadioChoice::Com1>, kHand, kKey),
    ChildArea("COM2 key", KeyArea(kCom2Key), Select<RadioChoice::Com2>, kHand, kKey),
    ChildArea("NAV1 key", KeyArea(kNav1Key), Select<RadioChoice::Nav1>, kHand, kKey),
    ChildArea("NAV2 key", KeyArea(kNav2Key), Select<RadioChoice::Nav2>, kHand, kKey),
    ChildArea("ADF key", KeyArea(kAdfKey), Select<RadioChoice::Adf>, kHand, kKey),
    ChildArea("outer knob left", kOuterKnobLeft, Turn<Knob::OuterDown>, host::CursorDown, kKnob),
    ChildArea("outer knob right", kOuterKnobRight, Turn<Knob::OuterUp>, host::CursorUp, kKnob),
    ChildArea("inner knob left", kInnerKnobLeft, Turn<Knob::InnerDown>, host::CursorDown, kKnob),
    ChildArea("inner knob right", kInnerKnobRight, Turn<Knob::InnerUp>, host::CursorUp, kKnob),
    ChildArea("transfer", kTransferKey, Transfer, kHand, kKey),
    ChildArea("SEL", kSelArea, Sel, kHand, kKey),
    ChildArea("radio switch", kRadioSwitchArea, SwitchRadio, kHand, kKey),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow RadioGauge = MakeGauge("Radio", kPanelWidthMm, RadioElements, RadioAreas, LightingCallback);

} // namespace mirl::panels
