// The rows of the overhead gauge tables beside the common ones of panel_parts.h: the amber readouts,
// the one-event switch handlers and the lit-legend rule of the overhead pushbuttons.
#pragma once

#include <cstdint>

#include "host/catalogue.h"
#include "module/gauge_table.h"
#include "module/host_access.h"
#include "module/sound_bank.h"
#include "panels/overhead_geometry.h"
#include "panels/panel_parts.h"

namespace mirl::overhead {

using panels::kHandled;
using panels::kRoot;

// A readout in amber seven-segment digits, `characters` cells across a box `width` wide.
constexpr mirl::ElementRow Readout(const char* name, Spot at, int32_t width, int32_t characters,
                                   mirl::UpdateCallback update, uint32_t flags = 0) {
  return {.name = name,
          .kind = mirl::ElementKind::String,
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

// The handler of a thin switch: one host event, one sound.
template <host::Event E, Sound S>
int32_t SendEvent(mirl::MouseAreaRow*, uint32_t) {
  Send(E);
  PlaySound(S);
  return kHandled;
}

// Whether a pushbutton's dark picture (0) is drawn bright too, or follows the panel lighting.
enum class DarkPicture { Bright, FollowsLighting };

// An overhead pushbutton's picture, as its update draws it after the panel-lighting step; a lit
// legend is then drawn bright whatever the lighting, and so is the dark picture of the buttons whose
// dark face stays bright.
inline double Pushbutton(mirl::ElementRow* e, int32_t picture, DarkPicture dark) {
  if (picture != 0 || dark == DarkPicture::Bright) {
    e->flags &= ~host::ImageOnScreen;
    e->flags |= host::ImageUseBright;
  }
  return picture;
}

} // namespace mirl::overhead
