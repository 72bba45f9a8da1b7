// Gear Lever: the landing gear lever, drawn up or down from the host's gear handle. A click anywhere
// on it makes the host move the handle itself, through the area's event.
//
// Host variables read: GearHandleDown_bool.
// Events sent: GearToggle (by the host, from the mouse area).
// Sounds: none. State written: none.
#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "panels/gauges.h"
#include "panels/pedestal_geometry.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using host::Var;
using namespace pedestal;
using namespace pedestal::gear_lever;

enum class LeverPicture : int32_t { Up = 0, Down = 1 };

double LeverPicture(mirl::ElementRow*) {
  return static_cast<double>(On(Var::GearHandleDown_bool) ? LeverPicture::Down : LeverPicture::Up);
}

mirl::ElementRow GearLeverElements[] = {
    Background(bitmap::GearLeverBackground),
    Picture("gear lever", bitmap::GearLever, kLever, WithLighting<LeverPicture>),
};

mirl::MouseAreaRow GearLeverAreas[] = {
    WholeGauge(bitmap::GearLeverBackground),
    ChildArea("gear lever", kArea, nullptr, host::CursorHand, host::MouseLeftClick,
              host::Number(host::Event::GearToggle), kHelpId),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow GearLeverGauge = MakeGauge("Gear Lever", kWidthMm, GearLeverElements, GearLeverAreas, LightingCallback);

} // namespace mirl::panels
