// Engine Starters: the ENG 1 and ENG 2 master levers and the engine mode selector (CRANK, NORM,
// IGN/START). Turning the selector to IGN/START starts the two-engine start sequence, which the gauge
// callback runs on every call: engine 1 is cranked until it runs, then engine 2; when both run the
// selector returns to NORM, with a chime if engine 2 came up on its fan speed.
//
// Host variables read: Engine1MasterLever_bool, Engine2MasterLever_bool, Engine1N1_pct, Engine1N2_pct,
// Engine2N1_pct, Engine2N2_pct.
// Events sent: Engine1MasterOn, Engine1MasterOff, Engine2MasterOn, Engine2MasterOff, Engine1StartStep,
// FinishEngine1Start, Engine2StartStep.
// Sounds: CLICK (levers and selector), CHIME (start complete).
// State written: EngineStartSequence.
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/overhead_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace overhead;
using namespace overhead::engine_starters;

using StartMode = EngineStartMode;

// An engine runs, for the start sequence, from these speeds.
constexpr double kRunningN1Pct = 60.0;
constexpr double kRunningN2Pct = 21.0;
constexpr int32_t kHelpId = 43877;

bool Up(Var master) { return Integer(master) > 0; }

double Engine1Lever(mirl::ElementRow*) { return Lamp(Up(Var::Engine1MasterLever_bool)); }
double Engine2Lever(mirl::ElementRow*) { return Lamp(Up(Var::Engine2MasterLever_bool)); }
double ModeSelector(mirl::ElementRow*) { return static_cast<int32_t>(State.EngineStartSelector); }

mirl::ElementRow EngineStartersElements[] = {
    Background(bitmap::EngineStartersBackground),
    Picture("ENG 1 master lever", bitmap::Eng1MasterLever, kEngine1Master.picture, Engine1Lever),
    Picture("ENG 2 master lever", bitmap::Eng2MasterLever, kEngine2Master.picture, Engine2Lever),
    Picture("mode selector", bitmap::SelectorKnob, kModeSelector, ModeSelector),
};

// Each lever goes to the other position: off when the host's master switch is on, else on. The
// keyboard's Ctrl+Shift+1 and 2 click these areas too.
void MasterLever(Var master, Event on, Event off) {
  Send(Up(master) ? off : on);
  PlaySound(Sound::CLICK);
}

int32_t Engine1Master(mirl::MouseAreaRow*, uint32_t) {
  MasterLever(Var::Engine1MasterLever_bool, Event::Engine1MasterOn, Event::Engine1MasterOff);
  return kHandled;
}

int32_t Engine2Master(mirl::MouseAreaRow*, uint32_t) {
  MasterLever(Var::Engine2MasterLever_bool, Event::Engine2MasterOn, Event::Engine2MasterOff);
  return kHandled;
}

// Against its stop the selector does not move and does not click.
int32_t ModeSelectorLeft(mirl::MouseAreaRow*, uint32_t) {
  if (State.EngineStartSelector > StartMode::Crank) {
    State.EngineStartSelector = static_cast<StartMode>(static_cast<int32_t>(State.EngineStartSelector) - 1);
    PlaySound(Sound::CLICK);
  }
  return kHandled;
}

// IGN/START starts a sequence unless one runs, also when the selector already stood there.
int32_t ModeSelectorRight(mirl::MouseAreaRow*, uint32_t) {
  if (State.EngineStartSelector < StartMode::IgnStart) {
    State.EngineStartSelector = static_cast<StartMode>(static_cast<int32_t>(State.EngineStartSelector) + 1);
    PlaySound(Sound::CLICK);
  }
  if (State.EngineStartSelector == StartMode::IgnStart && State.EngineStartSequence == EngineStart::None) {
    State.EngineStartSequence = EngineStart::Engine1;
  }
  return kHandled;
}

mirl::MouseAreaRow EngineStartersAreas[] = {
    WholeGauge(bitmap::EngineStartersBackground, kHelpId),
    ChildArea("ENG 1 master lever", kEngine1Master.area, Engine1Master),
    ChildArea("ENG 2 master lever", kEngine2Master.area, Engine2Master),
    ChildArea("mode selector left", kModeSelectorLeft, ModeSelectorLeft, host::CursorDown),
    ChildArea("mode selector right", kModeSelectorRight, ModeSelectorRight, host::CursorUp),
    kEndParent,
    kEndList,
};

// One step per call: crank the engine being started, or move on once it runs.
void EngineStartSequenceStep() {
  switch (State.EngineStartSequence) {
    case EngineStart::Engine1:
      if (Real(Var::Engine1N1_pct) >= kRunningN1Pct || Real(Var::Engine1N2_pct) > kRunningN2Pct) {
        State.EngineStartSequence = EngineStart::Engine2;
        Send(Event::FinishEngine1Start);
      } else {
        Send(Event::Engine1StartStep);
      }
      break;
    case EngineStart::Engine2:
      if (Real(Var::Engine2N1_pct) >= kRunningN1Pct) {
        State.EngineStartSequence = EngineStart::None;
        State.EngineStartSelector = StartMode::Norm;
        PlaySound(Sound::CHIME);
      } else if (Real(Var::Engine2N2_pct) > kRunningN2Pct) {
        State.EngineStartSequence = EngineStart::None;
        State.EngineStartSelector = StartMode::Norm;
      } else {
        Send(Event::Engine2StartStep);
      }
      break;
    case EngineStart::None: break;
  }
}

void EngineStartersCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::PreUpdate) LightingFollowsIntegLight(gauge);
  EngineStartSequenceStep();
}

} // namespace

mirl::GaugeRow EngineStartersGauge =
    MakeGauge("Engine Starters", 158, EngineStartersElements, EngineStartersAreas, EngineStartersCallback);

} // namespace mirl::panels
