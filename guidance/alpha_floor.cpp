// Alpha-Floor: the service gauge of the flight envelope protections. On every call it works the flap
// speed switch; on service 6, while ELAC 1 is on, it runs alpha floor (slow with full flap in flight:
// thrust and its pulses), the bank angle protection (beyond 33 degrees either way a roll back toward
// level, unless the pilot is rolling) and the stall thrust.
//
// Host variables read: FlapSurface_pos16k, IndicatedAirspeed_kt, FlapSpeedSwitch_bool, OnGround_bool,
// BankAngleWrapped_deg, StallWarning_bool, SimulationTime_s.
// Events sent: FlapSpeedSwitchOn, FlapSpeedSwitchOff, ApplyAlphaFloorThrust, PulseAlphaFloorThrust,
// BankCorrectionLow, BankCorrectionHigh, BankCorrectionNeutral.
// Sounds: Cavalry_Charge (onset of alpha floor and of bank angle).
// State written: the "ALPHA FLOOR" and "BANK ANGLE" warnings in MessageList. Reads Elac1On,
// AileronAxisInput and FlapThreshold.
#include "guidance/gauges.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/flap_table.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/message_list.h"
#include "module/sound_bank.h"

namespace mirl::guidance {
namespace {

using host::Event;
using host::Var;

constexpr const char* kAlphaFloorWarning = "ALPHA FLOOR";
constexpr const char* kBankAngleWarning = "BANK ANGLE";

// The flap speed switch is on from the second flap threshold above this speed.
constexpr int kFlapSpeedSwitchThreshold = 2;
constexpr double kFlapSpeedSwitchKt = 150.0;

// Alpha floor: slower than this with the flaps fully out, airborne.
constexpr double kAlphaFloorKt = 125.0;
constexpr int kPulsesPerBurst = 4;
constexpr double kPulseIntervalS = 1.5;

// Bank angle, 0..360: beyond 33 degrees either way the warning, beyond 67 the neutral roll command.
constexpr double kLevelDeg = 0.0, kInvertedDeg = 180.0, kFullCircleDeg = 360.0;
constexpr double kBankWarningDeg = 33.0;
constexpr double kBankLimitDeg = 67.0;

// Strictly more than `limit` either way, and never exactly inverted.
bool BankBeyond(double bank_deg, double limit_deg) {
  return (bank_deg > kLevelDeg + limit_deg && bank_deg < kInvertedDeg) ||
         (bank_deg > kInvertedDeg && bank_deg < kFullCircleDeg - limit_deg);
}

bool NoRollInput() { return State.AileronAxisInput == 0; }

void FlapSpeedSwitch() {
  const bool wanted = Real(Var::FlapSurface_pos16k) >= State.FlapThreshold[kFlapSpeedSwitchThreshold] &&
                      Real(Var::IndicatedAirspeed_kt) > kFlapSpeedSwitchKt;
  const bool on = On(Var::FlapSpeedSwitch_bool);
  if (wanted && !on) Send(Event::FlapSpeedSwitchOn);
  else if (!wanted && on) Send(Event::FlapSpeedSwitchOff);
}

void AlphaFloor(double now) {
  const bool holds = Real(Var::IndicatedAirspeed_kt) < kAlphaFloorKt &&
                     Real(Var::FlapSurface_pos16k) == kFullFlap && !OnGround();
  if (holds) {
    if (!State.AlphaFloorActive) {
      PlaySound(Sound::Cavalry_Charge);
      addMessage(kAlphaFloorWarning, MessageLevel::Warning);
      State.AlphaFloorActive = 1;
    }
    Send(Event::ApplyAlphaFloorThrust);
    if (State.AlphaFloorPulseTime == 0.0) {
      for (int i = 0; i < kPulsesPerBurst; ++i) Send(Event::PulseAlphaFloorThrust);
      State.AlphaFloorPulseTime = now;
    }
  } else if (State.AlphaFloorActive) {
    removeMessage(kAlphaFloorWarning);
    State.AlphaFloorActive = 0;
  }
}

void BankAngle(double bank_deg) {
  if (BankBeyond(bank_deg, kBankWarningDeg)) {
    if (!State.BankAngleActive) {
      PlaySound(Sound::Cavalry_Charge);
      addMessage(kBankAngleWarning, MessageLevel::Warning);
      State.BankAngleActive = 1;
    }
    if (NoRollInput()) Send(bank_deg < kInvertedDeg ? Event::BankCorrectionLow : Event::BankCorrectionHigh);
  } else if (State.BankAngleActive) {
    removeMessage(kBankAngleWarning);
    State.BankAngleActive = 0;
    if (NoRollInput()) Send(Event::BankCorrectionNeutral);
  }
  if (BankBeyond(bank_deg, kBankLimitDeg)) Send(Event::BankCorrectionNeutral);
}

void EnvelopeProtections() {
  const double now = SimulationTime();
  if (State.AlphaFloorPulseTime != 0.0 && State.AlphaFloorPulseTime + kPulseIntervalS <= now)
    State.AlphaFloorPulseTime = 0.0;
  AlphaFloor(now);
  BankAngle(Real(Var::BankAngleWrapped_deg));
  if (On(Var::StallWarning_bool)) Send(Event::ApplyAlphaFloorThrust);
}

mirl::ElementRow AlphaFloorElements[] = {
    Background(bitmap::BlackPatch),
};

void AlphaFloorCallback(mirl::GaugeRow*, host::ServiceNumber service, uintptr_t) {
  FlapSpeedSwitch();
  if (service == host::ServiceNumber::PreUpdate && State.Elac1On) EnvelopeProtections();
}

} // namespace

mirl::GaugeRow AlphaFloorGauge = MakeGauge("Alpha-Floor", 10, AlphaFloorElements, AlphaFloorCallback);

} // namespace mirl::guidance
