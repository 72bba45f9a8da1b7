// The rows the panel gauge tables are built from: a picture at its spot, a click on its area, the
// gauge's parent area over its face, the ends of the area list.
#pragma once

#include <cstdint>

#include "module/gauge_support.h"
#include "module/gauge_table.h"
#include "panels/panel_geometry.h"

namespace mirl::panels {

inline constexpr int32_t kRoot = 0;
inline constexpr int32_t kHandled = 1;

// An icon whose picture the update returns.
constexpr mirl::ElementRow Picture(const char* name, int32_t bitmap, Spot at, mirl::UpdateCallback update,
                                   uint32_t flags = 0) {
  return {.name = name,
          .kind = mirl::ElementKind::Icon,
          .bitmap = bitmap,
          .x = at.x,
          .y = at.y,
          .parent = kRoot,
          .flags = flags,
          .sources = {{.update = update}}};
}

inline constexpr mirl::MouseAreaRow kEndParent{.kind = mirl::MouseAreaKind::EndParent};
inline constexpr mirl::MouseAreaRow kEndList{.kind = mirl::MouseAreaKind::EndList};

} // namespace mirl::panels
