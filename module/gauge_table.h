// The module's own gauge tables: one row type per table, richer than what the simulator reads
// (each element and mouse area carries a name in the cockpit's own words, each element one
// kind-specific group). Gauge code reads and writes these rows; the records a host reads are derived
// from them in one place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/gauge_interface.h"

namespace mirl {

enum class ElementKind : int32_t {
  StaticImage,
  Icon,        // picture = bitmap id + index returned by the update
  Needle,      // turned about its pivot; value to angle through point-value pairs
  Slider,      // moved by value x pixels per unit on each axis
  MovingImage, // seen through a window bitmap across a declared range, clamped
  Sprite,      // texture offsets and rotation, each value times its factor
  String,      // text buffer, font, colours, character count
};

struct ElementRow;

// Returns the element's value: needle angle, icon picture, slider or sprite offset, and so on.
// String elements fill their text buffer and return 0.
using UpdateCallback = double (*)(ElementRow* element);

// One input of an element: before the update runs, the host fills `value` from `variable` (0 = none)
// and says in `type` which form it has.
struct ElementSource {
  int32_t variable;
  host::VarType type;
  host::VarValue value;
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
  int32_t window_bitmap;              // what the image is seen through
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

// What the host hands an element that asks for a drawing surface (ImageCreateDibSection): its size in
// display pixels and a device context to draw on with the platform's drawing calls. All zero until
// the host has made the surface, and again once the gauge leaves the panel. The module clears
// ImageOnScreen when it has drawn a new picture; the host then takes it and sets the flag again.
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
  DrawingSurface surface; // static images with ImageCreateDibSection
};

// The elements of a gauge form one flat array in drawing order; the tree is given by `parent`,
// an index into the same array (the root, element 0, has kNoParent). Children follow their parent.
inline constexpr int32_t kNoParent = -1;

struct ElementRow {
  const char* name; // the cockpit's own words, such as "speed target readout"
  ElementKind kind;
  int32_t bitmap;
  int32_t x, y;
  int32_t parent;
  uint32_t flags;
  ElementSource sources[kMaxSources];
  ElementDetail detail;
};

enum class MouseAreaKind : int32_t { Parent, Child, EndParent, EndList };

struct MouseAreaRow;
// Receives the click as mouse flags (MouseLeftClick or MouseRightClick); returns nonzero
// when the click was handled.
using MouseHandler = int32_t (*)(MouseAreaRow* area, uint32_t click);

struct MouseAreaRow {
  const char* name; // "SPD MACH", "speed knob pull"
  MouseAreaKind kind;
  int32_t x, y, w, h;
  int32_t cursor;
  int32_t help_id;
  uint32_t mouse_flags;
  int32_t event; // sent on click when there is no handler (0 = none)
  MouseHandler handler;
};

struct GaugeRow;

// The extra word is the simulator main window for WindowHandover, else 0.
using GaugeCallback = void (*)(GaugeRow* gauge, host::ServiceNumber service, uintptr_t extra);

// The host's element routines, which the gauge definition forwards unchanged.
using StandardRoutine = void (*)(GaugeRow* gauge);
inline constexpr int kStandardRoutines = 7;

struct GaugeRow {
  int32_t version;
  const char* name;
  ElementRow* elements;
  int32_t element_count;
  StandardRoutine routines[kStandardRoutines];
  int32_t width_mm;
  int32_t height_mm; // always 0: the height follows the background's proportions
  MouseAreaRow* mouse_areas;
  int32_t mouse_area_count;
  GaugeCallback callback;
  const char* parameters; // filled in by the host from the panel configuration
  void* host_data;        // the host's own, untouched by the module
};

} // namespace mirl

namespace mirl {

// What the module's test-only export tells our own hosts about a published gauge header: its row,
// and in row order the published record of each element and each mouse area. The simulator never
// reads it; it lets tests, traces and scenarios name elements and areas as a pilot would.
struct PublishedTables {
  GaugeRow* row;
  host::ElementHeader* const* elements; // row->element_count of them
  host::MouseRect* mouse_rects;         // row->mouse_area_count of them
};

} // namespace mirl

using MirlTablesFn = const mirl::PublishedTables* (*)(const host::GaugeHeader* gauge);
inline constexpr const char* kTablesSymbol = "MirlTables";
