// The rows of the radio and pedestal gauge tables beside the common ones of panel_parts.h: the
// seven-segment displays, lamps that glow while lit, pictures from outside values.
#pragma once

#include <algorithm>
#include <cstdint>

#include "module/gauge_table.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "panels/panel_parts.h"
#include "panels/radio_geometry.h"

namespace mirl::pedestal {

using panels::kHandled;
using panels::kRoot;

// A seven-segment display, amber on glass, text centred in its box.
constexpr mirl::ElementRow Display(const char* name, Spot at, int32_t width, int32_t height, int32_t characters,
                                   mirl::UpdateCallback update, uint32_t highlight = 0) {
  return {.name = name,
          .kind = mirl::ElementKind::String,
          .x = at.x,
          .y = at.y,
          .parent = kRoot,
          .sources = {{.update = update}},
          .detail = {.string = {.width = width,
                                .height = height,
                                .font = kDisplayFont,
                                .weight = kDisplayWeight,
                                .text_colour = kDisplayColour,
                                .background_colour = kDisplayGlass,
                                .highlight_colour = highlight,
                                .char_count = characters,
                                .align = mirl::TextAlign::Centre,
                                .opaque = 1}}};
}

// An icon's picture from a value the host or the settings file gave: inside its `count` pictures.
constexpr double PictureIndex(int32_t value, int32_t count) { return std::clamp(value, 0, count - 1); }

// A lever handle that slides down by its value (source 1) times `px_per_unit`.
constexpr mirl::ElementRow Lever(const char* name, int32_t bitmap, Spot at, double px_per_unit,
                                 mirl::UpdateCallback update) {
  return {.name = name,
          .kind = mirl::ElementKind::Slider,
          .bitmap = bitmap,
          .x = at.x,
          .y = at.y,
          .parent = kRoot,
          .sources = {{}, {.update = update}},
          .detail = {.slider = {.px_per_unit_x = 0.0, .px_per_unit_y = px_per_unit}}};
}

// A two-picture lamp's picture; a lamp that is on glows whatever the panel lighting.
inline double LampPicture(mirl::ElementRow* e, bool lit) {
  LightingFollowsIntegLightOrLamp(e, lit);
  return Lamp(lit);
}

} // namespace mirl::pedestal
