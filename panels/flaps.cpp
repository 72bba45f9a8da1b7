// Flaps: the flap lever. Its halves step the host's flap handle up and down; the handle is drawn at
// the face's five detents, so that an aircraft with six flap positions shows its first two extended
// positions both at 1.
//
// Host variables read: FlapHandle_pos16k.
// Events sent: FlapsDecrease, FlapsIncrease.
// Sounds: set_flap.
// State read: FlapSteps, FlapPositionCount. State written: none.
#include <cmath>

#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lighting.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/pedestal_geometry.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace pedestal;
using namespace pedestal::flaps;

constexpr int32_t kSixPositions = 6;
// A handle within this many host units of a notch stands in it: hosts give the handle in whole units.
constexpr double kNotchTolerance = 1.0;

// Where the picture of the handle value v is drawn. With six positions, notches 1 and 2 share the
// detent 1, and notches 3 and 4 are drawn at the detents 2 and 3.
double DrawnAt(double v) {
  if (State.FlapPositionCount != kSixPositions || State.FlapSteps <= 0) return v;
  const double step = kFlapTravel / State.FlapSteps;
  const auto at = [&](int notch) { return std::fabs(v - notch * step) < kNotchTolerance; };
  if (at(1) || at(2)) return kDetentValue[1];
  if (at(3)) return kDetentValue[2];
  if (at(4)) return kDetentValue[3];
  return v;
}

double Handle(mirl::ElementRow*) { return DrawnAt(Real(Var::FlapHandle_pos16k)); }

mirl::ElementRow FlapsElements[] = {
    Background(bitmap::FlapsBackground),
    Lever("flap handle", bitmap::FlapHandle, kHandle, kPxPerUnit, WithLighting<Handle>),
};

int32_t Up(mirl::MouseAreaRow*, uint32_t) {
  if (Real(Var::FlapHandle_pos16k) > 0.0) {
    Send(Event::FlapsDecrease);
    PlaySound(Sound::set_flap);
  }
  return kHandled;
}

int32_t Down(mirl::MouseAreaRow*, uint32_t) {
  if (Real(Var::FlapHandle_pos16k) < kFlapTravel) {
    Send(Event::FlapsIncrease);
    PlaySound(Sound::set_flap);
  }
  return kHandled;
}

mirl::MouseAreaRow FlapsAreas[] = {
    WholeGauge(bitmap::FlapsBackground, kHelpId),
    ChildArea("lever up", kLeverUpArea, Up, host::CursorDown),
    ChildArea("lever down", kLeverDownArea, Down, host::CursorUp),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow FlapsGauge = MakeGauge("Flaps", kWidthMm, FlapsElements, FlapsAreas, LightingCallback);

} // namespace mirl::panels
