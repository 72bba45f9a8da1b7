// SD Bottom: the strip below the system display: total and static air temperature, the time, zero
// fuel weight and gross weight. No gauge callback, no mouse areas.
//
// Host variables read: TotalAirTemperature_raw, StaticAirTemperature_degc, ZuluHours_count,
// ZuluMinutes_count.
// Events sent: none. Sounds: none. State written: none.
// State read: ZeroFuelWeight, FuelOnBoardKg.
#include "ecam/gauges.h"
#include "ecam/sd_geometry.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "module/readout.h"

namespace mirl::ecam {
namespace {

using namespace sd_bottom;
using host::Var;

constexpr const char* kFont = "Lucida Console";
constexpr int32_t kNormal = 400;

double TotalAirTemperature(mirl::ElementRow* e) {
  SHOW(e, "%0+3d", TruncateToInt(Real(Var::TotalAirTemperature_raw) * kTotalAirTemperatureScale));
  return 0.0;
}

double StaticAirTemperature(mirl::ElementRow* e) {
  SHOW(e, "%0+3d", TruncateToInt(Real(Var::StaticAirTemperature_degc)));
  return 0.0;
}

double Hours(mirl::ElementRow* e) {
  SHOW(e, "%02d", Integer(Var::ZuluHours_count));
  return 0.0;
}

double Minutes(mirl::ElementRow* e) {
  SHOW(e, "%02d", Integer(Var::ZuluMinutes_count));
  return 0.0;
}

double ZeroFuelWeightKg() { return State.ZeroFuelWeight / kWeightScale * kKilogramsPerPound; }

double ZeroFuelWeight(mirl::ElementRow* e) {
  SHOW(e, "%6d", TruncateToInt(ZeroFuelWeightKg()));
  return 0.0;
}

// The whole pounds of the zero fuel weight, in kilograms, and the fuel on board.
double GrossWeight(mirl::ElementRow* e) {
  const int32_t zfw_kg = TruncateToInt((State.ZeroFuelWeight >> 8) * kKilogramsPerPound);
  SHOW(e, "%6d", TruncateToInt(static_cast<double>(zfw_kg) + State.FuelOnBoardKg));
  return 0.0;
}

constexpr mirl::ElementRow TextRow(const char* name, const sd_bottom::TextBox& b, mirl::UpdateCallback update) {
  return {.name = name,
          .kind = mirl::ElementKind::String,
          .x = b.x,
          .y = b.y,
          .parent = 0,
          .flags = host::ImageUseBright,
          .sources = {{.update = update}},
          .detail = {.string = {.width = b.w,
                                .height = b.h,
                                .font = kFont,
                                .weight = kNormal,
                                .text_colour = kTextColour,
                                .char_count = b.chars,
                                .align = mirl::TextAlign::Left}}};
}

mirl::ElementRow SdBottomElements[] = {
    DisplayBackground(bitmap::SdBottomBackground),
    TextRow("total air temperature", kTotalAirTemperature, TotalAirTemperature),
    TextRow("static air temperature", kStaticAirTemperature, StaticAirTemperature),
    TextRow("hours", kHours, Hours),
    TextRow("minutes", kMinutes, Minutes),
    TextRow("zero fuel weight", kZeroFuelWeight, ZeroFuelWeight),
    TextRow("gross weight", kGrossWeight, GrossWeight),
};

} // namespace

mirl::GaugeRow SdBottomGauge = MakeGauge("SD Bottom", 198, SdBottomElements, nullptr);

} // namespace mirl::ecam
