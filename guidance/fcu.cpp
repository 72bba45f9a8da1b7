// FCU: the flight control unit on the glareshield.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "guidance/fcu.h"
#include "guidance/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"
#include "guidance/autoflight.h"
#include "module/lighting.h"
#include "module/sound_bank.h"

namespace mirl::guidance {

int32_t HdgTrackMode = 0;
int32_t SpdMachMode = 0;
int32_t AltiVar = 0;
int32_t HeadingManaged = 0;

namespace {

host::GaugeElement FcuElements[] = {
    Background(bitmap::FcuBackground),
};

void FcuCallback(host::GaugeDefinition* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::SetUp: LoadSoundBank(); break;
    case host::ServiceNumber::PreUpdate: LightingFollowsIntegLight(gauge); break;
    case host::ServiceNumber::Shutdown: ReleaseSoundBank(); break;
    default: break;
  }
  AutoflightUpdate();
}

} // namespace

host::GaugeDefinition FcuGauge = MakeGauge("FCU", 379, FcuElements, FcuCallback);

} // namespace mirl::guidance
