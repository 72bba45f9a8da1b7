// Landing Gear: the gear indication lights and the autobrake pushbuttons LO, MED and MAX. A button
// arms its level (MAX stands for RTO on the ground) by stepping the host's autobrake selector and
// writes its message into the E/WD's memo slot 2; pressed again it disarms. The lights' updates
// disarm the autobrake by themselves: an RTO after lift-off, and a level armed in flight once the
// aircraft has stopped after landing. The DECEL lights show the brakes working.
//
// Host variables read: LeftGearPosition_pos16k, NoseGearPosition_pos16k, RightGearPosition_pos16k,
// AutobrakeSetting_enum, OnGround_bool, GroundSpeed_fps, GroundSpeedMetric_mps, LeftBrake_raw,
// SimulationTime_s.
// Events sent: AutobrakeIncrease, AutobrakeDecrease.
// Sounds: Button_Press.
// State written: MemoSlots[2] and MemoSlotStart[2]; the gauge's own AutobrakeLow, AutobrakeMed,
// AutobrakeMax and AutobrakeArmedInFlight.
#include <algorithm>

#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/message_list.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/pedestal_geometry.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace pedestal;
using namespace pedestal::landing_gear;

// The host's autobrake selector positions; 4 is a position the panel never selects.
enum class AutobrakeSetting : int32_t { Rto = 0, Off = 1, Lo = 2, Med = 3, Max = 5 };
constexpr int32_t kLowestSetting = 0, kHighestSetting = 5;

constexpr int kAutobrakeMemoSlot = 2;
constexpr double kUntimed = 0.0;

// Below this ground speed the aircraft has stopped; above these the brakes are felt.
constexpr double kStoppedFps = 3.0;
constexpr double kDecelBrake = 4000.0;
constexpr double kDecelSpeedMps = 1.0;

enum class Button : int { Lo = 0, Med = 1, Max = 2 };

int32_t& Armed(Button b) {
  switch (b) {
    case Button::Lo: return State.AutobrakeLow;
    case Button::Med: return State.AutobrakeMed;
    default: return State.AutobrakeMax;
  }
}

bool Airborne() { return Integer(Var::OnGround_bool) == 0; }

// Steps the host's selector to `level`, one event a position. A reading outside the selector's
// positions counts as its nearest end, so a wild value never sends more steps than the selector has.
void SetAutobrakeLevel(AutobrakeSetting level) {
  const int32_t n = static_cast<int32_t>(level);
  for (int32_t p = std::clamp(Integer(Var::AutobrakeSetting_enum), kLowestSetting, kHighestSetting); p != n;) {
    if (p < n) {
      Send(Event::AutobrakeIncrease);
      ++p;
    } else {
      Send(Event::AutobrakeDecrease);
      --p;
    }
  }
  if (level == AutobrakeSetting::Off)
    State.AutobrakeArmedInFlight = 0;
  else if (Airborne())
    State.AutobrakeArmedInFlight = 1;
}

void Memo(const char* text, double start_s) {
  setMemoSlot(kAutobrakeMemoSlot, text);
  State.MemoSlotStart[kAutobrakeMemoSlot] = start_s;
}

void Disarm(Button b) {
  SetAutobrakeLevel(AutobrakeSetting::Off);
  Armed(b) = 0;
  Memo("AUTOBK OFF", SimulationTime());
}

void ArmOnly(Button b) {
  State.AutobrakeLow = State.AutobrakeMed = State.AutobrakeMax = 0;
  Armed(b) = 1;
}

void LoAction() {
  if (State.AutobrakeLow) return Disarm(Button::Lo);
  SetAutobrakeLevel(AutobrakeSetting::Lo);
  ArmOnly(Button::Lo);
  Memo("AUTOBK LOW", kUntimed);
}

void MedAction() {
  if (State.AutobrakeMed) return Disarm(Button::Med);
  SetAutobrakeLevel(AutobrakeSetting::Med);
  ArmOnly(Button::Med);
  Memo("AUTOBK MED", kUntimed);
}

void MaxAction() {
  if (State.AutobrakeMax) return Disarm(Button::Max);
  if (Airborne()) {
    SetAutobrakeLevel(AutobrakeSetting::Max);
    Memo("AUTOBK MAX", kUntimed);
  } else {
    SetAutobrakeLevel(AutobrakeSetting::Rto);
    Memo("AUTOBK RTO", kUntimed);
  }
  ArmOnly(Button::Max);
}

void Action(Button b) {
  switch (b) {
    case Button::Lo: return LoAction();
    case Button::Med: return MedAction();
    case Button::Max: return MaxAction();
  }
}

// Lights.

constexpr Var kLeg[kLegs] = {Var::LeftGearPosition_pos16k, Var::NoseGearPosition_pos16k, Var::RightGearPosition_pos16k};

template <int L>
double DownLight(mirl::ElementRow* e) {
  return LampPicture(e, Real(kLeg[L]) >= kLegDownLocked);
}

template <int L>
double UnlockedLight(mirl::ElementRow* e) {
  const double position = Real(kLeg[L]);
  return LampPicture(e, position != kLegUp && position != kLegDownLocked);
}

double LoArmedLight(mirl::ElementRow* e) { return LampPicture(e, State.AutobrakeLow != 0); }
double MedArmedLight(mirl::ElementRow* e) { return LampPicture(e, State.AutobrakeMed != 0); }

// An RTO selected on the ground is given up at lift-off.
double MaxArmedLight(mirl::ElementRow* e) {
  if (Airborne() && Integer(Var::AutobrakeSetting_enum) == static_cast<int32_t>(AutobrakeSetting::Rto)) MaxAction();
  return LampPicture(e, State.AutobrakeMax != 0);
}

// A level armed in flight disarms itself once the aircraft has stopped.
template <Button B>
double DecelLight(mirl::ElementRow* e) {
  if (!Armed(B)) return LampPicture(e, false);
  if (Real(Var::GroundSpeed_fps) < kStoppedFps && State.AutobrakeArmedInFlight) Action(B);
  return LampPicture(e, Real(Var::LeftBrake_raw) > kDecelBrake && Real(Var::GroundSpeedMetric_mps) > kDecelSpeedMps);
}

constexpr int kLo = static_cast<int>(Button::Lo), kMed = static_cast<int>(Button::Med), kMax = static_cast<int>(Button::Max);

mirl::ElementRow LandingGearElements[] = {
    Background(bitmap::LandingGearBackground),
    Picture("left gear down light", bitmap::GearDownLight, kDownLight[0], DownLight<0>),
    Picture("nose gear down light", bitmap::GearDownLight, kDownLight[1], DownLight<1>),
    Picture("right gear down light", bitmap::GearDownLight, kDownLight[2], DownLight<2>),
    Picture("left gear UNLK light", bitmap::GearUnlockedLight, kUnlockedLight[0], UnlockedLight<0>),
    Picture("nose gear UNLK light", bitmap::GearUnlockedLight, kUnlockedLight[1], UnlockedLight<1>),
    Picture("right gear UNLK light", bitmap::GearUnlockedLight, kUnlockedLight[2], UnlockedLight<2>),
    Picture("LO armed light", bitmap::AutobrakeArmedLight, kArmedLight[kLo], LoArmedLight),
    Picture("MED armed light", bitmap::AutobrakeArmedLight, kArmedLight[kMed], MedArmedLight),
    Picture("MAX armed light", bitmap::AutobrakeArmedLight, kArmedLight[kMax], MaxArmedLight),
    Picture("LO DECEL light", bitmap::AutobrakeDecelLight, kDecelLight[kLo], DecelLight<Button::Lo>),
    Picture("MED DECEL light", bitmap::AutobrakeDecelLight, kDecelLight[kMed], DecelLight<Button::Med>),
    Picture("MAX DECEL light", bitmap::AutobrakeDecelLight, kDecelLight[kMax], DecelLight<Button::Max>),
};

// Mouse handlers.

template <Button B>
int32_t Press(mirl::MouseAreaRow*, uint32_t) {
  Action(B);
  PlaySound(Sound::Button_Press);
  return kHandled;
}

constexpr auto kHand = host::CursorHand;
constexpr auto kLeft = host::MouseLeftClick;

mirl::MouseAreaRow LandingGearAreas[] = {
    WholeGauge(bitmap::LandingGearBackground, kHelpId),
    ChildArea("LO", kButton[kLo], Press<Button::Lo>, kHand, kLeft),
    ChildArea("MED", kButton[kMed], Press<Button::Med>, kHand, kLeft),
    ChildArea("MAX", kButton[kMax], Press<Button::Max>, kHand, kLeft),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow LandingGearGauge =
    MakeGauge("Landing Gear", kWidthMm, LandingGearElements, LandingGearAreas, LightingCallback);

} // namespace mirl::panels
