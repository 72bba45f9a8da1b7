// The flight mode annunciator across the top of the PFD: thrust mode with its box, vertical and
// lateral modes, approach capability and engagement status.
#include "displays/pfd_updates.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"

namespace mirl::displays {


namespace pfd {
namespace {

using host::Var;

// A change of thrust mode is boxed for 5 s.
constexpr double kBoxDuration_s = 5.0;
int32_t last_box_detent = 0;

bool EnginesStopped() { return !State.Engine1Running && !State.Engine2Running; }
bool SpeedHold() { return Integer(Var::AutopilotAirspeedHold_bool) != 0; }
bool MachHold() { return Integer(Var::AutopilotMachHold_bool) != 0; }
bool Detent(LeverDetent d) { return State.ThrustDetent == static_cast<int32_t>(d); }

} // namespace

double ThrustMode(host::GaugeElement* e) {
  if (EnginesStopped()) {
    SetColour(e, colour::Amber);
    SetText(e, " XX ");
    return 0.0;
  }
  if (SpeedHold() || MachHold()) {
    SetColour(e, State.SpeedManaged ? colour::Cyan : colour::Green);
    SetText(e, SpeedHold() ? "SPEED" : "MACH ");
    return 0.0;
  }
  SetColour(e, colour::White);
  switch (static_cast<LeverDetent>(State.ThrustDetent)) {
    case LeverDetent::Reverse: SetText(e, " MAX "); break;
    case LeverDetent::Idle: SetText(e, " THR "); break;
    case LeverDetent::ManualRange: SetText(e, OnGround() ? "     " : " THR "); break;
    case LeverDetent::Climb:
    case LeverDetent::Flex:
    case LeverDetent::Toga: SetText(e, " MAN "); break;
    default: SetText(e, "     "); break;
  }
  return 0.0;
}

double ThrustModeSecondLine(host::GaugeElement* e) {
  SetColour(e, colour::White);
  if (SpeedHold() || MachHold()) {
    SetText(e, "    ");
    return 0.0;
  }
  if (EnginesStopped()) {
    SetColour(e, colour::Amber);
    SetText(e, "XXX");
    return 0.0;
  }
  switch (static_cast<LeverDetent>(State.ThrustDetent)) {
    case LeverDetent::Reverse: SetText(e, "REV "); break;
    case LeverDetent::Idle: SetText(e, "IDLE"); break;
    case LeverDetent::ManualRange: SetText(e, OnGround() ? "    " : "LVR "); break;
    case LeverDetent::Climb: SetText(e, " CL "); break;
    case LeverDetent::Flex: SetText(e, "FLEX"); break;
    case LeverDetent::Toga: SetText(e, "TOGA"); break;
    default: SetText(e, "    "); break;
  }
  return 0.0;
}

double ThrustModeBox(host::GaugeElement* e) {
  const double now = SimulationTime();
  if (State.ThrustDetent != last_box_detent && !EnginesStopped()) State.FmaBoxStart = now;
  // Taking the levers out of a detent on the ground is no mode change worth a box.
  if (OnGround() && Detent(LeverDetent::ManualRange)) State.FmaBoxStart = 0.0;
  last_box_detent = State.ThrustDetent;
  if (State.FmaBoxStart == 0.0) return Hide(e);
  // Shown on this draw; gone from the next one once its time is up.
  if (now >= State.FmaBoxStart + kBoxDuration_s) State.FmaBoxStart = 0.0;
  return Show(e);
}

double VerticalMode(host::GaugeElement* e) {
  if (Integer(Var::AutopilotAltitudeHold_bool)) {
    SetColour(e, State.AltitudeManaged ? colour::Cyan : colour::Green);
    SetText(e, "ALT");
  } else {
    ClearText(e);
  }
  return 0.0;
}

double LateralMode(host::GaugeElement* e) {
  SetColour(e, colour::Green);
  if (Integer(Var::AutopilotHeadingHold_bool)) {
    SetText(e, "HDG");
  } else if (Integer(Var::AutopilotWingLeveller_bool)) {
    SetText(e, "LVL");
  } else if (Integer(Var::AutopilotNavHold_bool)) {
    if (Integer(Var::GpsDrivesNav_bool)) SetColour(e, colour::Cyan);
    SetText(e, "NAV");
  } else {
    ClearText(e);
  }
  return 0.0;
}

double GlideSlopeMode(host::GaugeElement* e) {
  return ShowTextWhile(e, Integer(Var::AutopilotGlideslopeHold_bool) != 0, "G/S");
}

double LocaliserMode(host::GaugeElement* e) {
  return ShowTextWhile(e, Integer(Var::AutopilotLocaliserHold_bool) != 0, "LOC");
}

double Cat3Capability(host::GaugeElement* e) {
  const bool capable = State.LS && Integer(Var::Nav1IsLandingSystem_bool) && Integer(Var::LocaliserValid_bool) &&
                       Integer(Var::GlideslopeValid_bool);
  return ShowTextWhile(e, capable, "CAT 3");
}

double Ap1Status(host::GaugeElement* e) {
  return ShowTextWhile(e, Integer(Var::AutopilotEngaged_bool) != 0, "AP1");
}

double FlightDirectorStatus(host::GaugeElement* e) { return ShowTextWhile(e, State.FD != 0, "1FD2"); }

double AutothrustStatus(host::GaugeElement* e) {
  if (Integer(Var::AutothrustArmed_bool)) {
    SetColour(e, colour::Green);
    SetText(e, "A/THR");
  } else if (Detent(LeverDetent::Flex) || Detent(LeverDetent::Toga)) {
    // Flex and take-off thrust arm the autothrust.
    SetColour(e, colour::Cyan);
    SetText(e, "A/THR ");
  } else {
    ClearText(e);
  }
  return 0.0;
}

} // namespace pfd
} // namespace mirl::displays
