// Clock: the cockpit clock. Its window shows the simulator's time of day, or a second value by the
// mode switch; its seconds hand is a stopwatch run by the push button at the top left; the setting
// knob at the bottom left sends its turns to the host.
//
// Host variables read: ClockHours_count, ClockMinutes_count, ClockAlternateValue_raw, SimulationTime_s.
// Events sent: ClockKnobLeftTimeMode, ClockKnobRightTimeMode, ClockKnobLeftAltMode, ClockKnobRightAltMode.
// Sounds: Button_Press (stopwatch, setting knob), CLICK (mode switch).
// State written: its own ClockDisplayMode and stopwatch (ClockStopwatchState ...), not stored.
#include <cmath>

#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "module/readout.h"
#include "module/sound_bank.h"
#include "standby/gauges.h"
#include "standby/standby_geometry.h"
#include "standby/standby_support.h"

namespace mirl::standby {
namespace {

using host::Event;
using host::Var;

constexpr int32_t kHelpId = 43798;

using Stopwatch = ClockStopwatch;

double Window(mirl::ElementRow* e) {
  if (State.ClockDisplayMode == ClockWindow::TimeOfDay)
    SHOW(e, "%02d:%02d", Integer(Var::ClockHours_count), Integer(Var::ClockMinutes_count));
  else
    SHOW(e, "%5.2f", Real(Var::ClockAlternateValue_raw));
  return 0.0;
}

// Whole seconds on the dial; time that ran backwards (a reloaded flight) still lands on it.
double SecondsHand(mirl::ElementRow*) {
  if (State.ClockStopwatchState == Stopwatch::Running)
    State.ClockStopwatchElapsed = SimulationTime() - State.ClockStopwatchStart;
  else if (State.ClockStopwatchState == Stopwatch::Reset)
    State.ClockStopwatchElapsed = 0.0;
  const int32_t turn = static_cast<int32_t>(kSecondsPerTurn);
  const int32_t seconds = TruncateToInt(State.ClockStopwatchElapsed) % turn;
  return seconds < 0 ? seconds + turn : seconds;
}

double ModeSwitch(mirl::ElementRow*) { return static_cast<double>(State.ClockDisplayMode); }

// clang-format off
mirl::ElementRow ClockElements[] = {
    Background(bitmap::ClockBackground),
    {.name = "dial", .kind = mirl::ElementKind::StaticImage, .bitmap = bitmap::ClockDial, .x = kDialX, .y = kDialY,
     .parent = kRoot},
    {.name = "window", .kind = mirl::ElementKind::String, .x = kClockWindow.x, .y = kClockWindow.y, .parent = kRoot,
     .sources = {{.update = Window}},
     .detail = {.string = Digits(kClockWindow, kClockDigitCount, kDigitColour, kClockHighlight)}},
    {.name = "seconds hand", .kind = mirl::ElementKind::Needle, .bitmap = bitmap::ClockSecondsHand, .x = DialX(),
     .y = DialY(), .parent = kRoot, .sources = {{.update = SecondsHand}},
     .detail = {.needle = AimedNeedle(kSecondsHandPivotX, kSecondsHandPivotY, kDialCentre, kSecondsCalibration)}},
    {.name = "mode switch", .kind = mirl::ElementKind::Icon, .bitmap = bitmap::TwoPositionSwitch, .x = kSwitchArea.x,
     .y = kSwitchArea.y, .parent = kRoot, .sources = {{.update = ModeSwitch}}},
};
// clang-format on

int32_t StopwatchButton(mirl::MouseAreaRow*, uint32_t) {
  switch (State.ClockStopwatchState) {
    case Stopwatch::Reset:
      State.ClockStopwatchState = Stopwatch::Running;
      State.ClockStopwatchStart = TruncateToInt(SimulationTime());
      break;
    case Stopwatch::Running: State.ClockStopwatchState = Stopwatch::Stopped; break;
    case Stopwatch::Stopped: State.ClockStopwatchState = Stopwatch::Reset; break;
  }
  PlaySound(Sound::Button_Press);
  return 1;
}

int32_t ModeButton(mirl::MouseAreaRow*, uint32_t) {
  State.ClockDisplayMode =
      State.ClockDisplayMode == ClockWindow::TimeOfDay ? ClockWindow::Alternate : ClockWindow::TimeOfDay;
  PlaySound(Sound::CLICK);
  return 1;
}

void TurnKnob(Event time_mode, Event alternate_mode) {
  Send(State.ClockDisplayMode == ClockWindow::TimeOfDay ? time_mode : alternate_mode);
  PlaySound(Sound::Button_Press);
}

int32_t KnobLeft(mirl::MouseAreaRow*, uint32_t) {
  TurnKnob(Event::ClockKnobLeftTimeMode, Event::ClockKnobLeftAltMode);
  return 1;
}

int32_t KnobRight(mirl::MouseAreaRow*, uint32_t) {
  TurnKnob(Event::ClockKnobRightTimeMode, Event::ClockKnobRightAltMode);
  return 1;
}

mirl::MouseAreaRow ClockAreas[] = {
    WholeGauge(bitmap::ClockBackground, kHelpId),
    ChildArea("stopwatch button", kStopwatchArea, StopwatchButton),
    ChildArea("mode switch", kSwitchArea, ModeButton),
    ChildArea("setting knob left", kClockKnobLeftArea, KnobLeft, host::CursorDown),
    ChildArea("setting knob right", kClockKnobRightArea, KnobRight, host::CursorUp),
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};

} // namespace

mirl::GaugeRow ClockGauge = MakeGauge("Clock", 69, ClockElements, ClockAreas, NoWorkCallback);

} // namespace mirl::standby
