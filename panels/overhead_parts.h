// The rows every overhead gauge table is built from: a picture at its spot, a left click on its area,
// the gauge's parent area; and the lit-legend rule of the overhead pushbuttons.
#pragma once

#include <cstdint>

#include "host/catalogue.h"
#include "host/gauge_interface.h"
#include "module/host_access.h"
#include "module/sound_bank.h"
#include "panels/overhead_geometry.h"

namespace mirl::overhead {

inline constexpr int32_t kRoot = 0;
inline constexpr int32_t kHandled = 1;

// An icon whose picture the update returns.
constexpr host::GaugeElement Picture(const char* name, int32_t bitmap, Spot at, host::UpdateCallback update,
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

// A readout in amber seven-segment digits, `characters` cells across a box `width` wide.
constexpr host::GaugeElement Readout(const char* name, Spot at, int32_t width, int32_t characters,
                                     host::UpdateCallback update, uint32_t flags = 0) {
  return {.name = name,
          .kind = host::ElementKind::String,
          .x = at.x,
          .y = at.y,
          .parent = kRoot,
          .flags = flags,
          .sources = {{.update = update}},
          .detail = {.string = {.width = width,
                                .height = kReadoutHeight,
                                .font = kReadoutFont,
                                .weight = kReadoutWeight,
                                .text_colour = kReadoutColour,
                                .highlight_colour = kReadoutHighlight,
                                .char_count = characters}}};
}

// A control that takes the left single click.
constexpr host::MouseArea LeftClick(const char* name, Area a, host::MouseHandler handler,
                                    int32_t cursor = host::CursorHand) {
  return {.name = name,
          .kind = host::MouseAreaKind::Child,
          .x = a.x,
          .y = a.y,
          .w = a.w,
          .h = a.h,
          .cursor = cursor,
          .mouse_flags = host::MouseLeftClick,
          .handler = handler};
}

struct Size {
  int32_t w, h;
};

// A bitmap's size, as the bitmap table gives it.
constexpr Size SizeOf(int32_t id) {
#define BITMAP(number, symbol, width, height, what) \
  if (id == (number)) return {width, height};
#include "resources/bitmaps.def"
#undef BITMAP
  return {0, 0};
}

// The area over the whole face (the background bitmap) that the controls' areas sit in.
constexpr host::MouseArea WholeGauge(int32_t background, int32_t help_id = 0) {
  return {.name = "whole gauge",
          .kind = host::MouseAreaKind::Parent,
          .x = 0,
          .y = 0,
          .w = SizeOf(background).w,
          .h = SizeOf(background).h,
          .cursor = host::CursorNone,
          .help_id = help_id};
}
inline constexpr host::MouseArea kEndParent{.kind = host::MouseAreaKind::EndParent};
inline constexpr host::MouseArea kEndList{.kind = host::MouseAreaKind::EndList};

// The handler of a thin switch: one host event, one sound.
template <host::Event E, Sound S>
int32_t SendEvent(host::MouseArea*, uint32_t) {
  Send(E);
  PlaySound(S);
  return kHandled;
}

// Whether a pushbutton's dark picture (0) is drawn bright too, or follows the panel lighting.
enum class DarkPicture { Bright, FollowsLighting };

// An overhead pushbutton's picture. Its row follows the panel lighting (FlagFollowsLighting); a lit
// legend is then drawn bright whatever the lighting, and so is the dark picture of the buttons whose
// dark face stays bright.
inline double Pushbutton(host::GaugeElement* e, int32_t picture, DarkPicture dark) {
  if (picture != 0 || dark == DarkPicture::Bright) {
    e->flags &= ~host::FlagRedraw;
    e->flags |= host::FlagLuminous;
  }
  return picture;
}

} // namespace mirl::overhead
