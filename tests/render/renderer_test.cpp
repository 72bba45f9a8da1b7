// Every element kind drawn on small gauges of our own, read back pixel by pixel.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "simhost/render/fonts.h"
#include "simhost/render/renderer.h"
#include "tests/harness/param_names.h"

namespace {

using mirl::ElementKind;
using mirl::ElementRow;
using simhost::render::ElementValues;

// These are in 0x00BBGGRR order, red in the low byte, the order in which element colours are
// given. At() swaps cairo's pixels into this order, so both can be compared directly.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr uint32_t kYellow = 0x00FFFF;

// An unscoped enum lets an id pass as an int32_t and allows IconFirst + 1. Leave the ids next to
// the icon pictures unregistered: the icon cases for 2.0 and -1.0 rely on 302 and 299 not being
// found.
enum Id : int32_t {
  Background = 100,
  Square = 200,
  IconFirst = 300, // pictures 300, 301 (302 is missing)
  Needle = 400,
  Tape = 500,
  TapeWindow = 501,
  Texture = 600,
  TextureWindow = 601,
};

// A small gauge: a 40 x 30 black background and the elements a test adds, drawn onto a 40 x 30 canvas
// (or the size the test gives), read back as 0x00BBGGRR colours.
class Gauge : public ::testing::Test {
 protected:
  void SetUp() override {
    bitmaps.AddSolid(Background, 40, 30, kBlack);
    bitmaps.AddSolid(Square, 4, 4, kRed);
    bitmaps.AddSolid(IconFirst, 4, 4, kGreen);
    bitmaps.AddSolid(IconFirst + 1, 4, 4, kBlue);
    bitmaps.AddSolid(Needle, 10, 2, kWhite);
    // A tape of four 10-pixel bands, top to bottom: red, green, blue, white.
    cairo_surface_t* tape = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 5, 40);
    cairo_t* cr = cairo_create(tape);
    const uint32_t bands[] = {kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < 4; ++i) {
      // Each band colour is unpacked from its low byte upwards, red first, into the 0 to 1
      // channels cairo takes.
      cairo_set_source_rgb(cr, (bands[i] & 0xFF) / 255.0, ((bands[i] >> 8) & 0xFF) / 255.0, ((bands[i] >> 16) & 0xFF) / 255.0);
      cairo_rectangle(cr, 0, i * 10, 5, 10);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    bitmaps.Add(Tape, tape);
    // As high as one band, so at a band's exact offset the window shows a single colour. Its own
    // white does not appear in the results; it gives the size of the opening.
    bitmaps.AddSolid(TapeWindow, 5, 10, kWhite);
    // A 20 x 20 black texture with a red 2 x 2 marker right of its centre, at (16, 9).
    cairo_surface_t* texture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
    cr = cairo_create(texture);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 16, 9, 2, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    bitmaps.Add(Texture, texture);
    bitmaps.AddSolid(TextureWindow, 20, 20, kWhite);
    // The background is element 0, which is why the tests hang their elements on .parent = 0 and
    // why the first element a test adds has index 1.
    elements.push_back(
        {.name = "background", .kind = ElementKind::StaticImage, .bitmap = Background, .parent = mirl::kNoParent});
  }

  // Returns the new element's index, which serves both for values[i] and as the parent of a later
  // element. The resize keeps values already set and starts the new element's at zero.
  int Add(ElementRow e) {
    elements.push_back(e);
    values.resize(elements.size());
    return static_cast<int>(elements.size()) - 1;
  }

  // With w and h at 0 the gauge takes its background's size, 40 x 30. With a width alone the
  // height follows in proportion. A test may call this several times, changing values or elements
  // in between.
  void Draw(int w = 0, int h = 0, double light = 1.0, int canvas_w = 40, int canvas_h = 30) {
    // Each call starts on a fresh canvas, so nothing from an earlier drawing can satisfy a later
    // check. The last canvas is left for TearDown.
    if (canvas != nullptr) cairo_surface_destroy(canvas);
    canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, canvas_w, canvas_h);
    cairo_t* cr = cairo_create(canvas);
    // Grey differs from the gauge's black background, so a check can tell a pixel the gauge
    // covered from one it left alone.
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5); // the panel behind the gauge
    cairo_paint(cr);
    // Rebuilt on each call because the row holds a pointer into elements, which a push_back may
    // have moved, and a count that grows with it.
    definition = {.name = "Test", .elements = elements.data(), .element_count = static_cast<int32_t>(elements.size())};
    // Needed when a test draws without calling Add: SetUp puts in the background but gives it no
    // values.
    values.resize(elements.size());
    simhost::render::GaugeInput in{.definition = &definition, .values = &values, .surface = surface, .w = w, .h = h};
    simhost::render::DrawGauge(cr, in, bitmaps, {.light_level = light});
    cairo_destroy(cr);
    // cairo may hold back drawing; the flush must come before At() reads the pixel memory
    // directly.
    cairo_surface_flush(canvas);
  }

  // Swaps red and blue: a red RGB24 pixel 0xFF0000 comes back as 0x0000FF, which is kRed. The
  // coordinates are not checked, so they must lie on the canvas, and Draw must have run first.
  uint32_t At(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(canvas);
    const int stride = cairo_image_surface_get_stride(canvas);
    uint32_t p = 0;
    std::memcpy(&p, data + y * stride + x * 4, 4);
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r | g << 8 | b << 16;
  }

  void TearDown() override {
    // A test that did not draw has no canvas to release.
    if (canvas != nullptr) cairo_surface_destroy(canvas);
  }

  simhost::render::TableBitmaps bitmaps;
  std::vector<ElementRow> elements;
  std::vector<ElementValues> values;
  // Given an element's index, returns the picture that replaces its bitmap, or null for none. It
  // stays empty except in the drawing surface test.
  std::function<const simhost::SurfacePicture*(int)> surface;
  mirl::GaugeRow definition{};
  cairo_surface_t* canvas = nullptr;
};

// The 4 x 4 square at (10, 5) covers x 10 to 13 and y 5 to 8. Both its corners are checked, then
// the pixels just right and left of it, so a shift of one pixel fails.
TEST_F(Gauge, StaticImageAtItsPosition) {
  Add({.kind = ElementKind::StaticImage, .bitmap = Square, .x = 10, .y = 5, .parent = 0});
  Draw();
  EXPECT_EQ(At(10, 5), kRed);
  EXPECT_EQ(At(13, 8), kRed);
  EXPECT_EQ(At(14, 8), kBlack);
  EXPECT_EQ(At(9, 5), kBlack);
}

TEST_F(Gauge, ScalesFromTheBackgroundsSizeToThePanelsSize) {
  Add({.kind = ElementKind::StaticImage, .bitmap = Square, .x = 10, .y = 5, .parent = 0});
  // 80 over 40 gives a scale of 2, so the height becomes 60 and the square covers (20, 10) to (27,
  // 17). The canvas is 10 pixels larger each way to leave a strip of panel visible.
  Draw(80, 0, 1.0, 90, 70); // twice the width, the height in proportion
  EXPECT_EQ(At(21, 11), kRed) << "(10, 5) lands at (20, 10)";
  EXPECT_EQ(At(26, 16), kRed) << "4 pixels become 8";
  EXPECT_EQ(At(29, 19), kBlack);
  EXPECT_EQ(At(78, 58), kBlack) << "the background fills 80 x 60";
  // Two panel pixels are compared with each other, since the exact byte that 0.5 grey rounds to
  // does not matter here.
  EXPECT_EQ(At(81, 30), At(89, 69)) << "outside the gauge the panel shows";
  EXPECT_NE(At(81, 30), kBlack);
}

// At a whole scale each pixel of a picture becomes a square of that many pixels, edges as sharp as
// the picture's; at another scale the picture is smoothed as usual.
TEST_F(Gauge, AtAWholeScalePicturesKeepTheirEdges) {
  Add({.kind = ElementKind::StaticImage, .bitmap = Square, .x = 10, .y = 5, .parent = 0});
  Draw(80, 0, 1.0, 80, 60);
  int blended = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 80; ++x) blended += At(x, y) != kRed && At(x, y) != kBlack;
  }
  EXPECT_EQ(blended, 0) << "only the square's red and the background's black, no mixture at the edges";
  EXPECT_EQ(At(20, 10), kRed);
  EXPECT_EQ(At(27, 17), kRed);
  EXPECT_EQ(At(28, 17), kBlack);
  // At 1.5 the square's top edge falls at y 7.5, halfway through a pixel row, so that row must mix
  // red and black.
  Draw(60, 0, 1.0, 80, 60); // one and a half times
  blended = 0;
  for (int y = 0; y < 60; ++y) {
    // The gauge now covers 60 x 45 of the 80 x 60 canvas. The corner pixel (79, 59) is bare panel,
    // and its colour is left out so that the panel does not count as blending.
    for (int x = 0; x < 80; ++x) blended += At(x, y) != kRed && At(x, y) != kBlack && At(x, y) != At(79, 59);
  }
  EXPECT_GT(blended, 0) << "edges that fall between pixels are mixed";
}

TEST_F(Gauge, MissingBackgroundShowsAPlaceholder) {
  // No bitmap has this id, so there is no size to scale from; that is why the Draw below gives
  // both width and height.
  elements[0].bitmap = 999;
  Draw(40, 30, 1.0, 50, 40);
  EXPECT_NE(At(20, 1), At(45, 35)) << "the gauge's area is covered";
  EXPECT_EQ(At(0, 0), 0xFF00FFu) << "with a magenta frame";
}

struct IconCase {
  double value;
  uint32_t expected;
};

// GoogleTest finds this overload by the parameter's type when it prints a case. Without it a
// failure would show the struct's raw bytes.
void PrintTo(const IconCase& c, std::ostream* os) { *os << "value " << c.value; }

// Gauge already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class IconPicture : public Gauge, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconPicture, IndexIsTheValueTruncatedAndAMissingPictureDrawsNothing) {
  const int i = Add({.kind = ElementKind::Icon, .bitmap = IconFirst, .x = 2, .y = 2, .parent = 0});
  values[i][0] = GetParam().value;
  Draw();
  EXPECT_EQ(At(3, 3), GetParam().expected);
}

// Truncation is towards zero, so -0.5 still gives picture 0 while -1.0 asks for id 299, which does
// not exist. Black means nothing was drawn over the background. NaN, infinity and 1e300 have no
// int value and must be turned away before the conversion.
INSTANTIATE_TEST_SUITE_P(Values, IconPicture,
                         ::testing::Values(IconCase{0.0, kGreen}, IconCase{0.99, kGreen}, IconCase{1.0, kBlue},
                                           IconCase{1.7, kBlue}, IconCase{2.0, kBlack}, IconCase{-0.5, kGreen},
                                           IconCase{-1.0, kBlack}, IconCase{NAN, kBlack}, IconCase{INFINITY, kBlack},
                                           IconCase{1e300, kBlack}),
                         harness::PrintedName{});

struct AngleCase {
  double value;
  double angle;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << "value " << c.value; }

class NeedleTable : public ::testing::TestWithParam<AngleCase> {};

TEST_P(NeedleTable, InterpolatesLinearlyAndHoldsTheEnds) {
  mirl::NeedleGeometry n{.point_count = 3, .points = {{0, -90}, {100, 0}, {300, 180}}};
  EXPECT_NEAR(simhost::render::NeedleAngle(n, GetParam().value), GetParam().angle, 1e-9) << GetParam().value;
}

// 50 is halfway from 0 to 100, so the angle is halfway from -90 to 0, which is -45. 200 is halfway
// from 100 to 300 and gives 90. Values beyond the table keep the nearest end's angle, and NaN
// takes the first point's.
INSTANTIATE_TEST_SUITE_P(Points, NeedleTable,
                         ::testing::Values(AngleCase{-50, -90}, AngleCase{0, -90}, AngleCase{50, -45},
                                           AngleCase{100, 0}, AngleCase{200, 90}, AngleCase{300, 180},
                                           AngleCase{1e9, 180}, AngleCase{NAN, -90}),
                         harness::PrintedName{});

TEST(NeedleTables, DescendingPointsNoPointsAndMoreThanTheTableHolds) {
  // The values fall from 1013 to 948, so "before the first point" means larger: 2000 holds 0
  // degrees and 0 holds -90. 980.5 is the midpoint, 32.5 of 65, hence -45.
  mirl::NeedleGeometry down{.point_count = 2, .points = {{1013, 0}, {948, -90}}};
  EXPECT_NEAR(simhost::render::NeedleAngle(down, 980.5), -45.0, 1e-9);
  EXPECT_NEAR(simhost::render::NeedleAngle(down, 2000), 0.0, 1e-9);
  EXPECT_NEAR(simhost::render::NeedleAngle(down, 0), -90.0, 1e-9);
  mirl::NeedleGeometry none{};
  EXPECT_NEAR(simhost::render::NeedleAngle(none, 37.5), 37.5, 1e-9) << "without points the value is the angle";
  // NaN must not pass through as the angle, even though other values do when there are no points.
  EXPECT_EQ(simhost::render::NeedleAngle(none, NAN), 0.0);
  // The count claims far more points than are filled in. Used as it stands it would walk past the
  // end of the array; the check asks just for a finite angle.
  mirl::NeedleGeometry too_many{.point_count = 1000, .points = {{0, 0}, {10, 10}}};
  EXPECT_TRUE(std::isfinite(simhost::render::NeedleAngle(too_many, 5))) << "the count is held to the table";
}

TEST_F(Gauge, NeedleTurnsClockwiseAboutItsPivot) {
  // A 10 x 2 bar pointing right from its pivot (0, 1), placed at (20, 15).
  const int i = Add({.kind = ElementKind::Needle, .bitmap = Needle, .x = 20, .y = 15, .parent = 0,
                     .detail = {.needle = {.pivot_x = 0, .pivot_y = 1, .point_count = 2, .points = {{0, 0}, {100, 90}}}}});
  values[i][0] = 0;
  Draw();
  EXPECT_EQ(At(27, 15), kWhite) << "0 points right";
  EXPECT_EQ(At(20, 22), kBlack);
  values[i][0] = 100;
  Draw();
  EXPECT_EQ(At(20, 22), kWhite) << "90 degrees clockwise points down";
  EXPECT_EQ(At(27, 15), kBlack);
  values[i][0] = 500;
  Draw();
  EXPECT_EQ(At(20, 22), kWhite) << "held at the last point";
}

// The first value moves the picture along x and the second along y: 3 x 2 is 6 right and 4 x -1 is
// 4 up, so (10, 10) becomes (16, 6).
TEST_F(Gauge, SliderMovesByValueTimesPixelsPerUnit) {
  const int i = Add({.kind = ElementKind::Slider, .bitmap = Square, .x = 10, .y = 10, .parent = 0,
                     .detail = {.slider = {.px_per_unit_x = 2.0, .px_per_unit_y = -1.0}}});
  values[i] = {3.0, 4.0, 0.0};
  Draw();
  EXPECT_EQ(At(16, 6), kRed) << "moved to (16, 6)";
  EXPECT_EQ(At(19, 9), kRed);
  EXPECT_EQ(At(15, 6), kBlack);
  EXPECT_EQ(At(10, 10), kBlack);
  // Neither value has a usable pixel offset, so the renderer has to cope with them before they
  // reach cairo.
  values[i] = {NAN, INFINITY, 0.0};
  Draw(); // nothing to check but that it draws: the offsets become harmless
}

struct TapeCase {
  double value;
  uint32_t top, bottom; // colours at the top and bottom rows of the 10-pixel window
};

void PrintTo(const TapeCase& c, std::ostream* os) { *os << "value " << c.value; }

class MovingTape : public Gauge, public ::testing::WithParamInterface<TapeCase> {};

TEST_P(MovingTape, FirstBoundShowsTheTopSecondTheBottomClampedBetween) {
  // Range 600 ... 0 like the speed tape: the first bound shows the tape's top edge.
  const int i = Add({.kind = ElementKind::MovingImage, .bitmap = Tape, .x = 10, .y = 10, .parent = 0,
                     .detail = {.moving = {.window_bitmap = TapeWindow, .min_y = 600, .max_y = 0}}});
  // The second value drives the vertical axis. The first stays at zero and has no bounds, so the
  // tape does not move sideways.
  values[i][1] = GetParam().value;
  Draw();
  EXPECT_EQ(At(12, 10), GetParam().top) << GetParam().value;
  EXPECT_EQ(At(12, 19), GetParam().bottom) << GetParam().value;
  EXPECT_EQ(At(12, 9), kBlack) << "nothing outside the window";
  EXPECT_EQ(At(12, 20), kBlack);
}

// The 40-pixel tape can travel 30 pixels behind the 10-pixel window, so 600 units make 0.05 pixels
// each. 400 is 200 from the first bound, which is 10 pixels, the start of the green band; 0 is 30
// pixels, the white one. 800 and -100 are held at the ends, and NaN shows the top.
INSTANTIATE_TEST_SUITE_P(Values, MovingTape,
                         ::testing::Values(TapeCase{600, kRed, kRed}, TapeCase{800, kRed, kRed},
                                           TapeCase{400, kGreen, kGreen}, TapeCase{0, kWhite, kWhite},
                                           TapeCase{-100, kWhite, kWhite}, TapeCase{NAN, kRed, kRed}),
                         harness::PrintedName{});

TEST(MovingOffsets, ScaleFromTheSizesOrFromAGivenRate) {
  using simhost::render::MovingOffset;
  // The arguments are the value, its two bounds, a rate in pixels per unit, the picture's size and
  // the window's size. With a rate of 0 the travel is picture less window, here 817 - 97 = 720
  // pixels over the range. Offsets are negative because the picture slides back behind its window.
  EXPECT_DOUBLE_EQ(MovingOffset(0, 0, 360, 0, 817, 97), 0.0);
  EXPECT_DOUBLE_EQ(MovingOffset(360, 0, 360, 0, 817, 97), -720.0);
  EXPECT_DOUBLE_EQ(MovingOffset(90, 0, 360, 0, 817, 97), -180.0) << "2 px per degree";
  // A given rate takes the place of the one from the sizes: 10 x 1.3 is 13 pixels, not 20.
  EXPECT_DOUBLE_EQ(MovingOffset(10, 0, 360, 1.3, 817, 97), -13.0);
  // Equal bounds would mean a division by zero, so the offset is 0 whatever the value. The NaN
  // bound below ends the same way.
  EXPECT_DOUBLE_EQ(MovingOffset(5, 3, 3, 0, 100, 10), 0.0) << "no range: the axis stays";
  EXPECT_DOUBLE_EQ(MovingOffset(5, 0, NAN, 0, 100, 10), 0.0);
}

TEST_F(Gauge, SpriteShiftsInItsOwnFrameThenTurnsCounterclockwise) {
  // The texture's centre on display point (20, 15); its window covers (10, 5) ... (29, 24).
  const int i = Add({.kind = ElementKind::Sprite, .bitmap = Texture, .x = 10, .y = 5, .parent = 0,
                     .detail = {.sprite = {.window_bitmap = TextureWindow, .centre_x = 20, .centre_y = 15,
                                           .factor_x = 1.0, .factor_y = 2.0, .factor_rotation = -1.0}}});
  Draw();
  EXPECT_EQ(At(26, 14), kRed) << "unturned: the marker sits 6 right of the centre";
  // The marker starts 6 to 8 right of the centre and 1 above to 1 below it. A quarter turn
  // counterclockwise takes it to 6 to 8 above, so it covers x 19 to 20 and y 7 to 8.
  values[i] = {0.0, 0.0, -90.0}; // -90 x -1 = 90 degrees counterclockwise
  Draw();
  EXPECT_EQ(At(19, 8), kRed) << "turned: the marker is above the centre";
  EXPECT_EQ(At(26, 14), kBlack);
  values[i] = {0.0, 2.0, 0.0}; // 4 pixels down in the texture's frame
  Draw();
  EXPECT_EQ(At(26, 18), kRed);
  values[i] = {0.0, 2.0, -90.0}; // down in the texture's frame is right once turned counterclockwise
  Draw();
  // Fixes the order of the two steps. Shifting 4 down and then turning puts the marker 3 right of
  // the centre, at x 23; turning first and then shifting down would leave it at x 19, y 11.
  EXPECT_EQ(At(23, 8), kRed);
}

TEST_F(Gauge, SpriteIsSeenOnlyThroughItsWindow) {
  // Registering the id again replaces the 20 x 20 window from SetUp. The fixture is built anew for
  // each test, so the others keep the wide one.
  bitmaps.AddSolid(TextureWindow, 4, 20, kWhite); // a narrow window: (10, 5) ... (13, 24)
  const int i = Add({.kind = ElementKind::Sprite, .bitmap = Texture, .x = 10, .y = 5, .parent = 0,
                     .detail = {.sprite = {.window_bitmap = TextureWindow, .centre_x = 20, .centre_y = 15, .factor_x = 1.0}}});
  values[i][0] = -14; // the marker moves to x 12, inside the window
  Draw();
  EXPECT_EQ(At(12, 14), kRed);
  values[i][0] = -10; // at x 16, outside it
  Draw();
  EXPECT_EQ(At(16, 14), 0x000000u) << "the background, not the texture";
  EXPECT_EQ(At(12, 14), kBlack);
}

// A String element whose box covers x 2 to 37 and y 5 to 16. The 36 pixels are shared equally by
// the character cells, so 3 characters get 12 pixels each and 4 get 9. The opaque and highlight
// fields stay zero, which leaves the box transparent.
ElementRow Text(const char* text, int32_t chars, mirl::TextAlign align = mirl::TextAlign::Left) {
  ElementRow e{.kind = ElementKind::String,
               .x = 2,
               .y = 5,
               .parent = 0,
               .detail = {.string = {.width = 36,
                                     .height = 12,
                                     .font = "Lucida Console",
                                     .weight = 700,
                                     .text_colour = kYellow,
                                     .background_colour = kBlue,
                                     .highlight_colour = kGreen,
                                     .char_count = chars,
                                     .align = align}}};
  // The text lies in a fixed array inside the row; snprintf cuts a longer one to fit and
  // terminates it.
  std::snprintf(e.detail.string.text, sizeof e.detail.string.text, "%s", text);
  return e;
}

TEST_F(Gauge, StringDrawsInItsColourInsideItsBox) {
  Add(Text("888", 3));
  Draw();
  int ink = 0, outside = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const uint32_t c = At(x, y);
      // Smoothed glyph edges are darker mixtures of yellow and black, so bright enough red and
      // green with little blue counts as ink rather than an exact match with kYellow.
      const bool yellowish = (c & 0xFF) > 0x80 && ((c >> 8) & 0xFF) > 0x80 && ((c >> 16) & 0xFF) < 0x60;
      if (!yellowish) continue;
      const bool inside = x >= 2 && x < 38 && y >= 5 && y < 17;
      (inside ? ink : outside) += 1;
    }
  }
  EXPECT_GT(ink, 20);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(At(3, 6), kBlack) << "no background unless it is opaque";
}

TEST_F(Gauge, OpaqueStringFillsItsBackgroundAndHighlightsItsCells) {
  ElementRow e = Text("ABC", 3);
  e.detail.string.opaque = 1;
  // Cells are counted from zero, so 2 is the third. With 12-pixel cells it covers x 26 to 37, and
  // the check at (37, 16) reads its last pixel, clear of the letter.
  e.detail.string.highlight_first = 2;
  e.detail.string.highlight_count = 1;
  Add(e);
  Draw();
  EXPECT_EQ(At(2, 5), kBlue) << "the box's corner";
  EXPECT_EQ(At(37, 16), kGreen) << "the third cell, highlighted";
  EXPECT_EQ(At(1, 5), kBlack);
  EXPECT_EQ(At(2, 17), kBlack);
}

struct AlignCase {
  mirl::TextAlign align;
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << "align " << static_cast<int>(c.align); }

class StringAlignment : public Gauge, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(StringAlignment, ShortTextSitsInItsCellsByItsAlignment) {
  // Centred text needs two characters to leave a whole empty cell on either side of it. A single
  // one in four cells would straddle the middle two.
  Add(Text(GetParam().align == mirl::TextAlign::Centre ? "88" : "8", 4, GetParam().align));
  Draw();
  // Four 9-pixel cells from x 2: which cells hold ink.
  std::string cells;
  for (int c = 0; c < 4; ++c) {
    bool any = false;
    for (int x = 2 + c * 9; x < 2 + (c + 1) * 9; ++x)
      for (int y = 5; y < 17; ++y) any = any || At(x, y) != kBlack;
    cells += any ? '#' : '.';
  }
  // Indexed by the enumerator's number, so this order must follow the order of TextAlign's values.
  const std::string expected[] = {"#...", ".##.", "...#"}; // left, centre, right
  EXPECT_EQ(cells, expected[static_cast<int>(GetParam().align)]);
}

INSTANTIATE_TEST_SUITE_P(Alignments, StringAlignment,
                         ::testing::Values(AlignCase{mirl::TextAlign::Left}, AlignCase{mirl::TextAlign::Right},
                                           AlignCase{mirl::TextAlign::Centre}),
                         harness::PrintedName{});

TEST_F(Gauge, StringReadsAnUnterminatedBufferNoFurtherThanTheBuffer) {
  // A buffer full to its last byte draws as its first cells would; reading on would be caught by the
  // sanitizer build.
  ElementRow full = Text("", 4);
  // Overwrites the terminator too, so nothing in the buffer marks the end of the text and just its
  // size and char_count can stop the reading.
  std::memset(full.detail.string.text, '8', sizeof full.detail.string.text);
  const int at = Add(full);
  Draw();
  std::vector<uint32_t> unterminated;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) unterminated.push_back(At(x, y));
  // Replaces the row in place, so the index, the parent and the drawing order stay as they were
  // and the text is the one difference between the pictures.
  elements[at] = Text("8888", 4);
  Draw();
  std::vector<uint32_t> cut;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) cut.push_back(At(x, y));
  EXPECT_EQ(unterminated, cut);
  // Two canvases left untouched would be equal as well. Black pixels show that the gauge was
  // really painted over the grey panel.
  EXPECT_GT(std::count(cut.begin(), cut.end(), kBlack), 0);
}

TEST_F(Gauge, HiddenElementsAndTheirChildrenAreNotDrawn) {
  const int parent = Add(
      {.kind = ElementKind::StaticImage, .bitmap = Square, .x = 0, .y = 0, .parent = 0, .flags = host::ImageHidden});
  Add({.kind = ElementKind::StaticImage, .bitmap = IconFirst, .x = 10, .y = 0, .parent = parent});
  // Hangs on the background rather than on the hidden square, so it must still show: hiding goes
  // down to children and not across to siblings.
  Add({.kind = ElementKind::StaticImage, .bitmap = IconFirst + 1, .x = 20, .y = 0, .parent = 0});
  Draw();
  EXPECT_EQ(At(1, 1), kBlack);
  EXPECT_EQ(At(11, 1), kBlack) << "a child of a hidden element";
  EXPECT_EQ(At(21, 1), kBlue);
  elements[static_cast<std::size_t>(parent)].flags = 0;
  Draw();
  EXPECT_EQ(At(1, 1), kRed);
  EXPECT_EQ(At(11, 1), kGreen);
}

TEST_F(Gauge, LaterElementsDrawOverEarlierOnes) {
  Add({.kind = ElementKind::StaticImage, .bitmap = Square, .x = 5, .y = 5, .parent = 0});
  // Its parent is the square at (5, 5), yet it is expected at (7, 7) and not at (12, 12): an
  // element's position counts from the gauge's corner, not from its parent's.
  Add({.kind = ElementKind::StaticImage, .bitmap = IconFirst, .x = 7, .y = 7, .parent = 1});
  Draw();
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(7, 7), kGreen) << "the child drawn after its parent";
}

TEST_F(Gauge, AtNightOnlyLuminousElementsStayLit) {
  elements[0].flags = 0;
  Add({.kind = ElementKind::StaticImage, .bitmap = Square, .x = 0, .y = 0, .parent = 0});
  Add({.kind = ElementKind::StaticImage,
       .bitmap = IconFirst + 1,
       .x = 10,
       .y = 0,
       .parent = 0,
       .flags = host::ImageUseBright});
  Draw(0, 0, 0.25);
  const uint32_t dim = At(1, 1);
  // 255 x 0.25 is 63.75. The tolerance leaves room for rounding, and the next check makes sure
  // that dimming adds no green or blue.
  EXPECT_NEAR(static_cast<double>(dim & 0xFF), 255 * 0.25, 2.0) << "red at a quarter";
  EXPECT_EQ(dim & 0xFFFF00, 0u);
  EXPECT_EQ(At(11, 1), kBlue) << "luminous: fully lit";
  Draw(0, 0, 1.0);
  EXPECT_EQ(At(1, 1), kRed) << "in daylight everything is lit";
}

TEST_F(Gauge, DrawingSurfaceShowsItsPictureInPlaceOfItsBitmap) {
  const int i = Add({.kind = ElementKind::StaticImage,
                     .bitmap = Square,
                     .x = 20,
                     .y = 10,
                     .parent = 0,
                     .flags = host::ImageCreateDibSection});
  // Made at the displayed size of the 4 x 4 bitmap: one picture pixel per panel pixel.
  simhost::SurfacePicture picture{.width = 4, .height = 4, .pixels = std::vector<uint32_t>(16, 0x00FF00u)};
  picture.pixels[0] = 0x0000FFu; // blue, 0x00RRGGBB
  // The picture and the index are captured by reference, so this function may be called just while
  // this test's locals exist. Other elements get null and keep their bitmaps.
  surface = [&](int element) { return element == i ? &picture : nullptr; };
  Draw();
  EXPECT_EQ(At(20, 10), kBlue);
  EXPECT_EQ(At(23, 13), kGreen) << "its pixels, not the red bitmap";
  EXPECT_EQ(At(24, 14), kBlack);
  // The same gauge placed twice as large elsewhere shows the picture over its bitmap's place.
  Draw(80, 60, 1.0, 80, 60);
  // At twice the size the bitmap's place is (40, 20) to (47, 27), and the 4 x 4 picture is
  // stretched over it, 2 panel pixels to each of its own. (46, 26) falls in its last pixel.
  EXPECT_EQ(At(46, 26), kGreen);
  surface = [](int) -> const simhost::SurfacePicture* { return nullptr; };
  Draw();
  EXPECT_EQ(At(20, 10), kRed) << "before the first picture, the bitmap";
}

TEST(LightLevels, ByNameOrNumber) {
  double level = -1;
  EXPECT_TRUE(simhost::render::ParseLightLevel("day", level));
  EXPECT_EQ(level, 1.0);
  EXPECT_TRUE(simhost::render::ParseLightLevel("night", level));
  // Bounded rather than exact, so the night level can be tuned without touching this test.
  EXPECT_LT(level, 0.5);
  EXPECT_TRUE(simhost::render::ParseLightLevel("0.4", level));
  EXPECT_EQ(level, 0.4);
  EXPECT_FALSE(simhost::render::ParseLightLevel("1.5", level));
  EXPECT_FALSE(simhost::render::ParseLightLevel("dim", level));
  EXPECT_FALSE(simhost::render::ParseLightLevel("", level));
  // "nan" is text that number parsers such as strtod accept, and NaN fails every ordered
  // comparison, so a test for "below 0 or above 1" alone would let it in.
  EXPECT_FALSE(simhost::render::ParseLightLevel("nan", level));
}

struct FontCase {
  const char* cockpit;
  const char* installed;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.cockpit; }

class Fonts : public ::testing::TestWithParam<FontCase> {};

TEST_P(Fonts, MapToAnInstalledFamilyThatFontconfigReallyHas) {
  const char* family = simhost::render::InstalledFamily(GetParam().cockpit);
  EXPECT_STREQ(family, GetParam().installed);
  // The family must resolve to itself, or cairo would silently draw another font.
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  // Fontconfig requires both substitutions before a match. They fill in the configured aliases and
  // the defaults that FcFontMatch relies on.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // This returns the nearest font even when the family is not installed, so a result alone proves
  // nothing. The comparison of family names below does.
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  ASSERT_NE(match, nullptr);
  // Will point into match and is not a copy, so it must be read before match is destroyed and must
  // not be freed itself.
  FcChar8* found = nullptr;
  ASSERT_EQ(FcPatternGetString(match, FC_FAMILY, 0, &found), FcResultMatch);
  EXPECT_STREQ(reinterpret_cast<const char*>(found), family);
  FcPatternDestroy(match);
  FcPatternDestroy(pattern);
}

// Tahoma stands here in two spellings because the lookup must ignore case.
INSTANTIATE_TEST_SUITE_P(CockpitFonts, Fonts,
                         ::testing::Values(FontCase{"Quartz", "DSEG7 Classic"},
                                           FontCase{"Lucida Console", "DejaVu Sans Mono"},
                                           FontCase{"Zedoz Ireru", "DejaVu Sans Mono"},
                                           FontCase{"Courier New", "Liberation Mono"},
                                           FontCase{"Tahoma", "DejaVu Sans"}, FontCase{"tahoma", "DejaVu Sans"},
                                           FontCase{"Wingdings", "DejaVu Sans Mono"}),
                         harness::PrintedName{});

// Each character of a seven-segment text comes from the face that draws it like the display: the
// digits from DSEG7, the letters from DSEG14 (DSEG7's makeshift letters read "rE4Et" for RESET).
TEST(Fonts, EachCharacterComesFromAFaceThatHasIt) {
  using simhost::render::FamilyFor;
  // The list of missing glyphs outlives a single test, so it is emptied first to keep out what
  // earlier drawing may have noted, and again at the end to drop the character missed on purpose.
  simhost::render::ForgetMissingGlyphs();
  EXPECT_STREQ(FamilyFor("Quartz", "5"), "DSEG7 Classic");
  EXPECT_STREQ(FamilyFor("Quartz", "."), "DSEG7 Classic");
  EXPECT_STREQ(FamilyFor("Quartz", "R"), "DSEG14 Classic");
  EXPECT_STREQ(FamilyFor("Quartz", "+"), "DSEG14 Classic");
  EXPECT_STREQ(FamilyFor("Quartz", "\xC2\xB0"), "DSEG14 Classic") << "the degree sign";
  EXPECT_STREQ(FamilyFor("Quartz", "#"), "DejaVu Sans Mono") << "a sign neither segment face has";
  EXPECT_STREQ(FamilyFor("Courier New", "A"), "Liberation Mono");
  for (const char* font : {"Quartz", "Lucida Console", "Zedoz Ireru", "Courier New", "Tahoma"}) {
    // Runs from the space to the tilde. The returned family is ignored: what counts is that the
    // call notes a character for which it finds no face.
    for (char c = ' '; c < 0x7F; ++c) FamilyFor(font, std::string(1, c));
  }
  EXPECT_EQ(simhost::render::MissingGlyphs(), std::vector<std::string>{}) << "every printable ASCII character";
  // A private-use character is in no face: it is noted once, however often it is drawn.
  FamilyFor("Tahoma", "\xEE\x80\x80");
  FamilyFor("Tahoma", "\xEE\x80\x80");
  // An entry is the cockpit font's name as asked for, not the installed family, followed by the
  // character in quotes.
  EXPECT_EQ(simhost::render::MissingGlyphs(), std::vector<std::string>{"Tahoma \"\xEE\x80\x80\""});
  simhost::render::ForgetMissingGlyphs();
}

TEST(Characters, DecodeUtf8AndSingleCodePageBytes) {
  EXPECT_EQ(simhost::render::Characters("123\xC2\xB0").size(), 4u) << "UTF-8 degree sign";
  // The byte 0xB0 cannot begin a UTF-8 sequence, so it is read as one code page character, U+00B0,
  // and written as two bytes.
  EXPECT_EQ(simhost::render::ToUtf8("123\xB0"), "123\xC2\xB0") << "a Windows-1252 degree sign";
  // 0xE2 announces three bytes and the text ends after two. Each then counts as a character of its
  // own, and the reading must not run past the end to look for the third.
  EXPECT_EQ(simhost::render::Characters("\xE2\x82").size(), 2u) << "a cut sequence is two bytes";
}

} // namespace
