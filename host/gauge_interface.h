// The gauge interface that the module and every host share. Every record here is plain data with a
// C-compatible layout, so a host written in C, or the simulator itself, can read the module's tables.
// The module exports `Linkage` (its gauges) and `ImportTable` (a slot the host fills with its services).
#pragma once

#include <cstddef>
#include <cstdint>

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

enum class ElementKind : int32_t {
  StaticImage,
  Icon,        // picture = bitmap id + index returned by the update
  Needle,      // turned about its pivot; value to angle through point-value pairs
  Slider,      // moved by value x pixels per unit on each axis
  MovingImage, // seen through a window bitmap across a declared range, clamped
  Sprite,      // texture offsets and rotation, each value times its factor
  String,      // text buffer, font, colours, character count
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

struct GaugeElement;

// Returns the element's value: needle angle, icon picture, slider or sprite offset, and so on.
// String elements fill their text buffer and return 0.
using UpdateCallback = double (*)(GaugeElement* element);

// One input of an element: the host fills `value` from `variable` (0 = none) before the update runs.
struct ElementSource {
  int32_t variable;
  HostValue value;
  UpdateCallback update;
};

inline constexpr int kMaxSources = 3;
inline constexpr int kMaxNeedlePoints = 24;
inline constexpr int kMaxTextChars = 64;

struct ScalePoint {
  double value;
  double angle_deg; // 0 points right, positive turns clockwise
};

// Positions of every element are design pixels of the gauge (its background's pixels), origin top
// left, whatever the element's parent.

// The needle bitmap is drawn pointing right at angle 0 and turned clockwise about its pivot, which
// sits on the element's (x, y). The value becomes an angle through the points, linearly between
// neighbours and held at the end points; without points the value is the angle in degrees.
struct NeedleGeometry {
  int32_t pivot_x, pivot_y; // in the needle bitmap
  int32_t point_count;
  ScalePoint points[kMaxNeedlePoints]; // ascending or descending in value
};

// The bitmap's top left sits at (x + value 0 x px_per_unit_x, y + value 1 x px_per_unit_y).
struct SliderGeometry {
  double px_per_unit_x; // source 0 moves along x
  double px_per_unit_y; // source 1 moves along y
};

// A large bitmap seen through `window_bitmap`, whose top left is the element's (x, y). On each axis
// the value is clamped to its range; the first bound puts the image's left (top) edge on the window's
// left (top) edge, the second bound its right (bottom) edge on the window's right (bottom) edge, so the
// two pictures' sizes fix the scale. Either bound may be the larger; equal bounds keep that axis still.
// A nonzero px_per_unit replaces the scale the sizes give: that many pixels per unit from the first bound.
struct MovingImageGeometry {
  int32_t window_bitmap; // what the image is seen through
  double min_x, max_x, px_per_unit_x; // source 0
  double min_y, max_y, px_per_unit_y; // source 1
};

// A texture seen through `window_bitmap` (top left at the element's (x, y)). The texture's centre sits
// on the display point (centre_x, centre_y), shifted in the texture's own frame by value 0 x factor_x
// (right) and value 1 x factor_y (down), then the whole texture turns about that display point by
// value 2 x factor_rotation degrees, counterclockwise.
struct SpriteGeometry {
  int32_t window_bitmap;
  int32_t centre_x, centre_y; // display point the texture is centred on
  double factor_x, factor_y;  // source 0, 1: texture offsets in pixels per unit
  double factor_rotation;     // source 2: rotation in degrees per unit, counterclockwise
};

enum class TextAlign : int32_t { Left, Centre, Right };

// Text in a box of width x height design pixels at the element's (x, y), `char_count` character cells
// across (longer texts are cut), centred vertically. A box of width 0 is char_count cells of 0.6 x
// height; a height of 0 is 10 pixels.
struct StringGeometry {
  int32_t width, height;
  const char* font;           // the cockpit's font name: "Quartz", "Lucida Console", ...
  int32_t weight;             // 400 normal, 700 bold
  uint32_t text_colour;       // 0x00BBGGRR
  uint32_t background_colour; // 0x00BBGGRR, painted behind the box when `opaque`
  uint32_t highlight_colour;  // 0x00BBGGRR, painted behind the highlighted character cells
  int32_t char_count;
  TextAlign align;
  int32_t highlight_first, highlight_count; // character cells drawn on the highlight colour
  int32_t opaque;                           // nonzero: the box is filled with background_colour
  char text[kMaxTextChars + 1];
};

// What the host hands an element that asks for a drawing surface (FlagDrawingSurface): its size in
// display pixels and a device context to draw on with the platform's drawing calls. All zero until
// the host has made the surface, and again once the gauge leaves the panel. The module clears
// FlagRedraw when it has drawn a new picture; the host then takes it and sets the flag again.
struct DrawingSurface {
  int32_t width, height;
  void* dc; // platform::HDC
};

union ElementDetail {
  NeedleGeometry needle;
  SliderGeometry slider;
  MovingImageGeometry moving;
  SpriteGeometry sprite;
  StringGeometry string;
  DrawingSurface surface; // static images with FlagDrawingSurface
};

// The elements of a gauge form one flat array in drawing order; the tree is given by `parent`,
// an index into the same array (the root, element 0, has kNoParent). Children follow their parent.
inline constexpr int32_t kNoParent = -1;

struct GaugeElement {
  const char* name; // the cockpit's own words, such as "speed target readout"
  ElementKind kind;
  int32_t bitmap;
  int32_t x, y;
  int32_t parent;
  uint32_t flags;
  ElementSource sources[kMaxSources];
  ElementDetail detail;
};

enum MouseFlags : uint32_t {
  MouseLeftClick = 0x20000000u,
  MouseRepeat = 0x00200000u, // held knob halves repeat
  MouseRightClick = 0x80000000u,
  MouseKnobHalf = MouseLeftClick | MouseRepeat,
  MouseLeftOrRight = MouseLeftClick | MouseRightClick,
};

enum class MouseAreaKind : int32_t { Parent, Child, EndParent, EndList };

enum MouseCursor : int32_t {
  CursorNone = -1,
  CursorUp = 1,   // right knob half: increase
  CursorDown = 2, // left knob half: decrease
  CursorHand = 5,
};

struct MouseArea;
// Receives the click as mouse flags (MouseLeftClick or MouseRightClick); returns nonzero
// when the click was handled.
using MouseHandler = int32_t (*)(MouseArea* area, uint32_t click);

struct MouseArea {
  const char* name; // "SPD MACH", "speed knob pull"
  MouseAreaKind kind;
  int32_t x, y, w, h;
  int32_t cursor;
  int32_t help_id;
  uint32_t mouse_flags;
  int32_t event; // sent on click when there is no handler (0 = none)
  MouseHandler handler;
};

struct GaugeDefinition;

// The extra word is the simulator main window for WindowHandover, else 0.
using GaugeCallback = void (*)(GaugeDefinition* gauge, ServiceNumber service, uintptr_t extra);

// The host's element routines, which the gauge definition forwards unchanged.
using StandardRoutine = void (*)(GaugeDefinition* gauge);
inline constexpr int kStandardRoutines = 7;

inline constexpr int32_t kGaugeVersion = 0x320;

struct GaugeDefinition {
  int32_t version;
  const char* name;
  GaugeElement* elements;
  int32_t element_count;
  StandardRoutine routines[kStandardRoutines];
  int32_t width_mm;
  int32_t height_mm; // always 0: the height follows the background's proportions
  MouseArea* mouse_areas;
  int32_t mouse_area_count;
  GaugeCallback callback;
  const char* parameters; // filled in by the host from the panel configuration
  void* host_data;        // the host's own, untouched by the module
};

// Where the GPS data block comes back from the named data lookup.
struct NamedData {
  void* first;
  void* second;
};

struct HostServices {
  void (*lookup_variable)(HostVariable* variable);
  void (*trigger_event)(int32_t event, int32_t value);
  int32_t (*lookup_named_data)(const char* name, NamedData* result);
  StandardRoutine routines[kStandardRoutines];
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
  GaugeDefinition* gauges[kGaugeCount + 1]; // null-terminated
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

} // namespace host

// The module's exports, looked up by these names.
using MirlStateProbesFn = const host::StateProbe* (*)(int32_t* count);
inline constexpr const char* kLinkageSymbol = "Linkage";
inline constexpr const char* kImportTableSymbol = "ImportTable";
inline constexpr const char* kStateProbesSymbol = "MirlStateProbes";
