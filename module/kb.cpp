// KB: the service gauge of the start, the periodic save and the keyboard.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "module/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "module/keyboard.h"
#include "module/startup.h"

namespace mirl::module {
namespace {

host::GaugeElement KbElements[] = {
    Background(bitmap::None),
};

void KbCallback(host::GaugeDefinition*, host::ServiceNumber service, uintptr_t extra) {
  switch (service) {
    case host::ServiceNumber::PreDraw: StartAndPeriodicSave(); break;
    case host::ServiceNumber::WindowHandover: KeyboardSetUp(extra); break;
    default: break;
  }
  KeyboardPoll();
}

} // namespace

host::GaugeDefinition KbGauge = MakeGauge("KB", 10, KbElements, KbCallback);

} // namespace mirl::module
