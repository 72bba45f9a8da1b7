// ND Fake: a navigation display with fixed compass artwork and no map: the rose or the arc as one
// picture, the range labels, the landing system's glide slope, and the bearing sources with their
// stations along the bottom. No gauge callback, no mouse areas.
//
// Host variables read: Nav1IsLandingSystem_bool, GlideslopeValid_bool, GlideslopeDeviation_raw,
// Nav1Ident_text, Nav2Ident_text, AdfIdent_text, Nav1ActiveFrequency_bcd, Nav2ActiveFrequency_bcd,
// AdfFrequency_bcd, AdfFrequencyExtension_bcd, Nav1DmeDistance_nm, Nav2DmeDistance_nm.
// State read: NDmapStyle, NDrange, NAV1, NAV2.
#include <array>

#include "displays/gauges.h"
#include "displays/nd_elements.h"
#include "displays/nd_geometry.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/nd_selections.h"

namespace mirl::displays {
namespace {

using mirl::ElementKind;
using mirl::NdMapStyle;
using namespace nd;

constexpr uint32_t kLit = host::ImageUseBright;

NdMapStyle Style() { return State.NDmapStyle; }

// Picture 0 the rose, picture 1 the arc.
double CompassArtwork(mirl::ElementRow*) { return Style() == NdMapStyle::Rose ? 0.0 : 1.0; }
double RoseRangeLabels(mirl::ElementRow* e) {
  return ShowWhile(e, Style() == NdMapStyle::Rose,
                   State.NDrange < kNdRangeFirst || State.NDrange > kNdRangeLast
                       ? 0.0
                       : State.NDrange - kNdRangeFirst);
}

// In drawing order, the bottom rows between the range labels and the overlays.
constexpr std::size_t kFakeElementCount = 8 + kBottomRowCount;
std::array<mirl::ElementRow, kFakeElementCount> FakeTable() {
  // clang-format off
  const mirl::ElementRow rows[] = {
    Background(bitmap::NdFakeBackground),
    {.name = "glide slope scale", .kind = ElementKind::StaticImage, .bitmap = bitmap::GlideSlopeScale,
     .x = kGlideSlopeScaleX, .y = kGlideSlopeScaleY, .parent = 0, .flags = kLit,
     .sources = {{.update = nd::GlideSlopeScale}}},
    {.name = "glide slope diamond", .kind = ElementKind::Slider, .bitmap = bitmap::DeviationDiamond,
     .x = kGlideSlopeDiamondX, .y = kGlideSlopeDiamondY, .parent = 0, .flags = kLit,
     .sources = {{}, {.update = nd::GlideSlopeDiamond}},
     .detail = {.slider = {.px_per_unit_y = kGlideSlopePixelsPerUnit}}},
    {.name = "compass artwork", .kind = ElementKind::Icon, .bitmap = bitmap::NdFakeCompass, .parent = 0,
     .flags = kLit, .sources = {{.update = CompassArtwork}}},
    {.name = "arc range labels", .kind = ElementKind::Icon, .bitmap = bitmap::NdArcRangeLabels,
     .x = kArcRangeLabelsX, .y = kArcRangeLabelsY, .parent = 0, .flags = kLit,
     .sources = {{.update = nd::ArcRangeLabels}}},
    {.name = "rose range labels", .kind = ElementKind::Icon, .bitmap = bitmap::NdRoseRangeLabels,
     .x = kRoseRangeLabelsX, .y = kRoseRangeLabelsY, .parent = 0, .flags = kLit,
     .sources = {{.update = RoseRangeLabels}}},
    {.name = "arc overlay", .kind = ElementKind::Icon, .bitmap = bitmap::NdArcOverlay, .parent = 0, .flags = kLit,
     .sources = {{.update = ArcOverlay}}},
    {.name = "rose overlay", .kind = ElementKind::Icon, .bitmap = bitmap::NdRoseOverlay, .parent = 0,
     .flags = kLit, .sources = {{.update = RoseOverlay}}},
  };
  // clang-format on
  constexpr std::size_t kOverlays = 2;
  static_assert(std::size(rows) + kBottomRowCount == kFakeElementCount, "one row per element");
  std::array<mirl::ElementRow, kFakeElementCount> table{};
  std::size_t n = 0;
  for (std::size_t i = 0; i + kOverlays < std::size(rows); ++i) table[n++] = rows[i];
  for (const mirl::ElementRow& e : BottomRows()) table[n++] = e;
  for (std::size_t i = std::size(rows) - kOverlays; i < std::size(rows); ++i) table[n++] = rows[i];
  return table;
}

auto NdFakeElements = FakeTable();

} // namespace

mirl::GaugeRow NdFakeGauge =
    MakeGauge("ND Fake", kBackgroundWidth, NdFakeElements.data(), NdFakeElements.size(), nullptr, 0, nullptr);

} // namespace mirl::displays
