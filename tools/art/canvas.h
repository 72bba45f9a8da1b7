// Drawing helpers the recipes share: module colours, the fonts the host strings name, panel parts.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "module/palette.h"

namespace mirl::art {

// One picture to draw: its id, its size and, for an icon, which picture it is (id - first id).
struct Picture {
  int32_t id;
  int width;
  int height;
  int index;
  const char* label = nullptr;
};

// Colours as the module states them, 0x00BBGGRR.
namespace colour {
using mirl::colour::Amber;
using mirl::colour::Black;
using mirl::colour::Blue;
using mirl::colour::Cyan;
using mirl::colour::Green;
using mirl::colour::Grey;
using mirl::colour::Magenta;
using mirl::colour::Red;
using mirl::colour::White;
using mirl::colour::Yellow;
// The FCU and Baro windows: amber digits on this dark red-brown.
inline constexpr uint32_t WindowBackground = 0x14195F;

// Our own art colours: panel paint, pushbutton bodies, engraved legends, lamp bars, display greys.
inline constexpr uint32_t Panel = 0x6A6058;
inline constexpr uint32_t PanelShadow = 0x3C3630;
inline constexpr uint32_t PanelLight = 0x8E847B;
inline constexpr uint32_t Legend = 0xF0F0F0;
inline constexpr uint32_t ButtonBody = 0x3A3A3A;
inline constexpr uint32_t ButtonEdge = 0x1C1C1C;
inline constexpr uint32_t LampOff = 0x4A524A;
inline constexpr uint32_t KnobBody = 0x2E2E2E;
inline constexpr uint32_t KnobRidge = 0x5C5C5C;
inline constexpr uint32_t TapeGrey = 0x505050;
inline constexpr uint32_t Ground = 0x2A5A8E;
inline constexpr uint32_t PlaceholderFill = 0x333333;
inline constexpr uint32_t PlaceholderEdge = 0x8A8A8A;
} // namespace colour

// The fonts the module's strings name, and the installed family each one is drawn with.
enum class HostFont { Quartz, LucidaConsole, ZedozIreru, CourierNew, Tahoma, Legend };
const char* FamilyOf(HostFont font);

enum class Anchor { Left, Centre, Right };

struct TextStyle {
  HostFont font;
  double size; // cairo font size in pixels
  bool bold;
  uint32_t colour;
};

void SetColour(cairo_t* cr, uint32_t bbggrr, double alpha = 1.0);
void FillRect(cairo_t* cr, double x, double y, double w, double h, uint32_t bbggrr);
// A one-pixel outline that covers exactly the pixels of the box's edge.
void OutlineRect(cairo_t* cr, double x, double y, double w, double h, uint32_t bbggrr);
void FillDisc(cairo_t* cr, double cx, double cy, double r, uint32_t bbggrr);
// A crisp one-pixel horizontal or vertical line over whole pixels.
void HLine(cairo_t* cr, double x0, double x1, int row, uint32_t bbggrr);
void VLine(cairo_t* cr, int column, double y0, double y1, uint32_t bbggrr);
// Text whose vertical middle (of its digits and capitals) sits at y.
void DrawText(cairo_t* cr, double x, double y, std::string_view text, const TextStyle& style, Anchor anchor);

// Panel parts used on several faces.
// A pushbutton with its lamp bar across the top and its legend below.
void Pushbutton(cairo_t* cr, int w, int h, std::string_view legend, bool lit, uint32_t lit_colour);
// A recessed well behind a button or display.
void Well(cairo_t* cr, double x, double y, double w, double h);
// A round grip knob with `ridges` notches, turned by `turn` of one notch pitch (0 ... 1).
void GripKnob(cairo_t* cr, double cx, double cy, double r, int ridges, double turn);
// A black pointer knob with a white index line at `angle_deg` (0 up, clockwise).
void PointerKnob(cairo_t* cr, double cx, double cy, double r, double angle_deg);

} // namespace mirl::art
