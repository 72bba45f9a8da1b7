// The ECAM's computer: what the E/WD gauge callback evaluates on every call, and the interface-module
// exchange of its service 10. Each evaluation reads the aircraft once, clears the master flags, runs
// the takeoff and landing checklist steps and then the rows of kSteps in order: a message or memo
// row adds its text once when its condition starts and removes it once when it ends; the few steps
// with timers or sequences of their own are rows that name a function.
//
// Host variables read: OnGround_bool, IndicatedAirspeed_kt, VerticalSpeed_raw, StallWarning_bool,
// OverspeedWarning_bool, IndicatedAltitude_ft, ElectricalFailure_bool, VacuumFailure_bool,
// RightTankQuantity_gal, LeftTankQuantity_gal, CentreTankQuantity_gal, ParkingBrake_raw,
// GroundSpoilersArmed_bool, LeftSpoiler_pos16k, RightSpoiler_pos16k, FlapHandle_pos16k,
// FlapSurface_pos16k, NoseGearPosition_pos16k, LeftGearPosition_pos16k, RightGearPosition_pos16k,
// StallMonitor_raw, OilPressureFailure_bool, GroundSpeed_fps, Engine1ThrottleLever_ratio,
// Engine2ThrottleLever_ratio, Generator1Switch_bool, Generator2Switch_bool, SimulationTime_s,
// RadioAltitude_m, Engine1N1_pct, Engine2N1_pct, HydraulicState_raw, ElevatorTrim_rad,
// GroundSpeedMetric_mps, RearDoor_raw, LeftDoor_raw, RightDoor_raw, Engine1Fire_bool, Engine2Fire_bool.
// Interface-module offsets read: ThrottleAxisInput, ElevatorAxisInput, AileronAxisInput,
// ZeroFuelWeight, PushbackState, TrafficSlotStep, TrafficSlotCount, TrafficSlots.
// Events sent: SetFlapsPosition0, SetFlapsPosition1, SetFlapsPosition2, SetFlapsPosition3.
// Sounds: none (the Warnings gauge sounds the master flags).
// State written: WarningActive, CautionActive, TakeoffRoll, ChecklistState, LandingArmed,
// Engine1Running, Engine2Running, GearDownLocked, ElecPageCall, VacuumPageCall, OilPageCall,
// HydPageCall, EngPageCall, ThrustLeverPercent, ElevatorAxisInput, AileronAxisInput, ZeroFuelWeight,
// PushbackState, TrafficSlotSize, TrafficSlotCount, TrafficTable, MessageList, MemoSlots 0, 3 and 4;
// the flap table (through BuildFlapTable).
#include "ecam/warning_logic.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "host/catalogue.h"
#include "host/fsuipc_offsets.h"
#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/flap_table.h"
#include "module/fsuipc.h"
#include "module/host_access.h"
#include "module/message_list.h"
#include "module/numeric.h"

namespace mirl::ecam {
namespace {

using host::Event;
using host::Var;

// Speeds in metres per second, as the host's metric ground speed gives them.
constexpr double k60KnotsMps = 30.86;
constexpr double k30KnotsMps = 15.43;
constexpr double k195KnotsMps = 100.32;
// A ground speed above this (feet per second) counts as moving.
constexpr double kMovingFps = 1.0;
constexpr double kTakeoffLeverPercent = 80.0;
constexpr double kChecklistClearRadioAltitudeM = 10.0;
constexpr double kApproachRadioAltitudeM = 1000.0;
constexpr double kTakeoffTrimLimitRad = 0.03;
constexpr double kHighAirspeedKt = 250.0;
constexpr double kHighAirspeedBelowFt = 10000.0;
constexpr int32_t kParkingBrakeSet = static_cast<int32_t>(host::units::kFullBrake);
constexpr int32_t kSpeedBrakeMinimum = 10;
constexpr int32_t kInsufficientFuelKg = 3000;
constexpr int32_t kLowFuelKg = 1000;
constexpr double kEngineOffN1 = 10.0;
constexpr double kEngineRunningN1 = 1.0;
constexpr int32_t kGearDownLockedPosition = static_cast<int32_t>(host::units::kLastPosition);
constexpr double kGearWarningAirspeedKt = 250.0;
constexpr double kConfigCautionDelayS = 1.0;
constexpr double kBatteryDelayS = 20.0;
constexpr double kHydraulicNormal = 1.0;
constexpr int32_t kNoPushback = 3;

// Flap speed limits: above configuration j's threshold the speed must not exceed its limit.
struct FlapSpeedLimit {
  int configuration;
  double max_kt;
};
constexpr FlapSpeedLimit kFlapSpeedLimits[] = {
    {.configuration = 5, .max_kt = 177}, {.configuration = 4, .max_kt = 185}, {.configuration = 3, .max_kt = 200},
    {.configuration = 2, .max_kt = 215}, {.configuration = 1, .max_kt = 230},
};
constexpr double kFlapSequenceSpeedKt = 210.0;
constexpr double kNearFlap = 1.0;

// Throttle axis ends as the interface module reports them.
constexpr int32_t kAxisIdle = -16193;
constexpr int32_t kAxisSpan = 32385;
constexpr int32_t kPercent = 100;

// The aircraft as one evaluation sees it: every input read once, at its start.
struct Aircraft {
  double time_s;
  bool on_ground;
  double ias_kt;
  int32_t vertical_speed; // sign only
  bool stall_warning, overspeed_warning;
  double altitude_ft;
  bool electrical_failure, vacuum_failure, oil_pressure_failure;
  int32_t fuel_kg;
  int32_t parking_brake;
  bool spoilers_armed;
  int32_t left_spoiler, right_spoiler;
  double flap_handle, flap_surface;
  int32_t gear[3]; // nose, left, right
  double stall_monitor;
  double ground_speed_fps, ground_speed_mps;
  double lever1_pct, lever2_pct;
  bool generator1_on, generator2_on;
  double radio_altitude_m;
  double n1[2];
  bool fire[2];
  double hydraulic_state;
  double pitch_trim_rad;
  bool door_open;
};

Aircraft ReadAircraft() {
  Aircraft a{};
  a.time_s = SimulationTime();
  a.on_ground = Integer(Var::OnGround_bool) != 0;
  a.ias_kt = Real(Var::IndicatedAirspeed_kt);
  a.vertical_speed = Integer(Var::VerticalSpeed_raw);
  a.stall_warning = Integer(Var::StallWarning_bool) != 0;
  a.overspeed_warning = Integer(Var::OverspeedWarning_bool) != 0;
  a.altitude_ft = Real(Var::IndicatedAltitude_ft);
  a.electrical_failure = Integer(Var::ElectricalFailure_bool) != 0;
  a.vacuum_failure = Integer(Var::VacuumFailure_bool) != 0;
  a.oil_pressure_failure = Integer(Var::OilPressureFailure_bool) != 0;
  a.fuel_kg = TruncateToInt(
      (Real(Var::LeftTankQuantity_gal) + Real(Var::RightTankQuantity_gal) + Real(Var::CentreTankQuantity_gal)) *
      host::units::kKilogramsPerGallon);
  a.parking_brake = Integer(Var::ParkingBrake_raw);
  a.spoilers_armed = Integer(Var::GroundSpoilersArmed_bool) != 0;
  a.left_spoiler = Integer(Var::LeftSpoiler_pos16k);
  a.right_spoiler = Integer(Var::RightSpoiler_pos16k);
  a.flap_handle = Real(Var::FlapHandle_pos16k);
  a.flap_surface = Real(Var::FlapSurface_pos16k);
  a.gear[0] = Integer(Var::NoseGearPosition_pos16k);
  a.gear[1] = Integer(Var::LeftGearPosition_pos16k);
  a.gear[2] = Integer(Var::RightGearPosition_pos16k);
  a.stall_monitor = Real(Var::StallMonitor_raw);
  a.ground_speed_fps = Real(Var::GroundSpeed_fps);
  a.ground_speed_mps = Real(Var::GroundSpeedMetric_mps);
  a.lever1_pct = Real(Var::Engine1ThrottleLever_ratio) * kPercent;
  a.lever2_pct = Real(Var::Engine2ThrottleLever_ratio) * kPercent;
  a.generator1_on = Integer(Var::Generator1Switch_bool) != 0;
  a.generator2_on = Integer(Var::Generator2Switch_bool) != 0;
  a.radio_altitude_m = Real(Var::RadioAltitude_m);
  a.n1[0] = Real(Var::Engine1N1_pct);
  a.n1[1] = Real(Var::Engine2N1_pct);
  a.fire[0] = Integer(Var::Engine1Fire_bool) != 0;
  a.fire[1] = Integer(Var::Engine2Fire_bool) != 0;
  a.hydraulic_state = Real(Var::HydraulicState_raw);
  a.pitch_trim_rad = Real(Var::ElevatorTrim_rad);
  a.door_open = Real(Var::LeftDoor_raw) != 0.0 || Real(Var::RightDoor_raw) != 0.0 || Real(Var::RearDoor_raw) != 0.0;
  return a;
}

bool Moving(const Aircraft& a) { return a.ground_speed_fps > kMovingFps; }
bool AllGearDownLocked(const Aircraft& a) {
  for (int32_t g : a.gear)
    if (g != kGearDownLockedPosition) return false;
  return true;
}

// What a row's condition asks for this evaluation.
enum class Verdict {
  Clear, // the condition has ended: remove the text
  Hold,  // neither: the text stays as it is
  Show,  // the text is listed, without raising anything
  Alert, // the text is listed and the row's master flag and page call are raised
};
Verdict AlertIf(bool condition) { return condition ? Verdict::Alert : Verdict::Clear; }

enum class Master { None, Warning, Caution };

// The page-call flags a row can raise.
enum class CalledPage { None, Eng, Vacuum, Oil, Hyd };
mirl::PageCall* PageCallFlag(CalledPage call) {
  switch (call) {
    case CalledPage::None: return nullptr;
    case CalledPage::Eng: return &State.EngPageCall;
    case CalledPage::Vacuum: return &State.VacuumPageCall;
    case CalledPage::Oil: return &State.OilPageCall;
    case CalledPage::Hyd: return &State.HydPageCall;
  }
  return nullptr;
}

// Where a row's text goes: the message column, or one of the memo slots.
enum class Column { Messages, MemoSlot };

// The messages and memos, one per row of kSteps; rows name each other by these: a warning that
// replaces a lesser message, a caution that yields to the warning that replaces it.
enum class Msg {
  None,
  Autoland,
  Traffic,
  Config,
  HighAirspeed,
  ParkingBrake,
  ReleaseBrakes,
  SpeedBrake,
  SpoilersArmed,
  InsufficientFuel,
  LowFuel,
  Engine1Off,
  Engine1Fire,
  Engine2Off,
  Engine2Fire,
  HighGroundSpeed,
  Door,
  MaxTiresSpeed,
  StallWarning,
  Stall,
  Overspeed,
  GearDownLocked,
  GearDown,
  SeatBelt,
  NoSmoking,
  Battery,
  ElecFailure,
  Vacuum,
  OilPressure,
  Hydraulics,
  ElacDisc,
  Count,
};
constexpr int kMsgCount = static_cast<int>(Msg::Count);

struct Step {
  Msg id;
  const char* text = nullptr;
  MessageLevel level = MessageLevel::Memo;
  Column column = Column::Messages;
  int memo_slot = 0;
  Master master = Master::None;
  CalledPage page_call = CalledPage::None;
  bool page_call_clears = false; // the page call drops to 0 when the condition ends
  Msg replaces = Msg::None;      // removed whenever this row alerts
  Msg yields_to = Msg::None;     // not added while that one is listed
  Verdict (*condition)(const Aircraft&) = nullptr;
  void (*work)(const Aircraft&) = nullptr; // a step with a timer or sequence of its own
};

static_assert(kMsgCount <= kWarningRowCapacity);
// One flag per row: its text is listed (or its memo written) by this logic.
int32_t& Shown(Msg id) { return State.WarningRowShown[static_cast<int>(id)]; }

void Raise(Master master) {
  if (master == Master::Warning) State.WarningActive = 1;
  if (master == Master::Caution) State.CautionActive = 1;
}

void Add(Msg id, const char* text, MessageLevel level) {
  if (Shown(id)) return;
  addMessage(text, level);
  Shown(id) = 1;
}

void Remove(Msg id, const char* text) {
  if (!Shown(id)) return;
  removeMessage(text);
  Shown(id) = 0;
}

const char* TextOf(Msg id);

void RunRow(const Step& s, const Aircraft& a) {
  if (s.work) {
    s.work(a);
    return;
  }
  if (!s.condition) return;
  const Verdict v = s.condition(a);
  if (s.column == Column::MemoSlot) {
    if (v == Verdict::Alert || v == Verdict::Show) {
      if (!Shown(s.id)) setMemoSlot(s.memo_slot, s.text);
      Shown(s.id) = 1;
    } else if (v == Verdict::Clear) {
      if (Shown(s.id)) setMemoSlot(s.memo_slot, "");
      Shown(s.id) = 0;
    }
    return;
  }
  switch (v) {
    case Verdict::Clear:
      Remove(s.id, s.text);
      if (mirl::PageCall* call = PageCallFlag(s.page_call); call && s.page_call_clears) *call = mirl::PageCall::None;
      break;
    case Verdict::Hold: break;
    case Verdict::Alert:
      Raise(s.master);
      if (mirl::PageCall* call = PageCallFlag(s.page_call); call && *call == mirl::PageCall::None)
        *call = mirl::PageCall::Pending;
      if (s.replaces != Msg::None) Remove(s.replaces, TextOf(s.replaces));
      [[fallthrough]];
    case Verdict::Show:
      if (s.yields_to == Msg::None || !Shown(s.yields_to)) Add(s.id, s.text, s.level);
      break;
  }
}

// Conditions.

Verdict AutolandEngaged(const Aircraft&) { return AlertIf(State.AutolandActive != 0); }
Verdict TrafficClose(const Aircraft&) { return AlertIf(State.TrafficAlert != 0); }
Verdict FastAndLow(const Aircraft& a) {
  return AlertIf(a.ias_kt > kHighAirspeedKt && a.altitude_ft < kHighAirspeedBelowFt);
}
Verdict ParkingBrakeSet(const Aircraft& a) { return AlertIf(a.parking_brake == kParkingBrakeSet); }
Verdict BrakedDuringPushback(const Aircraft& a) {
  return AlertIf(State.PushbackState != kNoPushback && a.parking_brake > 0);
}
Verdict SpeedBrakeOut(const Aircraft& a) {
  return AlertIf(a.left_spoiler > kSpeedBrakeMinimum && a.left_spoiler == a.right_spoiler);
}
Verdict SpoilersArmed(const Aircraft& a) { return AlertIf(a.spoilers_armed); }
// Between 1000 and 3000 kg the caution sounds; below 1000 kg the warning that replaces it does.
Verdict FuelBelow3000(const Aircraft& a) {
  if (a.fuel_kg >= kInsufficientFuelKg) return Verdict::Clear;
  return a.fuel_kg >= kLowFuelKg ? Verdict::Alert : Verdict::Show;
}
Verdict FuelBelow1000(const Aircraft& a) { return AlertIf(a.fuel_kg < kLowFuelKg); }
// An engine below 10 % N1 is a warning only once the aircraft moves; parked, its message stays as
// it was, so a shutdown at the gate raises nothing.
template <int Engine>
Verdict EngineOff(const Aircraft& a) {
  if (a.n1[Engine] >= kEngineOffN1) return Verdict::Clear;
  return Moving(a) ? Verdict::Alert : Verdict::Hold;
}
template <int Engine>
Verdict EngineFire(const Aircraft& a) { return AlertIf(a.fire[Engine]); }
Verdict TaxiingFast(const Aircraft& a) {
  return AlertIf(a.on_ground && !State.TakeoffRoll && a.ground_speed_mps > k30KnotsMps &&
                 a.ground_speed_mps < k195KnotsMps);
}
Verdict DoorOpenEnginesRunning(const Aircraft& a) {
  return AlertIf(a.door_open && (a.n1[0] > kEngineOffN1 || a.n1[1] > kEngineOffN1));
}
Verdict TiresTooFast(const Aircraft& a) { return AlertIf(a.on_ground && a.ground_speed_mps > k195KnotsMps); }
Verdict StallMonitorLow(const Aircraft& a) { return AlertIf(a.stall_monitor < State.StallThreshold); }
Verdict StallWarning(const Aircraft& a) { return AlertIf(a.stall_warning); }
Verdict Overspeed(const Aircraft& a) { return AlertIf(a.overspeed_warning); }
Verdict GearDownAndLocked(const Aircraft& a) { return AlertIf(AllGearDownLocked(a)); }
Verdict GearOutTooFast(const Aircraft& a) {
  bool out = false;
  for (int32_t g : a.gear) out = out || g > 0;
  return AlertIf(a.ias_kt > kGearWarningAirspeedKt && out);
}
Verdict SeatBeltSign(const Aircraft&) { return AlertIf(State.SeatBelt != 0); }
Verdict NoSmokingSign(const Aircraft&) { return AlertIf(State.NoSmoking != 0); }
// The electrical failure is a warning in the air; on the ground it is listed only.
Verdict ElectricalFailure(const Aircraft& a) {
  if (!a.electrical_failure) return Verdict::Clear;
  return a.on_ground ? Verdict::Show : Verdict::Alert;
}
// Vacuum, oil and hydraulic failures are warnings once the aircraft moves.
Verdict FailedWhileMoving(bool failed, const Aircraft& a) {
  if (!failed) return Verdict::Clear;
  return Moving(a) ? Verdict::Alert : Verdict::Show;
}
Verdict VacuumFailure(const Aircraft& a) { return FailedWhileMoving(a.vacuum_failure, a); }
Verdict OilPressureFailure(const Aircraft& a) { return FailedWhileMoving(a.oil_pressure_failure, a); }
Verdict HydraulicFailure(const Aircraft& a) { return FailedWhileMoving(a.hydraulic_state < kHydraulicNormal, a); }
Verdict Elac1Off(const Aircraft&) { return AlertIf(State.Elac1On == 0); }

// Steps with timers and sequences.

bool ConfigurationWrong(const Aircraft& a) {
  const double* t = State.FlapThreshold;
  if (State.TakeoffRoll) {
    return a.flap_surface >= t[4] || a.flap_surface <= t[2] || a.pitch_trim_rad < -kTakeoffTrimLimitRad ||
           a.pitch_trim_rad > kTakeoffTrimLimitRad;
  }
  for (const FlapSpeedLimit& l : kFlapSpeedLimits)
    if (a.flap_surface > t[l.configuration] && a.ias_kt > l.max_kt) return true;
  return false;
}

// CONFIG is listed at once; the master caution follows a second later and then stays on every
// evaluation while the configuration is wrong.
void Config(const Aircraft& a) {
  if (!ConfigurationWrong(a)) {
    State.ConfigTimer = 0.0;
    Remove(Msg::Config, TextOf(Msg::Config));
    return;
  }
  if (!Shown(Msg::Config)) {
    Add(Msg::Config, TextOf(Msg::Config), MessageLevel::Caution);
    State.ConfigTimer = a.time_s;
  } else if (a.time_s >= State.ConfigTimer + kConfigCautionDelayS) {
    State.CautionActive = 1;
    State.ConfigTimer = 0.0;
  }
}

bool Near(double a, double b) { return std::fabs(a - b) < kNearFlap; }

// The first lever notch is slats and flaps below 210 kt and slats only above; the lever's next
// notch then skips the slats-and-flaps position, and back from it below 210 kt the flaps go up.
void FlapSequence(const Aircraft& a) {
  if (State.FlapPositionCount != 6) return;
  const double step = host::units::kFullTravel / State.FlapSteps;
  const double h = a.flap_handle;
  double& p = State.PreviousFlapHandle;
  double& t = State.TargetFlap;
  if (Near(h, step) && p == 0.0) {
    if (a.ias_kt < kFlapSequenceSpeedKt) {
      t = 2 * step;
      Send(Event::SetFlapsPosition2);
    } else {
      t = step;
    }
  }
  if (Near(h, 2 * step) && Near(p, step) && !Near(t, 2 * step)) {
    t = 3 * step;
    Send(Event::SetFlapsPosition3);
  }
  if (Near(h, step) && Near(p, 2 * step) && t != step && a.ias_kt < kFlapSequenceSpeedKt) {
    t = 0.0;
    Send(Event::SetFlapsPosition0);
  }
  if (Near(h, 2 * step) && Near(p, 3 * step)) {
    if (a.ias_kt > kFlapSequenceSpeedKt) {
      t = step;
      Send(Event::SetFlapsPosition1);
    } else {
      t = 2 * step;
    }
  }
  p = h;
  if (Near(h, 2 * step) && a.ias_kt > kFlapSequenceSpeedKt && !Near(t, 3 * step)) {
    t = step;
    Send(Event::SetFlapsPosition1);
  }
}

template <int Engine>
void EngineRunning(const Aircraft& a) {
  (Engine == 0 ? State.Engine1Running : State.Engine2Running) = a.n1[Engine] >= kEngineRunningN1 ? 1 : 0;
}

void GearLocked(const Aircraft& a) { State.GearDownLocked = AllGearDownLocked(a) ? 1 : 0; }

// Both engines run on batteries alone: listed after 20 s. The count starts when the condition
// first holds and is reset only when the message goes.
void Battery(const Aircraft& a) {
  const bool on_batteries = State.Engine1Running && State.Engine2Running && State.EngineStartSequence == EngineStart::None &&
                            !a.generator1_on && !a.generator2_on;
  if (on_batteries) {
    if (State.BatteryTimer == 0.0) State.BatteryTimer = a.time_s;
    if (a.time_s >= State.BatteryTimer + kBatteryDelayS) Add(Msg::Battery, TextOf(Msg::Battery), MessageLevel::Caution);
  } else if (Shown(Msg::Battery)) {
    Remove(Msg::Battery, TextOf(Msg::Battery));
    State.BatteryTimer = 0.0;
  }
}

void ElecPage(const Aircraft&) {
  if (Shown(Msg::ElecFailure) || Shown(Msg::Battery)) {
    if (State.ElecPageCall == mirl::PageCall::None) State.ElecPageCall = mirl::PageCall::Pending;
  } else {
    State.ElecPageCall = mirl::PageCall::None;
  }
}

constexpr auto Warning = MessageLevel::Warning, Caution = MessageLevel::Caution, Advisory = MessageLevel::Advisory,
               Memo = MessageLevel::Memo;

// The messages after the checklist steps, in order. Order matters: among messages of one level the
// older is listed first, and a row may read what an earlier one decided.
// clang-format off
constexpr Step kSteps[] = {
    {.id = Msg::Autoland, .text = "AUTOLAND", .column = Column::MemoSlot, .memo_slot = 0, .condition = AutolandEngaged},
    {.id = Msg::Traffic, .text = "TRAFFIC", .level = Warning, .master = Master::Warning, .condition = TrafficClose},
    {.id = Msg::Config, .text = "CONFIG", .level = Caution, .work = Config},
    {.id = Msg::HighAirspeed, .text = "HIGH AIRSPEED", .level = Advisory, .condition = FastAndLow},
    {.id = Msg::ParkingBrake, .text = "PRK BRK", .column = Column::MemoSlot, .memo_slot = 4, .condition = ParkingBrakeSet},
    {.id = Msg::ReleaseBrakes, .text = "RELEASE BRAKES", .level = Warning, .master = Master::Warning,
     .condition = BrakedDuringPushback},
    {.id = Msg::SpeedBrake, .text = "SPEED BRK", .column = Column::MemoSlot, .memo_slot = 3, .condition = SpeedBrakeOut},
    {.id = Msg::SpoilersArmed, .text = "SPOILERS ARMED", .level = Memo, .condition = SpoilersArmed},
    {.id = Msg::InsufficientFuel, .text = "UNSUFFICENT FUEL", .level = Caution, .master = Master::Caution,
     .yields_to = Msg::LowFuel, .condition = FuelBelow3000},
    {.id = Msg::LowFuel, .text = "LOW FUEL", .level = Warning, .master = Master::Warning,
     .replaces = Msg::InsufficientFuel, .condition = FuelBelow1000},
    {.id = Msg::Engine1Off, .text = "ENGINE 1 OFF", .level = Warning, .master = Master::Warning,
     .page_call = CalledPage::Eng, .condition = EngineOff<0>},
    {.id = Msg::Engine1Fire, .text = "ENGINE 1 FIRE", .level = Warning, .master = Master::Warning,
     .condition = EngineFire<0>},
    {.id = Msg::Engine2Off, .text = "ENGINE 2 OFF", .level = Warning, .master = Master::Warning,
     .page_call = CalledPage::Eng, .condition = EngineOff<1>},
    {.id = Msg::Engine2Fire, .text = "ENGINE 2 FIRE", .level = Warning, .master = Master::Warning,
     .condition = EngineFire<1>},
    {.id = Msg::HighGroundSpeed, .text = "HIGH GROUND SPEED", .level = Advisory, .condition = TaxiingFast},
    {.id = Msg::Door, .text = "DOOR", .level = Warning, .master = Master::Warning, .condition = DoorOpenEnginesRunning},
    {.id = Msg::MaxTiresSpeed, .text = "MAX TIRES SPEED", .level = Warning, .master = Master::Warning,
     .condition = TiresTooFast},
    {.id = Msg::StallWarning, .text = "STALL WARNING", .level = Caution, .master = Master::Caution,
     .yields_to = Msg::Stall, .condition = StallMonitorLow},
    {.id = Msg::Stall, .text = "STALL", .level = Warning, .master = Master::Warning, .replaces = Msg::StallWarning,
     .condition = StallWarning},
    {.id = Msg::Overspeed, .text = "OVERSPEED", .level = Warning, .master = Master::Warning, .condition = Overspeed},
    {.id = Msg::GearDownLocked, .text = "GEAR DOWN LOCKED", .level = Memo, .condition = GearDownAndLocked},
    {.id = Msg::GearDown, .text = "GEAR DOWN", .level = Warning, .master = Master::Warning,
     .replaces = Msg::GearDownLocked, .condition = GearOutTooFast},
    {.id = Msg::SeatBelt, .text = "SEAT BELT", .level = Memo, .condition = SeatBeltSign},
    {.id = Msg::NoSmoking, .text = "NO SMOKING", .level = Memo, .condition = NoSmokingSign},
    {.id = Msg::Battery, .text = "BATTERY", .level = Caution, .work = Battery},
    {.id = Msg::ElecFailure, .text = "ELEC FAILURE", .level = Warning, .master = Master::Warning,
     .condition = ElectricalFailure},
    {.id = Msg::Vacuum, .text = "VACUUM", .level = Warning, .master = Master::Warning, .page_call = CalledPage::Vacuum,
     .page_call_clears = true, .condition = VacuumFailure},
    {.id = Msg::OilPressure, .text = "OIL PRESSURE", .level = Warning, .master = Master::Warning,
     .page_call = CalledPage::Oil, .page_call_clears = true, .condition = OilPressureFailure},
    {.id = Msg::Hydraulics, .text = "HYDRAULICS", .level = Warning, .master = Master::Warning,
     .page_call = CalledPage::Hyd, .page_call_clears = true, .condition = HydraulicFailure},
    {.id = Msg::ElacDisc, .text = "ELAC DISC", .level = Caution, .condition = Elac1Off},
};
// clang-format on

// The evaluation's steps that list nothing: before the messages, the state other gauges and the
// BATTERY row read and the flap lever's sequence; after them, the ELEC page call, which follows what
// they listed.
using Upkeep = void (*)(const Aircraft&);
constexpr Upkeep kBeforeMessages[] = {GearLocked, EngineRunning<0>, EngineRunning<1>, FlapSequence};
constexpr Upkeep kAfterMessages[] = {ElecPage};

const char* TextOf(Msg id) {
  for (const Step& s : kSteps)
    if (s.id == id) return s.text;
  return "";
}

// The takeoff checklist comes with takeoff power on the runway and goes above 10 m; the landing
// checklist comes on a low descending approach with flaps or gear out and goes once slowed on the
// ground or in a go-around.
void Checklists(const Aircraft& a) {
  const bool takeoff_power = a.lever1_pct > kTakeoffLeverPercent || a.lever2_pct > kTakeoffLeverPercent;
  if (a.ground_speed_mps > k60KnotsMps && a.on_ground && takeoff_power) {
    State.TakeoffRoll = 1;
    State.ChecklistState = ChecklistKind::Takeoff;
  }
  if (State.ChecklistState == ChecklistKind::Takeoff &&
      a.radio_altitude_m > kChecklistClearRadioAltitudeM)
    State.ChecklistState = ChecklistKind::None;
  if (a.radio_altitude_m < kApproachRadioAltitudeM && a.vertical_speed < 0 &&
      (a.flap_surface > State.FlapThreshold[4] || a.gear[0] > 0) && a.lever1_pct < kTakeoffLeverPercent &&
      a.lever2_pct < kTakeoffLeverPercent) {
    State.LandingArmed = 1;
    State.ChecklistState = ChecklistKind::Landing;
  }
  if (State.ChecklistState == ChecklistKind::Landing &&
      ((a.on_ground && a.ground_speed_mps < k60KnotsMps) ||
       (a.vertical_speed > 0 && a.lever1_pct > kTakeoffLeverPercent && a.lever2_pct >= kTakeoffLeverPercent))) {
    State.ChecklistState = ChecklistKind::None;
    State.LandingArmed = 0;
  }
}

// The interface module's exchange: one read and one process call at a time, each value taken only
// from a read that succeeded.
template <typename T>
bool ReadOne(host::Offset offset, T& into) {
  T value{};
  FsuipcError error = FsuipcError::Okay;
  if (!FsuipcRead(host::Number(offset), sizeof value, &value, &error) || !FsuipcProcess(&error)) return false;
  into = value;
  return true;
}

uint8_t linkBuffer[kFsuipcBufferSize];

} // namespace

int16_t ThrottleAxisPercent(int16_t raw) {
  return static_cast<int16_t>((static_cast<int32_t>(raw) - kAxisIdle) * kPercent / kAxisSpan);
}

void WarningLogicSetUp(const char* parameters) {
  State.ChecklistState = ChecklistKind::None;
  State.ThrustLeverPercent = 0;
  BuildFlapTable(parameters);
}

void FsuipcExchange() {
  FsuipcError error = FsuipcError::Okay;
  if (!FsuipcOpen(0, &error, linkBuffer, sizeof linkBuffer)) return;
  int16_t axis = 0;
  const bool axis_read = ReadOne(host::Offset::ThrottleAxisInput, axis);
  ReadOne(host::Offset::ElevatorAxisInput, State.ElevatorAxisInput);
  ReadOne(host::Offset::AileronAxisInput, State.AileronAxisInput);
  ReadOne(host::Offset::ZeroFuelWeight, State.ZeroFuelWeight);
  ReadOne(host::Offset::PushbackState, State.PushbackState);
  uint16_t slot_size = 0, slot_count = 0;
  if (ReadOne(host::Offset::TrafficSlotStep, slot_size)) State.TrafficSlotSize = slot_size;
  if (ReadOne(host::Offset::TrafficSlotCount, slot_count)) {
    // The table holds 96 records: a larger count fills those and no more, and the map, which walks
    // the records below the count, is told only of those. Each read is one record's 40 bytes,
    // whatever the step between slots.
    const int records = slot_count < kTrafficCapacity ? slot_count : kTrafficCapacity;
    State.TrafficSlotCount = static_cast<int16_t>(records);
    const uint32_t first = host::Number(host::Offset::TrafficSlots);
    const auto step = static_cast<uint32_t>(State.TrafficSlotSize);
    for (int i = 0; step != 0 && i < records; ++i) {
      TrafficRecord& r = State.TrafficTable[i];
      if (!FsuipcRead(first + static_cast<uint32_t>(i) * step, sizeof r, &r, &error) || !FsuipcProcess(&error)) break;
    }
  }
  FsuipcClose();
  if (axis_read) State.ThrustLeverPercent = ThrottleAxisPercent(axis);
}

void EvaluateWarnings() {
  const Aircraft a = ReadAircraft();
  State.CautionActive = 0;
  State.WarningActive = 0;
  State.TakeoffRoll = 0;
  Checklists(a);
  for (const Upkeep u : kBeforeMessages) u(a);
  for (const Step& s : kSteps) RunRow(s, a);
  for (const Upkeep u : kAfterMessages) u(a);
}

} // namespace mirl::ecam
