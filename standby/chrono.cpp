// Chrono: the CHRONO pushbutton of the glareshield. It starts, stops and resets the chronometer that
// the navigation display shows; the settings file keeps its mode, so a running chronometer carries on
// across a reload of the panel.
//
// Host variables read: SimulationTime_s.
// Events sent: none.
// Sounds: Button_Press.
// State written: ChronoMode (with its settings key), ChronoStart.
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/settings.h"
#include "module/sound_bank.h"
#include "standby/gauges.h"
#include "standby/standby_geometry.h"
#include "standby/standby_support.h"

namespace mirl::standby {
namespace {

constexpr int32_t kNoHelp = 0;

mirl::ElementRow ChronoElements[] = {
    Background(bitmap::ChronoBackground),
};

// Reset, running, stopped and round again. A mode the settings file brought in that is none of the
// three resets, so the button always leads back to a chronometer that can be started.
int32_t ChronoButton(mirl::MouseAreaRow*, uint32_t) {
  switch (State.ChronoMode) {
    case Chronometer::Reset:
      State.ChronoMode = Chronometer::Running;
      State.ChronoStart = SimulationTime();
      break;
    case Chronometer::Running: State.ChronoMode = Chronometer::Stopped; break;
    default: State.ChronoMode = Chronometer::Reset; break;
  }
  PlaySound(Sound::Button_Press);
  WriteSettingInt("ChronoMode", State.ChronoMode);
  return 1;
}

mirl::MouseAreaRow ChronoAreas[] = {
    WholeGauge(bitmap::ChronoBackground, kNoHelp),
    ChildArea("CHRONO", kChronoButtonArea, ChronoButton),
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};

} // namespace

mirl::GaugeRow ChronoGauge = MakeGauge("Chrono", 65, ChronoElements, ChronoAreas, LightingCallback);

} // namespace mirl::standby
