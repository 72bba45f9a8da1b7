// MCP: the navigation display mode and range knobs, the five map option buttons, the two needle selectors.
// Host variables read: none.
// Events sent: none.
// Sounds: CLICK (knobs and selectors), Button_Press (option buttons).
// State written: NDmode, NDmapStyle, NDrange, NDrangeNm, NavaidRefreshRequest, CSTR, WPT, VOR, NDB,
// ARPT, NAV1, NAV2, and the settings key of each selection.
#include "guidance/efis.h"

#include <algorithm>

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

// The map option buttons let the host see their clicks too.
constexpr int32_t kNotHandled = 0;

// Derived selections.

struct MapStyleRow {
  NdMode mode;
  NdMapStyle style;
};
// clang-format off
constexpr MapStyleRow kMapStyles[] = {
    {.mode = NdMode::Ls, .style = NdMapStyle::Rose},  {.mode = NdMode::Vor, .style = NdMapStyle::Rose},
    {.mode = NdMode::Nav, .style = NdMapStyle::Rose}, {.mode = NdMode::Arc, .style = NdMapStyle::Arc},
    {.mode = NdMode::Plan, .style = NdMapStyle::Plan},
};
// clang-format on

struct RangeRow {
  int32_t position; // NDrange
  int32_t nm;       // NDrangeNm
};
// clang-format off
constexpr RangeRow kRanges[] = {
    {.position = 1, .nm = 10},  {.position = 2, .nm = 20},  {.position = 3, .nm = 40},
    {.position = 4, .nm = 80},  {.position = 5, .nm = 160}, {.position = 6, .nm = 320},
};
// clang-format on
constexpr int32_t kUnknownRangeNm = 10;

// MCP.

constexpr int32_t kModeKnobPictures = 5;  // LS, VOR, NAV, ARC, PLAN
constexpr int32_t kRangeKnobPictures = 6; // 10 to 320 NM

double ModeKnob(mirl::ElementRow*) { return std::clamp(static_cast<int32_t>(State.NDmode), 0, kModeKnobPictures - 1); }
double RangeKnob(mirl::ElementRow*) {
  // Clamped before the subtraction: a range written by hand can be any int.
  return std::clamp(State.NDrange, kNdRangeFirst, kNdRangeFirst + kRangeKnobPictures - 1) - kNdRangeFirst;
}

double CstrLamp(mirl::ElementRow*) { return Lamp(State.CSTR); }
double WptLamp(mirl::ElementRow*) { return Lamp(State.WPT); }
double VordLamp(mirl::ElementRow*) { return Lamp(State.VOR); }
double NdbLamp(mirl::ElementRow*) { return Lamp(State.NDB); }
double ArptLamp(mirl::ElementRow*) { return Lamp(State.ARPT); }

// The selector pictures run left to right, ADF, OFF, VOR; a value the settings file cannot mean shows OFF.
struct SelectorPictureRow {
  NeedleSource source;
  int32_t picture;
};
constexpr SelectorPictureRow kSelectorPictures[] = {
    {.source = NeedleSource::Adf, .picture = 0},
    {.source = NeedleSource::Off, .picture = 1},
    {.source = NeedleSource::Vor, .picture = 2},
};
constexpr int32_t kSelectorOffPicture = 1;

double SelectorPicture(NeedleSource source) {
  for (const SelectorPictureRow& row : kSelectorPictures) {
    if (row.source == source) return row.picture;
  }
  return kSelectorOffPicture;
}
double LeftNeedleSelector(mirl::ElementRow*) { return SelectorPicture(State.NAV1); }
double RightNeedleSelector(mirl::ElementRow*) { return SelectorPicture(State.NAV2); }

// clang-format off
mirl::ElementRow McpElements[] = {
    Background(bitmap::McpBackground),
    {.name = "mode knob", .kind = kIcon, .bitmap = bitmap::McpKnob, .x = 28, .y = 49, .parent = kRoot,
     .sources = {{.update = ModeKnob}}},
    {.name = "range knob", .kind = kIcon, .bitmap = bitmap::McpKnob, .x = 101, .y = 49, .parent = kRoot,
     .sources = {{.update = RangeKnob}}},
    {.name = "CSTR lamp", .kind = kIcon, .bitmap = bitmap::McpCstrLamp, .x = 7, .y = 7, .parent = kRoot,
     .sources = {{.update = WithLighting<CstrLamp>}}},
    {.name = "WPT lamp", .kind = kIcon, .bitmap = bitmap::McpWptLamp, .x = 34, .y = 7, .parent = kRoot,
     .sources = {{.update = WithLighting<WptLamp>}}},
    {.name = "VORD lamp", .kind = kIcon, .bitmap = bitmap::McpVordLamp, .x = 61, .y = 7, .parent = kRoot,
     .sources = {{.update = WithLighting<VordLamp>}}},
    {.name = "NDB lamp", .kind = kIcon, .bitmap = bitmap::McpNdbLamp, .x = 88, .y = 7, .parent = kRoot,
     .sources = {{.update = WithLighting<NdbLamp>}}},
    {.name = "ARPT lamp", .kind = kIcon, .bitmap = bitmap::McpArptLamp, .x = 115, .y = 7, .parent = kRoot,
     .sources = {{.update = WithLighting<ArptLamp>}}},
    {.name = "left needle selector", .kind = kIcon, .bitmap = bitmap::McpNeedleSelectorAdf, .x = 26, .y = 83,
     .parent = kRoot, .sources = {{.update = LeftNeedleSelector}}},
    {.name = "right needle selector", .kind = kIcon, .bitmap = bitmap::McpNeedleSelectorAdf, .x = 99, .y = 83,
     .parent = kRoot, .sources = {{.update = RightNeedleSelector}}},
};
// clang-format on

enum class Turn : int32_t { Left = -1, Right = 1 };

// The knobs stop at their ends: a turn against the stop does not click, but the position is still saved.
// A position the settings file cannot mean turns from the end stop its picture shows, so that the knob
// moves at once, one notch, instead of stepping through positions it has not got.
template <typename Position>
bool TurnKnob(Position& position, int32_t first, int32_t last, Turn turn) {
  const int32_t next = std::clamp(static_cast<int32_t>(position), first, last) + static_cast<int32_t>(turn);
  if (next < first || next > last) return false;
  position = static_cast<Position>(next);
  return true;
}

void TurnModeKnob(Turn turn) {
  if (TurnKnob(State.NDmode, static_cast<int32_t>(NdMode::Ls), static_cast<int32_t>(NdMode::Plan), turn)) {
    ApplyNdMode();
    PlaySound(Sound::CLICK);
  }
  WriteSettingInt("NDmode", State.NDmode);
}
int32_t ModeKnobLeft(mirl::MouseAreaRow*, uint32_t) {
  TurnModeKnob(Turn::Left);
  return kHandled;
}
int32_t ModeKnobRight(mirl::MouseAreaRow*, uint32_t) {
  TurnModeKnob(Turn::Right);
  return kHandled;
}

void TurnRangeKnob(Turn turn) {
  if (TurnKnob(State.NDrange, kNdRangeFirst, kNdRangeLast, turn)) {
    ApplyNdRange();
    PlaySound(Sound::CLICK);
  }
  WriteSettingInt("NDrange", State.NDrange);
}
int32_t RangeKnobLeft(mirl::MouseAreaRow*, uint32_t) {
  TurnRangeKnob(Turn::Left);
  return kHandled;
}
int32_t RangeKnobRight(mirl::MouseAreaRow*, uint32_t) {
  TurnRangeKnob(Turn::Right);
  return kHandled;
}

int32_t ToggleOption(int32_t& option, const char* key) {
  option = Toggled(option);
  PlaySound(Sound::Button_Press);
  WriteSettingInt(key, option);
  return kNotHandled;
}
int32_t Cstr(mirl::MouseAreaRow*, uint32_t) { return ToggleOption(State.CSTR, "CSTR"); }
int32_t Wpt(mirl::MouseAreaRow*, uint32_t) { return ToggleOption(State.WPT, "WPT"); }
int32_t Vord(mirl::MouseAreaRow*, uint32_t) { return ToggleOption(State.VOR, "VOR"); }
int32_t Ndb(mirl::MouseAreaRow*, uint32_t) { return ToggleOption(State.NDB, "NDB"); }
int32_t Arpt(mirl::MouseAreaRow*, uint32_t) { return ToggleOption(State.ARPT, "ARPT"); }

// The selectors move one notch across ADF, OFF, VOR; at either end they stay.
struct SelectorStep {
  NeedleSource from;
  Turn turn;
  NeedleSource to;
};
constexpr SelectorStep kSelectorSteps[] = {
    {.from = NeedleSource::Off, .turn = Turn::Left, .to = NeedleSource::Adf},
    {.from = NeedleSource::Vor, .turn = Turn::Left, .to = NeedleSource::Off},
    {.from = NeedleSource::Adf, .turn = Turn::Right, .to = NeedleSource::Off},
    {.from = NeedleSource::Off, .turn = Turn::Right, .to = NeedleSource::Vor},
};

// A value the settings file cannot mean sits where its picture shows it, on OFF, so that the selector
// still moves from there rather than staying stuck on a position it has not got.
NeedleSource SelectorPosition(NeedleSource selector) {
  for (const SelectorPictureRow& row : kSelectorPictures) {
    if (row.source == selector) return row.source;
  }
  return NeedleSource::Off;
}

int32_t TurnSelector(NeedleSource& selector, const char* key, Turn turn) {
  const NeedleSource from = SelectorPosition(selector);
  for (const SelectorStep& step : kSelectorSteps) {
    if (step.from == from && step.turn == turn) {
      selector = step.to;
      PlaySound(Sound::CLICK);
      break;
    }
  }
  WriteSettingInt(key, selector);
  return kHandled;
}
int32_t LeftSelectorLeft(mirl::MouseAreaRow*, uint32_t) { return TurnSelector(State.NAV1, "NAV1", Turn::Left); }
int32_t LeftSelectorRight(mirl::MouseAreaRow*, uint32_t) { return TurnSelector(State.NAV1, "NAV1", Turn::Right); }
int32_t RightSelectorLeft(mirl::MouseAreaRow*, uint32_t) { return TurnSelector(State.NAV2, "NAV2", Turn::Left); }
int32_t RightSelectorRight(mirl::MouseAreaRow*, uint32_t) { return TurnSelector(State.NAV2, "NAV2", Turn::Right); }

// clang-format off
mirl::MouseAreaRow McpAreas[] = {
    WholeGauge(bitmap::McpBackground),
    {.name = "mode knob left", .kind = kChild, .x = 7, .y = 28, .w = 33, .h = 54, .cursor = host::CursorDown,
     .mouse_flags = host::MouseLeftClick, .handler = ModeKnobLeft},
    {.name = "mode knob right", .kind = kChild, .x = 40, .y = 28, .w = 33, .h = 54, .cursor = host::CursorUp,
     .mouse_flags = host::MouseLeftClick, .handler = ModeKnobRight},
    {.name = "range knob left", .kind = kChild, .x = 80, .y = 28, .w = 33, .h = 54, .cursor = host::CursorDown,
     .mouse_flags = host::MouseLeftClick, .handler = RangeKnobLeft},
    {.name = "range knob right", .kind = kChild, .x = 113, .y = 28, .w = 33, .h = 54, .cursor = host::CursorUp,
     .mouse_flags = host::MouseLeftClick, .handler = RangeKnobRight},
    {.name = "CSTR", .kind = kChild, .x = 7, .y = 7, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = Cstr},
    {.name = "WPT", .kind = kChild, .x = 34, .y = 7, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = Wpt},
    {.name = "VORD", .kind = kChild, .x = 61, .y = 7, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = Vord},
    {.name = "NDB", .kind = kChild, .x = 88, .y = 7, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = Ndb},
    {.name = "ARPT", .kind = kChild, .x = 115, .y = 7, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = Arpt},
    {.name = "left selector to the left", .kind = kChild, .x = 18, .y = 79, .w = 22, .h = 16,
     .cursor = host::CursorDown, .mouse_flags = host::MouseLeftClick, .handler = LeftSelectorLeft},
    {.name = "left selector to the right", .kind = kChild, .x = 40, .y = 79, .w = 22, .h = 16,
     .cursor = host::CursorUp, .mouse_flags = host::MouseLeftClick, .handler = LeftSelectorRight},
    {.name = "right selector to the left", .kind = kChild, .x = 91, .y = 79, .w = 22, .h = 16,
     .cursor = host::CursorDown, .mouse_flags = host::MouseLeftClick, .handler = RightSelectorLeft},
    {.name = "right selector to the right", .kind = kChild, .x = 113, .y = 79, .w = 22, .h = 16,
     .cursor = host::CursorUp, .mouse_flags = host::MouseLeftClick, .handler = RightSelectorRight},
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

} // namespace

void ApplyNdMode() {
  State.NDmapStyle = NdMapStyle::Rose;
  for (const MapStyleRow& row : kMapStyles) {
    if (row.mode == State.NDmode) State.NDmapStyle = row.style;
  }
}

void ApplyNdRange() {
  const int32_t previous_nm = State.NDrangeNm;
  State.NDrangeNm = kUnknownRangeNm;
  for (const RangeRow& row : kRanges) {
    if (row.position == State.NDrange) State.NDrangeNm = row.nm;
  }
  // More map means navaids further out: search again. A smaller map already has its navaids.
  if (State.NDrangeNm > previous_nm) State.NavaidRefreshRequest = 1;
}

mirl::GaugeRow McpGauge = MakeGauge("MCP", 142, McpElements, McpAreas, LightingCallback);

} // namespace mirl::guidance
