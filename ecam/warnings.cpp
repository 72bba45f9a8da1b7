// Warnings: the master warning and master caution lights on the glareshield, with the aural alerts.
// The warning light flashes and repeats its sound until EMER CANC acknowledges it; the acknowledgement
// runs out after a while with the warning still present. The caution light sounds once per caution.
// Its parameter text is the stall warning threshold. No mouse areas.
//
// Host variables read: none.
// Events sent: none.
// Sounds: Cavalry_Charge (a warning), traffic (a warning while traffic is close), beep3 (a caution).
// State written: StallThreshold (from the parameter text), WarningAck (cleared).
// State read: WarningActive, CautionActive, TrafficAlert.
#include "ecam/ecam_panel_geometry.h"
#include "ecam/gauges.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/lamps.h"
#include "module/numeric.h"
#include "module/parameters.h"
#include "module/sound_bank.h"

namespace mirl::ecam {
namespace {

using namespace panel;

// The warning light flashes over this many updates, lit for the first half, and its sound starts
// again with each period.
constexpr int32_t kFlashPeriod = 18;
constexpr int32_t kFlashDarkFrom = 9;
// An acknowledged warning that lasts this many updates sounds again.
constexpr int32_t kAcknowledgementUpdates = 1080;

// A lamp glows only while lit.
double Glowing(mirl::ElementRow* e, bool lit) {
  e->flags &= ~host::ImageOnScreen;
  if (lit)
    e->flags |= host::ImageUseBright;
  else
    e->flags &= ~host::ImageUseBright;
  return Lamp(lit);
}

double MasterWarning(mirl::ElementRow* e) {
  if (!State.WarningActive) {
    State.WarningAck = 0;
    State.WarningFlashCounter = 0;
    return Glowing(e, false);
  }
  if (State.WarningAck) {
    State.WarningFlashCounter = 0;
    if (CountUp(State.WarningAckUpdates) > kAcknowledgementUpdates) {
      State.WarningAckUpdates = 0;
      State.WarningAck = 0;
    }
    return Glowing(e, true);
  }
  State.WarningAckUpdates = 0;
  if (State.WarningFlashCounter == 0) PlaySound(State.TrafficAlert ? Sound::traffic : Sound::Cavalry_Charge);
  if (CountUp(State.WarningFlashCounter) >= kFlashPeriod) State.WarningFlashCounter = 0;
  return Glowing(e, State.WarningFlashCounter < kFlashDarkFrom);
}

double MasterCaution(mirl::ElementRow* e) {
  if (!State.CautionActive) {
    State.CautionSounded = 0;
    return Glowing(e, false);
  }
  if (!State.CautionSounded) PlaySound(Sound::beep3);
  State.CautionSounded = 1;
  return Glowing(e, true);
}

// clang-format off
mirl::ElementRow WarningsElements[] = {
    Background(bitmap::WarningsBackground),
    {.name = "MASTER WARN light", .kind = mirl::ElementKind::Icon, .bitmap = bitmap::MasterWarningLight,
     .x = kMasterWarningX, .y = kMasterWarningY, .parent = 0, .sources = {{.update = MasterWarning}}},
    {.name = "MASTER CAUT light", .kind = mirl::ElementKind::Icon, .bitmap = bitmap::MasterCautionLight,
     .x = kMasterCautionX, .y = kMasterCautionY, .parent = 0, .sources = {{.update = MasterCaution}}},
};
// clang-format on

void WarningsCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::SetUp) State.StallThreshold = ParameterReal(gauge->parameters, kDefaultStallThreshold);
}

} // namespace

mirl::GaugeRow WarningsGauge = MakeGauge("Warnings", 31, WarningsElements, WarningsCallback);

} // namespace mirl::ecam
