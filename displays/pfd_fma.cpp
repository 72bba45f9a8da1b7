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

// One running engine is enough to make this false, so the amber crosses need both engines off.
bool EnginesStopped() { return !State.Engine1Running && !State.Engine2Running; }
bool SpeedHold() { return Integer(Var::AutopilotAirspeedHold_bool) != 0; }
bool MachHold() { return Integer(Var::AutopilotMachHold_bool) != 0; }
bool Detent(LeverDetent d) { return State.ThrustDetent == d; }

} // namespace

// The first match wins: stopped engines hide a speed or Mach hold, and a hold hides the lever
// detent. With both holds on, SPEED is shown.
double ThrustMode(mirl::ElementRow* e) {
  if (EnginesStopped()) {
    SetColour(e, colour::Amber);
    SHOW(e, " XX ");
    return 0.0;
  }
  if (SpeedHold() || MachHold()) {
    SetColour(e, State.SpeedManaged ? colour::Cyan : colour::Green);
    SHOW(e, "%s", SpeedHold() ? "SPEED" : "MACH ");
    return 0.0;
  }
  SetColour(e, colour::White);
  switch (State.ThrustDetent) {
    case LeverDetent::Reverse: SHOW(e, " MAX "); break;
    case LeverDetent::Idle: SHOW(e, " THR "); break;
    // In the manual range the text depends on the ground state: blank on the ground, THR in the
    // air, in step with LVR on the second line.
    case LeverDetent::ManualRange: SHOW(e, "%s", OnGround() ? "     " : " THR "); break;
    case LeverDetent::Climb:
    case LeverDetent::Flex:
    case LeverDetent::Toga: SHOW(e, " MAN "); break;
    default: SHOW(e, "     "); break;
  }
  return 0.0;
}

// The hold is tested before the engines here, the reverse of ThrustMode. With a hold on and both
// engines stopped, the first line reads XX and this one stays blank.
double ThrustModeSecondLine(mirl::ElementRow* e) {
  SetColour(e, colour::White);
  if (SpeedHold() || MachHold()) {
    SHOW(e, "    ");
    return 0.0;
  }
  if (EnginesStopped()) {
    SetColour(e, colour::Amber);
    SHOW(e, "XXX");
    return 0.0;
  }
  switch (State.ThrustDetent) {
    case LeverDetent::Reverse: SHOW(e, "REV "); break;
    case LeverDetent::Idle: SHOW(e, "IDLE"); break;
    case LeverDetent::ManualRange: SHOW(e, "%s", OnGround() ? "    " : "LVR "); break;
    case LeverDetent::Climb: SHOW(e, " CL "); break;
    case LeverDetent::Flex: SHOW(e, "FLEX"); break;
    case LeverDetent::Toga: SHOW(e, "TOGA"); break;
    default: SHOW(e, "    "); break;
  }
  return 0.0;
}

// The box follows the lever detent, not the text inside it, so engaging a speed or Mach hold
// starts no box. A detent change at 100 s sets the start to 100; the first draw at or after 105 s
// still shows the box but clears the start, and the next draw hides it.
double ThrustModeBox(mirl::ElementRow* e) {
  const double now = SimulationTime(e);
  // A further detent change while the box is up restarts the full time.
  if (State.ThrustDetent != State.FmaBoxDetent && !EnginesStopped()) State.FmaBoxStart = now;
  // Taking the levers out of a detent on the ground is no mode change worth a box.
  if (OnGround() && Detent(LeverDetent::ManualRange)) State.FmaBoxStart = 0.0;
  // Must follow the comparison above, or no change would be seen. It also runs with the engines
  // stopped, so a lever moved then is not boxed once an engine runs.
  State.FmaBoxDetent = State.ThrustDetent;
  if (State.FmaBoxStart == 0.0) return Hide(e);
  // Shown on this draw; gone from the next one once its time is up.
  if (now >= State.FmaBoxStart + kBoxDuration_s) State.FmaBoxStart = 0.0;
  return Show(e);
}

double VerticalMode(mirl::ElementRow* e) {
  if (Integer(e, Var::AutopilotAltitudeHold_bool)) {
    SetColour(e, State.AltitudeManaged ? colour::Cyan : colour::Green);
    SHOW(e, "ALT");
  } else {
    SHOW(e, "%s", "");
  }
  return 0.0;
}

// Heading hold wins over the wing leveller, and that over nav hold. Green is set first for all of
// them; only NAV driven by the GPS replaces it with cyan.
double LateralMode(mirl::ElementRow* e) {
  SetColour(e, colour::Green);
  if (Integer(Var::AutopilotHeadingHold_bool)) {
    SHOW(e, "HDG");
  } else if (Integer(Var::AutopilotWingLeveller_bool)) {
    SHOW(e, "LVL");
  } else if (Integer(Var::AutopilotNavHold_bool)) {
    if (Integer(Var::GpsDrivesNav_bool)) SetColour(e, colour::Cyan);
    SHOW(e, "NAV");
  } else {
    SHOW(e, "%s", "");
  }
  return 0.0;
}

double GlideSlopeMode(mirl::ElementRow* e) {
  return ShowTextWhile(e, Integer(e, Var::AutopilotGlideslopeHold_bool) != 0, "G/S");
}

double LocaliserMode(mirl::ElementRow* e) {
  return ShowTextWhile(e, Integer(e, Var::AutopilotLocaliserHold_bool) != 0, "LOC");
}

double Cat3Capability(mirl::ElementRow* e) {
  const bool capable = State.LS && Integer(Var::Nav1IsLandingSystem_bool) && Integer(Var::LocaliserValid_bool) &&
                       Integer(Var::GlideslopeValid_bool);
  return ShowTextWhile(e, capable, "CAT 3");
}

double Ap1Status(mirl::ElementRow* e) { return ShowTextWhile(e, Integer(e, Var::AutopilotEngaged_bool) != 0, "AP1"); }

double FlightDirectorStatus(mirl::ElementRow* e) { return ShowTextWhile(e, State.FD != 0, "1FD2"); }

// An armed autothrust is tested first, so green wins over cyan when the levers are also in Flex or
// Toga.
double AutothrustStatus(mirl::ElementRow* e) {
  if (Integer(e, Var::AutothrustArmed_bool)) {
    SetColour(e, colour::Green);
    SHOW(e, "A/THR");
  } else if (Detent(LeverDetent::Flex) || Detent(LeverDetent::Toga)) {
    // Flex and take-off thrust arm the autothrust.
    SetColour(e, colour::Cyan);
    SHOW(e, "A/THR ");
  } else {
    SHOW(e, "%s", "");
  }
  return 0.0;
}

} // namespace pfd
} // namespace mirl::displays
