// The Debugger face: its two read-out lines and the navaid beep switch, as the element table places
// them and the art draws their wells.
#pragma once

#include <cstdint>

namespace mirl::debugger {

struct Line {
  int32_t x, y, w, h;
};

inline constexpr Line kFlapsLine{.x = 8, .y = 44, .w = 184, .h = 20};
inline constexpr Line kLongitudeLine{.x = 8, .y = 70, .w = 184, .h = 20};
inline constexpr int32_t kLineCharacters = 22;
inline constexpr const char* kLineFont = "Courier New";
inline constexpr int32_t kLineWeight = 400;
inline constexpr int32_t kBeepLampX = 187, kBeepLampY = 5;
inline constexpr Line kBeepSwitchArea{.x = 185, .y = 0, .w = 11, .h = 16};

} // namespace mirl::debugger
