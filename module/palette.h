// The cockpit's colours, 0x00BBGGRR as the string elements and the drawing calls take them. Every
// display, the art and the tests name them from here.
#pragma once

#include <cstdint>

namespace mirl::colour {

inline constexpr uint32_t Green = 0x40FF40;
inline constexpr uint32_t Amber = 0x3287FF;
inline constexpr uint32_t Red = 0x1E1EFF;
inline constexpr uint32_t Yellow = 0x00FFFF;
inline constexpr uint32_t Cyan = 0xFFFF00;
inline constexpr uint32_t Magenta = 0xFF00FF;
inline constexpr uint32_t White = 0xFFFFFF;
inline constexpr uint32_t Blue = 0xD17812;
inline constexpr uint32_t Grey = 0x787878;
inline constexpr uint32_t Black = 0x000000;

} // namespace mirl::colour
