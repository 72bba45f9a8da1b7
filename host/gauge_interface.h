// The gauge interface that the module and every host share. Every record here is plain data with a
// C-compatible layout, so a host written in C, or the simulator itself, can read the module's tables.
// The module exports `Linkage` (its gauges) and `ImportTable` (a slot the host fills with its services).
#pragma once

#include <cstddef>
#include <cstdint>

namespace mirl {
struct GaugeRow;
}

namespace host {

// What the host asks of a gauge callback. 6 and 10 arrive every frame, in that order.
enum class ServiceNumber : int32_t {
  SetUp = 2,           // the gauge has been placed on a panel; its parameter text is filled in
  Release = 3,         // the gauge is about to be removed from the panel
  PreUpdate = 6,       // every frame, before the elements are updated
  PreDraw = 10,        // every frame, before the elements are drawn
  Shutdown = 12,       // the module is about to be unloaded
  WindowHandover = 14, // the extra word carries the simulator's main window
};

// Element flag bits. Bit 31 is the host's "needs redrawing" mark, cleared whenever bit 2 changes.
enum ElementFlags : uint32_t {
  FlagLuminous = 1u << 2,
  FlagDrawingSurface = 1u << 5,
  FlagHidden = 1u << 30,
  FlagRedraw = 1u << 31,
};

// A value slot as the host fills it: real, integer or text by the variable's kind.
union HostValue {
  double real;
  int32_t integer;
  const char* text;
};

struct HostVariable {
  int32_t number;
  HostValue value;
};

enum MouseFlags : uint32_t {
  MouseLeftClick = 0x20000000u,
  MouseRepeat = 0x00200000u, // held knob halves repeat
  MouseRightClick = 0x80000000u,
  MouseKnobHalf = MouseLeftClick | MouseRepeat,
  MouseLeftOrRight = MouseLeftClick | MouseRightClick,
};

enum MouseCursor : int32_t {
  CursorNone = -1,
  CursorUp = 1,   // right knob half: increase
  CursorDown = 2, // left knob half: decrease
  CursorHand = 5,
};

inline constexpr int32_t kGaugeVersion = 0x320;

// Where the GPS data block comes back from the named data lookup.
struct NamedData {
  void* first;
  void* second;
};

struct HostServices {
  void (*lookup_variable)(HostVariable* variable);
  void (*trigger_event)(int32_t event, int32_t value);
  int32_t (*lookup_named_data)(const char* name, NamedData* result);
  void (*routines[7])(mirl::GaugeRow* gauge);
};

inline constexpr int32_t kHostEventBase = 65536;
inline constexpr int32_t kLinkageModuleId = 0x13;
inline constexpr int32_t kLinkageVersion = 0x800;
inline constexpr int32_t kServicesModuleId = 0x0F;
inline constexpr int kGaugeCount = 42;

using ModuleRoutine = void (*)();

struct ModuleLinkage {
  int32_t module_id;
  ModuleRoutine initialise;
  ModuleRoutine release;
  int32_t version;
  mirl::GaugeRow* gauges[kGaugeCount + 1]; // null-terminated
};

struct ImportEntry {
  int32_t module_id;
  HostServices* services;
};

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
inline constexpr const char* kLinkageSymbol = "Linkage";
inline constexpr const char* kImportTableSymbol = "ImportTable";
inline constexpr const char* kStateProbesSymbol = "MirlStateProbes";
inline constexpr const char* kBitmapSymbol = "MirlBitmap";
