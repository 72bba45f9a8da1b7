// Which recipe draws which ids: the glareshield, PFD and service gauges here, each other display in its
// own art file's table. Ids without a row are drawn as placeholders until their gauge's art is made.
// Windows (id + 1 of a moving image or sprite) are opaque masks of their size.
#include <algorithm>
#include <vector>

#include "module/bitmaps.h"
#include "tools/art/recipes.h"

namespace mirl::art {
namespace {

using namespace bitmap;
// Goes with art that paints its whole rectangle. DrawWindow, DrawBlack and DrawLampPushbutton all
// start from a full-size fill, and their rows all use this kind.
constexpr Surface O = Surface::Opaque;
// Goes with art that leaves part of its rectangle clear, as a round knob leaves its corners.
// EncodeDib reads coverage from an ARGB32 surface only and writes clear pixels as black, the
// see-through colour of the finished bitmap.
constexpr Surface T = Surface::Transparent;

// A row covers a run of consecutive ids, and the draw function tells them apart by index, the id
// less the first id. McpKnob with 6 pictures takes indices 0 to 5, each turned 30 degrees further
// by DrawRotaryKnob; a lamp row with 2 pictures is unlit at index 0 and lit at 1. A count must
// therefore match both the ids in the bitmap table and the indices its function handles.
// DrawLampPushbutton takes its legend from the label and draws an empty one without it.
// PfdAttitudeSphereWindow is the one window here with a shape of its own instead of DrawWindow.
// Row order is free, because Recipes() sorts.
constexpr Recipe kRecipes[] = {
    {.first = BaroBackground, .pictures = 1, .surface = O, .draw = DrawBaroFace},
    {.first = BaroUnitSelector, .pictures = 2, .surface = T, .draw = DrawBaroUnitSelector},
    {.first = BaroStdKnob, .pictures = 1, .surface = T, .draw = DrawBaroStdKnob},
    {.first = PfdBackground, .pictures = 1, .surface = O, .draw = DrawPfdBackground},
    {.first = PfdScaleArt, .pictures = 1, .surface = T, .draw = DrawPfdScaleArt},
    {.first = PfdAltitudeTape, .pictures = 1, .surface = O, .draw = DrawPfdAltitudeTape},
    {.first = PfdAltitudeTapeWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdAltitudeDrum, .pictures = 1, .surface = O, .draw = DrawPfdAltitudeDrum},
    {.first = PfdAltitudeDrumWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdSpeedTape, .pictures = 1, .surface = O, .draw = DrawPfdSpeedTape},
    {.first = PfdSpeedTapeWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdHeadingTape, .pictures = 1, .surface = O, .draw = DrawPfdHeadingTape},
    {.first = PfdHeadingTapeWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdAttitudeSphere, .pictures = 1, .surface = O, .draw = DrawPfdAttitudeSphere},
    {.first = PfdAttitudeSphereWindow, .pictures = 1, .surface = T, .draw = DrawPfdAttitudeSphereWindow},
    {.first = PfdAltitudeTargetPreset, .pictures = 1, .surface = T, .draw = DrawPfdAltitudeTargetPreset},
    {.first = PfdAltitudeTargetPresetWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdSpeedTargetPreset, .pictures = 1, .surface = T, .draw = DrawPfdSpeedTargetPreset},
    {.first = PfdSpeedTargetPresetWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdTrackDiamond, .pictures = 1, .surface = T, .draw = DrawPfdTrackDiamond},
    {.first = PfdTrackDiamondWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdMaxSpeedStrip, .pictures = 1, .surface = T, .draw = DrawPfdMaxSpeedStrip},
    {.first = PfdMaxSpeedStripWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdStallStrip, .pictures = 1, .surface = T, .draw = DrawPfdStallStrip},
    {.first = PfdStallStripWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdBankPointer, .pictures = 1, .surface = T, .draw = DrawPfdBankPointer},
    {.first = PfdVerticalSpeedPointer, .pictures = 1, .surface = O, .draw = DrawPfdGreenLine},
    {.first = PfdVerticalSpeedScaleBack, .pictures = 1, .surface = O, .draw = DrawPfdVerticalSpeedScaleBack},
    {.first = PfdAltitudeReadoutStrip, .pictures = 1, .surface = O, .draw = DrawPfdAltitudeReadoutStrip},
    {.first = PfdStdLabel, .pictures = 1, .surface = T, .draw = DrawPfdStdLabel},
    {.first = PfdGroundLine, .pictures = 1, .surface = T, .draw = DrawPfdGroundLine},
    {.first = PfdGroundLineWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdSpeedTrendUp, .pictures = 1, .surface = T, .draw = DrawPfdSpeedTrendUp},
    {.first = PfdSpeedTrendUpWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdSpeedTrendDown, .pictures = 1, .surface = T, .draw = DrawPfdSpeedTrendDown},
    {.first = PfdSpeedTrendDownWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdHeadingCross, .pictures = 1, .surface = T, .draw = DrawPfdHeadingCross},
    {.first = PfdHeadingCrossWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdHeadingTargetPreset, .pictures = 1, .surface = T, .draw = DrawPfdHeadingTargetPreset},
    {.first = PfdHeadingTargetPresetWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdMarkerBar, .pictures = 1, .surface = T, .draw = DrawPfdMarkerBar},
    {.first = PfdLowestSelectableSpeed, .pictures = 1, .surface = T, .draw = DrawPfdLowestSelectableSpeed},
    {.first = PfdLowestSelectableSpeedWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdAltitudeTargetSelected, .pictures = 1, .surface = T, .draw = DrawPfdAltitudeTargetSelected},
    {.first = PfdAltitudeTargetSelectedWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdSpeedTargetSelected, .pictures = 1, .surface = T, .draw = DrawPfdSpeedTargetSelected},
    {.first = PfdSpeedTargetSelectedWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdHeadingTargetSelected, .pictures = 1, .surface = T, .draw = DrawPfdHeadingTargetSelected},
    {.first = PfdHeadingTargetSelectedWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = PfdSidestickFrame, .pictures = 1, .surface = T, .draw = DrawPfdSidestickFrame},
    {.first = PfdSidestickCross, .pictures = 1, .surface = T, .draw = DrawPfdSidestickCross},
    {.first = PfdFdBankBar, .pictures = 1, .surface = O, .draw = DrawPfdGreenLine},
    {.first = PfdFdPitchBar, .pictures = 1, .surface = O, .draw = DrawPfdGreenLine},
    {.first = PfdThrustModeBox, .pictures = 1, .surface = T, .draw = DrawPfdThrustModeBox},
    {.first = PfdStartupImage, .pictures = 1, .surface = O, .draw = DrawPfdStartupImage},
    {.first = PfdManagedSpeedDot, .pictures = 1, .surface = T, .draw = DrawPfdManagedSpeedDot},
    {.first = PfdManagedSpeedDotWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = GlideSlopeScale, .pictures = 1, .surface = T, .draw = DrawGlideSlopeScale},
    {.first = LocaliserScale, .pictures = 1, .surface = T, .draw = DrawLocaliserScale},
    {.first = DeviationDiamond, .pictures = 1, .surface = T, .draw = DrawDeviationDiamond},
    {.first = FcuBackground, .pictures = 1, .surface = O, .draw = DrawFcuFace},
    {.first = FcuHdgLabel, .pictures = 2, .surface = O, .draw = DrawFcuHdgLabel},
    {.first = FcuSpdLabel, .pictures = 2, .surface = O, .draw = DrawFcuSpdLabel},
    {.first = FcuManagedDot, .pictures = 2, .surface = O, .draw = DrawFcuManagedDot},
    {.first = FcuAp1Lamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "AP1"},
    {.first = FcuLocLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "LOC"},
    {.first = FcuAp2Lamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "AP2"},
    {.first = FcuApprLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "APPR"},
    {.first = FcuAthrLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "A/THR"},
    {.first = FcuLvlLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "LVL"},
    {.first = FcuAltVsLabel, .pictures = 1, .surface = O, .draw = DrawFcuAltVsLabel},
    {.first = FcuHdgVsLabel, .pictures = 2, .surface = O, .draw = DrawFcuHdgVsLabel},
    {.first = FcuAltitudeStepRing, .pictures = 2, .surface = T, .draw = DrawFcuAltitudeStepRing},
    {.first = FcuHeadingKnob, .pictures = 8, .surface = T, .draw = DrawFcuHeadingKnob},
    {.first = FcuSpeedKnob, .pictures = 2, .surface = T, .draw = DrawFcuSpeedKnob},
    {.first = FcuAltitudeKnob, .pictures = 2, .surface = T, .draw = DrawFcuAltitudeKnob},
    {.first = McpBackground, .pictures = 1, .surface = O, .draw = DrawMcpFace},
    {.first = McpKnob, .pictures = 6, .surface = T, .draw = DrawRotaryKnob},
    {.first = McpCstrLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "CSTR"},
    {.first = McpWptLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "WPT"},
    {.first = McpVordLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "VORD"},
    {.first = McpNdbLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "NDB"},
    {.first = McpArptLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "ARPT"},
    {.first = McpNeedleSelectorAdf, .pictures = 3, .surface = O, .draw = DrawMcpNeedleSelector},
    {.first = FdBackground, .pictures = 1, .surface = O, .draw = DrawFdFace},
    {.first = FdLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "FD"},
    {.first = LsLamp, .pictures = 2, .surface = O, .draw = DrawLampPushbutton, .label = "LS"},
    {.first = SdLeftSpoilerWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = SdRightSpoilerWindow, .pictures = 1, .surface = O, .draw = DrawWindow},
    {.first = BlackPatch, .pictures = 1, .surface = O, .draw = DrawBlack},
};

} // namespace

// The span views the constant array itself, so it stays valid for the whole run and keeps the
// order written above, not id order. The name matters: the merge below builds its calls by putting
// a table's name before "Recipes", so renaming this function breaks the entry that names it.
std::span<const Recipe> CoreRecipes() { return kRecipes; }

// Gives the rows of every table listed in art_tables.def as one list in ascending order of first
// id. The first call collects and sorts them; later calls return a view of the same list. Callers
// get a span and own nothing.
std::span<const Recipe> Recipes() {
  // The lambda runs once, when control first gets here, and the language makes other threads wait
  // until it has finished. The vector is const from then on, so it cannot reallocate under a span
  // handed out earlier. A table function must not call Recipes() itself, since that would re-enter
  // this initialisation.
  static const std::vector<Recipe> all = [] {
    std::vector<Recipe> merged;
// Each ART_TABLE entry in the included list becomes one loop that copies that table's rows:
// ART_TABLE(Core) turns into a loop over CoreRecipes(). Adding a table takes an entry in the list
// and a function of the matching name declared before this point. The list is expanded inside a
// function body, so it can hold only what is valid there. The macro has to be defined before the
// include, and is undefined after it so that the name does not leak into later code.
#define ART_TABLE(Name) \
  for (const Recipe& r : Name##Recipes()) merged.push_back(r);
#include "tools/art/art_tables.def"
#undef ART_TABLE
    // Tables arrive in list order, and their id ranges may interleave, so the merged rows are
    // sorted as a whole. Only the first id is compared. std::sort does not keep equal elements in
    // their original order, so first ids must be distinct across all tables for the result to be
    // determined.
    std::sort(merged.begin(), merged.end(), [](const Recipe& a, const Recipe& b) { return a.first < b.first; });
    return merged;
  }();
  // The vector converts to a span over its elements. That is valid after the return only because
  // the vector is static; a span of a local vector would dangle.
  return all;
}

} // namespace mirl::art
