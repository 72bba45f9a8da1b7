// The rows the radio and pedestal gauge tables are built from: pictures and displays at their spots,
// clicks on their areas, the parent area over the face.
#pragma once

#include <algorithm>
#include <cstdint>

#include "host/gauge_interface.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "panels/radio_geometry.h"

namespace mirl::pedestal {

inline constexpr int32_t kRoot = 0;
inline constexpr int32_t kHandled = 1;

// An icon whose picture the update returns.
constexpr host::GaugeElement Icon(const char* name, int32_t bitmap, Spot at, host::UpdateCallback update,
                                  uint32_t flags = 0) {
  return {.name = name,
          .kind = host::ElementKind::Icon,
          .bitmap = bitmap,
          .x = at.x,
          .y = at.y,
          .parent = kRoot,
          .flags = flags,
          .sources = {{.update = update}}};
}

// A seven-segment display, amber on glass, text centred in its box.
constexpr host::GaugeElement Display(const char* name, Spot at, int32_t width, int32_t height, int32_t characters,
                                     host::UpdateCallback update, uint32_t highlight = 0) {
  return {.name = name,
          .kind = host::ElementKind::String,
          .x = at.x,
          .y = at.y,
          .parent = kRoot,
          .flags = host::FlagFollowsLighting,
          .sources = {{.update = update}},
          .detail = {.string = {.width = width,
                                .height = height,
                                .font = kDisplayFont,
                                .weight = kDisplayWeight,
                                .text_colour = kDisplayColour,
                                .background_colour = kDisplayGlass,
                                .highlight_colour = highlight,
                                .char_count = characters,
                                .align = host::TextAlign::Centre,
                                .opaque = 1}}};
}

// A control area; a handler, or else an event the host sends itself.
constexpr host::MouseArea Click(const char* name, Area a, int32_t cursor, uint32_t flags, host::MouseHandler handler,
                                int32_t event = 0, int32_t help_id = 0) {
  return {.name = name,
          .kind = host::MouseAreaKind::Child,
          .x = a.x,
          .y = a.y,
          .w = a.w,
          .h = a.h,
          .cursor = cursor,
          .help_id = help_id,
          .mouse_flags = flags,
          .event = event,
          .handler = handler};
}

// The area over the whole face that the controls' areas sit in, with the gauge's help text.
constexpr host::MouseArea Face(Area face, int32_t help_id = 0) {
  return {.name = "whole gauge",
          .kind = host::MouseAreaKind::Parent,
          .x = face.x,
          .y = face.y,
          .w = face.w,
          .h = face.h,
          .cursor = host::CursorNone,
          .help_id = help_id};
}
inline constexpr host::MouseArea kEndParent{.kind = host::MouseAreaKind::EndParent};
inline constexpr host::MouseArea kEndList{.kind = host::MouseAreaKind::EndList};

// An icon's picture from a value the host or the settings file gave: inside its `count` pictures.
constexpr double PictureIndex(int32_t value, int32_t count) { return std::clamp(value, 0, count - 1); }

// A two-picture lamp's picture; a lamp that is on glows whatever the panel lighting.
inline double LampPicture(host::GaugeElement* e, bool lit) {
  LightingFollowsIntegLightOrLamp(e, lit);
  return Lamp(lit);
}

} // namespace mirl::pedestal
