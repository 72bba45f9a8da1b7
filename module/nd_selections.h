// The navigation display's selections as the EFIS control panel writes them and the displays read
// them: the mode knob (NDmode), the map style it draws (NDmapStyle) and the range knob (NDrange).
#pragma once

#include <cstdint>

namespace mirl {

enum class NdMode : int32_t { Ls = 0, Vor = 1, Nav = 2, Arc = 3, Plan = 4 };
enum class NdMapStyle : int32_t { Rose = 0, Arc = 1, Plan = 2 };
// The range knob runs from 10 NM to 320 NM.
inline constexpr int32_t kNdRangeFirst = 1;
inline constexpr int32_t kNdRangeLast = 6;

} // namespace mirl
