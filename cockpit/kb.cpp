// KB: the service gauge of the start, the periodic save and the keyboard shortcuts. Service 10 runs
// the start and the periodic save, service 14 opens the keyboard, service 12 gives it back, and
// every call reads the keys.
//
// Host variables read: SimulationTime_s (start and save).
// Events sent and sounds played: those of the controls the shortcuts press, and the doors' at start.
// State written: StartupDone, AutosaveTime and every setting loaded at start.
#include "cockpit/gauges.h"
#include "cockpit/keyboard.h"
#include "cockpit/startup.h"
#include "module/bitmaps.h"
#include "module/gauge_support.h"

namespace mirl::module {
namespace {

mirl::ElementRow KbElements[] = {
    Background(bitmap::BlackPatch),
};

void KbCallback(mirl::GaugeRow*, host::ServiceNumber service, uintptr_t extra) {
  switch (service) {
    case host::ServiceNumber::PreDraw: StartAndPeriodicSave(); break;
    case host::ServiceNumber::WindowHandover: KeyboardSetUp(extra); break;
    case host::ServiceNumber::Shutdown: KeyboardRelease(); return;
    default: break;
  }
  KeyboardPoll();
}

} // namespace

mirl::GaugeRow KbGauge = MakeGauge("KB", 10, KbElements, KbCallback);

} // namespace mirl::module
