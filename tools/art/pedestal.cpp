// The radio management, transponder and audio panels and the pedestal controls: faces, keys, lamps,
// levers and handles. Faces are laid out from the gauges' own geometry (panels/radio_geometry.h,
// panels/pedestal_geometry.h), so every display window, key and lever slot sits where the gauge
// draws and clicks, and every lever mark where the handle stands at that value.
#include <cmath>
#include <numbers>
#include <span>

#include "panels/pedestal_geometry.h"
#include "tools/art/bitmap_table.h"

namespace mirl::art {
namespace {

using namespace bitmap;
using pedestal::Area;
using pedestal::Spot;
// Short forms of the two surface kinds, for the recipe table at the end. The shown drawing
// functions in the O rows fill their whole picture first; those in the T rows leave some pixels
// unpainted.
constexpr Surface O = Surface::Opaque;
constexpr Surface T = Surface::Transparent;
// Multiplying by this turns degrees into the radians that std::sin, std::cos and cairo_arc expect.
constexpr double kDegree = std::numbers::pi / 180.0;

// Our own art colours beside the common ones.
constexpr uint32_t kLeverMetal = 0xB4B4B4;
constexpr uint32_t kLeverDark = 0x5A5A5A;
constexpr uint32_t kSlot = 0x141414;
constexpr uint32_t kGearWheel = 0xE6E6E6;
constexpr uint32_t kLampRed = colour::Red;
constexpr uint32_t kLampOn = 0xFFB43C; // the autobrake ON legend's light blue, 0x00BBGGRR
constexpr uint32_t kKnobLit = colour::Green;

// The shared lettering style of the faces, where only the size varies. The lamps build their own
// style in LampLegend because their letters take the lamp's colour.
constexpr TextStyle Legend(double size) { return {HostFont::Legend, size, true, colour::Legend}; }

// Carries a gauge area over unchanged, so what is drawn in the box lies exactly where the gauge
// has the area. The fields become doubles, which lets the centre of an odd-sized area fall on a
// half pixel.
Box ToBox(const Area& a) { return {.x = double(a.x), .y = double(a.y), .w = double(a.w), .h = double(a.h)}; }
Box BoxAt(Spot s, double w, double h) { return {.x = double(s.x), .y = double(s.y), .w = w, .h = h}; }

// Covers the whole picture, so a face must call this before it draws anything else. The light line
// lies on row 1, just inside the one-pixel shadow outline.
void PaintPanel(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::Panel);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PanelShadow);
  HLine(cr, 1, p.width - 1, 1, colour::PanelLight);
}

// A display's glass in its well: the string element paints its own background over it.
void DisplayWindow(cairo_t* cr, Spot at, double w, double h) {
  // The well is one pixel larger on every side, so its rim stays visible round the glass. A window
  // 60 wide at x = 20 gets a well 62 wide at x = 19.
  Well(cr, at.x - 1, at.y - 1, w + 2, h + 2);
  FillRect(cr, at.x, at.y, w, h, pedestal::kDisplayGlass);
}

// A plain square key engraved with its legend.
void Key(cairo_t* cr, const Box& b, const char* legend, double size) {
  // The edge colour fills the whole box and the body then covers all but a one-pixel border. Both
  // fills hide what was there before, so anything extra on a key, such as the transfer arrows, has
  // to be drawn after this call.
  FillRect(cr, b.x, b.y, b.w, b.h, colour::ButtonEdge);
  FillRect(cr, b.x + 1, b.y + 1, b.w - 2, b.h - 2, colour::ButtonBody);
  HLine(cr, b.x + 1, b.x + b.w - 1, static_cast<int>(b.y + 1), colour::KnobRidge);
  DrawText(cr, b.cx(), b.cy(), legend, Legend(size), Anchor::Centre);
}

// A lamp's lit legend with its glow, or its dark glass.
void LampLegend(cairo_t* cr, const Picture& p, const char* legend, uint32_t lit_colour, double size) {
  // The edge colour goes over the full picture first; both the dark and the lit branch then paint
  // one pixel in from it, so the frame stays put when the lamp changes state.
  FillRect(cr, 0, 0, p.width, p.height, colour::ButtonEdge);
  // Picture 0 is the dark lamp and ends here without a legend, so the letters cannot be read until
  // the lamp is lit. Any other index is drawn lit.
  if (p.index == 0) {
    FillRect(cr, 1, 1, p.width - 2, p.height - 2, colour::LampOff);
    return;
  }
  FillRect(cr, 1, 1, p.width - 2, p.height - 2, 0x101010);
  // A quarter-strength wash of the lamp's colour over the near-black base makes the glow. For
  // kLampOn the blue channel goes from 16 to about 16 + 0.25 * (255 - 16) = 76, which leaves the
  // full-strength letters standing out.
  SetColour(cr, lit_colour, 0.25);
  cairo_rectangle(cr, 1, 1, p.width - 2, p.height - 2);
  cairo_fill(cr);
  DrawText(cr, p.width / 2.0, p.height / 2.0, legend, {HostFont::Legend, size, true, lit_colour}, Anchor::Centre);
}

// Radio management panel.

void DrawRadioFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::radio;
  PaintPanel(cr, p);
  for (const Spot s : {kActiveDisplay, kStandbyDisplay})
    DisplayWindow(cr, s, pedestal::kDisplayWidth, pedestal::kDisplayHeight);
  // The height is taken from the active display and used for both legends, so the two displays
  // must stand at the same y for STBY/CRS to sit properly under its window.
  const double legend_y = kActiveDisplay.y + pedestal::kDisplayHeight + 4.5;
  DrawText(cr, kActiveDisplay.x + pedestal::kDisplayWidth / 2.0, legend_y, "ACTIVE", Legend(5), Anchor::Centre);
  DrawText(cr, kStandbyDisplay.x + pedestal::kDisplayWidth / 2.0, legend_y, "STBY/CRS", Legend(5), Anchor::Centre);
  // The transfer key: two arrows, one each way.
  const Box t = ToBox(kTransferKey);
  Key(cr, t, "", 5);
  SetColour(cr, colour::Legend);
  cairo_set_line_width(cr, 1.2);
  // With dir = -1 the arrow lies 3 pixels above the key's centre and points left; with +1 it lies
  // 3 below and points right. On a key at x = 100, 30 wide, the first runs from 125 to 105 and the
  // second from 105 to 125.
  for (const double dir : {-1.0, 1.0}) {
    const double y = t.cy() + dir * 3.0, tip = dir < 0 ? t.x + 5 : t.x + t.w - 5,
                 tail = dir < 0 ? t.x + t.w - 5 : t.x + 5;
    cairo_move_to(cr, tail, y);
    cairo_line_to(cr, tip, y);
    // The head starts 3 pixels behind the tip, whichever way the arrow points: tip - dir * 3 gives
    // 108 for a left tip at 105 and 122 for a right tip at 125.
    cairo_move_to(cr, tip - dir * 3.0, y - 2.5);
    cairo_line_to(cr, tip, y);
    cairo_line_to(cr, tip - dir * 3.0, y + 2.5);
  }
  // Both arrows were collected in one path, so a single stroke draws them. It also clears the
  // path, so nothing is carried over into the next shape.
  cairo_stroke(cr);
  // Wells behind the selector keys and the SEL key.
  for (const Spot k : {kCom1Key, kCom2Key, kNav1Key, kNav2Key, kAdfKey}) Well(cr, k.x, k.y, kKeyW, kKeyH);
  // These keys get just their wells on the face. Their own pictures, dark and lit, come from the
  // DrawLampPushbutton rows of kRecipes.
  Well(cr, kSelKey.x, kSelKey.y, kSelKeySize, kSelKeySize);
  DrawText(cr, kNav1Key.x, kNav1Key.y - 4.5, "NAV", Legend(4.5), Anchor::Left);
  DrawText(cr, kCom1Key.x, kCom1Key.y + kKeyH + 4.5, "VHF", Legend(4.5), Anchor::Left);
  // The dual knob: the outer ring over the upper areas, the inner knob over the lower ones.
  const Box outer = Around(ToBox(kOuterKnobLeft), ToBox(kOuterKnobRight), 0);
  const Box inner = Around(ToBox(kInnerKnobLeft), ToBox(kInnerKnobRight), 0);
  // The centre lies halfway between the top of the outer areas and the bottom of the inner ones.
  // With outer.y = 60 and inner areas from 80 to 100, cy is 80. The x comes from the outer pair
  // alone, so the inner pair must be centred on the same column.
  const double cx = outer.cx(), cy = (outer.y + inner.y + inner.h) / 2.0;
  // Painted from the largest to the smallest: shadow 16, ring 15, inner knob 9. In another order
  // the larger shapes would cover the smaller ones.
  FillDisc(cr, cx, cy, 16.0, colour::PanelShadow);
  GripKnob(cr, cx, cy, 15.0, 18, 0.0);
  GripKnob(cr, cx, cy, 9.0, 12, 0.5);
  DrawText(cr, outer.x - 3, cy, "-", Legend(7), Anchor::Right);
  DrawText(cr, outer.x + outer.w + 3, cy, "+", Legend(7), Anchor::Left);
  // The radio switch's marks beside it.
  const Box sw = ToBox(kRadioSwitchArea);
  // ON goes at the top and OFF at the bottom to agree with DrawToggleSwitch, whose picture 1 has
  // the lever up.
  DrawText(cr, sw.x - 2, sw.y + 3, "ON", Legend(4.5), Anchor::Right);
  DrawText(cr, sw.x - 2, sw.y + sw.h - 3, "OFF", Legend(4.5), Anchor::Right);
  DrawText(cr, 12, p.height - 8, "RADIO MANAGEMENT", Legend(5), Anchor::Left);
}

// Picture 0 off (lever down), 1 on (lever up).
void DrawToggleSwitch(cairo_t* cr, const Picture& p) {
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  FillDisc(cr, cx, cy, p.width / 2.0, colour::ButtonEdge);
  FillDisc(cr, cx, cy, p.width / 2.0 - 1.5, 0x8A8A8A);
  // Y grows downwards, so the small value is the raised lever. The 2.5 equals the radius of the
  // tip disc, which therefore just touches the picture's edge without being cut. In a picture 24
  // high the tip lies at 2.5 when on and 21.5 when off.
  const double end = p.index == 1 ? 2.5 : p.height - 2.5;
  SetColour(cr, kLeverMetal);
  cairo_set_line_width(cr, 3.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, end);
  cairo_stroke(cr);
  // The line cap belongs to the cairo context and outlasts the stroke. Putting back the butt cap,
  // cairo's default, keeps later lines on this context from getting rounded ends.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  FillDisc(cr, cx, end, 2.5, colour::White);
}

// Transponder.

void DrawXpndrFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::xpndr;
  PaintPanel(cr, p);
  DisplayWindow(cr, kCodeDisplay, pedestal::kDisplayWidth, pedestal::kDisplayHeight);
  // The mode knob's three stops: the knob pictures point 30 degrees left, up and 30 degrees right.
  const double kx = kModeKnob.x + Width(SelectorKnob) / 2.0, ky = kModeKnob.y + Height(SelectorKnob) / 2.0;
  // Two pixels wider in radius than the knob picture, so a shadow ring shows round the knob once
  // its picture is placed on the face.
  FillDisc(cr, kx, ky, Width(SelectorKnob) / 2.0 + 2.0, colour::PanelShadow);
  // Ticks at the three stops, legends set off round them so that they clear each other.
  SetColour(cr, colour::Legend);
  cairo_set_line_width(cr, 1.0);
  for (int k = 0; k < 3; ++k) {
    // The angle is counted clockwise from straight up, giving -30, 0 and 30 degrees for k = 0, 1
    // and 2. This is why x uses the sine and y subtracts the cosine. For k = 0 the tick starts 7
    // pixels left of the centre and about 12.1 above it.
    const double a = (k - 1) * 30.0 * kDegree;
    cairo_move_to(cr, kx + std::sin(a) * 14.0, ky - std::cos(a) * 14.0);
    cairo_line_to(cr, kx + std::sin(a) * 16.5, ky - std::cos(a) * 16.5);
  }
  cairo_stroke(cr);
  DrawText(cr, kx - 10.0, ky - 17.0, "OFF", Legend(4.5), Anchor::Right);
  DrawText(cr, kx, ky - 20.5, "STBY", Legend(4.5), Anchor::Centre);
  DrawText(cr, kx + 10.0, ky - 17.0, "XPDR", Legend(4.5), Anchor::Left);
  for (const auto& key : kKeys) {
    // Builds a one-character string, so digit 7 gives "7"; the closing zero is needed because Key
    // takes a C string. For the clear key the character is computed too but not used.
    const char digit[2] = {static_cast<char>('0' + key.digit), '\0'};
    const bool clear = key.digit == kClear;
    // CLR has three letters to fit on the same square key, hence the smaller size. The position
    // comes from the gauge's own key table, so a key moved there moves here as well.
    Key(cr, BoxAt(key.at, kKeySize, kKeySize), clear ? "CLR" : digit, clear ? 4.5 : 7);
  }
  const Box ident = ToBox(kIdentKey);
  // The radius comes from the width alone, so the IDENT area has to be square for the disc to fill
  // it.
  FillDisc(cr, ident.cx(), ident.cy(), ident.w / 2.0, colour::ButtonEdge);
  FillDisc(cr, ident.cx(), ident.cy(), ident.w / 2.0 - 1.5, colour::ButtonBody);
  DrawText(cr, ident.cx(), ident.cy(), "IDENT", Legend(4), Anchor::Centre);
  DrawText(cr, kCodeDisplay.x + pedestal::kDisplayWidth / 2.0, kCodeDisplay.y + pedestal::kDisplayHeight + 4.5, "ATC",
           Legend(5), Anchor::Centre);
}

// Audio control panel.

void DrawAudioFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::audio;
  PaintPanel(cr, p);
  // Ties each knob's position to its legend, so one loop can draw both and they cannot get out of
  // step.
  struct Legended {
    Spot at;
    const char* legend;
  } knobs[] = {{kCom1Knob, "COM1"}, {kCom2Knob, "COM2"}, {kNav1Knob, "NAV1"},
               {kNav2Knob, "NAV2"}, {kAdfKnob, "ADF"},   {kMarkerKnob, "MKRS"}};
  for (const Legended& k : knobs) {
    const Box b = BoxAt(k.at, kKnobSize, kKnobSize);
    // The disc reaches 1.5 pixels beyond the knob's size and shows as a rim round the knob
    // picture, which is a separate bitmap.
    FillDisc(cr, b.cx(), b.cy(), kKnobSize / 2.0 + 1.5, colour::PanelShadow);
    DrawText(cr, b.cx(), b.y - 5, k.legend, Legend(4.8), Anchor::Centre);
  }
  for (const Spot k : {kVoiceKey, kResetKey}) Well(cr, k.x, k.y, kKeyW, kKeyH);
  DrawText(cr, 12, 12, "AUDIO CONTROL", Legend(5), Anchor::Left);
  // Placed from the COM1 knob and 9 pixels above that knob's own legend, so this heading follows
  // if the knob row is moved.
  DrawText(cr, kCom1Knob.x, kCom1Knob.y - 14, "RECEPTION", Legend(4.5), Anchor::Left);
}

// Picture 0 pushed in, 1 pulled out and lit: a reception knob seen from above.
void DrawAudioKnob(cairo_t* cr, const Picture& p) {
  // The same value serves as x and y of the centre, so the picture must be square; otherwise the
  // knob would sit off centre.
  const double c = p.width / 2.0, r = p.width / 2.0;
  FillDisc(cr, c, c, r, colour::ButtonEdge);
  if (p.index == 1) {
    // The dark disc drawn next is 2 pixels smaller in radius, so what remains of the green is a
    // ring 2 pixels wide. The grip, at r - 4, then leaves a thin dark gap inside the ring.
    FillDisc(cr, c, c, r - 1.0, kKnobLit);
    FillDisc(cr, c, c, r - 3.0, 0x303030);
  } else {
    FillDisc(cr, c, c, r - 1.0, 0x262626);
  }
  GripKnob(cr, c, c, r - 4.0, 10, 0.0);
}

// Landing Gear.

void DrawLandingGearFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::landing_gear;
  PaintPanel(cr, p);
  DrawText(cr, p.width / 2.0, 8, "LDG GEAR", Legend(5.5), Anchor::Centre);
  // One window per leg, holding its UNLK light above its green triangle.
  for (int leg = 0; leg < kLegs; ++leg) {
    // The window is worked out from the sizes and positions of the two lamp pictures rather than
    // from fixed numbers, so it still encloses both if either is moved or resized.
    const Box b = Around(Placed(GearUnlockedLight, kUnlockedLight[leg].x, kUnlockedLight[leg].y),
                         Placed(GearDownLight, kDownLight[leg].x, kDownLight[leg].y), 1);
    Well(cr, b.x, b.y, b.w, b.h);
    // The same near-black that DrawGearDownLight puts behind its triangle, so the edge of that
    // picture does not show against the window.
    FillRect(cr, b.x, b.y, b.w, b.h, 0x101010);
  }
  DrawText(cr, p.width / 2.0, 48, "AUTO/BRK", Legend(4.8), Anchor::Centre);
  for (int k = 0; k < kButtons; ++k) {
    const Box b = ToBox(kButton[k]);
    Well(cr, b.x, b.y, b.w, b.h);
    FillRect(cr, b.x, b.y, b.w, b.h, colour::ButtonBody);
    // The legend stands above the button, since the button's own face is taken up by its lamp
    // pictures.
    DrawText(cr, b.cx(), b.y - 3.5, kButtonLegend[k], Legend(4.2), Anchor::Centre);
  }
}

// Picture 1: the green triangle of a leg down and locked, pointing down.
void DrawGearDownLight(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, 0x101010);
  // The unlit triangle is still drawn, in the dark lamp colour, so its shape stays faintly visible
  // when the leg is not shown as down.
  SetColour(cr, p.index == 1 ? colour::Green : colour::LampOff);
  cairo_move_to(cr, 1.5, 1.5);
  cairo_line_to(cr, p.width - 1.5, 1.5);
  cairo_line_to(cr, p.width / 2.0, p.height - 1.0);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// These four fix the legend, colour and size for LampLegend, giving functions of the form the
// recipe table calls. DECEL uses a smaller size because it is the longest word.
void DrawGearUnlockedLight(cairo_t* cr, const Picture& p) { LampLegend(cr, p, "UNLK", kLampRed, 4.6); }
void DrawAutobrakeArmedLight(cairo_t* cr, const Picture& p) { LampLegend(cr, p, "ON", kLampOn, 4.6); }
void DrawXpndrIdentLight(cairo_t* cr, const Picture& p) { LampLegend(cr, p, "", colour::White, 3); }
void DrawAutobrakeDecelLight(cairo_t* cr, const Picture& p) { LampLegend(cr, p, "DECEL", colour::Green, 3.2); }

// Gear Lever: the lever's slot runs from UP to DN.
void DrawGearLeverFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::gear_lever;
  PaintPanel(cr, p);
  // Centres the slot on the lever picture's own width, so the rod lies over it in both positions.
  // The slot stops 6 pixels short of each end: for a lever picture 60 high it is 48 long.
  const double slot_x = kLever.x + Width(GearLever) / 2.0;
  FillRect(cr, slot_x - 2.5, kLever.y + 6, 5, Height(GearLever) - 12, kSlot);
  DrawText(cr, slot_x + 12, kLever.y + 8, "UP", Legend(6), Anchor::Left);
  DrawText(cr, slot_x + 12, kLever.y + Height(GearLever) - 8, "DN", Legend(6), Anchor::Left);
  DrawText(cr, slot_x + 12, p.height / 2.0, "LDG", Legend(5), Anchor::Left);
  DrawText(cr, slot_x + 12, p.height / 2.0 + 7, "GEAR", Legend(5), Anchor::Left);
}

// The lever with its wheel-shaped knob, up (picture 0) or down (picture 1).
void DrawGearLever(cairo_t* cr, const Picture& p) {
  const double cx = p.width / 2.0;
  const double knob_y = p.index == 0 ? 8.0 : p.height - 8.0;
  // The root is at the opposite end from the knob, so moving the lever swaps the two. In a picture
  // 60 high the knob and root lie at 8 and 50 when up, and at 52 and 10 when down.
  const double root_y = p.index == 0 ? p.height - 10.0 : 10.0;
  // FillRect is given a top edge and a positive height, but the knob is above the root in one
  // picture and below it in the other. Taking the minimum and the absolute difference covers both:
  // 42 pixels of rod either way in a picture 60 high.
  FillRect(cr, cx - 1.5, std::min(knob_y, root_y), 3, std::fabs(root_y - knob_y), kLeverMetal);
  // The knob spans the full width while its centre is 8 pixels from the end, so a picture wider
  // than 16 would cut the knob off at the top or bottom.
  FillDisc(cr, cx, knob_y, p.width / 2.0, colour::ButtonEdge);
  FillDisc(cr, cx, knob_y, p.width / 2.0 - 1.0, kGearWheel);
  FillDisc(cr, cx, knob_y, 2.0, kLeverDark);
}

// Parking Brake: the handle turns from OFF (right) to ON (down) about its pivot.
void DrawParkingBrakeFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::parking_brake;
  PaintPanel(cr, p);
  DrawText(cr, p.width / 2.0, 6, "PARK BRK", Legend(5), Anchor::Centre);
  SetColour(cr, colour::Legend);
  cairo_set_line_width(cr, 1.0);
  // Cairo's angles grow clockwise on the screen, with 0 to the right and 90 degrees straight down,
  // and cairo_arc runs from the first angle up to the second. The released angle must therefore
  // come first; swapped, the arc would go round the long way.
  cairo_arc(cr, kPivot.x, kPivot.y, 20.0, kReleasedAngleDeg * kDegree, kSetAngleDeg * kDegree);
  cairo_stroke(cr);
  DrawText(cr, kOffMark.x + 6, kOffMark.y - 5, "OFF", Legend(5), Anchor::Left);
  DrawText(cr, kOnMark.x + 7, kOnMark.y + 7, "ON", Legend(5), Anchor::Left);
  FillDisc(cr, kPivot.x, kPivot.y, 6.0, colour::PanelShadow);
}

// Drawn pointing right from its pivot, as the host turns needles.
void DrawParkingBrakeHandle(cairo_t* cr, const Picture& p) {
  using namespace pedestal::parking_brake;
  const double py = kHandlePivot.y;
  // The bar ends 6 pixels before the right edge and the grip starts at 7, so they overlap by one
  // pixel and no gap shows at the joint.
  FillRect(cr, kHandlePivot.x, py - 2.0, p.width - kHandlePivot.x - 6.0, 4.0, kLeverMetal);
  // The grip across the end.
  FillRect(cr, p.width - 7.0, 1.0, 6.0, p.height - 2.0, colour::ButtonEdge);
  // The colour is in 0x00BBGGRR order, so the high value CC is the red part and the grip is red.
  FillRect(cr, p.width - 6.0, 2.0, 4.0, p.height - 4.0, 0x2A2ACC);
  // The boss is centred on the pivot, so it looks the same at every angle, and it hides the square
  // end of the bar.
  FillDisc(cr, kHandlePivot.x, py, 4.5, kLeverDark);
  FillDisc(cr, kHandlePivot.x, py, 2.0, kLeverMetal);
}

// A lever's slot and its marks, each at the handle's centre for the value it stands for.
struct LeverMark {
  const char* legend;
  // In the units of the lever's own value; LeverFace multiplies it by px_per_unit to find how far
  // the handle has moved from its zero position.
  double value;
};
void LeverFace(cairo_t* cr, const Picture& p, const char* title, Spot handle, int32_t handle_bitmap, double px_per_unit,
               std::span<const LeverMark> marks) {
  PaintPanel(cr, p);
  const double w = Width(handle_bitmap), h = Height(handle_bitmap);
  const double cx = handle.x + w / 2.0;
  // The first and last marks set the slot's ends, so marks must not be empty and must run from the
  // topmost position to the lowest. With handle.y = 20, a handle 12 high, 0.5 pixels per unit and
  // marks from 0 to 100, top is 20 and bottom 20 + 50 + 12 = 82.
  const double top = handle.y + marks.front().value * px_per_unit,
               bottom = handle.y + marks.back().value * px_per_unit + h;
  FillRect(cr, cx - 3.0, top + 2.0, 6.0, bottom - top - 4.0, kSlot);
  for (const LeverMark& m : marks) {
    // Half the handle's height is added because its position is its top edge while the mark
    // belongs at its centre. In the same example the marks for 0 and 100 fall at 26 and 76. The
    // lines drop any fraction to land on a whole pixel row; the legend keeps it.
    const double y = handle.y + m.value * px_per_unit + h / 2.0;
    HLine(cr, handle.x - 6.0, handle.x - 1.0, static_cast<int>(y), colour::Legend);
    HLine(cr, handle.x + w + 1.0, handle.x + w + 6.0, static_cast<int>(y), colour::Legend);
    DrawText(cr, handle.x - 8.0, y, m.legend, Legend(5), Anchor::Right);
  }
  DrawText(cr, p.width / 2.0, p.height - 6.0, title, Legend(5), Anchor::Centre);
}

void DrawSpoilersFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::spoilers;
  LeverMark marks[std::size(kMarks)];
  // Copies the gauge's marks into the form LeverFace shares with the flaps, keeping their order,
  // which sets the slot's ends. The span passed on only views this local array, which lives until
  // the call returns.
  for (std::size_t i = 0; i < std::size(kMarks); ++i) marks[i] = {kMarks[i].legend, kMarks[i].value};
  LeverFace(cr, p, "SPEED BRK", kHandle, SpoilerHandle, kPxPerUnit, marks);
}

void DrawFlapsFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::flaps;
  LeverMark marks[kDetents];
  // Legend and value come from two parallel arrays, so entry i of both must describe the same
  // detent.
  for (int i = 0; i < kDetents; ++i) marks[i] = {kDetentLegend[i], kDetentValue[i]};
  LeverFace(cr, p, "FLAPS", kHandle, FlapHandle, kPxPerUnit, marks);
}

// A lever's handle seen from above: a grip bar across, lit edge on top.
void Handle(cairo_t* cr, const Picture& p, uint32_t grip) {
  // Two rows at the top and two at the bottom stay unpainted. The bar is still centred in the
  // picture, so its middle line meets the marks LeverFace draws at half the handle's height.
  FillRect(cr, 0, 2, p.width, p.height - 4, colour::ButtonEdge);
  FillRect(cr, 1, 3, p.width - 2, p.height - 6, grip);
  HLine(cr, 1, p.width - 1, 3, colour::White);
  HLine(cr, 3, p.width - 3, p.height / 2, colour::ButtonEdge);
}
void DrawSpoilerHandle(cairo_t* cr, const Picture& p) { Handle(cr, p, kLeverMetal); }
void DrawFlapHandle(cairo_t* cr, const Picture& p) { Handle(cr, p, 0xD8D8D8); }

// Rudder Trim: display, the knob with its L and R, RESET.
void DrawRudderTrimFace(cairo_t* cr, const Picture& p) {
  using namespace pedestal::rudder_trim;
  PaintPanel(cr, p);
  DisplayWindow(cr, kDisplay, kDisplayW, kDisplayH);
  // The knob's picture is placed by its corner, so half its size is added to find the centre for
  // the shadow and the letters.
  const double kx = kKnob.x + Width(SelectorKnob) / 2.0, ky = kKnob.y + Height(SelectorKnob) / 2.0;
  FillDisc(cr, kx, ky, Width(SelectorKnob) / 2.0 + 2.0, colour::PanelShadow);
  DrawText(cr, kx - 16.0, ky - 9.0, "L", Legend(6), Anchor::Centre);
  DrawText(cr, kx + 16.0, ky - 9.0, "R", Legend(6), Anchor::Centre);
  const Box reset = ToBox(kReset);
  Key(cr, reset, "", 4);
  // The legend goes above the key, so the key itself is left plain.
  DrawText(cr, reset.cx(), reset.y - 3.5, "RESET", Legend(4.2), Anchor::Centre);
  DrawText(cr, p.width / 2.0, kDisplay.y + kDisplayH + 4.0, "RUD TRIM", Legend(3.6), Anchor::Centre);
}

// One row per bitmap or pair of bitmaps. The drawing functions here tell the states apart by
// p.index, so a row with two pictures needs a function that handles 0 and 1. The label is set just
// for DrawLampPushbutton, which many keys share. Designated initialisers must follow the order in
// which Recipe declares its fields.
constexpr Recipe kRecipes[] = {
    {.first = LandingGearBackground, .pictures = 1, .surface = O, .draw = DrawLandingGearFace},
    {.first = GearDownLight, .pictures = 2, .surface = O, .draw = DrawGearDownLight},
    {.first = GearUnlockedLight, .pictures = 2, .surface = O, .draw = DrawGearUnlockedLight},
    {.first = AutobrakeArmedLight, .pictures = 2, .surface = O, .draw = DrawAutobrakeArmedLight},
    {.first = AutobrakeDecelLight, .pictures = 2, .surface = O, .draw = DrawAutobrakeDecelLight},
    {.first = ParkingBrakeBackground, .pictures = 1, .surface = O, .draw = DrawParkingBrakeFace},
    {.first = ParkingBrakeHandle, .pictures = 1, .surface = T, .draw = DrawParkingBrakeHandle},
    {.first = RadioBackground, .pictures = 1, .surface = O, .draw = DrawRadioFace},
    {.first = RadioNav1Light, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "NAV1"},
    {.first = RadioNav2Light, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "NAV2"},
    {.first = RadioAdfLight, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "ADF"},
    {.first = RadioCom1Light, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "COM1"},
    {.first = RadioSwitch, .pictures = 2, .surface = T, .draw = DrawToggleSwitch},
    {.first = RadioSelLight, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "SEL"},
    {.first = RadioCom2Light, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "COM2"},
    {.first = RudderTrimBackground, .pictures = 1, .surface = O, .draw = DrawRudderTrimFace},
    {.first = GearLeverBackground, .pictures = 1, .surface = O, .draw = DrawGearLeverFace},
    {.first = GearLever, .pictures = 2, .surface = T, .draw = DrawGearLever},
    {.first = SpoilersBackground, .pictures = 1, .surface = O, .draw = DrawSpoilersFace},
    {.first = SpoilerHandle, .pictures = 1, .surface = T, .draw = DrawSpoilerHandle},
    {.first = FlapsBackground, .pictures = 1, .surface = O, .draw = DrawFlapsFace},
    {.first = FlapHandle, .pictures = 1, .surface = T, .draw = DrawFlapHandle},
    {.first = XpndrBackground, .pictures = 1, .surface = O, .draw = DrawXpndrFace},
    {.first = XpndrIdentLight, .pictures = 2, .surface = O, .draw = DrawXpndrIdentLight},
    {.first = AudioBackground, .pictures = 1, .surface = O, .draw = DrawAudioFace},
    {.first = AudioVoiceLight, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "VOICE"},
    {.first = AudioResetLight, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "RESET"},
    {.first = AudioCom1Knob, .pictures = 2, .surface = T, .draw = DrawAudioKnob},
    {.first = AudioCom2Knob, .pictures = 2, .surface = T, .draw = DrawAudioKnob},
    {.first = AudioNav1Knob, .pictures = 2, .surface = T, .draw = DrawAudioKnob},
    {.first = AudioKnob, .pictures = 2, .surface = T, .draw = DrawAudioKnob},
};

} // namespace

// The span points straight at the constant table, which lives as long as the program, so callers
// may keep it. It carries the row count, so a new row needs no change here.
std::span<const Recipe> PedestalRecipes() { return kRecipes; }

} // namespace mirl::art
