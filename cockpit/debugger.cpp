// Debugger: a developer's read-out of raw values. One line shows the flap surface position and
// whether it counts as extended, one the longitude; a switch makes the navigation database beep after
// each nearby-navaid search.
//
// Host variables read: FlapSurface_pos16k, Longitude_raw.
// Events sent, sounds played: none.
// State written: DebugBeep. State read: FlapThreshold.
#include "cockpit/debugger_geometry.h"
#include "cockpit/gauges.h"
#include "host/units.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/palette.h"
#include "module/readout.h"

namespace mirl::module {
namespace {

using host::Var;
using namespace debugger;

constexpr int32_t kRoot = 0;
// Beyond this configuration's threshold the flaps read as deployed.
constexpr int kDeployedFrom = 4;
using host::units::kDegreesPerTurn;
constexpr double kRawPerTurn = host::units::kLongitudeRawPerTurn;

constexpr mirl::StringGeometry LineText(const Line& line) {
  return {.width = line.w,
          .height = line.h,
          .font = kLineFont,
          .weight = kLineWeight,
          .text_colour = colour::White,
          .char_count = kLineCharacters};
}

double FlapsLine(mirl::ElementRow* e) {
  const double flaps = Real(Var::FlapSurface_pos16k);
  const char* position = flaps > State.FlapThreshold[kDeployedFrom] ? "DEPL" : "RETR";
  SHOW(e, "Flaps:%4.2f - %s", flaps, position);
  return 0.0;
}

double LongitudeLine(mirl::ElementRow* e) {
  SHOW(e, "lon=%f", Real(Var::Longitude_raw) * kDegreesPerTurn / kRawPerTurn);
  return 0.0;
}

double BeepLamp(mirl::ElementRow*) { return Lamp(State.DebugBeep); }

// clang-format off
mirl::ElementRow DebuggerElements[] = {
    Background(bitmap::DebuggerBackground),
    {.name = "flaps line", .kind = mirl::ElementKind::String, .x = kFlapsLine.x, .y = kFlapsLine.y, .parent = kRoot,
     .sources = {{.update = FlapsLine}}, .detail = {.string = LineText(kFlapsLine)}},
    {.name = "longitude line", .kind = mirl::ElementKind::String, .x = kLongitudeLine.x, .y = kLongitudeLine.y,
     .parent = kRoot, .sources = {{.update = LongitudeLine}}, .detail = {.string = LineText(kLongitudeLine)}},
    {.name = "beep switch lamp", .kind = mirl::ElementKind::Icon, .bitmap = bitmap::DebuggerBeepLamp,
     .x = kBeepLampX, .y = kBeepLampY, .parent = kRoot, .sources = {{.update = BeepLamp}}},
};
// clang-format on

int32_t BeepSwitch(mirl::MouseAreaRow*, uint32_t) {
  State.DebugBeep = Toggled(State.DebugBeep);
  return 1;
}

// clang-format off
mirl::MouseAreaRow DebuggerAreas[] = {
    WholeGauge(bitmap::DebuggerBackground),
    {.name = "beep switch", .kind = mirl::MouseAreaKind::Child, .x = kBeepSwitchArea.x, .y = kBeepSwitchArea.y,
     .w = kBeepSwitchArea.w, .h = kBeepSwitchArea.h, .cursor = host::CursorHand, .mouse_flags = host::MouseLeftClick,
     .handler = BeepSwitch},
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

} // namespace

mirl::GaugeRow DebuggerGauge = MakeGauge("Debugger", 200, DebuggerElements, DebuggerAreas, NoWorkCallback);

} // namespace mirl::module
