// Page Keys: the ECAM control panel. The system page keys with their lights, ALL (cycles the pages),
// CLR, TO CONFIG, EMER CANC and the integral-lighting knob, which the battery switch overrides.
//
// Host variables read: BatterySwitch_bool, OnGround_bool.
// Events sent: none.
// Sounds: CLICK (INTEG LT), Button_Press (every key; twice for CLR).
// State written: IntegLight (with its settings key), SdPage, SdAutoPage, SdManualHold, SdCycleAll,
// SdFctlCall, ChecklistState, WarningAck; the page calls FuelPageCall1, FuelPageCall2, OilPageCall,
// VacuumPageCall, ElecPageCall, HydPageCall, EngPageCall (pending ones become seen).
#include "ecam/ecam_panel_geometry.h"
#include "ecam/gauges.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/settings.h"
#include "module/sound_bank.h"

namespace mirl::ecam {
namespace {

using namespace panel;
using host::Var;

constexpr auto kIcon = mirl::ElementKind::Icon;

double IntegLightKnob(mirl::ElementRow*) { return Lamp(State.IntegLight); }

// Key light K of the table: lit while its page is shown.
template <int K>
double PageLight(mirl::ElementRow*) {
  return Lamp(State.SdPage == kKeyLights[K].page);
}

template <int K>
constexpr mirl::ElementRow KeyLightRow() {
  const KeyLight& k = kKeyLights[K];
  return {.name = k.name,
          .kind = kIcon,
          .bitmap = k.bitmap,
          .x = k.key.x,
          .y = k.key.y,
          .parent = 0,
          .sources = {{.update = WithLighting<PageLight<K>>}}};
}

// clang-format off
mirl::ElementRow PageKeysElements[] = {
    Background(bitmap::PageKeysBackground),
    {.name = "INTEG LT knob", .kind = kIcon, .bitmap = bitmap::IntegLightKnob, .x = kIntegLightKnobX,
     .y = kIntegLightKnobY, .parent = 0, .sources = {{.update = WithLighting<IntegLightKnob>}}},
    KeyLightRow<0>(),
    KeyLightRow<1>(),
    KeyLightRow<2>(),
    KeyLightRow<3>(),
    KeyLightRow<4>(),
    KeyLightRow<5>(),
    KeyLightRow<6>(),
    KeyLightRow<7>(),
};
// clang-format on
static_assert(std::size(kKeyLights) == 8, "one light row per key of the table above");

// What every key that acknowledges does last: pending page calls become seen (and hold the page the
// pilot chose against the next automatic change), the flight-control page and the ALL cycle end.
void CommonPageKeyStep() {
  PageCall* const calls[] = {&State.FuelPageCall1, &State.FuelPageCall2, &State.OilPageCall, &State.VacuumPageCall,
                            &State.ElecPageCall,  &State.HydPageCall,   &State.EngPageCall};
  for (PageCall* call : calls) {
    if (*call == PageCall::Pending) {
      State.SdManualHold = 1;
      *call = PageCall::Seen;
    }
  }
  State.SdFctlCall = 0;
  State.SdCycleAll = 0;
  PlaySound(Sound::Button_Press);
}

void ShowPage(SystemPage page) { State.SdPage = page; }

// A key whose second press goes on to the cruise page.
void ShowPageOrCruise(SystemPage page) {
  ShowPage(State.SdPage == page ? SystemPage::Cruise : page);
}

template <SystemPage P>
int32_t PageKey(mirl::MouseAreaRow*, uint32_t) {
  ShowPage(P);
  CommonPageKeyStep();
  return 1;
}

int32_t IntegLt(mirl::MouseAreaRow*, uint32_t) {
  State.IntegLight = Toggled(State.IntegLight);
  PlaySound(Sound::CLICK);
  WriteSettingInt("IntegLight", State.IntegLight);
  return 1;
}

int32_t ToConfig(mirl::MouseAreaRow*, uint32_t) {
  if (OnGround()) State.ChecklistState = ChecklistKind::Takeoff;
  PlaySound(Sound::Button_Press);
  return 1;
}

int32_t EmerCanc(mirl::MouseAreaRow*, uint32_t) {
  State.WarningAck = 1;
  CommonPageKeyStep();
  return 1;
}

int32_t Eng(mirl::MouseAreaRow*, uint32_t) {
  ShowPageOrCruise(SystemPage::Engine);
  CommonPageKeyStep();
  return 1;
}

int32_t Fctl(mirl::MouseAreaRow*, uint32_t) {
  ShowPageOrCruise(SystemPage::FlightControls);
  CommonPageKeyStep();
  return 1;
}

int32_t All(mirl::MouseAreaRow*, uint32_t) {
  State.SdCycleAll = Toggled(State.SdCycleAll);
  PlaySound(Sound::Button_Press);
  return 1;
}

int32_t Clr(mirl::MouseAreaRow*, uint32_t) {
  State.ChecklistState = ChecklistKind::None;
  State.SdAutoPage = AutoPageCode::None;
  CommonPageKeyStep();
  State.SdManualHold = 0;
  PlaySound(Sound::Button_Press);
  return 1;
}

// clang-format off
mirl::MouseAreaRow PageKeysAreas[] = {
    WholeGauge(bitmap::PageKeysBackground),
    ChildArea("INTEG LT", kIntegLightArea, IntegLt),
    ChildArea("TO CONFIG", kToConfigKey, ToConfig),
    ChildArea("EMER CANC", kEmerCancKey, EmerCanc),
    ChildArea("ENG", kEngKey, Eng),
    ChildArea("PRESS", kPressKey, PageKey<SystemPage::CabinPressure>),
    ChildArea("ELEC", kElecKey, PageKey<SystemPage::Electrical>),
    ChildArea("HYD", kHydKey, PageKey<SystemPage::Hydraulics>),
    ChildArea("FUEL", kFuelKey, PageKey<SystemPage::Fuel>),
    ChildArea("DOOR", kDoorKey, PageKey<SystemPage::Doors>),
    ChildArea("WHEEL", kWheelKey, PageKey<SystemPage::Wheels>),
    ChildArea("F/CTL", kFctlKey, Fctl),
    ChildArea("ALL", kAllKey, All),
    ChildArea("CLR", kClrKey, Clr),
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

// Without the battery there is no panel lighting to switch on.
void PageKeysCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  if (service != host::ServiceNumber::PreUpdate) return;
  LightingFollowsIntegLight(gauge);
  if (Integer(Var::BatterySwitch_bool) == 0) State.IntegLight = 0;
}

} // namespace

mirl::GaugeRow PageKeysGauge = MakeGauge("Page Keys", 222, PageKeysElements, PageKeysAreas, PageKeysCallback);

} // namespace mirl::ecam
