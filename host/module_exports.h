// What the module exports for our own hosts besides the simulator's interface: the developer
// read-out of its cockpit state and the pictures it carries. The simulator reads neither.
#pragma once

#include <cstdint>

namespace host {

// The module's developer read-out: every shared cockpit variable by its name. Arrays have
// `count` elements `stride` bytes apart; Text arrays hold zero-terminated buffers of `stride` bytes.
enum class StateType : int32_t { Int, Double, Int16, Text, MessageList, Record };

struct StateProbe {
  const char* name;
  StateType type;
  void* address;
  int32_t count;
  uint32_t stride;
};

// A picture the module carries, by id: a PNG image of `width` x `height` pixels.
struct BitmapResource {
  int32_t id;
  int32_t width, height;
  const uint8_t* png;
  uint32_t png_size;
};

} // namespace host

// The module's exports, looked up by these names.
using MirlStateProbesFn = const host::StateProbe* (*)(int32_t* count);
// The picture with this id, or null.
using MirlBitmapFn = const host::BitmapResource* (*)(int32_t id);
inline constexpr const char* kStateProbesSymbol = "MirlStateProbes";
inline constexpr const char* kBitmapSymbol = "MirlBitmap";
