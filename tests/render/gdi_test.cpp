// The device context the map is drawn on: the Windows drawing subset, pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "simhost/render/gdi_text.h"

namespace {

using namespace platform;

// Pixels are compared with these colours for exact equality, and black is also what a new surface
// holds, so it doubles as "nothing drawn here".
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0x40, 0xFF, 0x40);
constexpr COLORREF kMagenta = RGB(0xFF, 0x00, 0xFF);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kGrey = RGB(0x78, 0x78, 0x78);

// A fresh surface with the map's usual state: transparent background, hollow brush.
class Surface : public ::testing::Test {
 protected:
  // Creates only the surface. Pen, brush and background mode stay at their defaults (black pen,
  // white brush, OPAQUE), so a test that needs a hollow brush or a transparent background has to
  // select it itself. The 40 by 30 size is repeated in Count and in the clearing rectangles.
  void SetUp() override {
    dc = CreateSurfaceDC(40, 30);
    ASSERT_NE(dc, nullptr);
  }
  // The device context goes first, so that the pens and brushes are no longer selected anywhere
  // when they are deleted.
  void TearDown() override {
    DeleteDC(dc);
    for (HGDIOBJ o : made) DeleteObject(o);
  }
  // Makes a pen one pixel wide and hands it to `made`, so TearDown deletes it and a test must not.
  HPEN Pen(int32_t style, COLORREF c) {
    HPEN p = CreatePen(style, 1, c);
    made.push_back(p);
    return p;
  }
  // The pixels of row y from x0 to x1 inclusive, '#' where the colour is `c`, '.' elsewhere.
  std::string Row(int y, int x0, int x1, COLORREF c) const {
    // Both ends are included, so the string has x1 - x0 + 1 characters. A point off the surface
    // reads as 0xFFFFFFFF, which equals none of the colours here and gives '.'.
    std::string s;
    for (int x = x0; x <= x1; ++x) s += GetPixel(dc, x, y) == c ? '#' : '.';
    return s;
  }
  std::string Column(int x, int y0, int y1, COLORREF c) const {
    std::string s;
    for (int y = y0; y <= y1; ++y) s += GetPixel(dc, x, y) == c ? '#' : '.';
    return s;
  }
  // Covers the whole surface, so a count also catches stray pixels that a check of single points
  // would miss.
  int Count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) n += GetPixel(dc, x, y) == c;
    return n;
  }
  HDC dc = nullptr;
  // Owns every object a test creates for this surface; stock objects do not belong in it.
  std::vector<HGDIOBJ> made;
};

TEST_F(Surface, StartsBlackWithTheWindowsDefaults) {
  EXPECT_EQ(Count(kBlack), 40 * 30);
  // Columns run from 0 to 39, so 40 is the first one outside.
  EXPECT_EQ(GetPixel(dc, 40, 0), 0xFFFFFFFFu) << "outside the surface";
  // The setters return the value they replace, which is how the defaults can be read here.
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetTextColor(dc, kGreen), kBlack);
  // The default brush is white: a rectangle with it fills.
  Rectangle(dc, 0, 0, 4, 4);
  // The outline takes pixels 0 and 3 in each direction, so (1, 1) belongs to the filled inside.
  EXPECT_EQ(GetPixel(dc, 1, 1), kWhite);
}

TEST_F(Surface, LinesLeaveOutTheirEndPointAndMoveTheCurrentPosition) {
  SelectObject(dc, Pen(PS_SOLID, kGreen));
  POINT before{};
  MoveToEx(dc, 2, 5, &before);
  EXPECT_EQ(before.x, 0);
  LineTo(dc, 8, 5);
  EXPECT_EQ(Row(5, 0, 10, kGreen), "..######...") << "2 ... 7 drawn, 8 left out";
  LineTo(dc, 8, 9); // from the current position (8, 5)
  // The corner (8, 5), left out by the first line, is the first pixel of the second, so joined
  // lines have neither a gap nor a pixel drawn twice.
  EXPECT_EQ(Column(8, 4, 10, kGreen), ".####..") << "5 ... 8 drawn, 9 left out";
  MoveToEx(dc, 20, 20, nullptr);
  LineTo(dc, 20, 20);
  EXPECT_EQ(GetPixel(dc, 20, 20), kBlack) << "a line of no length draws nothing";
}

TEST_F(Surface, TheMapsDiamondClosesWithoutGapsOrDoubledCorners) {
  // Diamond: (x, y - s) -> (x + s, y) -> (x, y + s) -> (x - s, y) -> (x, y - s), s = 3.
  SelectObject(dc, Pen(PS_SOLID, kMagenta));
  const int x = 10, y = 10, s = 3;
  MoveToEx(dc, x, y - s, nullptr);
  LineTo(dc, x + s, y);
  LineTo(dc, x, y + s);
  LineTo(dc, x - s, y);
  LineTo(dc, x, y - s);
  // Each of the four sides draws its start and leaves out its end, s = 3 pixels a side and 12 in
  // all. A gap or an extra pixel at a corner would change the count.
  EXPECT_EQ(Count(kMagenta), 4 * s);
  for (const auto& [px, py] : std::vector<std::pair<int, int>>{{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}})
    EXPECT_EQ(GetPixel(dc, px, py), kMagenta) << "corner " << px << "," << py;
}

TEST_F(Surface, DiagonalsAndSteepLinesStepOnePixelAtATime) {
  SelectObject(dc, Pen(PS_SOLID, kGreen));
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 5, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GetPixel(dc, i, i), kGreen) << i;
  EXPECT_EQ(GetPixel(dc, 5, 5), kBlack);
  MoveToEx(dc, 30, 2, nullptr);
  LineTo(dc, 32, 12); // steep: one pixel per row
  // Five pixels of the diagonal, and ten of the steep line in rows 2 to 11, with its end row 12
  // left out.
  EXPECT_EQ(Count(kGreen), 5 + 10);
}

TEST_F(Surface, DottedPenDrawsThreeOnThreeOffAndFillsGapsOnlyWhenOpaque) {
  SelectObject(dc, Pen(PS_DOT, kWhite));
  SetBkMode(dc, TRANSPARENT);
  MoveToEx(dc, 0, 3, nullptr);
  LineTo(dc, 20, 3);
  // Pixels 0 to 2 are drawn and 3 to 5 skipped, with a period of 6; the last two, 18 and 19, begin
  // the fourth dash.
  EXPECT_EQ(Row(3, 0, 19, kWhite), "###...###...###...##");
  EXPECT_EQ(Row(3, 0, 19, kBlack), "...###...###...###..");

  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, kGrey);
  MoveToEx(dc, 0, 6, nullptr);
  LineTo(dc, 12, 6);
  // In OPAQUE mode the gaps take the background colour, where the transparent line above left the
  // black surface showing.
  EXPECT_EQ(Row(6, 0, 11, kGrey), "...###...###");

  // The pattern runs on across joined lines and starts again at a move.
  SetBkMode(dc, TRANSPARENT);
  MoveToEx(dc, 0, 9, nullptr);
  LineTo(dc, 4, 9);
  LineTo(dc, 8, 9);
  // The first line uses up steps 0 to 3 of the pattern, so the second begins at step 4: two more
  // pixels of gap, then two drawn.
  EXPECT_EQ(Row(9, 0, 7, kWhite), "###...##");
}

TEST_F(Surface, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  SelectObject(dc, Pen(PS_SOLID, kMagenta));
  HBRUSH green = CreateSolidBrush(kGreen);
  made.push_back(green);
  SelectObject(dc, green);
  Rectangle(dc, 2, 2, 8, 6);
  EXPECT_EQ(Row(2, 1, 8, kMagenta), ".######.") << "left 2 ... right - 1 = 7";
  EXPECT_EQ(Row(3, 1, 8, kGreen), "..####..");
  EXPECT_EQ(Row(5, 1, 8, kMagenta), ".######.") << "bottom - 1 = 5";
  EXPECT_EQ(Column(2, 1, 6, kMagenta), ".####.");

  SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  // Right and bottom are left out, so this box ends at pixel (29, 19).
  Rectangle(dc, 20, 10, 30, 20);
  EXPECT_EQ(GetPixel(dc, 25, 15), kBlack) << "a hollow brush leaves the inside alone";
  EXPECT_EQ(GetPixel(dc, 29, 19), kMagenta);
  EXPECT_EQ(GetPixel(dc, 30, 20), kBlack);
}

TEST_F(Surface, TheClearingRectangleCoversTheWholeSurface) {
  // Drawn with the default white brush, so that the surface has something on it to clear.
  Rectangle(dc, 5, 5, 10, 10);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  // Because right and bottom are left out, the full 40 and 30 are needed to reach column 39 and
  // row 29. Pen and brush both have to be black, since the pen draws the border.
  Rectangle(dc, 0, 0, 40, 30);
  EXPECT_EQ(Count(kBlack), 40 * 30);
}

TEST_F(Surface, EllipseStaysInsideItsBoxAndIsSymmetric) {
  SelectObject(dc, Pen(PS_SOLID, kMagenta));
  SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  // The VOR symbol's circle: (x - s, y - s) ... (x + s + 1, y + s + 1).
  const int x = 15, y = 15, s = 3;
  // The + 1 makes up for the right and bottom edges being left out: the circle covers 12 to 18,
  // seven pixels with 15 in the middle, without which the mirror checks could not hold.
  Ellipse(dc, x - s, y - s, x + s + 1, y + s + 1);
  int ink = 0;
  for (int py = 0; py < 30; ++py) {
    for (int px = 0; px < 40; ++px) {
      if (GetPixel(dc, px, py) != kMagenta) continue;
      ++ink;
      EXPECT_TRUE(px >= x - s && px <= x + s && py >= y - s && py <= y + s) << px << "," << py;
      // The mirror of column px about x is 2 * x - px: for x = 15, column 12 pairs with 18.
      EXPECT_EQ(GetPixel(dc, 2 * x - px, py), kMagenta) << "mirror of " << px << "," << py;
      EXPECT_EQ(GetPixel(dc, px, 2 * y - py), kMagenta) << "mirror of " << px << "," << py;
    }
  }
  EXPECT_GT(ink, 12);
  EXPECT_EQ(GetPixel(dc, x, y), kBlack) << "hollow inside";
  EXPECT_EQ(GetPixel(dc, x, y - s), kMagenta) << "the top of the circle";
  EXPECT_EQ(GetPixel(dc, x - s, y), kMagenta) << "the left of the circle";
}

// Outlines as GDI draws them (taken from GDI itself under Wine), row by row from the box's top left.
struct EllipseCase {
  // The size is right - left and bottom - top of the box passed to Ellipse; `rows` has one string
  // of `width` characters for each of the `height` rows.
  int width, height;
  std::vector<std::string> rows;
};

TEST_F(Surface, EllipseOutlinesArePixelForPixelThoseOfGdi) {
  // The small sizes are the irregular ones: the 4 x 7 ellipse leaves its first and last rows
  // empty, 5 x 2 fills both rows, and 1 x 1 draws nothing.
  const EllipseCase cases[] = {
      {.width = 7, .height = 5, .rows = {"..###..", "##...##", "#.....#", "##...##", "..###.."}},
      {.width = 4, .height = 7, .rows = {"....", ".##.", "#..#", "#..#", "#..#", ".##.", "...."}},
      {.width = 9,
       .height = 9,
       .rows = {"...###...", ".##...##.", ".#.....#.", "#.......#", "#.......#", "#.......#", ".#.....#.", ".##...##.",
                "...###..."}},
      {.width = 5, .height = 2, .rows = {"#####", "#####"}},
      {.width = 1, .height = 1, .rows = {"."}},
  };
  SelectObject(dc, Pen(PS_SOLID, kMagenta));
  SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  for (const EllipseCase& c : cases) {
    // Wipes the previous case with black pen and brush, or its pixels would be counted as part of
    // the next outline.
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, 0, 0, 40, 30);
    SelectObject(dc, Pen(PS_SOLID, kMagenta));
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    Ellipse(dc, 10, 10, 10 + c.width, 10 + c.height);
    for (int y = 0; y < c.height; ++y)
      EXPECT_EQ(Row(10 + y, 10, 10 + c.width - 1, kMagenta), c.rows[static_cast<std::size_t>(y)])
          << c.width << " x " << c.height << ", row " << y;
    // The row next to the box is read one pixel further on each side, hence width + 2 dots.
    EXPECT_EQ(Row(9, 9, 10 + c.width, kMagenta), std::string(static_cast<std::size_t>(c.width) + 2, '.'))
        << c.width << " x " << c.height << ": nothing above the box";
    EXPECT_EQ(Row(10 + c.height, 9, 10 + c.width, kMagenta), std::string(static_cast<std::size_t>(c.width) + 2, '.'))
        << c.width << " x " << c.height << ": nothing below the box";
  }
}

TEST_F(Surface, ShapesFarOffTheSurfaceAreClippedNotRefused) {
  SelectObject(dc, Pen(PS_SOLID, kGreen));
  // The span is 4,000,000,000 columns, more than an int32_t can hold, so the differences have to
  // be worked out in a wider type.
  MoveToEx(dc, -2000000000, 10, nullptr);
  LineTo(dc, 2000000000, 10);
  EXPECT_EQ(Row(10, 0, 39, kGreen), std::string(40, '#'));
  // A steep line through the corner region, computed exactly as the unclipped line would be.
  MoveToEx(dc, -100, -300, nullptr);
  LineTo(dc, 100, 300);
  // The line falls 3 rows for every column: 300 rows down from -300 it has moved 100 columns from
  // -100, which is (0, 0), and nine rows later it is at (3, 9).
  EXPECT_EQ(GetPixel(dc, 0, 0), kGreen);
  EXPECT_EQ(GetPixel(dc, 3, 9), kGreen);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Ellipse(dc, -1000000, -1000000, 1000000, 1000000);
  EXPECT_EQ(GetPixel(dc, 20, 15), kBlack) << "filled: the surface lies deep inside";
}

TEST(DrawingObjects, HandlesAreCheckedAndSelectedObjectsLiveUntilDeselected) {
  HDC dc = CreateSurfaceDC(10, 10);
  HPEN green = CreatePen(PS_SOLID, 1, kGreen);
  // SelectObject returns the object it replaces, which shows that a new device context starts with
  // the stock black pen.
  EXPECT_EQ(SelectObject(dc, green), GetStockObject(BLACK_PEN)) << "the previous pen comes back";
  // From here the handle is dead, but the pen lives on for as long as the device context has it
  // selected.
  EXPECT_EQ(DeleteObject(green), 1) << "deleting a selected object is accepted";
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 5, 0);
  EXPECT_EQ(GetPixel(dc, 2, 0), kGreen) << "the device context keeps drawing with it";
  EXPECT_EQ(SelectObject(dc, green), nullptr) << "but its handle is no longer accepted";
  EXPECT_EQ(DeleteObject(green), 0) << "nor deleted twice";
  SelectObject(dc, GetStockObject(WHITE_PEN)); // releases it
  EXPECT_EQ(DeleteObject(GetStockObject(BLACK_BRUSH)), 1) << "stock objects stay";
  EXPECT_NE(SelectObject(dc, GetStockObject(BLACK_BRUSH)), nullptr);
  // A failed creation gives a null handle, as the two refused surface sizes below do: one with no
  // width, one far too wide.
  EXPECT_EQ(CreatePen(77, 1, kGreen), nullptr) << "an unknown pen style";
  EXPECT_EQ(CreateSurfaceDC(0, 10), nullptr);
  EXPECT_EQ(CreateSurfaceDC(100000, 10), nullptr);
  EXPECT_EQ(DeleteDC(dc), 1);
  // A handle kept after DeleteDC is recognised as stale, so the calls fail with 0 or null instead
  // of touching freed memory.
  EXPECT_EQ(LineTo(dc, 1, 1), 0) << "a deleted device context is refused";
  EXPECT_EQ(DeleteDC(dc), 0);
  EXPECT_EQ(SurfacePixels(dc, nullptr, nullptr, nullptr), nullptr);
}

TEST(DrawingObjects, FontFaceNamesAreCutToTheirField) {
  const std::string long_name(100, 'A');
  // Windows keeps a face name in a field of 32 characters, so a name of 100 has to be cut and the
  // font still created.
  HFONT f = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, long_name.c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(DeleteObject(f), 1);
  HFONT none = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
  // DeleteObject returns 1 only for a live handle, so this also proves that a null face name still
  // gave a font.
  EXPECT_EQ(DeleteObject(none), 1);
}

// Text through the host's rasteriser, as the map's labels are drawn.
class Text : public ::testing::Test {
 protected:
  // The rasteriser is installed before any text is drawn, as the platform's DrawTextA hands the
  // drawing of the glyphs to it. The background is made transparent so that only the glyphs change
  // pixels, which InkOf relies on.
  void SetUp() override {
    simhost::render::InstallTextRasteriser();
    dc = CreateSurfaceDC(120, 60);
    font = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kWhite);
  }
  // The font is still selected, so the device context is deleted before it.
  void TearDown() override {
    DeleteDC(dc);
    DeleteObject(font);
  }
  struct Ink {
    // Starts as an empty box turned inside out, so the first inked pixel replaces all four bounds.
    // A `right` of -1 means that nothing was drawn.
    int left = 1000, right = -1, top = 1000, bottom = -1;
  };
  // Finds the smallest box around all pixels that are not black, whatever their shade, so partly
  // covered edges of glyphs count too. It sees everything drawn since SetUp, not just the last
  // text.
  Ink InkOf() const {
    Ink ink;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 120; ++x) {
        if (GetPixel(dc, x, y) == kBlack) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  }
  HDC dc = nullptr;
  HFONT font = nullptr;
};

TEST_F(Text, CentredFormatCentresAcrossAndStartsAtTheTopWithoutSingleLine) {
  RECT box{20, 10, 100, 50};
  // The count -1 means that the text runs to its terminating zero.
  EXPECT_GT(DrawTextA(dc, "KLAX", -1, &box, DT_CENTER | DT_VCENTER), 0);
  const Ink ink = InkOf();
  ASSERT_GE(ink.right, 0) << "some text was drawn";
  const double middle = (ink.left + ink.right) / 2.0;
  // The tolerance is for the blank space that glyphs carry at their sides, as the ink need not
  // fill the text's full width.
  EXPECT_NEAR(middle, 60.0, 2.0) << "centred between 20 and 100";
  EXPECT_LT(ink.top, 10 + 5) << "DT_VCENTER alone does not centre vertically";
  EXPECT_GE(ink.top, 10);
}

TEST_F(Text, SingleLineCentresVerticallyToo) {
  RECT box{20, 10, 100, 50};
  DrawTextA(dc, "KLAX", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const Ink ink = InkOf();
  ASSERT_GE(ink.right, 0);
  // The middle of the box is (10 + 50) / 2 = 30. Capitals do not fill the height of a line evenly,
  // hence the wider tolerance.
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 30.0, 3.0);
}

TEST_F(Text, TextIsClippedToItsRectangleUnlessAskedNotTo) {
  RECT narrow{10, 10, 16, 30};
  DrawTextA(dc, "WWWWWW", -1, &narrow, DT_LEFT);
  Ink ink = InkOf();
  // The right edge 16 is left out, so 15 is the last column the text may touch.
  EXPECT_LE(ink.right, 15);
  RECT again{10, 30, 16, 50};
  DrawTextA(dc, "WWWWWW", 6, &again, DT_LEFT | DT_NOCLIP);
  ink = InkOf();
  // The ink of both texts is measured together, but the first ended at column 15 or before, so
  // anything past 20 comes from the unclipped one.
  EXPECT_GT(ink.right, 20);
}

TEST_F(Text, OnlyTheGivenCountIsDrawnAndBadArgumentsAreRefused) {
  RECT box{0, 0, 120, 60};
  EXPECT_EQ(DrawTextA(dc, "ABC", 0, &box, DT_LEFT), 0);
  // A count of 0 is no error, but it must leave the surface untouched.
  EXPECT_EQ(InkOf().right, -1);
  EXPECT_EQ(DrawTextA(dc, nullptr, -1, &box, DT_LEFT), 0);
  EXPECT_EQ(DrawTextA(dc, "ABC", -1, nullptr, DT_LEFT), 0);
  // Only -1 stands for "up to the terminating zero"; other negative counts are refused.
  EXPECT_EQ(DrawTextA(dc, "ABC", -7, &box, DT_LEFT), 0);
}

} // namespace

namespace {

// The drawing rules written out pixel by pixel, with every pixel checked against the surface: the
// rasteriser's clipping and stepping must give exactly these pixels for any line and any box.
struct Reference {
  int32_t width, height;
  // Packed row after row without padding, so pixel (x, y) is at y * width + x. The real surface
  // has a stride instead.
  std::vector<uint32_t> pixels;
  // Line does not read or move this: the test passes it in as the start and stores the new end
  // itself.
  POINT position{0, 0};
  // How far the dash pattern has run since the last move; it goes on from one line to the next.
  int64_t phase = 0;

  // A COLORREF has red in its low byte and a surface pixel has blue there, so the two are swapped:
  // RGB(0x12, 0x34, 0x56) is 0x563412 and becomes 0x123456.
  static uint32_t PixelOf(COLORREF c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }
  // Clipping is done here, one pixel at a time, so Line can walk the whole unclipped line and
  // serve as the measure for a rasteriser that takes short cuts.
  void Plot(int64_t x, int64_t y, uint32_t p) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<std::size_t>(y * width + x)] = p;
  }
  // style -1: no pen.
  void Line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int style, COLORREF ink, bool opaque, COLORREF paper) {
    // The number of steps is the longer of the two spans, which gives one pixel for each step and
    // leaves out the end point. In 64 bits the differences cannot overflow.
    const int64_t dx = x1 - x0, dy = y1 - y0, n = std::max(std::abs(dx), std::abs(dy));
    // A line without a pen draws nothing but still moves the pattern on by its length; one of no
    // length adds 0.
    if (style < 0 || n == 0) {
      phase = (phase + n) % 1024;
      return;
    }
    // A dot is 3 on and 3 off, a dash 18 on and 6 off. Solid is 1 on and 0 off, so the modulo
    // below never divides by zero.
    const int on = style == PS_DOT ? 3 : style == PS_DASH ? 18 : 1, off = style == PS_DOT ? 3 : style == PS_DASH ? 6 : 0;
    bool seen = false; // a line with no pixel on the surface leaves the pattern where it was
    // Octants counted from +x towards +y (down the screen): 1 is right and a little down.
    const int octant = dy > 0 ? (dx > 0 ? (dx > dy ? 1 : 2) : (-dx > dy ? 4 : 3))
                              : (dx < 0 ? (-dx > -dy ? 5 : 6) : (dx > -dy ? 8 : 7));
    const bool ties_away = octant == 3 || octant == 5 || octant == 6 || octant == 8;
    for (int64_t i = 0; i < n; ++i) {
      // The exact point at step i, rounded to the nearer pixel on the minor axis; exactly halfway,
      // the pixel away from the start in octants 3, 5, 6 and 8, towards it in the others, as GDI.
      const auto rounded = [&](int64_t d) {
        // Adding n before dividing by 2 * n rounds a tie up, adding n - 1 rounds it down. With n =
        // 10, d = 5 and i = 1 the exact offset is 0.5: (10 + 10) / 20 = 1, but (10 + 9) / 20 = 0.
        // Working on the absolute value and putting the sign back keeps both directions alike.
        const int64_t num = 2 * i * std::abs(d) + (ties_away ? n : n - 1);
        return (d < 0 ? -1 : 1) * (num / (2 * n));
      };
      const int64_t x = std::abs(dx) >= std::abs(dy) ? x0 + (dx < 0 ? -i : i) : x0 + rounded(dx);
      const int64_t y = std::abs(dx) >= std::abs(dy) ? y0 + rounded(dy) : y0 + (dy < 0 ? -i : i);
      // Counts positions rather than painted pixels, so a line whose only pixel on the surface
      // falls into a gap still moves the pattern on.
      seen = seen || (x >= 0 && y >= 0 && x < width && y < height);
      if (off == 0 || (phase + i) % (on + off) < on) Plot(x, y, PixelOf(ink));
      else if (opaque) Plot(x, y, PixelOf(paper));
    }
    // The wrap is at a multiple of the pattern's length, 384 for dots and 1536 for dashes, so it
    // keeps the value small without shifting the pattern.
    if (seen) phase = (phase + n) % ((on + off) * 64);
  }
};

struct Pen {
  int style; // -1: the null pen
  COLORREF colour;
};

// Sends the same random moves, lines and boxes to the platform and to Reference, then compares the
// two surfaces. Pens, brush and position are shared knowledge, so every call on the device context
// needs its counterpart on `ref`, or all later pixels drift apart.
TEST(Rasteriser, RandomLinesAndBoxesGiveThePixelsOfTheRulesExactly) {
  constexpr int32_t kW = 61, kH = 47;
  // The fixed seed gives the engine the same sequence on every run, so a failing round can be
  // repeated.
  std::mt19937 random(7);
  // `near` reaches a little past the 61 by 47 surface on every side, so many shapes cross its
  // edges, while `far` puts ends well outside.
  std::uniform_int_distribution<int32_t> near(-30, 90), far(-3000, 3000), choice(0, 99);
  const Pen pens[] = {{PS_SOLID, RGB(0x40, 0xFF, 0x40)}, {PS_DOT, RGB(0xFF, 0xFF, 0xFF)},
                      {PS_DASH, RGB(0xFF, 0x00, 0xFF)}, {-1, 0}};
  // Only the first three pens have handles; the fourth entry, style -1, stands for the stock
  // NULL_PEN.
  HPEN handles[3] = {CreatePen(PS_SOLID, 1, pens[0].colour), CreatePen(PS_DOT, 1, pens[1].colour),
                     CreatePen(PS_DASH, 1, pens[2].colour)};
  HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
  for (int round = 0; round < 40; ++round) {
    HDC dc = CreateSurfaceDC(kW, kH);
    Reference ref{kW, kH, std::vector<uint32_t>(kW * kH, 0u)};
    const COLORREF paper = RGB(0x20, 0x40, 0x60);
    const bool opaque = round % 2 == 1;
    SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
    SetBkColor(dc, paper);
    for (int step = 0; step < 150; ++step) {
      // Draws a new value at each call: 85 times in 100 from the near range, otherwise from the
      // far one.
      const auto coordinate = [&] { return choice(random) < 85 ? near(random) : far(random); };
      const int p = choice(random) % 4;
      SelectObject(dc, p < 3 ? handles[p] : GetStockObject(NULL_PEN));
      const int what = choice(random);
      // Of 100 steps about 20 are moves, 50 lines and 30 boxes, so several lines usually follow
      // one another with changing pens and the pattern running on.
      if (what < 70) { // a run of lines, the pattern going on from one to the next
        const int32_t x = coordinate(), y = coordinate();
        if (what < 20) {
          MoveToEx(dc, x, y, nullptr);
          ref.position = {x, y};
          // Only a move starts the pattern again; a change of pen does not.
          ref.phase = 0;
        } else {
          LineTo(dc, x, y);
          ref.Line(ref.position.x, ref.position.y, x, y, pens[p].style, pens[p].colour, opaque, paper);
          ref.position = {x, y};
        }
      } else { // a box: filled or hollow, outlined or not
        int32_t l = coordinate(), t = coordinate(), r = coordinate(), b = coordinate();
        const bool filled = what < 90;
        SelectObject(dc, filled ? brush : GetStockObject(HOLLOW_BRUSH));
        Rectangle(dc, l, t, r, b);
        // The corners may come in any order, so the reference sorts them, while the platform was
        // given them unsorted.
        if (l > r) std::swap(l, r);
        if (t > b) std::swap(t, b);
        // A box without width or height draws nothing, not even its outline.
        if (r == l || b == t) continue;
        const bool pen = pens[p].style >= 0;
        if (filled) {
          // With a pen the fill begins inside the outline, without one at the edge itself, and
          // both end at r - 2 and b - 2. For l = 2 and r = 8 a pen draws columns 2 and 7 and the
          // fill 3 to 6; without a pen the fill is 2 to 6, one column short of the outlined box.
          const int32_t inset = pen ? 1 : 0;
          for (int64_t y = t + inset; y <= b - 2; ++y)
            for (int64_t x = l + inset; x <= r - 2; ++x) ref.Plot(x, y, Reference::PixelOf(RGB(0x12, 0x34, 0x56)));
        }
        if (pen) {
          // The outline starts the pattern afresh, and the running lines' pattern is put back
          // afterwards, so a box between two lines does not disturb them.
          const int64_t keep = ref.phase;
          ref.phase = 0;
          const Pen& q = pens[p];
          // The four sides run clockwise from the top left corner with one continuous pattern.
          // Each leaves out its end, which the next side draws.
          ref.Line(l, t, r - 1, t, q.style, q.colour, opaque, paper);
          ref.Line(r - 1, t, r - 1, b - 1, q.style, q.colour, opaque, paper);
          ref.Line(r - 1, b - 1, l, b - 1, q.style, q.colour, opaque, paper);
          ref.Line(l, b - 1, l, t, q.style, q.colour, opaque, paper);
          // In a box one pixel wide or high opposite sides fall on each other, so the rule is
          // simpler: every pixel takes the pen's colour, even with a dotted or dashed pen.
          if (r - l == 1 || b - t == 1)
            for (int64_t y = t; y < b; ++y)
              for (int64_t x = l; x < r; ++x) ref.Plot(x, y, Reference::PixelOf(q.colour));
          ref.phase = keep;
        }
      }
    }
    int32_t w = 0, h = 0, stride = 0;
    // The stride counts pixels, not bytes, as it indexes a uint32_t pointer, and it may be larger
    // than the width.
    const uint32_t* got = SurfacePixels(dc, &w, &h, &stride);
    ASSERT_NE(got, nullptr);
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x)
        ASSERT_EQ(got[y * stride + x], ref.pixels[static_cast<std::size_t>(y * kW + x)])
            << "round " << round << ", pixel " << x << "," << y;
    // The pens and the brush serve all 40 rounds, so stock objects take their place before this
    // device context is deleted.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteDC(dc);
  }
  for (HPEN h : handles) DeleteObject(h);
  DeleteObject(brush);
}

TEST(Rasteriser, LinesBetweenTheFarthestCoordinatesStayExact) {
  HDC dc = CreateSurfaceDC(40, 30);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xFF, 0xFF, 0xFF));
  SelectObject(dc, pen);
  // Spans near 2^32 each way: the rounding's products pass 2^64.
  MoveToEx(dc, INT32_MIN, INT32_MIN, nullptr);
  // Both spans are 2^32 - 1, so the line still runs through (i, i) on the surface, where an error
  // in the clipped start would shift it.
  LineTo(dc, INT32_MAX, INT32_MAX);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(GetPixel(dc, i, i), RGB(0xFF, 0xFF, 0xFF)) << i;
  // Rising 29 rows over 2^32 - 1 columns: at the surface, just past halfway, so row 15 exactly.
  MoveToEx(dc, INT32_MIN, 0, nullptr);
  // Column 0 is step 2^31, and 29 * 2^31 / (2^32 - 1) lies a hair above 14.5. Losing even the last
  // bits of that product could round it to row 14, which the check on (0, 14) would show.
  LineTo(dc, INT32_MAX, 29);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(GetPixel(dc, x, 15), RGB(0xFF, 0xFF, 0xFF)) << x;
  EXPECT_EQ(GetPixel(dc, 0, 14), RGB(0, 0, 0));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  DeleteDC(dc);
}

} // namespace

namespace {

// Draws through the rasteriser that makes a surface and context for every text.
int32_t DrawAlone(void*, const TextRequest* r) { return simhost::render::RasteriseTextAlone(r); }

// Labels drawn on a device context whose cairo surface, context and font are kept from one text to
// the next give the pixels of labels each drawn on a context made for it alone, whatever fonts,
// formats and colours follow one another, and with other device contexts drawn on in between.
TEST(TextRasteriser, KeptContextsDrawExactlyWhatFreshOnesDraw) {
  constexpr int32_t kW = 160, kH = 120;
  struct Font {
    const char* face;
    int32_t height, weight;
  };
  // As in Windows, a positive height is that of the whole cell, a negative one that of the
  // characters alone, and 0 asks for the default.
  const Font fonts[] = {{"Tahoma", 12, FW_NORMAL}, {"Tahoma", 10, FW_NORMAL}, {"Lucida Console", -11, FW_BOLD},
                        {"Quartz", 0, FW_NORMAL}};
  std::vector<HFONT> handles;
  for (const Font& f : fonts) handles.push_back(CreateFontA(f.height, 0, 0, 0, f.weight, 0, 0, 0, 0, 0, 0, 0, 0, f.face));
  // The degree sign's string is split because "\xB012" would be read as one long escape. The
  // others cover CR LF, LF and CR breaks, a text wider than most of the boxes, and a single narrow
  // letter.
  const char* texts[] = {"KLAX", "114.70", "N\xB0" "12", "A\r\nB", "LINE\nTWO\rTHREE", "WWWWWWWWWWWW", "i"};
  const UINT formats[] = {DT_LEFT, DT_CENTER | DT_VCENTER, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE,
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE, DT_LEFT | DT_NOCLIP};
  // `kept` is drawn on by the installed rasteriser, `fresh` by DrawAlone with the same calls, and
  // `other` only serves to come in between.
  HDC kept = CreateSurfaceDC(kW, kH), fresh = CreateSurfaceDC(kW, kH), other = CreateSurfaceDC(50, 40);
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pick(0, 1000);
  for (int i = 0; i < 300; ++i) {
    // The divisors are the lengths of the font, text and format tables and have to change with
    // them.
    const int f = pick(random) % 4, t = pick(random) % 7, fm = pick(random) % 5;
    // Boxes start at -30 to 169 across and -20 to 129 down, up to 89 wide and 39 high, so some
    // hang over an edge, lie outside or are empty.
    const int x = pick(random) % 200 - 30, y = pick(random) % 150 - 20, w = pick(random) % 90, h = pick(random) % 40;
    // Green is 255 in every ink, so the text is never black on the black surface.
    const COLORREF ink = RGB(pick(random) % 256, 255, pick(random) % 256), paper = RGB(0, pick(random) % 256, 40);
    const int mode = pick(random) % 2 == 0 ? TRANSPARENT : OPAQUE;
    for (HDC dc : {kept, fresh}) {
      // The rasteriser is set for the whole platform and not for one device context, so it is
      // switched before each of the two draws.
      if (dc == kept) simhost::render::InstallTextRasteriser();
      else SetTextRasteriser(DrawAlone, nullptr);
      SelectObject(dc, handles[f]);
      SetTextColor(dc, ink);
      SetBkColor(dc, paper);
      SetBkMode(dc, mode);
      RECT r{x, y, x + w, y + h};
      // The result is above 0 even where the box is empty or off the surface and no ink appears.
      EXPECT_EQ(DrawTextA(dc, texts[t], -1, &r, formats[fm]) > 0, true) << i;
    }
    if (i % 7 == 0) { // another device context in between, in another font
      simhost::render::InstallTextRasteriser();
      // Always a font other than the one just used, so a font remembered across device contexts by
      // mistake would show in the next label.
      SelectObject(other, handles[(f + 1) % 4]);
      RECT r{0, 0, 50, 40};
      DrawTextA(other, "ND", -1, &r, DT_LEFT);
    }
    // Rectangle writes to the pixels without going through cairo, so the kept cairo surface must
    // not rely on what it drew there before.
    if (i % 50 == 49) { // drawn over by the platform between texts
      SelectObject(kept, GetStockObject(NULL_PEN));
      SelectObject(fresh, GetStockObject(NULL_PEN));
      SelectObject(kept, GetStockObject(BLACK_BRUSH));
      SelectObject(fresh, GetStockObject(BLACK_BRUSH));
      // Without a pen the fill stops one row early, so kH + 1 is needed to reach the last row,
      // 119.
      Rectangle(kept, 0, 0, kW / 2, kH + 1);
      Rectangle(fresh, 0, 0, kW / 2, kH + 1);
    }
  }
  int32_t w = 0, h = 0, stride = 0;
  const uint32_t* a = SurfacePixels(kept, &w, &h, &stride);
  // Both surfaces have the same size, so the size and stride read from the first serve for both,
  // and null is passed for the outputs not needed.
  const uint32_t* b = SurfacePixels(fresh, nullptr, nullptr, nullptr);
  ASSERT_NE(a, nullptr);
  int differing = 0, inked = 0;
  for (int32_t i = 0; i < h * stride; ++i) {
    differing += a[i] != b[i];
    // Guards against two blank surfaces passing as equal. The last wipe comes at i = 299, after
    // the final label, so the ink left is that right of the wiped part.
    inked += a[i] != 0;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(inked, 1000) << "the labels drew something";
  // Takes the rasteriser out again, since it would otherwise stay installed for whatever test runs
  // next.
  SetTextRasteriser(nullptr, nullptr);
  for (HDC dc : {kept, fresh, other}) {
    // Only the pens and brushes are put back; the fonts stay selected, so they are deleted after
    // the device contexts.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteDC(dc);
  }
  for (HFONT f : handles) DeleteObject(f);
}

} // namespace
