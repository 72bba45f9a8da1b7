// Parking Brake: the parking brake handle, turned from OFF to ON by the host's parking brake
// position. A click on it makes the host set or release the brake itself, through the area's event.
//
// Host variables read: ParkingBrake_raw (the handle's source).
// Events sent: ParkingBrakeToggle (by the host, from the mouse area).
// Sounds: none. State written: none.
#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "panels/gauges.h"
#include "panels/pedestal_geometry.h"
#include "panels/pedestal_parts.h"

namespace mirl::panels {
namespace {

using namespace pedestal;
using namespace pedestal::parking_brake;

mirl::ElementRow ParkingBrakeElements[] = {
    Background(bitmap::ParkingBrakeBackground),
    {.name = "parking brake handle",
     .kind = mirl::ElementKind::Needle,
     .bitmap = bitmap::ParkingBrakeHandle,
     .x = kPivot.x,
     .y = kPivot.y,
     .parent = kRoot,
     .sources = {{.variable = host::Number(host::Var::ParkingBrake_raw)}},
     .detail = {.needle = {.pivot_x = kHandlePivot.x,
                           .pivot_y = kHandlePivot.y,
                           .point_count = 2,
                           .points = {{.value = kReleased, .angle_deg = kReleasedAngleDeg},
                                      {.value = kSet, .angle_deg = kSetAngleDeg}}}}},
};

mirl::MouseAreaRow ParkingBrakeAreas[] = {
    WholeGauge(bitmap::ParkingBrakeBackground),
    ChildArea("parking brake handle", kArea, nullptr, host::CursorHand, host::MouseLeftClick,
              host::Number(host::Event::ParkingBrakeToggle), kHelpId),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow ParkingBrakeGauge =
    MakeGauge("Parking Brake", kWidthMm, ParkingBrakeElements, ParkingBrakeAreas, LightingCallback);

} // namespace mirl::panels
