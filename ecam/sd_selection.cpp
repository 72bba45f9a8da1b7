// Which page the system display shows: the automatic page from the flight's progress and the page
// calls, a page chosen by hand that stays until the automatic page changes, the ALL key's cycle and
// the flight-control page shown for a while after the controls move.
#include <array>

#include "ecam/sd_geometry.h"
#include "ecam/sd_pages.h"
#include "host/units.h"
#include "module/gauge_support.h"
#include "module/host_access.h"

namespace mirl::ecam::sd {
namespace {

using host::Var;

constexpr double kTakeoffRollFromKt = 60.0;
constexpr double kFlapsOutAbove = 1.0; // host flap surface units
constexpr double kCycleStepS = 1.0;    // the ALL key shows each page this long
constexpr double kFctlShownS = 5.0;    // the flight-control page stays this long after the last movement
constexpr double kGearUp = 0.0, kGearDown = host::units::kLastPosition;

// The automatic codes in the order they are tried, each with the page it shows.
struct AutoPageRow {
  AutoPageCode code;
  bool (*matches)(const AutoPageInputs&);
  SystemPage page;
};

bool Pending(PageCall call) { return call == PageCall::Pending; }

// clang-format off
constexpr AutoPageRow kAutoPages[] = {
    {.code = AutoPageCode::EngineStart, .matches = [](const AutoPageInputs& in) { return in.engine_start != EngineStart::None; },
     .page = SystemPage::Engine},
    {.code = AutoPageCode::HydCall, .matches = [](const AutoPageInputs& in) { return Pending(in.hyd_call); },
     .page = SystemPage::Hydraulics},
    {.code = AutoPageCode::EngCall, .matches = [](const AutoPageInputs& in) { return Pending(in.eng_call); },
     .page = SystemPage::Engine},
    {.code = AutoPageCode::FuelCall,
     .matches = [](const AutoPageInputs& in) { return Pending(in.fuel_call_2) || Pending(in.fuel_call_1); },
     .page = SystemPage::Fuel},
    {.code = AutoPageCode::ElecCall, .matches = [](const AutoPageInputs& in) { return Pending(in.elec_call); },
     .page = SystemPage::Electrical},
    {.code = AutoPageCode::OilCall, .matches = [](const AutoPageInputs& in) { return Pending(in.oil_call); },
     .page = SystemPage::Engine},
    {.code = AutoPageCode::DoorOpen, .matches = [](const AutoPageInputs& in) { return in.door_open; },
     .page = SystemPage::Doors},
    {.code = AutoPageCode::GearMoving, .matches = [](const AutoPageInputs& in) { return in.gear_moving; },
     .page = SystemPage::Wheels},
    {.code = AutoPageCode::ColdAndDark, .matches = [](const AutoPageInputs& in) { return in.on_ground && !in.engine_running; },
     .page = SystemPage::Doors},
    {.code = AutoPageCode::Taxi,
     .matches = [](const AutoPageInputs& in) { return in.on_ground && in.ground_speed_kt < kTakeoffRollFromKt; },
     .page = SystemPage::Wheels},
    {.code = AutoPageCode::TakeoffRoll,
     .matches = [](const AutoPageInputs& in) { return in.on_ground && in.ground_speed_kt >= kTakeoffRollFromKt; },
     .page = SystemPage::FlightControls},
    {.code = AutoPageCode::FlapsOut,
     .matches = [](const AutoPageInputs& in) { return !in.on_ground && in.flap_surface > kFlapsOutAbove; },
     .page = SystemPage::FlightControls},
    {.code = AutoPageCode::Clean, .matches = [](const AutoPageInputs& in) { return !in.on_ground; },
     .page = SystemPage::Cruise},
};
// clang-format on

// A flag holding none of the three (set through the read-out) counts as no call.
PageCall Call(PageCall flag) { return flag == PageCall::Pending || flag == PageCall::Seen ? flag : PageCall::None; }

bool GearBetweenEnds(Var gear) {
  const double p = Real(gear);
  return p > kGearUp && p < kGearDown;
}

AutoPageInputs ReadInputs() {
  return {
      .engine_start = State.EngineStartSequence,
      .hyd_call = Call(State.HydPageCall),
      .eng_call = Call(State.EngPageCall),
      .fuel_call_1 = Call(State.FuelPageCall1),
      .fuel_call_2 = Call(State.FuelPageCall2),
      .elec_call = Call(State.ElecPageCall),
      .oil_call = Call(State.OilPageCall),
      .door_open = Real(Var::LeftDoor_raw) > 0.0 || Real(Var::RightDoor_raw) > 0.0 || Real(Var::RearDoor_raw) > 0.0,
      .gear_moving = GearBetweenEnds(Var::NoseGearPosition_pos16k) || GearBetweenEnds(Var::LeftGearPosition_pos16k) ||
                     GearBetweenEnds(Var::RightGearPosition_pos16k),
      .on_ground = OnGround(),
      .engine_running = State.Engine1Running != 0 || State.Engine2Running != 0,
      .ground_speed_kt = Real(Var::GroundSpeed_fps) * host::units::kKnotsPerFootPerSecond,
      .flap_surface = Real(Var::FlapSurface_pos16k),
  };
}

// The ALL cycle runs through the pages 1 to 9 and round again.
SystemPage NextPage(SystemPage page) {
  const auto last = static_cast<int32_t>(SystemPage::Cruise), first = static_cast<int32_t>(SystemPage::Engine);
  const auto at = static_cast<int32_t>(page);
  return static_cast<SystemPage>(at >= first && at < last ? at + 1 : first);
}

} // namespace

AutoPageCode AutoPageFor(const AutoPageInputs& in) {
  for (const AutoPageRow& row : kAutoPages) {
    if (row.matches(in)) return row.code;
  }
  // Every case is covered above: airborne is clean or flaps out, on the ground one of the speed rows.
  return AutoPageCode::None;
}

SystemPage PageOf(AutoPageCode code) {
  for (const AutoPageRow& row : kAutoPages) {
    if (row.code == code) return row.page;
  }
  return SystemPage::None;
}

void SelectSystemPage() {
  const double now = SimulationTime();
  const bool first = State.SdAutoPage == AutoPageCode::None;
  State.SdAutoPage = AutoPageFor(ReadInputs());
  if (first || State.SdAutoPage != State.SdAutoPagePrev) {
    if (State.SdManualHold) {
      State.SdManualHold = 0;
    } else {
      State.SdCycleAll = 0;
      State.SdPage = PageOf(State.SdAutoPage);
    }
  } else if (State.SdCycleAll) {
    if (now >= State.SdCycleTime + kCycleStepS) {
      State.SdCycleTime = now;
      State.SdPage = NextPage(State.SdPage);
    }
  } else {
    State.SdCycleTime = now;
  }
  if (State.SdFctlCall) {
    State.SdPage = SystemPage::FlightControls;
    if (now >= State.SdFctlCallTime + kFctlShownS) {
      State.SdFctlCall = 0;
      State.SdPage = State.SdSavedPage;
    }
  }
  State.SdAutoPagePrev = State.SdAutoPage;
}

double ShownOn(mirl::ElementRow* e, SystemPage page, double value) {
  ShowWhile(e, CurrentPage() == page);
  return value;
}

} // namespace mirl::ecam::sd
