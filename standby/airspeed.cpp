// Airspeed: the standby airspeed indicator. A white needle shows the indicated airspeed over a
// 60-400 kt dial and a red and white pointer the maximum operating speed, both on one calibration.
//
// Host variables read: IndicatedAirspeed_kt, MaxOperatingSpeed_raw.
// Events sent, sounds played, state written: none.
#include "host/units.h"
#include "standby/gauges.h"

#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "standby/standby_geometry.h"
#include "standby/standby_support.h"

namespace mirl::standby {
namespace {

using host::Var;

constexpr int32_t kHelpId = 43778;
constexpr double kMaxSpeedScale = host::units::kMaxSpeedRawPerKnot;

double Dial(double knots) { return Limit(knots, kAirspeedLowest_kt, kAirspeedHighest_kt); }

double MaxSpeedPointer(mirl::ElementRow*) { return Dial(Real(Var::MaxOperatingSpeed_raw) / kMaxSpeedScale); }
double AirspeedNeedle(mirl::ElementRow*) { return Dial(Real(Var::IndicatedAirspeed_kt)); }

// clang-format off
mirl::ElementRow AirspeedElements[] = {
    Background(bitmap::AirspeedBackground),
    {.name = "dial", .kind = mirl::ElementKind::StaticImage, .bitmap = bitmap::AirspeedDial, .x = kDialX,
     .y = kDialY, .parent = kRoot},
    {.name = "maximum speed pointer", .kind = mirl::ElementKind::Needle, .bitmap = bitmap::MaxSpeedPointer,
     .x = DialX(), .y = DialY(), .parent = kRoot, .sources = {{.update = MaxSpeedPointer}},
     .detail = {.needle = AimedNeedle(kMaxSpeedPointerPivotX, kMaxSpeedPointerPivotY, kDialCentre,
                                      kAirspeedCalibration)}},
    {.name = "airspeed needle", .kind = mirl::ElementKind::Needle, .bitmap = bitmap::StandbyNeedle, .x = DialX(),
     .y = DialY(), .parent = kRoot, .sources = {{.update = AirspeedNeedle}},
     .detail = {.needle = AimedNeedle(kStandbyNeedlePivotX, kStandbyNeedlePivotY, kDialCentre,
                                      kAirspeedCalibration)}},
};
// clang-format on

mirl::MouseAreaRow AirspeedAreas[] = {
    WholeGauge(bitmap::AirspeedBackground, kHelpId),
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};

} // namespace

mirl::GaugeRow AirspeedGauge = MakeGauge("Airspeed", 69, AirspeedElements, AirspeedAreas, NoWorkCallback);

} // namespace mirl::standby
