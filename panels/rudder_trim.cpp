// Rudder Trim: the rudder trim display, the trim knob that springs back to centre, and RESET, which
// drives the trim back to zero one step a frame.
//
// Host variables read: RudderTrim_rad.
// Events sent: RudderTrimLeft, RudderTrimRight.
// Sounds: CLICK (knob), Button_Press (RESET).
// State written: the gauge's own RudderTrimKnob, RudderKnobReturnCounter and RudderTrimReset.
#include <algorithm>

#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lighting.h"
#include "module/numeric.h"
#include "module/readout.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/pedestal_geometry.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace pedestal;
using namespace pedestal::rudder_trim;

using KnobPicture = RudderKnobPicture;
// The knob springs back to centre after this many updates of its picture.
constexpr int32_t kKnobReturnUpdates = 18;
constexpr double kTenthsPerRadian = 3600.0 / 6.28;
// The display has three digits; a trim beyond them shows the end.
constexpr int32_t kLargestShown = 999;

// The trim in tenths of a degree, positive right.
int32_t TrimTenths() {
  return std::clamp(TruncateToInt(Real(Var::RudderTrim_rad) * kTenthsPerRadian), -kLargestShown, kLargestShown);
}

double TrimDisplay(mirl::ElementRow* e) {
  const int32_t t = TrimTenths();
  if (t > 0) SHOW(e, "R%03d", t);
  else if (t < 0) SHOW(e, "L%03d", -t);
  else SHOW(e, "CTRD");
  return 0.0;
}

double Knob(mirl::ElementRow*) {
  if (State.RudderTrimKnob != KnobPicture::Centre && CountUp(State.RudderKnobReturnCounter) > kKnobReturnUpdates)
    State.RudderTrimKnob = KnobPicture::Centre;
  return static_cast<double>(State.RudderTrimKnob);
}

mirl::ElementRow RudderTrimElements[] = {
    Background(bitmap::RudderTrimBackground),
    Display("trim display", kDisplay, kDisplayW, kDisplayH, kDisplayChars, WithLighting<TrimDisplay>,
            kDisplayHighlight),
    Picture("trim knob", bitmap::SelectorKnob, kKnob, WithLighting<Knob>),
};

template <KnobPicture K, Event E>
int32_t TurnKnob(mirl::MouseAreaRow*, uint32_t) {
  State.RudderTrimKnob = K;
  State.RudderKnobReturnCounter = 0;
  State.RudderTrimReset = 0;
  Send(E);
  PlaySound(Sound::CLICK);
  return kHandled;
}

int32_t Reset(mirl::MouseAreaRow*, uint32_t) {
  State.RudderTrimReset = 1;
  PlaySound(Sound::Button_Press);
  return kHandled;
}

constexpr auto kKnob = host::MouseKnobHalf;

mirl::MouseAreaRow RudderTrimAreas[] = {
    WholeGauge(bitmap::RudderTrimBackground, kHelpId),
    ChildArea("trim knob left", kKnobLeft, TurnKnob<KnobPicture::Left, Event::RudderTrimLeft>, host::CursorDown, kKnob),
    ChildArea("trim knob right", kKnobRight, TurnKnob<KnobPicture::Right, Event::RudderTrimRight>, host::CursorUp,
              kKnob),
    ChildArea("RESET", kReset, Reset),
    kEndParent,
    kEndList,
};

// One reset step a frame, toward the centre, until the display reads CTRD.
void RudderTrimCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  if (service != host::ServiceNumber::PreUpdate) return;
  LightingFollowsIntegLight(gauge);
  if (!State.RudderTrimReset) return;
  const int32_t t = TrimTenths();
  if (t < 0) Send(Event::RudderTrimRight);
  else if (t > 0) Send(Event::RudderTrimLeft);
  else
    State.RudderTrimReset = 0;
}

} // namespace

mirl::GaugeRow RudderTrimGauge =
    MakeGauge("Rudder Trim", kWidthMm, RudderTrimElements, RudderTrimAreas, RudderTrimCallback);

} // namespace mirl::panels
