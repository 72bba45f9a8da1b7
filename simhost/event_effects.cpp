/*
 * Answers each event by writing host variables, driven by a constant table instead of a branch per
 * event. ApplyEventEffect scans the table, and for each row that matches the event it reads the
 * row's variable, works out a new value from the row's effect and writes it back to the host. It
 * then refreshes any second variable that has to agree with the first. Rows run in table order and
 * each reads the host afresh, so a later row of the same event sees what an earlier one wrote.
 * Nothing is remembered here between calls: the host's variables hold all the state.
 */
#include "simhost/event_effects.h"

#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"

namespace simhost {
namespace {

using host::Event;
using host::Var;

// The effect decides which other fields of a row count: `on` for Toggle, `scale` for SetValue,
// `amount` for SetFixed and Step, the bounds and `wrap` for Step, `from` for Copy and Swap. A
// field the effect does not use is ignored without complaint, so a row with the wrong effect still
// compiles.
enum class Effect {
  // There is no middle state: a variable that stands at any value but 0, even one other than `on`,
  // goes to 0 first and reaches `on` with the next event.
  Toggle,   // 0 becomes `on` (1 unless given), anything else 0
  SetValue, // the variable takes the event's value times `scale`
  SetFixed, // the variable takes `amount`, whatever the event's value
  // The upper bound is reachable when held but not when wrapping: an autobrake setting can stand
  // at 5, while a heading stepped to 360 reads 0.
  Step,     // the variable moves by `amount`: wrapping into [low, high) when `wrap`, else held in [low, high]
  Copy,     // the variable takes the value of `from`
  Swap,     // the variable and `from` exchange their values
};

// What else changes with the variable, so the cockpit never reads two settings that disagree.
enum class Follow { Nothing, InchesFromHectopascals, WrappedBankFromBank };

// One row of the table: an event, the variable it changes and how. The rows use designated
// initialisers, which must follow the order of declaration, so moving a member here breaks rows
// that name it. A new member needs a default that leaves the existing rows as they are.
struct EventEffect {
  Event event;
  Var var;
  Effect effect;
  // In the variable's own unit; for Step its sign gives the direction, so an increase and a
  // decrease differ only in this sign.
  double amount = 0.0;
  // Equal bounds, as by default, mean that a step has no limits at all, not that the variable is
  // held at 0.
  double low = 0.0, high = 0.0;
  bool wrap = false;
  // The parking brake needs its own value here because the flight model takes it as set only from
  // kFullBrake upward.
  double on = 1.0;
  double scale = 1.0;
  // The default is only a filler for rows that have no source. Copy and Swap rows must name
  // theirs: a Swap left with the default would write into the simulation time.
  Var from = Var::SimulationTime_s;
  // Worked out after the row's own write, from the value the host then holds.
  Follow follow = Follow::Nothing;
};

// Divides hectopascals to give inches of mercury: 1013 / 33.8639 is about 29.91.
constexpr double kHectopascalsPerInch = 33.8639;
// SetAltimeterSetting carries its pressure in sixteenths, so an event value of 16208 sets 1013
// hPa. The row multiplies by the reciprocal in floating point, which keeps the fractions of a
// hectopascal.
constexpr double kSixteenthsPerHectopascal = 16.0;
constexpr double kBrakeSet = host::units::kFullBrake;
// Adding one before halving gives a whole number when the full value is odd.
constexpr double kBrakeHalf = (host::units::kFullBrake + 1) / 2;
constexpr double kHandleFull = host::units::kLastPosition;
constexpr double kRudderTrimStepRad = 6.28 / 3600.0; // a tenth of a degree
// Built on the same 6.28 as the step, so the limit lies 200 steps from centre: 20 degrees in
// tenths. Changing the figure in one of the two alone would break that ratio.
constexpr double kRudderTrimLimitRad = 20.0 * 6.28 / 360.0;
constexpr double kAutobrakeRto = 0.0, kAutobrakeMax = 5.0;
// The flight model's altitude hold uses the magnitude of this target as its limit on climb and
// descent, and reads a target of 0 as its default of 1800 ft/min rather than as level flight.
constexpr double kMaxVerticalSpeedFpm = 6000.0;
constexpr double kVerticalSpeedStepFpm = 100.0;
constexpr double kMaxSpeedTargetKt = 999.0;
constexpr double kMachStep = 0.01;
constexpr double kMaxMachTarget = 0.99;
// These bounds apply to the increase and decrease steps; SetAltimeterSetting stores the scaled
// value it is given.
constexpr double kLowestSettingHpa = 940.0, kHighestSettingHpa = 1050.0;
// From idle at 0, full thrust takes 20 pulses of 0.05; further pulses leave the lever at 1.
constexpr double kFullThrottle = 1.0, kThrottlePulse = 0.05;
// The step is per call, not per second, so the roll rate depends on how often the event comes: 5
// degrees a second means about 17 calls in that second.
constexpr double kBankCorrectionDeg = 0.3; // one call of the protection: about 5 degrees a second
constexpr double kInvertedDeg = 180.0, kFullCircleDeg = 360.0;
// Positive aileron rolls right and positive bank is left wing down, so the row that lowers a
// positive bank pairs with the positive deflection and the row that raises a negative bank with
// the negative one. Keep the signs of bank step and aileron opposite.
constexpr double kCorrectingAileron = 0.2;

// The simulator's answer to each event the gauges send, as far as the cockpit can see it. One row per
// variable an event changes; an event may have several rows, applied in order.
// clang-format off
constexpr EventEffect kEffects[] = {
    // Flight control unit.
    {.event = Event::AutopilotToggle, .var = Var::AutopilotEngaged_bool, .effect = Effect::Toggle},
    {.event = Event::CourseDecrease, .var = Var::SelectedCourse_deg, .effect = Effect::Step, .amount = -1.0, .low = 0.0, .high = 360.0, .wrap = true},
    {.event = Event::CourseIncrease, .var = Var::SelectedCourse_deg, .effect = Effect::Step, .amount = 1.0, .low = 0.0, .high = 360.0, .wrap = true},
    {.event = Event::LocaliserHoldToggle, .var = Var::AutopilotLocaliserHold_bool, .effect = Effect::Toggle},
    {.event = Event::ApproachHoldToggle, .var = Var::AutopilotGlideslopeHold_bool, .effect = Effect::Toggle},
    {.event = Event::VerticalSpeedKnobPush, .var = Var::AutopilotVerticalSpeedTarget_fpm, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::WingLevellerToggle, .var = Var::AutopilotWingLeveller_bool, .effect = Effect::Toggle},
    {.event = Event::CourseKnobPush, .var = Var::Nav1Course_deg, .effect = Effect::Copy, .from = Var::SelectedCourse_deg},
    {.event = Event::HeadingHoldToggle, .var = Var::AutopilotHeadingHold_bool, .effect = Effect::Toggle},
    {.event = Event::AltitudeHoldToggle, .var = Var::AutopilotAltitudeHold_bool, .effect = Effect::Toggle},
    {.event = Event::NavHoldToggle, .var = Var::AutopilotNavHold_bool, .effect = Effect::Toggle},
    {.event = Event::AutothrustArmToggle, .var = Var::AutothrustArmed_bool, .effect = Effect::Toggle},
    {.event = Event::HeadingTargetIncrease, .var = Var::AutopilotHeadingTarget_deg, .effect = Effect::Step, .amount = 1.0, .low = 0.0, .high = 360.0, .wrap = true},
    {.event = Event::HeadingTargetDecrease, .var = Var::AutopilotHeadingTarget_deg, .effect = Effect::Step, .amount = -1.0, .low = 0.0, .high = 360.0, .wrap = true},
    {.event = Event::AirspeedHoldToggle, .var = Var::AutopilotAirspeedHold_bool, .effect = Effect::Toggle},
    {.event = Event::VerticalSpeedIncrease, .var = Var::AutopilotVerticalSpeedTarget_fpm, .effect = Effect::Step, .amount = kVerticalSpeedStepFpm, .low = -kMaxVerticalSpeedFpm, .high = kMaxVerticalSpeedFpm},
    {.event = Event::VerticalSpeedDecrease, .var = Var::AutopilotVerticalSpeedTarget_fpm, .effect = Effect::Step, .amount = -kVerticalSpeedStepFpm, .low = -kMaxVerticalSpeedFpm, .high = kMaxVerticalSpeedFpm},
    {.event = Event::AirspeedTargetIncrease, .var = Var::AutopilotAirspeedTarget_kt, .effect = Effect::Step, .amount = 1.0, .low = 0.0, .high = kMaxSpeedTargetKt},
    {.event = Event::AirspeedTargetDecrease, .var = Var::AutopilotAirspeedTarget_kt, .effect = Effect::Step, .amount = -1.0, .low = 0.0, .high = kMaxSpeedTargetKt},
    {.event = Event::MachHoldToggle, .var = Var::AutopilotMachHold_bool, .effect = Effect::Toggle},
    {.event = Event::MachTargetIncrease, .var = Var::AutopilotMachTarget_mach, .effect = Effect::Step, .amount = kMachStep, .low = 0.0, .high = kMaxMachTarget},
    {.event = Event::MachTargetDecrease, .var = Var::AutopilotMachTarget_mach, .effect = Effect::Step, .amount = -kMachStep, .low = 0.0, .high = kMaxMachTarget},
    {.event = Event::SetAirspeedTarget, .var = Var::AutopilotAirspeedTarget_kt, .effect = Effect::SetValue},
    {.event = Event::SetHeadingTarget, .var = Var::AutopilotHeadingTarget_deg, .effect = Effect::SetValue},
    {.event = Event::SetAltitudeTarget, .var = Var::AutopilotAltitudeTarget_ft, .effect = Effect::SetValue},
    {.event = Event::GpsDrivesNavToggle, .var = Var::GpsDrivesNav_bool, .effect = Effect::Toggle},

    // Autoflight: idle thrust, and the three steps of the autoland roll-out.
    {.event = Event::ThrottleIdle, .var = Var::Engine1ThrottleLever_ratio, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::ThrottleIdle, .var = Var::Engine2ThrottleLever_ratio, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::RolloutFastStep, .var = Var::LeftBrake_raw, .effect = Effect::SetFixed, .amount = kBrakeHalf},
    {.event = Event::RolloutFastStep, .var = Var::RightBrake_raw, .effect = Effect::SetFixed, .amount = kBrakeHalf},
    {.event = Event::RolloutSlowStep, .var = Var::LeftBrake_raw, .effect = Effect::SetFixed, .amount = kBrakeSet},
    {.event = Event::RolloutSlowStep, .var = Var::RightBrake_raw, .effect = Effect::SetFixed, .amount = kBrakeSet},
    {.event = Event::RolloutStopped, .var = Var::ParkingBrake_raw, .effect = Effect::SetFixed, .amount = kBrakeSet},
    {.event = Event::RolloutStopped, .var = Var::LeftBrake_raw, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::RolloutStopped, .var = Var::RightBrake_raw, .effect = Effect::SetFixed, .amount = 0.0},

    // EFIS control panel: the main altimeter setting, kept in both units.
    {.event = Event::AltimeterSettingIncrease, .var = Var::AltimeterSetting_hpa, .effect = Effect::Step, .amount = 1.0, .low = kLowestSettingHpa, .high = kHighestSettingHpa, .follow = Follow::InchesFromHectopascals},
    {.event = Event::AltimeterSettingDecrease, .var = Var::AltimeterSetting_hpa, .effect = Effect::Step, .amount = -1.0, .low = kLowestSettingHpa, .high = kHighestSettingHpa, .follow = Follow::InchesFromHectopascals},
    {.event = Event::SetAltimeterSetting, .var = Var::AltimeterSetting_hpa, .effect = Effect::SetValue, .scale = 1.0 / kSixteenthsPerHectopascal, .follow = Follow::InchesFromHectopascals},

    // Panel switches whose variable the event names.
    {.event = Event::StrobeLightsToggle, .var = Var::StrobeLights_bool, .effect = Effect::Toggle},
    {.event = Event::GearToggle, .var = Var::GearHandleDown_bool, .effect = Effect::Toggle},
    {.event = Event::SetNav1Frequency, .var = Var::Nav1ActiveFrequency_bcd, .effect = Effect::SetValue},
    {.event = Event::SetTransponderCode, .var = Var::TransponderCode_bcd, .effect = Effect::SetValue},
    {.event = Event::SetNav1Course, .var = Var::Nav1Course_deg, .effect = Effect::SetValue},
    {.event = Event::PanelLightsToggle, .var = Var::PanelLights_bool, .effect = Effect::Toggle},
    {.event = Event::LandingLightsToggle, .var = Var::LandingLights_bool, .effect = Effect::Toggle},
    {.event = Event::ParkingBrakeToggle, .var = Var::ParkingBrake_raw, .effect = Effect::Toggle, .on = kBrakeSet},
    {.event = Event::SetSpoilerHandle, .var = Var::SpoilerHandle_pos16k, .effect = Effect::SetValue},
    {.event = Event::ProbeHeatToggle, .var = Var::ProbeHeat_bool, .effect = Effect::Toggle},
    {.event = Event::SetFuelTankSelector, .var = Var::FuelTankSelector_enum, .effect = Effect::SetValue},
    {.event = Event::Engine1MasterOn, .var = Var::Engine1MasterLever_bool, .effect = Effect::SetFixed, .amount = 1.0},
    {.event = Event::Engine1MasterOff, .var = Var::Engine1MasterLever_bool, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::Engine2MasterOn, .var = Var::Engine2MasterLever_bool, .effect = Effect::SetFixed, .amount = 1.0},
    {.event = Event::Engine2MasterOff, .var = Var::Engine2MasterLever_bool, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::FlapSpeedSwitchOn, .var = Var::FlapSpeedSwitch_bool, .effect = Effect::SetFixed, .amount = 1.0},
    {.event = Event::FlapSpeedSwitchOff, .var = Var::FlapSpeedSwitch_bool, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::ArmSpoilers, .var = Var::GroundSpoilersArmed_bool, .effect = Effect::SetFixed, .amount = 1.0},
    {.event = Event::DisarmSpoilers, .var = Var::GroundSpoilersArmed_bool, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::BeaconLightsToggle, .var = Var::BeaconLights_bool, .effect = Effect::Toggle},
    {.event = Event::NoseLightsToggle, .var = Var::NoseLights_bool, .effect = Effect::Toggle},
    {.event = Event::BatteryToggle, .var = Var::BatterySwitch_bool, .effect = Effect::Toggle},
    {.event = Event::WingAntiIceToggle, .var = Var::WingAntiIce_bool, .effect = Effect::Toggle},
    {.event = Event::Generator1Toggle, .var = Var::Generator1Switch_bool, .effect = Effect::Toggle},
    {.event = Event::Generator2Toggle, .var = Var::Generator2Switch_bool, .effect = Effect::Toggle},
    {.event = Event::Com1Swap, .var = Var::Com1ActiveFrequency_bcd, .effect = Effect::Swap, .from = Var::Com1StandbyFrequency_bcd},
    {.event = Event::RunwayTurnoffLightsToggle, .var = Var::RunwayTurnoffLights_bool, .effect = Effect::Toggle},
    {.event = Event::WingLightsToggle, .var = Var::WingLights_bool, .effect = Effect::Toggle},
    {.event = Event::LeftDoorToggle, .var = Var::LeftDoor_raw, .effect = Effect::Toggle},
    {.event = Event::RearDoorToggle, .var = Var::RearDoor_raw, .effect = Effect::Toggle},
    {.event = Event::RightDoorToggle, .var = Var::RightDoor_raw, .effect = Effect::Toggle},
    {.event = Event::Com2Swap, .var = Var::Com2ActiveFrequency_bcd, .effect = Effect::Swap, .from = Var::Com2StandbyFrequency_bcd},
    {.event = Event::Nav1Swap, .var = Var::Nav1ActiveFrequency_bcd, .effect = Effect::Swap, .from = Var::Nav1StandbyFrequency_bcd},
    {.event = Event::Nav2Swap, .var = Var::Nav2ActiveFrequency_bcd, .effect = Effect::Swap, .from = Var::Nav2StandbyFrequency_bcd},

    {.event = Event::Engine1AntiIceToggle, .var = Var::Engine1AntiIce_bool, .effect = Effect::Toggle},
    {.event = Event::Engine2AntiIceToggle, .var = Var::Engine2AntiIce_bool, .effect = Effect::Toggle},

    // Overhead panels. The NAV-LOGO switch sends the logo event and then the navigation lights event:
    // both lights are one circuit on the one variable, which the first event toggles.
    {.event = Event::NavLightsToggle, .var = Var::NavLogoLights_bool, .effect = Effect::Toggle},
    {.event = Event::CrossFeedClose, .var = Var::CrossFeedOpen_bool, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::CrossFeedOpenFromLeft, .var = Var::CrossFeedOpen_bool, .effect = Effect::SetFixed, .amount = 1.0},
    {.event = Event::CrossFeedOpenFromRight, .var = Var::CrossFeedOpen_bool, .effect = Effect::SetFixed, .amount = 1.0},

    // Flight envelope protections: alpha floor pushes both thrust levers to full, each pulse a step
    // up; the bank angle protection rolls back toward level (a step of bank and aileron per call),
    // and its neutral command centres the ailerons.
    {.event = Event::ApplyAlphaFloorThrust, .var = Var::Engine1ThrottleLever_ratio, .effect = Effect::SetFixed, .amount = kFullThrottle},
    {.event = Event::ApplyAlphaFloorThrust, .var = Var::Engine2ThrottleLever_ratio, .effect = Effect::SetFixed, .amount = kFullThrottle},
    {.event = Event::PulseAlphaFloorThrust, .var = Var::Engine1ThrottleLever_ratio, .effect = Effect::Step, .amount = kThrottlePulse, .low = -kFullThrottle, .high = kFullThrottle},
    {.event = Event::PulseAlphaFloorThrust, .var = Var::Engine2ThrottleLever_ratio, .effect = Effect::Step, .amount = kThrottlePulse, .low = -kFullThrottle, .high = kFullThrottle},
    {.event = Event::BankCorrectionLow, .var = Var::Bank_deg, .effect = Effect::Step, .amount = -kBankCorrectionDeg, .low = 0.0, .high = kInvertedDeg, .follow = Follow::WrappedBankFromBank},
    {.event = Event::BankCorrectionLow, .var = Var::AileronDeflection_raw, .effect = Effect::SetFixed, .amount = kCorrectingAileron},
    {.event = Event::BankCorrectionHigh, .var = Var::Bank_deg, .effect = Effect::Step, .amount = kBankCorrectionDeg, .low = -kInvertedDeg, .high = 0.0, .follow = Follow::WrappedBankFromBank},
    {.event = Event::BankCorrectionHigh, .var = Var::AileronDeflection_raw, .effect = Effect::SetFixed, .amount = -kCorrectingAileron},
    {.event = Event::BankCorrectionNeutral, .var = Var::AileronDeflection_raw, .effect = Effect::SetFixed, .amount = 0.0},

    // Radio management, transponder and pedestal controls (the radios, gear, spoilers and autobrake
    // that move by themselves are systems: simhost/systems/).
    {.event = Event::SelectCom1Receive, .var = Var::Com1Receive_bool, .effect = Effect::SetFixed, .amount = 1.0},
    {.event = Event::SelectCom1Receive, .var = Var::Com2Receive_bool, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::SelectCom2Receive, .var = Var::Com2Receive_bool, .effect = Effect::SetFixed, .amount = 1.0},
    {.event = Event::SelectCom2Receive, .var = Var::Com1Receive_bool, .effect = Effect::SetFixed, .amount = 0.0},
    {.event = Event::SetComBothReceive, .var = Var::ComBothReceive_bool, .effect = Effect::SetValue},
    {.event = Event::Nav1AudioToggle, .var = Var::Nav1Audio_bool, .effect = Effect::Toggle},
    {.event = Event::Nav2AudioToggle, .var = Var::Nav2Audio_bool, .effect = Effect::Toggle},
    {.event = Event::AdfAudioToggle, .var = Var::AdfAudio_bool, .effect = Effect::Toggle},
    {.event = Event::MarkerAudioToggle, .var = Var::MarkerAudio_bool, .effect = Effect::Toggle},
    {.event = Event::Nav1AudioOff, .var = Var::Nav1Audio_bool, .effect = Effect::SetValue},
    {.event = Event::Nav2AudioOff, .var = Var::Nav2Audio_bool, .effect = Effect::SetValue},
    {.event = Event::AdfAudioOff, .var = Var::AdfAudio_bool, .effect = Effect::SetValue},
    {.event = Event::SetMarkerAudio, .var = Var::MarkerAudio_bool, .effect = Effect::SetValue},
    {.event = Event::RadioSwitchToggle, .var = Var::RadioSwitch_enum, .effect = Effect::Toggle},
    {.event = Event::AutobrakeIncrease, .var = Var::AutobrakeSetting_enum, .effect = Effect::Step, .amount = 1.0, .low = kAutobrakeRto, .high = kAutobrakeMax},
    {.event = Event::AutobrakeDecrease, .var = Var::AutobrakeSetting_enum, .effect = Effect::Step, .amount = -1.0, .low = kAutobrakeRto, .high = kAutobrakeMax},
    {.event = Event::DeployGroundSpoilers, .var = Var::SpoilerHandle_pos16k, .effect = Effect::SetFixed, .amount = kHandleFull},
    {.event = Event::RudderTrimLeft, .var = Var::RudderTrim_rad, .effect = Effect::Step, .amount = -kRudderTrimStepRad, .low = -kRudderTrimLimitRad, .high = kRudderTrimLimitRad},
    {.event = Event::RudderTrimRight, .var = Var::RudderTrim_rad, .effect = Effect::Step, .amount = kRudderTrimStepRad, .low = -kRudderTrimLimitRad, .high = kRudderTrimLimitRad},
};
// clang-format on

double Stepped(const EventEffect& e, double now) {
  // The caller has already turned a NaN or an infinity into 0, so the sum starts from a finite
  // number.
  double next = now + e.amount;
  const double span = e.high - e.low;
  if (e.wrap && span > 0.0) {
    // std::fmod keeps the sign of its first argument, so one call is not enough below the range. A
    // course of 0 stepped by -1 gives -1, then 359 once the span is added. The outer call undoes
    // that addition for values already in range: 10 becomes 370 and then 10 again.
    next = e.low + std::fmod(std::fmod(next - e.low, span) + span, span);
  } else if (span > 0.0) {
    // Holds the end of the range, so 5950 ft/min plus 100 gives 6000. A value that starts far
    // outside is brought to the nearest bound in one step: an altimeter setting of 0 stepped up by
    // 1 becomes 940.
    next = std::clamp(next, e.low, e.high);
  }
  return next;
}

} // namespace

// Runs every row that belongs to `event`, in table order. An event number without a row matches
// nothing and leaves the host unchanged. `value` matters to SetValue rows alone.
void ApplyEventEffect(Host& h, int32_t event, int32_t value) {
  for (const EventEffect& e : kEffects) {
    // The scan goes on after a match because an event may own several rows: ThrottleIdle closes
    // lever 1 and then lever 2, and RolloutStopped sets the parking brake before it releases the
    // two wheel brakes.
    if (host::Number(e.event) != event) continue;
    double now = h.Get(e.var);
    // Without this a NaN would survive each step, since NaN plus any amount is still NaN, and the
    // control could not bring its variable back. Read as 0, a heading target that was NaN becomes
    // 1 after one increase.
    if (!std::isfinite(now)) now = 0.0;
    switch (e.effect) {
      case Effect::Toggle: h.Set(e.var, now == 0.0 ? e.on : 0.0); break;
      // The value goes in without a range check, so whoever sends the event answers for its range.
      // `scale` is a double, so the product is not cut to a whole number.
      case Effect::SetValue: h.Set(e.var, value * e.scale); break;
      case Effect::SetFixed: h.Set(e.var, e.amount); break;
      case Effect::Step: h.Set(e.var, Stepped(e, now)); break;
      case Effect::Copy: h.Set(e.var, h.Get(e.from)); break;
      case Effect::Swap: {
        // The source must be read before it is overwritten; `now` already holds the variable's old
        // value. With the writes first, both frequencies would end up the same.
        const double other = h.Get(e.from);
        h.Set(e.from, now);
        h.Set(e.var, other);
        break;
      }
    }
    // This has to come after the switch above, because the dependent value is computed from what
    // the row has just written.
    switch (e.follow) {
      case Follow::Nothing: break;
      case Follow::InchesFromHectopascals:
        // Reading the setting back picks up the bounds as well: at 1050 hPa an increase stays at
        // 1050, and the inches stay at about 31.01 with it.
        h.Set(Var::AltimeterSetting_inhg, h.Get(Var::AltimeterSetting_hpa) / kHectopascalsPerInch);
        break;
      case Follow::WrappedBankFromBank: {
        const double wrapped = std::fmod(h.Get(Var::Bank_deg), kFullCircleDeg);
        // The remainder keeps the sign of the bank, so a negative one is moved up by a full
        // circle: a bank of -10 corrected to -9.7 reads 350.3, while +9.7 stays as it is. The
        // flight model writes this variable by the same rule at each step, so the two must be
        // changed together.
        h.Set(Var::BankAngleWrapped_deg, wrapped < 0.0 ? wrapped + kFullCircleDeg : wrapped);
        break;
      }
    }
  }
}

} // namespace simhost
