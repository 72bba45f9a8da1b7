// The art table: which recipe draws which bitmap ids. Sizes come from module/bitmaps.def.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>

#include "tools/art/canvas.h"

namespace mirl::art {

enum class Surface {
  Opaque,      // 24-bit picture
  Transparent, // with an alpha channel: overlays, symbols, needles, windows
};

using Draw = void (*)(cairo_t* cr, const Picture& picture);

// One recipe draws `pictures` consecutive ids from `first`; Picture::index counts from 0.
struct Recipe {
  int32_t first;
  int32_t pictures;
  Surface surface;
  Draw draw;
  const char* label = nullptr; // what a recipe that draws many alike writes on this one
};

// Every recipe of every art table, ascending by first id; an id no recipe covers gets the placeholder.
std::span<const Recipe> Recipes();

#define ART_TABLE(Name) std::span<const Recipe> Name##Recipes();
#include "tools/art/art_tables.def"
#undef ART_TABLE
inline constexpr Recipe kPlaceholder = {.first = 0, .pictures = 1, .surface = Surface::Opaque, .draw = nullptr};

// A box in a face's design pixels, as the gauge tables give positions and mouse areas.
struct Box {
  double x, y, w, h;
  constexpr double cx() const { return x + w / 2.0; }
  constexpr double cy() const { return y + h / 2.0; }
};

// Shared recipes (common.cpp).
// A lamp pushbutton with its label, picture 0 dark and picture 1 lit green.
void DrawLampPushbutton(cairo_t* cr, const Picture& p);
void DrawPlaceholder(cairo_t* cr, const Picture& p);
void DrawWindow(cairo_t* cr, const Picture& p);
void DrawBlack(cairo_t* cr, const Picture& p);

// FCU (fcu.cpp).
void DrawFcuFace(cairo_t* cr, const Picture& p);
void DrawFcuHdgLabel(cairo_t* cr, const Picture& p);
void DrawFcuSpdLabel(cairo_t* cr, const Picture& p);
void DrawFcuManagedDot(cairo_t* cr, const Picture& p);
void DrawFcuAltVsLabel(cairo_t* cr, const Picture& p);
void DrawFcuHdgVsLabel(cairo_t* cr, const Picture& p);
void DrawFcuAltitudeStepRing(cairo_t* cr, const Picture& p);
void DrawFcuHeadingKnob(cairo_t* cr, const Picture& p);
void DrawFcuSpeedKnob(cairo_t* cr, const Picture& p);
void DrawFcuAltitudeKnob(cairo_t* cr, const Picture& p);

// EFIS control panel: Baro, MCP, FD (efis.cpp).
void DrawBaroFace(cairo_t* cr, const Picture& p);
void DrawBaroUnitSelector(cairo_t* cr, const Picture& p);
void DrawBaroStdKnob(cairo_t* cr, const Picture& p);
void DrawMcpFace(cairo_t* cr, const Picture& p);
void DrawRotaryKnob(cairo_t* cr, const Picture& p);
void DrawMcpNeedleSelector(cairo_t* cr, const Picture& p);
void DrawFdFace(cairo_t* cr, const Picture& p);

// PFD (pfd.cpp, pfd_scales.cpp).
void DrawPfdBackground(cairo_t* cr, const Picture& p);
void DrawPfdScaleArt(cairo_t* cr, const Picture& p);
void DrawPfdAltitudeTape(cairo_t* cr, const Picture& p);
void DrawPfdAltitudeDrum(cairo_t* cr, const Picture& p);
void DrawPfdSpeedTape(cairo_t* cr, const Picture& p);
void DrawPfdHeadingTape(cairo_t* cr, const Picture& p);
void DrawPfdAttitudeSphere(cairo_t* cr, const Picture& p);
void DrawPfdAttitudeSphereWindow(cairo_t* cr, const Picture& p);
void DrawPfdAltitudeTargetPreset(cairo_t* cr, const Picture& p);
void DrawPfdSpeedTargetPreset(cairo_t* cr, const Picture& p);
void DrawPfdTrackDiamond(cairo_t* cr, const Picture& p);
void DrawPfdMaxSpeedStrip(cairo_t* cr, const Picture& p);
void DrawPfdStallStrip(cairo_t* cr, const Picture& p);
void DrawPfdBankPointer(cairo_t* cr, const Picture& p);
void DrawPfdGreenLine(cairo_t* cr, const Picture& p);
void DrawPfdVerticalSpeedScaleBack(cairo_t* cr, const Picture& p);
void DrawPfdAltitudeReadoutStrip(cairo_t* cr, const Picture& p);
void DrawPfdStdLabel(cairo_t* cr, const Picture& p);
void DrawPfdGroundLine(cairo_t* cr, const Picture& p);
void DrawPfdSpeedTrendUp(cairo_t* cr, const Picture& p);
void DrawPfdSpeedTrendDown(cairo_t* cr, const Picture& p);
void DrawPfdHeadingCross(cairo_t* cr, const Picture& p);
void DrawPfdHeadingTargetPreset(cairo_t* cr, const Picture& p);
void DrawPfdMarkerBar(cairo_t* cr, const Picture& p);
void DrawPfdLowestSelectableSpeed(cairo_t* cr, const Picture& p);
void DrawPfdAltitudeTargetSelected(cairo_t* cr, const Picture& p);
void DrawPfdSpeedTargetSelected(cairo_t* cr, const Picture& p);
void DrawPfdHeadingTargetSelected(cairo_t* cr, const Picture& p);
void DrawPfdSidestickFrame(cairo_t* cr, const Picture& p);
void DrawPfdSidestickCross(cairo_t* cr, const Picture& p);
void DrawPfdThrustModeBox(cairo_t* cr, const Picture& p);
void DrawPfdStartupImage(cairo_t* cr, const Picture& p);
void DrawPfdManagedSpeedDot(cairo_t* cr, const Picture& p);
void DrawGlideSlopeScale(cairo_t* cr, const Picture& p);
void DrawLocaliserScale(cairo_t* cr, const Picture& p);
void DrawDeviationDiamond(cairo_t* cr, const Picture& p);

// MCDU (mcdu.cpp).
void DrawMcduFace(cairo_t* cr, const Picture& p);

} // namespace mirl::art
