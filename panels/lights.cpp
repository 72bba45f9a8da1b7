// Lights: the overhead's exterior light switches, the interior PANEL switch and the cabin signs. Each
// exterior switch sends one host event and shows the host's light; the two landing light switches
// share one event and one picture source, and keep the "LDG LIGHTS ON" memo. The signs are cockpit
// flags kept in the settings file.
//
// Host variables read: StrobeLights_bool, BeaconLights_bool, WingLights_bool, NavLogoLights_bool,
// RunwayTurnoffLights_bool, LandingLights_bool, NoseLights_bool, PanelLights_bool.
// Events sent: StrobeLightsToggle, BeaconLightsToggle, WingLightsToggle, NavLightsToggle and then
// LogoLightsToggle, RunwayTurnoffLightsToggle, LandingLightsToggle, NoseLightsToggle, PanelLightsToggle.
// Sounds: CLICK (light switches), Button_Press and SIGN (signs).
// State written: SeatBelt, NoSmoking (each with its settings key); the "LDG LIGHTS ON" memo in
// MessageList.
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/message_list.h"
#include "module/settings.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/overhead_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace overhead;
using namespace overhead::lights;

constexpr const char* kLandingLightMemo = "LDG LIGHTS ON";
// The landing light switch reads on at exactly this value.
constexpr double kLandingLightsOn = 1.0;

double Strobe(mirl::ElementRow*) { return Lamp(Var::StrobeLights_bool); }
double Beacon(mirl::ElementRow*) { return Lamp(Var::BeaconLights_bool); }
double Wing(mirl::ElementRow*) { return Lamp(Var::WingLights_bool); }
double NavLogo(mirl::ElementRow*) { return Lamp(Var::NavLogoLights_bool); }
double RunwayTurnoff(mirl::ElementRow*) { return Lamp(Var::RunwayTurnoffLights_bool); }
double Nose(mirl::ElementRow*) { return Lamp(Var::NoseLights_bool); }
double PanelLight(mirl::ElementRow*) { return Lamp(Var::PanelLights_bool); }
double Dome(mirl::ElementRow*) { return kLampDark; }
double SeatBelts(mirl::ElementRow*) { return Lamp(State.SeatBelt); }
double NoSmokingSign(mirl::ElementRow*) { return Lamp(State.NoSmoking); }

// Both landing light pictures keep the memo: it is added once, whichever is drawn first.
double Land(mirl::ElementRow*) {
  const bool on = Real(Var::LandingLights_bool) == kLandingLightsOn;
  if (on && !State.LandingLightMemoShown) {
    addMessage(kLandingLightMemo, MessageLevel::Memo);
    State.LandingLightMemoShown = 1;
  } else if (!on && State.LandingLightMemoShown) {
    removeMessage(kLandingLightMemo);
    State.LandingLightMemoShown = 0;
  }
  return Lamp(Var::LandingLights_bool);
}

mirl::ElementRow LightsElements[] = {
    Background(bitmap::LightsBackground),
    Picture("STROBE switch", bitmap::ToggleSwitch, kStrobe.picture, Strobe),
    Picture("BEACON switch", bitmap::ToggleSwitch, kBeacon.picture, Beacon),
    Picture("WING switch", bitmap::ToggleSwitch, kWing.picture, Wing),
    Picture("NAV-LOGO switch", bitmap::ToggleSwitch, kNavLogo.picture, NavLogo),
    Picture("RWY TURN switch", bitmap::ToggleSwitch, kRunwayTurnoff.picture, RunwayTurnoff),
    Picture("LAND L switch", bitmap::LandingLightSwitch, kLandLeft, Land),
    Picture("LAND R switch", bitmap::LandingLightSwitch, kLandRight, Land),
    Picture("NOSE switch", bitmap::ToggleSwitch, kNose.picture, Nose),
    Picture("PANEL switch", bitmap::ToggleSwitch, kPanel.picture, PanelLight),
    Picture("DOME switch", bitmap::ToggleSwitch, kDome, Dome),
    Picture("SEAT BELTS switch", bitmap::ToggleSwitch, kSeatBelts.picture, SeatBelts),
    Picture("NO SMOKING switch", bitmap::ToggleSwitch, kNoSmoking.picture, NoSmokingSign),
};

// Mouse handlers.

int32_t NavLogoSwitch(mirl::MouseAreaRow*, uint32_t) {
  Send(Event::NavLightsToggle);
  Send(Event::LogoLightsToggle);
  PlaySound(Sound::CLICK);
  return kHandled;
}

int32_t Sign(int32_t& flag, const char* key) {
  flag = Toggled(flag);
  PlaySound(Sound::Button_Press);
  PlaySound(Sound::SIGN);
  WriteSettingInt(key, flag);
  return kHandled;
}
int32_t SeatBeltsSign(mirl::MouseAreaRow*, uint32_t) { return Sign(State.SeatBelt, "SeatBelt"); }
int32_t NoSmokingSwitch(mirl::MouseAreaRow*, uint32_t) { return Sign(State.NoSmoking, "NoSmoking"); }

mirl::MouseAreaRow LightsAreas[] = {
    WholeGauge(bitmap::LightsBackground),
    ChildArea("STROBE", kStrobe.area, SendEvent<Event::StrobeLightsToggle, Sound::CLICK>),
    ChildArea("BEACON", kBeacon.area, SendEvent<Event::BeaconLightsToggle, Sound::CLICK>),
    ChildArea("WING", kWing.area, SendEvent<Event::WingLightsToggle, Sound::CLICK>),
    ChildArea("NAV-LOGO", kNavLogo.area, NavLogoSwitch),
    ChildArea("RWY TURN", kRunwayTurnoff.area, SendEvent<Event::RunwayTurnoffLightsToggle, Sound::CLICK>),
    ChildArea("LAND", kLand, SendEvent<Event::LandingLightsToggle, Sound::CLICK>),
    ChildArea("NOSE", kNose.area, SendEvent<Event::NoseLightsToggle, Sound::CLICK>),
    ChildArea("PANEL", kPanel.area, SendEvent<Event::PanelLightsToggle, Sound::CLICK>),
    ChildArea("SEAT BELTS", kSeatBelts.area, SeatBeltsSign),
    ChildArea("NO SMOKING", kNoSmoking.area, NoSmokingSwitch),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow LightsGauge = MakeGauge("Lights", 356, LightsElements, LightsAreas, LightingCallback);

} // namespace mirl::panels
