// What the module's test build exports for our own hosts besides the simulator's interface: the
// developer read-out of its cockpit state and the reset of that state. The simulator never calls them.
#pragma once

#include <cstdint>

namespace host {

// The module's developer read-out: every piece of cockpit state by its name. Arrays have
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
// Gives all cockpit state its values at load, as a fresh copy of the module has them.
using MirlResetCockpitFn = void (*)();
inline constexpr const char* kResetCockpitSymbol = "MirlResetCockpit";
