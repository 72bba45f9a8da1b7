// What the module's test build exports for our own hosts besides the simulator's interface: the
// developer read-out of its cockpit state. The simulator never reads it.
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

} // namespace host

// The module's exports, looked up by these names.
using MirlStateProbesFn = const host::StateProbe* (*)(int32_t* count);
inline constexpr const char* kStateProbesSymbol = "MirlStateProbes";
