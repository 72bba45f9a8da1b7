// The autoflight logic over the host's single autopilot: managed speed and altitude pushed to the host as
// targets, the flight phase, the two-autopilot autoland with its flare and roll-out, the retard callout,
// and the memos that tell the crew the autopilot or the autothrust has dropped out.
//
// Host variables read: OnGround_bool, IndicatedAirspeed_kt and MachNumber_raw (through SpeedForMach),
// IndicatedAltitude_ft, AutopilotEngaged_bool, AutopilotAltitudeHold_bool, AutopilotAltitudeTarget_ft,
// AutopilotGlideslopeHold_bool, AutopilotLocaliserHold_bool, AutopilotAirspeedHold_bool,
// AutopilotMachHold_bool, AutothrustArmed_bool, FlapSurface_pos16k, GroundSpeed_fps, SimulationTime_s,
// RadioAltitude_m, DecisionHeight_m, AutobrakeSetting_enum, LocaliserValid_bool, GlideslopeValid_bool,
// Nav1IsLandingSystem_bool.
// Events sent: AutothrustArmToggle, MachHoldToggle, AirspeedHoldToggle, SetAirspeedTarget,
// AltitudeHoldToggle, SetAltitudeTarget, ThrottleIdle, RolloutFastStep, RolloutSlowStep, RolloutStopped,
// AutopilotToggle.
// Sounds: CHIME (autoland engaged, new flight phase), Clicker (thrust cut in the flare), Retard, beep3
// (managed altitude without a cruise altitude).
// State written: SpeedManaged, AltitudeManaged, ManagedSpeedTarget, FlightPhase, AutolandActive,
// Autopilot2Engaged (cleared when the roll-out ends), MemoSlots 0 and 1 with their start times.
#include "guidance/autoflight.h"

#include <algorithm>
#include <cmath>

#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/message_list.h"
#include "module/numeric.h"
#include "module/sound_bank.h"
#include "module/speed_for_mach.h"

namespace mirl::guidance {
namespace {

using host::Event;
using host::Var;

using host::units::kFeetPerMetre;
using host::units::kKnotsPerFootPerSecond;

// Autoland: the flare begins below this radio height; the roll-out brakes softly above the fast speed
// and stops the aircraft once it is slower than the stop speed.
constexpr double kFlareHeightFt = 30.0;
constexpr int32_t kAutobrakeOff = 1; // autobrake settings above OFF (LO, MED, MAX) let autoland engage
constexpr double kRolloutFastKt = 60.0;
constexpr double kRolloutStoppedFps = 3.0;
// The retard callout asks for idle while the levers are still above this.
constexpr int32_t kRetardLeverPercent = 5;

// Flight phase: the cruise altitude counts as reached within this band.
constexpr double kCruiseCaptureFt = 500.0;

// Managed speed by phase.
constexpr double kManagedMach = 0.82;
constexpr double kLowSpeedKt = 240.0;           // below the speed limit altitude
constexpr double kClimbCruiseLimitFt = 10000.0; // climb and cruise
constexpr double kDescentLowLimitFt = 12000.0;  // descent: 240 kt below this
constexpr double kDescentMidLimitFt = 14000.0;  // descent: 260 kt below this
constexpr double kDescentMidSpeedKt = 260.0;
constexpr double kHighSpeedKt = 280.0; // the speed that meets the Mach at the crossover altitude
constexpr double kMaxSpeedMargin = 0.95;

// The speed for each flap configuration reached, most extended first; the first match wins.
struct FlapLimit {
  int configuration; // FlapThreshold entry
  double speed_kt;
};
// clang-format off
constexpr FlapLimit kFlapLimits[] = {
    {.configuration = 5, .speed_kt = 160.0},
    {.configuration = 4, .speed_kt = 170.0},
    {.configuration = 3, .speed_kt = 185.0},
    {.configuration = 2, .speed_kt = 200.0},
    {.configuration = 1, .speed_kt = 220.0},
};
// clang-format on

enum MemoSlot : int { AutopilotMemo = 0, AutothrustMemo = 1 };

double RadioAltitudeFt() { return Real(Var::RadioAltitude_m) * kFeetPerMetre; }

bool AutolandConditionHolds() {
  return On(Var::AutopilotEngaged_bool) && Integer(Var::AutobrakeSetting_enum) > kAutobrakeOff &&
         On(Var::AutopilotGlideslopeHold_bool) && On(Var::AutopilotLocaliserHold_bool) &&
         On(Var::Nav1IsLandingSystem_bool) && On(Var::GlideslopeValid_bool) && On(Var::LocaliserValid_bool) &&
         Real(Var::RadioAltitude_m) < Real(Var::DecisionHeight_m) &&
         (On(Var::AutothrustArmed_bool) || RadioAltitudeFt() < kFlareHeightFt) && State.AutolandPermitted &&
         State.Autopilot2Engaged;
}

void AutolandEngagement(bool on_ground) {
  if (AutolandConditionHolds()) {
    if (!State.AutolandActive) {
      PlaySound(Sound::CHIME);
      State.AutolandThrustCut = 0;
    }
    State.AutolandActive = 1;
  } else if (State.AutolandActive && !on_ground) {
    // An autoland that drops out in the air may not come back before the next landing.
    State.AutolandActive = 0;
    State.AutolandPermitted = 0;
  }
}

void Flare(bool on_ground) {
  if (on_ground || !(RadioAltitudeFt() < kFlareHeightFt)) return;
  if (State.AutolandActive) {
    if (!State.AutolandThrustCut) {
      Send(Event::AutothrustArmToggle);
      PlaySound(Sound::Clicker);
      State.AutolandThrustCut = 1;
    }
    Send(Event::ThrottleIdle);
  } else if (State.ThrustLeverPercent > kRetardLeverPercent && State.LandingArmed) {
    PlaySound(Sound::Retard);
  }
}

void Rollout(bool on_ground) {
  if (!on_ground) return;
  State.AutolandPermitted = 1;
  if (!State.AutolandActive) return;
  if (!On(Var::AutopilotEngaged_bool) || !State.Autopilot2Engaged) State.AutolandActive = 0;
  const double ground_speed_fps = Real(Var::GroundSpeed_fps);
  if (ground_speed_fps * kKnotsPerFootPerSecond > kRolloutFastKt) {
    Send(Event::RolloutFastStep);
    return;
  }
  Send(Event::RolloutSlowStep);
  if (ground_speed_fps < kRolloutStoppedFps) {
    if (On(Var::AutopilotEngaged_bool)) Send(Event::AutopilotToggle);
    Send(Event::ThrottleIdle);
    Send(Event::RolloutStopped);
    State.AutolandActive = 0;
    State.Autopilot2Engaged = 0;
  }
}

void AdvanceFlightPhase(bool on_ground) {
  if (on_ground) {
    State.FlightPhase = FlightPhase::Ground;
    return;
  }
  switch (State.FlightPhase) {
    case FlightPhase::Climb:
      if (State.CruiseAltStatus &&
          std::fabs(Real(Var::IndicatedAltitude_ft) - State.CruiseAltValue) < kCruiseCaptureFt) {
        State.FlightPhase = FlightPhase::Cruise;
        PlaySound(Sound::CHIME);
      }
      break;
    case FlightPhase::Cruise:
      if (State.CruiseAltStatus && State.CruiseAltValue > Real(Var::AutopilotAltitudeTarget_ft)) {
        State.FlightPhase = FlightPhase::Descent;
        PlaySound(Sound::CHIME);
      }
      break;
    case FlightPhase::Descent: break; // until the ground
    case FlightPhase::Ground:
    default: // a phase the settings file cannot mean counts as just airborne
      State.FlightPhase = FlightPhase::Climb;
      break;
  }
}

double PhaseSpeedTarget() {
  const double altitude_ft = Real(Var::IndicatedAltitude_ft);
  switch (State.FlightPhase) {
    case FlightPhase::Climb:
      if (altitude_ft < kClimbCruiseLimitFt) return kLowSpeedKt;
      return std::min(kHighSpeedKt, SpeedForMach(kManagedMach));
    case FlightPhase::Cruise:
      if (altitude_ft < kClimbCruiseLimitFt) return kLowSpeedKt;
      return std::max(kHighSpeedKt, SpeedForMach(kManagedMach));
    case FlightPhase::Descent:
      if (altitude_ft < kDescentLowLimitFt) return kLowSpeedKt;
      if (altitude_ft < kDescentMidLimitFt) return kDescentMidSpeedKt;
      return std::min(kHighSpeedKt, SpeedForMach(kManagedMach));
    case FlightPhase::Ground:
    default: return 0.0;
  }
}

double ManagedTarget() {
  double target = PhaseSpeedTarget();
  // MaxSpeed is 0 until the PFD has worked it out; a cap of 0 kt would stall the aircraft.
  if (State.MaxSpeed > 0.0 && target > State.MaxSpeed) target = kMaxSpeedMargin * State.MaxSpeed;
  const double flap = Real(Var::FlapSurface_pos16k);
  for (const FlapLimit& limit : kFlapLimits) {
    if (flap >= State.FlapThreshold[limit.configuration]) return limit.speed_kt;
  }
  return target;
}

void SendManagedSpeed() {
  if (!State.SpeedManaged) return;
  if (State.ManagedSpeedTarget != State.LastSentSpeedTarget)
    Send(Event::SetAirspeedTarget, TruncateToInt(State.ManagedSpeedTarget));
  State.LastSentSpeedTarget = State.ManagedSpeedTarget;
}

void SendManagedAltitude() {
  if (!State.AltitudeManaged) return;
  if (State.CruiseAltStatus) {
    if (State.CruiseAltValue != State.LastSentAltitudeTarget) Send(Event::SetAltitudeTarget, State.CruiseAltValue);
  } else {
    // Nothing to manage toward: tell the crew and fall back to the FCU's altitude.
    PlaySound(Sound::beep3);
    SelectAltitude();
  }
  State.LastSentAltitudeTarget = State.CruiseAltValue;
}

void ClearMemo(MemoSlot slot) {
  setMemoSlot(slot, "");
  State.MemoSlotStart[slot] = 0.0;
}

void TimedMemo(MemoSlot slot, const char* text) {
  setMemoSlot(slot, text);
  State.MemoSlotStart[slot] = SimulationTime();
}

} // namespace

void ManageSpeed() {
  State.SpeedManaged = 1;
  if (!On(Var::AutothrustArmed_bool)) Send(Event::AutothrustArmToggle);
  if (On(Var::AutopilotMachHold_bool)) Send(Event::MachHoldToggle);
  if (!On(Var::AutopilotAirspeedHold_bool)) Send(Event::AirspeedHoldToggle);
  Send(Event::SetAirspeedTarget, TruncateToInt(State.ManagedSpeedTarget));
}

void SelectSpeed() {
  State.SpeedManaged = 0;
  if (On(Var::AutopilotAirspeedHold_bool)) Send(Event::AirspeedHoldToggle);
}

void ManageAltitude() {
  State.AltitudeManaged = 1;
  if (On(Var::AutopilotAltitudeHold_bool)) Send(Event::AltitudeHoldToggle);
}

void SelectAltitude() {
  State.AltitudeManaged = 0;
  Send(Event::SetAltitudeTarget, State.CruiseAltValue);
  if (!On(Var::AutopilotAltitudeHold_bool)) Send(Event::AltitudeHoldToggle);
}

void AutoflightUpdate() {
  const bool on_ground = OnGround();
  AutolandEngagement(on_ground);
  Flare(on_ground);
  Rollout(on_ground);
  AdvanceFlightPhase(on_ground);
  State.ManagedSpeedTarget = ManagedTarget();
  SendManagedSpeed();
  SendManagedAltitude();
}

void AutopilotDisconnectWatch() {
  if (On(Var::AutopilotEngaged_bool)) {
    if (!OnGround()) State.AutopilotWatch = 1;
    if (!State.AutolandActive) ClearMemo(AutopilotMemo);
  } else if (State.AutopilotWatch) {
    if (State.AltitudeManaged) SelectAltitude();
    TimedMemo(AutopilotMemo, "A/P OFF");
    State.AutopilotWatch = 0;
  }
}

void AutothrustDisconnectWatch() {
  if (On(Var::AutothrustArmed_bool)) {
    ClearMemo(AutothrustMemo);
    State.AutothrustWatch = 1;
  } else if (State.AutothrustWatch) {
    if (State.SpeedManaged) SelectSpeed();
    TimedMemo(AutothrustMemo, "A/THR OFF");
    State.AutothrustWatch = 0;
  }
}

} // namespace mirl::guidance
