// The PFD's element table as the art is drawn to it: pictures, places, windows, ranges and scales.
// A wrong number here puts a symbol beside the tape mark it stands for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "displays/pfd_geometry.h"
#include "module/bitmaps.h"
#include "tests/displays/pfd_test_support.h"

namespace {

using namespace pfd_test;
namespace geometry = mirl::displays::pfd::geometry;
using mirl::ElementKind;

// One row of expectations for a picture that slides behind a window: its bitmap, the window's
// corner on the display, the axis it moves along and the values at the two ends of its travel.
// range.first is matched with the element's min and range.second with its max.
struct Moving {
  const char* name;
  int32_t bitmap;
  int32_t x, y;
  int axis; // 0 across, 1 down
  geometry::Range range;
};

// The speed symbols from the maximum speed strip to the preset target share the tape's corner (9,
// 45) and one range, so equal values put them at equal heights. Changing one of these rows alone
// would set that symbol out of step with the rest.
const Moving kMoving[] = {
    {"airspeed tape", bitmap::PfdSpeedTape, 9, 45, 1, geometry::kSpeedTape},
    {"maximum speed strip", bitmap::PfdMaxSpeedStrip, 9, 45, 1, geometry::kSpeedSymbols},
    {"stall strip", bitmap::PfdStallStrip, 9, 45, 1, geometry::kSpeedSymbols},
    {"lowest selectable speed line", bitmap::PfdLowestSelectableSpeed, 9, 45, 1, geometry::kSpeedSymbols},
    {"managed speed dot", bitmap::PfdManagedSpeedDot, 9, 45, 1, geometry::kSpeedSymbols},
    {"selected speed target", bitmap::PfdSpeedTargetSelected, 9, 45, 1, geometry::kSpeedSymbols},
    {"preset speed target", bitmap::PfdSpeedTargetPreset, 9, 45, 1, geometry::kSpeedSymbols},
    {"speed trend arrow up", bitmap::PfdSpeedTrendUp, 9, 45, 1, geometry::kSpeedTrendUp},
    {"speed trend arrow down", bitmap::PfdSpeedTrendDown, 9, 101, 1, geometry::kSpeedTrendDown},
    {"altitude tape", bitmap::PfdAltitudeTape, 150, 45, 1, geometry::kAltitudeTape},
    {"selected altitude target", bitmap::PfdAltitudeTargetSelected, 150, 45, 1, geometry::kAltitudeSymbols},
    {"preset altitude target", bitmap::PfdAltitudeTargetPreset, 150, 45, 1, geometry::kAltitudeSymbols},
    {"ground line", bitmap::PfdGroundLine, 150, 45, 1, geometry::kAltitudeSymbols},
    {"altitude drum", bitmap::PfdAltitudeDrum, 175, 90, 1, geometry::kAltitudeDrum},
    {"heading tape", bitmap::PfdHeadingTape, 46, 171, 0, geometry::kHeadingTape},
    {"track diamond", bitmap::PfdTrackDiamond, 46, 171, 0, geometry::kHeadingSymbols},
    {"red cross", bitmap::PfdHeadingCross, 46, 171, 0, geometry::kHeadingSymbols},
    {"selected heading target", bitmap::PfdHeadingTargetSelected, 46, 171, 0, geometry::kHeadingSymbols},
    {"preset heading target", bitmap::PfdHeadingTargetPreset, 46, 171, 0, geometry::kHeadingSymbols},
};

// The window of a moving image is the bitmap with the next id, so the two ids must stay neighbours
// when bitmaps are added or renumbered.
TEST(PfdTable, MovingImagesShowTheirBitmapsThroughTheNextIdAcrossTheirRanges) {
  Cockpit c{Panel{"PFD"}};
  for (const Moving& m : kMoving) {
    SCOPED_TRACE(m.name);
    const mirl::ElementRow& e = c.Host().Element(kPfd, m.name);
    ASSERT_EQ(e.kind, ElementKind::MovingImage);
    EXPECT_EQ(e.bitmap, m.bitmap);
    EXPECT_EQ(e.x, m.x);
    EXPECT_EQ(e.y, m.y);
    const mirl::MovingImageGeometry& g = e.detail.moving;
    EXPECT_EQ(g.window_bitmap, m.bitmap + 1);
    const double first = m.axis == 0 ? g.min_x : g.min_y, second = m.axis == 0 ? g.max_x : g.max_y;
    EXPECT_DOUBLE_EQ(first, m.range.first);
    EXPECT_DOUBLE_EQ(second, m.range.second);
    // The other axis stands still; the sizes of the two pictures set the scale.
    EXPECT_EQ(m.axis == 0 ? g.min_y : g.min_x, m.axis == 0 ? g.max_y : g.max_x);
    EXPECT_EQ(g.px_per_unit_x, 0.0);
    EXPECT_EQ(g.px_per_unit_y, 0.0);
    // sources[0] drives the picture across and sources[1] down, so m.axis picks the one that must
    // have an update and 1 - m.axis the one that must have none.
    EXPECT_NE(e.sources[m.axis].update, nullptr) << "the moving axis has an update";
    EXPECT_EQ(e.sources[1 - m.axis].update, nullptr);
  }
}

// The scales the art is drawn at follow from the bitmap sizes and the ranges.
TEST(PfdTable, TheRangesGiveTheTapesTheirScales) {
  Cockpit c{Panel{"PFD"}};
  // Pixels per unit come from the spare length of the picture, its size less that of the window,
  // divided by the range of values. The sign is dropped, so this checks how far a tape moves and
  // not which way.
  const auto scale = [&](const char* name, int axis) {
    const mirl::ElementRow& e = c.Host().Element(kPfd, name);
    const auto image = c.Host().BitmapSize(e.bitmap), window = c.Host().BitmapSize(e.detail.moving.window_bitmap);
    const double travel = axis == 0 ? image.width - window.width : image.height - window.height;
    const double range = axis == 0 ? e.detail.moving.max_x - e.detail.moving.min_x
                                   : e.detail.moving.max_y - e.detail.moving.min_y;
    return std::abs(travel / range);
  };
  ASSERT_NE(c.Host().BitmapSize(bitmap::PfdSpeedTape).height, 0) << "the module carries no speed tape picture";
  // At 1.3 pixels per knot, 10 kt move the tape by 13 pixels. The altitude tape moves 10 pixels
  // for 100 ft and the heading tape 2 for a degree. A speed and a heading symbol are checked too,
  // because a symbol must travel at its tape's rate to stay on the mark.
  EXPECT_NEAR(scale("airspeed tape", 1), 1.3, 0.01);
  EXPECT_NEAR(scale("maximum speed strip", 1), 1.3, 0.01);
  EXPECT_NEAR(scale("altitude tape", 1), 0.1, 0.001);
  EXPECT_NEAR(scale("heading tape", 0), 2.0, 1e-9);
  EXPECT_NEAR(scale("preset heading target", 0), 2.0, 1e-9);
}

// Element 0 is the background and has no parent; the others name it as theirs by its index. The
// scale art must stay at index 1, so a new element put ahead of either breaks this order.
TEST(PfdTable, FixedArtLiesUnderEverythingElse) {
  Cockpit c{Panel{"PFD"}};
  const mirl::GaugeRow* g = c.Host().FindGauge(kPfd);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->width_mm, 215);
  EXPECT_EQ(g->mouse_area_count, 0);
  ASSERT_GE(g->element_count, 2);
  EXPECT_EQ(g->elements[0].bitmap, bitmap::PfdBackground);
  EXPECT_EQ(g->elements[0].parent, mirl::kNoParent);
  EXPECT_EQ(g->elements[1].bitmap, bitmap::PfdScaleArt);
  EXPECT_EQ(g->elements[1].kind, ElementKind::Icon);
  std::vector<std::string> names;
  for (int i = 0; i < g->element_count; ++i) {
    const mirl::ElementRow& e = g->elements[i];
    // A null name would be undefined behaviour in the string work below, so it ends the test.
    ASSERT_NE(e.name, nullptr) << "element " << i;
    if (i > 0) {
      EXPECT_EQ(e.parent, 0) << e.name;
    }
    // Tests find an element by its name, so a second one of the same name could leave one of the
    // two unchecked.
    for (const std::string& n : names) EXPECT_NE(n, e.name) << "two elements share a name";
    names.push_back(e.name);
  }
}

TEST(PfdTable, AttitudeElements) {
  Cockpit c{Panel{"PFD"}};
  const mirl::ElementRow& sphere = c.Host().Element(kPfd, "attitude sphere");
  EXPECT_EQ(sphere.kind, ElementKind::Sprite);
  EXPECT_EQ(sphere.bitmap, bitmap::PfdAttitudeSphere);
  EXPECT_EQ(sphere.detail.sprite.window_bitmap, bitmap::PfdAttitudeSphereWindow);
  EXPECT_EQ(sphere.x, 47);
  EXPECT_EQ(sphere.y, 45);
  EXPECT_EQ(sphere.detail.sprite.centre_x, 94);
  EXPECT_EQ(sphere.detail.sprite.centre_y, 100);
  // The sphere moves two pixels for a unit of its y source and turns one for one against its
  // rotation source.
  EXPECT_DOUBLE_EQ(sphere.detail.sprite.factor_y, 2.0);
  EXPECT_DOUBLE_EQ(sphere.detail.sprite.factor_rotation, -1.0);
  const mirl::ElementRow& bank = c.Host().Element(kPfd, "bank pointer");
  EXPECT_EQ(bank.kind, ElementKind::Needle);
  EXPECT_EQ(bank.bitmap, bitmap::PfdBankPointer);
  EXPECT_EQ(bank.x, 93);
  EXPECT_EQ(bank.y, 100);
  EXPECT_EQ(bank.detail.needle.pivot_x, 6);
  EXPECT_EQ(bank.detail.needle.pivot_y, 55);
  const mirl::ElementRow& startup = c.Host().Element(kPfd, "start-up image");
  EXPECT_EQ(startup.bitmap, bitmap::PfdStartupImage);
  EXPECT_EQ(startup.detail.needle.pivot_x, 70);
  EXPECT_EQ(startup.detail.needle.pivot_y, 70);
  struct Slider {
    const char* name;
    int32_t bitmap, x, y;
    double px_x, px_y;
  };
  // A factor of 0 pins an axis: the bank bar moves across and the pitch bar down, while the
  // sidestick cross uses both. The two diamonds share a bitmap and differ in place and scale: a
  // value of 0.5 moves the glide slope diamond 25 pixels and the localiser diamond 20.
  const Slider sliders[] = {
      {"flight director bank bar", bitmap::PfdFdBankBar, 94, 72, -1.0, 0.0},
      {"flight director pitch bar", bitmap::PfdFdPitchBar, 64, 100, 0.0, 1.0},
      {"glide slope diamond", bitmap::DeviationDiamond, 145, 100, 0.0, 50.0},
      {"localiser diamond", bitmap::DeviationDiamond, 94, 162, 40.0, 0.0},
      {"sidestick cross", bitmap::PfdSidestickCross, 85, 91, 0.001831, 0.001648},
  };
  for (const Slider& s : sliders) {
    SCOPED_TRACE(s.name);
    const mirl::ElementRow& e = c.Host().Element(kPfd, s.name);
    EXPECT_EQ(e.kind, ElementKind::Slider);
    EXPECT_EQ(e.bitmap, s.bitmap);
    EXPECT_EQ(e.x, s.x);
    EXPECT_EQ(e.y, s.y);
    EXPECT_DOUBLE_EQ(e.detail.slider.px_per_unit_x, s.px_x);
    EXPECT_DOUBLE_EQ(e.detail.slider.px_per_unit_y, s.px_y);
  }
}

// Texts, icons and fixed pictures: a wrong place or width cuts a readout or sets it beside its scale.
TEST(PfdTable, TextsIconsAndFixedPicturesStandWhereTheArtExpectsThem) {
  struct Text {
    const char* name;
    int32_t x, y, chars;
    uint32_t colour; // as drawn unless a rule sets another
  };
  // The character count has to fit the texts the rules give an element: five for an altitude such
  // as 09000, four for FLEX. The climb digits go up the display from y = 74 to 51 and the descent
  // digits down from 112 to 143, since y grows downward.
  const Text texts[] = {
      {"speed target readout", 13, 30, 3, kCyan},     {"Mach readout", 13, 160, 3, kGreen},
      {"altitude hundreds readout", 152, 94, 3, kGreen}, {"altitude target readout", 152, 30, 5, kCyan},
      {"climb digit 1", 178, 74, 1, kGreen},          {"descent digit 1", 178, 112, 1, kGreen},
      {"climb digit 2", 178, 65, 1, kGreen},          {"descent digit 2", 178, 127, 1, kGreen},
      {"climb digit 3", 178, 62, 1, kGreen},          {"descent digit 3", 178, 132, 1, kGreen},
      {"climb digit 4", 178, 58, 1, kGreen},          {"descent digit 4", 178, 135, 1, kGreen},
      {"climb digit 5", 178, 55, 1, kGreen},          {"descent digit 5", 178, 139, 1, kGreen},
      {"climb digit 6", 178, 51, 1, kGreen},          {"descent digit 6", 178, 143, 1, kGreen},
      {"QNH label", 165, 185, 3, kCyan},              {"altimeter setting", 155, 175, 6, kCyan},
      {"radio height readout", 80, 140, 4, kYellow},  {"decision height readout", 143, 20, 3, kCyan},
      {"landing system ident", 5, 175, 10, kMagenta}, {"landing system frequency", 5, 183, 6, kMagenta},
      {"landing system distance", 5, 191, 7, kMagenta}, {"thrust mode", 8, 0, 5, kWhite},
      {"thrust mode second line", 12, 15, 4, kWhite}, {"vertical mode", 58, 0, 3, kGreen},
      {"lateral mode", 97, 0, 3, kGreen},             {"glide slope mode", 58, 20, 3, kGreen},
      {"localiser mode", 97, 20, 3, kGreen},          {"CAT 3", 129, 0, 5, kWhite},
      {"AP1", 180, 0, 3, kWhite},                     {"1FD2", 175, 10, 4, kWhite},
      {"A/THR", 173, 20, 5, kGreen},
  };
  Cockpit c{Panel{"PFD"}};
  for (const Text& t : texts) {
    SCOPED_TRACE(t.name);
    const mirl::ElementRow& e = c.Host().Element(kPfd, t.name);
    ASSERT_EQ(e.kind, ElementKind::String);
    EXPECT_EQ(e.x, t.x);
    EXPECT_EQ(e.y, t.y);
    EXPECT_EQ(e.detail.string.char_count, t.chars);
    // This is the colour in the element's row, before a rule changes it; thrust mode is white here
    // though a speed hold shows it in green or cyan.
    EXPECT_EQ(e.detail.string.text_colour, t.colour);
    EXPECT_NE(e.sources[0].update, nullptr);
  }
  const mirl::ElementRow& dh = c.Host().Element(kPfd, "DH label");
  EXPECT_EQ(dh.x, 129);
  EXPECT_EQ(dh.y, 20);
  EXPECT_EQ(dh.detail.string.text_colour, kWhite);
  EXPECT_EQ(c.Host().Element(kPfd, "radio height readout").detail.string.weight, 700);

  struct Picture {
    const char* name;
    ElementKind kind;
    int32_t bitmap, x, y;
  };
  // For a needle the place is where its pivot goes: the start-up image sits at (94, 100), the same
  // point as the sphere's centre, and the vertical speed pointer at (214, 100), from which the
  // angles of its tip are worked out.
  const Picture pictures[] = {
      {"altitude readout strip", ElementKind::StaticImage, bitmap::PfdAltitudeReadoutStrip, 174, 43},
      {"vertical speed scale backing", ElementKind::StaticImage, bitmap::PfdVerticalSpeedScaleBack, 199, 64},
      {"STD label", ElementKind::Icon, bitmap::PfdStdLabel, 160, 180},
      {"marker bar", ElementKind::Icon, bitmap::PfdMarkerBar, 42, 77},
      {"glide slope scale", ElementKind::Icon, bitmap::GlideSlopeScale, 146, 48},
      {"localiser scale", ElementKind::Icon, bitmap::LocaliserScale, 52, 162},
      {"sidestick frame", ElementKind::Icon, bitmap::PfdSidestickFrame, 64, 72},
      {"thrust mode box", ElementKind::Icon, bitmap::PfdThrustModeBox, 0, 0},
      {"vertical speed pointer", ElementKind::Needle, bitmap::PfdVerticalSpeedPointer, 214, 100},
      {"start-up image", ElementKind::Needle, bitmap::PfdStartupImage, 94, 100},
  };
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    const mirl::ElementRow& e = c.Host().Element(kPfd, p.name);
    EXPECT_EQ(e.kind, p.kind);
    EXPECT_EQ(e.bitmap, p.bitmap);
    EXPECT_EQ(e.x, p.x);
    EXPECT_EQ(e.y, p.y);
  }
}

// Values from the host can be anything: the display shows something and nothing overruns.
TEST(PfdTable, HostileValuesNeitherCrashNorOverrun) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One cockpit takes all the values, so whatever a NaN or infinity leaves behind in its state
  // meets the next value as well.
  Cockpit c{Panel{"E/WD", "PFD"}};
  // 2147483648 and -2147483649 are the first whole numbers outside a 32-bit int. Converting these,
  // NaN, an infinity or 1e300 to such an int is undefined in C++, so a value has to be limited
  // before it is cut to whole digits.
  for (double v : {nan, inf, -inf, 1e300, -1e300, 2147483648.0, -2147483649.0}) {
    SCOPED_TRACE(v);
    for (Var var : {Var::IndicatedAirspeed_kt, Var::MachNumber_raw, Var::IndicatedAltitude_ft,
                    Var::AltimeterSetting_hpa, Var::AltimeterSetting_inhg, Var::AutopilotAirspeedTarget_kt,
                    Var::AutopilotMachTarget_mach, Var::AutopilotAltitudeTarget_ft, Var::RadioAltitude_m,
                    Var::DecisionHeight_m, Var::MagneticHeading_deg, Var::AutopilotHeadingTarget_deg,
                    Var::Nav1LandingSystemDme_nm, Var::GroundSpeed_fps, Var::FlapSurface_pos16k}) {
      c.Set(var, v);
    }
    // Landing system on, in the air and inches selected: these bring in number formatting that the
    // starting state would leave out.
    c.Set(Var::Nav1IsLandingSystem_bool, 1);
    c.Set(Var::OnGround_bool, 0);
    c.Host().SetState("MainAltiMode", 1);
    // Longer than the half second between trend computations, so the speed trend is worked out
    // with the value at least once.
    c.Advance(0.6);
    for (const char* s : {"speed target readout", "Mach readout", "altitude hundreds readout",
                          "altitude target readout", "altimeter setting", "radio height readout",
                          "decision height readout", "landing system distance"}) {
      // One limit, kMaxTextChars, serves for all of these texts; the narrower width of the element
      // itself is not what is checked here.
      EXPECT_LE(c.TextOf(kPfd, s).size(), static_cast<std::size_t>(mirl::kMaxTextChars)) << s;
    }
  }
}

} // namespace
