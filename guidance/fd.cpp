// FD: the flight director and landing-system pushbuttons.
// Host variables read: none. Events sent: none. Sounds: Button_Press.
// State written: FD, LS, each with its settings key.
#include "guidance/efis.h"

#include "guidance/gauges.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/settings.h"
#include "module/sound_bank.h"

namespace mirl::guidance {
namespace {

using namespace efis_table;

// FD.

double FdLamp(mirl::ElementRow* e) {
  // The gauge is registered with NoWorkCallback, so the lighting is set here, element by element,
  // rather than once per gauge as ThrottleCallback does; a lamp added to this table needs the same
  // call.
  LightingFollowsIntegLight(e);
  return Lamp(State.FD);
}
double LsLamp(mirl::ElementRow* e) {
  LightingFollowsIntegLight(e);
  return Lamp(State.LS);
}

// clang-format off
mirl::ElementRow FdElements[] = {
    Background(bitmap::FdBackground),
    {.name = "FD lamp", .kind = kIcon, .bitmap = bitmap::FdLamp, .x = 0, .y = 0, .parent = kRoot,
     .sources = {{.update = FdLamp}}},
    {.name = "LS lamp", .kind = kIcon, .bitmap = bitmap::LsLamp, .x = 32, .y = 0, .parent = kRoot,
     .sources = {{.update = LsLamp}}},
};
// clang-format on

int32_t ToggleButton(int32_t& flag, const char* key) {
  // The reference points into State, so FdLamp or LsLamp picks up the new value at its next
  // update; toggling first also means the settings key saves the new state, not the old one.
  flag = Toggled(flag);
  PlaySound(Sound::Button_Press);
  WriteSettingInt(key, flag);
  // The click ends here, unlike the map option buttons of the MCP, which return kNotHandled to let
  // the host see it too.
  return kHandled;
}
int32_t FdButton(mirl::MouseAreaRow*, uint32_t) { return ToggleButton(State.FD, "FD"); }
// LS and FD are independent: neither button clears the other's flag, so both can be on together.
int32_t LsButton(mirl::MouseAreaRow*, uint32_t) { return ToggleButton(State.LS, "LS"); }

// clang-format off
mirl::MouseAreaRow FdAreas[] = {
    WholeGauge(bitmap::FdBackground),
    {.name = "FD", .kind = kChild, .x = 0, .y = 0, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = FdButton},
    {.name = "LS", .kind = kChild, .x = 32, .y = 0, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = LsButton},
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

} // namespace

mirl::GaugeRow FdGauge = MakeGauge("FD", 53, FdElements, FdAreas, NoWorkCallback);

} // namespace mirl::guidance
