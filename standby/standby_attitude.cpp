// Standby Attitude: the standby attitude indicator, a sphere that moves with the pitch and turns with
// the bank behind a fixed aircraft symbol. Pitch beyond the sphere's printed range holds at its end.
//
// Host variables read: Pitch_deg, Bank_deg.
// Events sent, sounds played, state written: none.
#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "standby/gauges.h"
#include "standby/standby_geometry.h"
#include "standby/standby_support.h"

namespace mirl::standby {
namespace {

using host::Var;

constexpr int32_t kHelpId = 43789;
constexpr double kBankTurnsSphere = -1.0; // degrees of sphere rotation per degree of bank

double SpherePitch(mirl::ElementRow*) {
  return Limit(Finite(Real(Var::Pitch_deg)), -kAttitudePitchLimit_deg, kAttitudePitchLimit_deg);
}

double SphereBank(mirl::ElementRow*) { return Finite(Real(Var::Bank_deg)); }

// clang-format off
mirl::ElementRow StandbyAttitudeElements[] = {
    Background(bitmap::StandbyAttitudeBackground),
    {.name = "attitude sphere", .kind = mirl::ElementKind::Sprite, .bitmap = bitmap::StandbyAttitudeSphere, .x = 0,
     .y = 0, .parent = kRoot, .sources = {{}, {.update = SpherePitch}, {.update = SphereBank}},
     .detail = {.sprite = {.window_bitmap = bitmap::StandbyAttitudeSphereWindow,
                           .centre_x = static_cast<int32_t>(kAttitudeCentre.x),
                           .centre_y = static_cast<int32_t>(kAttitudeCentre.y),
                           .factor_x = 0.0,
                           .factor_y = kAttitudePxPerDegree,
                           .factor_rotation = kBankTurnsSphere}}},
};
// clang-format on

mirl::MouseAreaRow StandbyAttitudeAreas[] = {
    WholeGauge(bitmap::StandbyAttitudeBackground, kHelpId),
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};

} // namespace

mirl::GaugeRow StandbyAttitudeGauge =
    MakeGauge("Standby Attitude", 73, StandbyAttitudeElements, StandbyAttitudeAreas, NoWorkCallback);

} // namespace mirl::standby
