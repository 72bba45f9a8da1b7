// Audio: the audio control panel. Reception knobs choose what the crew hears from COM1, COM2, NAV1,
// NAV2, the ADF and the marker beacons; VOICE and RESET set several receivers at once. The host keeps
// every selection: the knobs show its variables, read again at each click.
//
// Host variables read: Com1Receive_bool, Com2Receive_bool, ComBothReceive_bool, Nav1Audio_bool,
// Nav2Audio_bool, AdfAudio_bool, MarkerAudio_bool.
// Events sent: SelectCom1Receive, SelectCom2Receive, SetComBothReceive, Nav1AudioToggle, Nav2AudioToggle,
// AdfAudioToggle, MarkerAudioToggle, Nav1AudioOff, Nav2AudioOff, AdfAudioOff, SetMarkerAudio.
// Sounds: Button_Press.
// State written: the panel's own VOICE and RESET lights (AudioVoiceLight, AudioResetLight ...).
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/numeric.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace pedestal;
using namespace pedestal::audio;

// VOICE and RESET stay lit for this many updates of their light.
constexpr int32_t kKeyLightUpdates = 18;

// A key light's rows of the cockpit state.
struct KeyLight {
  int32_t& active;
  int32_t& updates_left;
  void Press() const {
    active = 1;
    updates_left = kKeyLightUpdates;
  }
};
const KeyLight VoiceActive{State.AudioVoiceLight, State.AudioVoiceUpdatesLeft};
const KeyLight ResetActive{State.AudioResetLight, State.AudioResetUpdatesLeft};

double Com1Knob(mirl::ElementRow* e) {
  return LampPicture(e, On(Var::Com1Receive_bool) || On(Var::ComBothReceive_bool));
}
double Com2Knob(mirl::ElementRow* e) {
  return LampPicture(e, On(Var::Com2Receive_bool) || On(Var::ComBothReceive_bool));
}
double Nav1Knob(mirl::ElementRow* e) { return LampPicture(e, On(Var::Nav1Audio_bool)); }
double Nav2Knob(mirl::ElementRow* e) { return LampPicture(e, On(Var::Nav2Audio_bool)); }
double AdfKnob(mirl::ElementRow* e) { return LampPicture(e, On(Var::AdfAudio_bool)); }
double MarkerKnob(mirl::ElementRow* e) { return LampPicture(e, On(Var::MarkerAudio_bool)); }

double KeyLightPicture(mirl::ElementRow* e, const KeyLight& light) {
  if (light.active && CountDown(light.updates_left) <= 0) light.active = 0;
  return LampPicture(e, light.active != 0);
}
double VoiceLight(mirl::ElementRow* e) { return KeyLightPicture(e, VoiceActive); }
double ResetLight(mirl::ElementRow* e) { return KeyLightPicture(e, ResetActive); }

mirl::ElementRow AudioElements[] = {
    Background(bitmap::AudioBackground),
    Picture("COM1 knob", bitmap::AudioCom1Knob, kCom1Knob, Com1Knob),
    Picture("COM2 knob", bitmap::AudioCom2Knob, kCom2Knob, Com2Knob),
    Picture("NAV1 knob", bitmap::AudioNav1Knob, kNav1Knob, Nav1Knob),
    Picture("NAV2 knob", bitmap::AudioKnob, kNav2Knob, Nav2Knob),
    Picture("ADF knob", bitmap::AudioKnob, kAdfKnob, AdfKnob),
    Picture("MKRS knob", bitmap::AudioKnob, kMarkerKnob, MarkerKnob),
    Picture("VOICE light", bitmap::AudioVoiceLight, kVoiceKey, VoiceLight),
    Picture("RESET light", bitmap::AudioResetLight, kResetKey, ResetLight),
};

// Mouse handlers. The COM knobs never leave the crew without a COM: the last one selected stays.

constexpr int32_t kOn = 1, kOff = 0;

void ListenOnlyTo(Event select) {
  Send(select);
  Send(Event::SetComBothReceive, kOff);
}

int32_t Com1(mirl::MouseAreaRow*, uint32_t) {
  if (On(Var::ComBothReceive_bool)) ListenOnlyTo(Event::SelectCom2Receive);
  else if (On(Var::Com2Receive_bool)) Send(Event::SetComBothReceive, kOn);
  else if (!On(Var::Com1Receive_bool)) Send(Event::SelectCom1Receive);
  PlaySound(Sound::Button_Press);
  return kHandled;
}

int32_t Com2(mirl::MouseAreaRow*, uint32_t) {
  if (On(Var::ComBothReceive_bool)) ListenOnlyTo(Event::SelectCom1Receive);
  else if (On(Var::Com1Receive_bool)) Send(Event::SetComBothReceive, kOn);
  else if (!On(Var::Com2Receive_bool)) Send(Event::SelectCom2Receive);
  PlaySound(Sound::Button_Press);
  return kHandled;
}

template <Event E>
int32_t Toggle(mirl::MouseAreaRow*, uint32_t) {
  Send(E);
  PlaySound(Sound::Button_Press);
  return kHandled;
}

void NavaidAudioOff() {
  Send(Event::Nav1AudioOff);
  Send(Event::Nav2AudioOff);
  Send(Event::AdfAudioOff);
}

int32_t Voice(mirl::MouseAreaRow*, uint32_t) {
  VoiceActive.Press();
  Send(Event::SetComBothReceive, kOn);
  NavaidAudioOff();
  Send(Event::SetMarkerAudio, kOff);
  PlaySound(Sound::Button_Press);
  return kHandled;
}

int32_t Reset(mirl::MouseAreaRow*, uint32_t) {
  ResetActive.Press();
  if (On(Var::ComBothReceive_bool)) ListenOnlyTo(Event::SelectCom1Receive);
  else Send(Event::SelectCom1Receive);
  NavaidAudioOff();
  Send(Event::SetMarkerAudio, kOn);
  PlaySound(Sound::Button_Press);
  return kHandled;
}

constexpr auto kHand = host::CursorHand;
constexpr auto kLeft = host::MouseLeftClick;

mirl::MouseAreaRow AudioAreas[] = {
    WholeGauge(bitmap::AudioBackground),
    ChildArea("COM1 knob", KnobArea(kCom1Knob), Com1, kHand, kLeft),
    ChildArea("COM2 knob", KnobArea(kCom2Knob), Com2, kHand, kLeft),
    ChildArea("NAV1 knob", KnobArea(kNav1Knob), Toggle<Event::Nav1AudioToggle>, kHand, kLeft),
    ChildArea("NAV2 knob", KnobArea(kNav2Knob), Toggle<Event::Nav2AudioToggle>, kHand, kLeft),
    ChildArea("ADF knob", KnobArea(kAdfKnob), Toggle<Event::AdfAudioToggle>, kHand, kLeft),
    ChildArea("MKRS knob", KnobArea(kMarkerKnob), Toggle<Event::MarkerAudioToggle>, kHand, kLeft),
    ChildArea("VOICE", KeyArea(kVoiceKey), Voice, kHand, kLeft),
    ChildArea("RESET", KeyArea(kResetKey), Reset, kHand, kLeft),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow AudioGauge = MakeGauge("Audio", kPanelWidthMm, AudioElements, AudioAreas, LightingCallback);

} // namespace mirl::panels
