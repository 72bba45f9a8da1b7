// The device context the map is drawn on: the Windows drawing subset, pixel for pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi.h"
#include "simhost/render/gdi_text.h"

namespace {

using namespace platform;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0x40, 0xFF, 0x40);
constexpr COLORREF kMagenta = RGB(0xFF, 0x00, 0xFF);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kGrey = RGB(0x78, 0x78, 0x78);

// A fresh surface with the map's usual state: transparent background, hollow brush.
class Surface : public ::testing::Test {
 protected:
  void SetUp() override {
    dc = CreateSurfaceDC(40, 30);
    ASSERT_NE(dc, nullptr);
  }
  void TearDown() override {
    DeleteDC(dc);
    for (HGDIOBJ o : made) DeleteObject(o);
  }
  HPEN Pen(int32_t style, COLORREF c) {
    HPEN p = CreatePen(style, 1, c);
    made.push_back(p);
    return p;
  }
  // The pixels of row y from x0 to x1 inclusive, '#' where the colour is `c`, '.' elsewhere.
  std::string Row(int y, int x0, int x1, COLORREF c) const {
    std::string s;
    for (int x = x0; x <= x1; ++x) s += GetPixel(dc, x, y) == c ? '#' : '.';
    return s;
  }
  std::string Column(int x, int y0, int y1, COLORREF c) const {
    std::string s;
    for (int y = y0; y <= y1; ++y) s += GetPixel(dc, x, y) == c ? '#' : '.';
    return s;
  }
  int Count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) n += GetPixel(dc, x, y) == c;
    return n;
  }
  HDC dc = nullptr;
  std::vector<HGDIOBJ> made;
};

TEST_F(Surface, StartsBlackWithTheWindowsDefaults) {
  EXPECT_EQ(Count(kBlack), 40 * 30);
  EXPECT_EQ(GetPixel(dc, 40, 0), 0xFFFFFFFFu) << "outside the surface";
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetTextColor(dc, kGreen), kBlack);
  // The default brush is white: a rectangle with it fills.
  Rectangle(dc, 0, 0, 4, 4);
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
  EXPECT_EQ(Count(kGreen), 5 + 10);
}

TEST_F(Surface, DottedPenDrawsThreeOnThreeOffAndFillsGapsOnlyWhenOpaque) {
  SelectObject(dc, Pen(PS_DOT, kWhite));
  SetBkMode(dc, TRANSPARENT);
  MoveToEx(dc, 0, 3, nullptr);
  LineTo(dc, 20, 3);
  EXPECT_EQ(Row(3, 0, 19, kWhite), "###...###...###...##");
  EXPECT_EQ(Row(3, 0, 19, kBlack), "...###...###...###..");

  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, kGrey);
  MoveToEx(dc, 0, 6, nullptr);
  LineTo(dc, 12, 6);
  EXPECT_EQ(Row(6, 0, 11, kGrey), "...###...###");

  // The pattern runs on across joined lines and starts again at a move.
  SetBkMode(dc, TRANSPARENT);
  MoveToEx(dc, 0, 9, nullptr);
  LineTo(dc, 4, 9);
  LineTo(dc, 8, 9);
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
  Rectangle(dc, 20, 10, 30, 20);
  EXPECT_EQ(GetPixel(dc, 25, 15), kBlack) << "a hollow brush leaves the inside alone";
  EXPECT_EQ(GetPixel(dc, 29, 19), kMagenta);
  EXPECT_EQ(GetPixel(dc, 30, 20), kBlack);
}

TEST_F(Surface, TheClearingRectangleCoversTheWholeSurface) {
  Rectangle(dc, 5, 5, 10, 10);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, 0, 0, 40, 30);
  EXPECT_EQ(Count(kBlack), 40 * 30);
}

TEST_F(Surface, EllipseStaysInsideItsBoxAndIsSymmetric) {
  SelectObject(dc, Pen(PS_SOLID, kMagenta));
  SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  // The VOR symbol's circle: (x - s, y - s) ... (x + s + 1, y + s + 1).
  const int x = 15, y = 15, s = 3;
  Ellipse(dc, x - s, y - s, x + s + 1, y + s + 1);
  int ink = 0;
  for (int py = 0; py < 30; ++py) {
    for (int px = 0; px < 40; ++px) {
      if (GetPixel(dc, px, py) != kMagenta) continue;
      ++ink;
      EXPECT_TRUE(px >= x - s && px <= x + s && py >= y - s && py <= y + s) << px << "," << py;
      EXPECT_EQ(GetPixel(dc, 2 * x - px, py), kMagenta) << "mirror of " << px << "," << py;
      EXPECT_EQ(GetPixel(dc, px, 2 * y - py), kMagenta) << "mirror of " << px << "," << py;
    }
  }
  EXPECT_GT(ink, 12);
  EXPECT_EQ(GetPixel(dc, x, y), kBlack) << "hollow inside";
  EXPECT_EQ(GetPixel(dc, x, y - s), kMagenta) << "the top of the circle";
  EXPECT_EQ(GetPixel(dc, x - s, y), kMagenta) << "the left of the circle";
}

TEST_F(Surface, ShapesFarOffTheSurfaceAreClippedNotRefused) {
  SelectObject(dc, Pen(PS_SOLID, kGreen));
  MoveToEx(dc, -2000000000, 10, nullptr);
  LineTo(dc, 2000000000, 10);
  EXPECT_EQ(Row(10, 0, 39, kGreen), std::string(40, '#'));
  // A steep line through the corner region, computed exactly as the unclipped line would be.
  MoveToEx(dc, -100, -300, nullptr);
  LineTo(dc, 100, 300);
  EXPECT_EQ(GetPixel(dc, 0, 0), kGreen);
  EXPECT_EQ(GetPixel(dc, 3, 9), kGreen);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Ellipse(dc, -1000000, -1000000, 1000000, 1000000);
  EXPECT_EQ(GetPixel(dc, 20, 15), kBlack) << "filled: the surface lies deep inside";
}

TEST(DrawingObjects, HandlesAreCheckedAndSelectedObjectsLiveUntilDeselected) {
  HDC dc = CreateSurfaceDC(10, 10);
  HPEN green = CreatePen(PS_SOLID, 1, kGreen);
  EXPECT_EQ(SelectObject(dc, green), GetStockObject(BLACK_PEN)) << "the previous pen comes back";
  EXPECT_EQ(DeleteObject(green), 1) << "deleting a selected object is accepted";
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 5, 0);
  EXPECT_EQ(GetPixel(dc, 2, 0), kGreen) << "the device context keeps drawing with it";
  EXPECT_EQ(SelectObject(dc, green), nullptr) << "but its handle is no longer accepted";
  EXPECT_EQ(DeleteObject(green), 0) << "nor deleted twice";
  SelectObject(dc, GetStockObject(WHITE_PEN)); // releases it
  EXPECT_EQ(DeleteObject(GetStockObject(BLACK_BRUSH)), 1) << "stock objects stay";
  EXPECT_NE(SelectObject(dc, GetStockObject(BLACK_BRUSH)), nullptr);
  EXPECT_EQ(CreatePen(77, 1, kGreen), nullptr) << "an unknown pen style";
  EXPECT_EQ(CreateSurfaceDC(0, 10), nullptr);
  EXPECT_EQ(CreateSurfaceDC(100000, 10), nullptr);
  EXPECT_EQ(DeleteDC(dc), 1);
  EXPECT_EQ(LineTo(dc, 1, 1), 0) << "a deleted device context is refused";
  EXPECT_EQ(DeleteDC(dc), 0);
  EXPECT_EQ(SurfacePixels(dc, nullptr, nullptr, nullptr), nullptr);
}

TEST(DrawingObjects, FontFaceNamesAreCutToTheirField) {
  const std::string long_name(100, 'A');
  HFONT f = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, long_name.c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(DeleteObject(f), 1);
  HFONT none = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(DeleteObject(none), 1);
}

// Text through the host's rasteriser, as the map's labels are drawn.
class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    simhost::render::InstallTextRasteriser();
    dc = CreateSurfaceDC(120, 60);
    font = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kWhite);
  }
  void TearDown() override {
    DeleteDC(dc);
    DeleteObject(font);
  }
  struct Ink {
    int left = 1000, right = -1, top = 1000, bottom = -1;
  };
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
  EXPECT_GT(DrawTextA(dc, "KLAX", -1, &box, DT_CENTER | DT_VCENTER), 0);
  const Ink ink = InkOf();
  ASSERT_GE(ink.right, 0) << "some text was drawn";
  const double middle = (ink.left + ink.right) / 2.0;
  EXPECT_NEAR(middle, 60.0, 2.0) << "centred between 20 and 100";
  EXPECT_LT(ink.top, 10 + 5) << "DT_VCENTER alone does not centre vertically";
  EXPECT_GE(ink.top, 10);
}

TEST_F(Text, SingleLineCentresVerticallyToo) {
  RECT box{20, 10, 100, 50};
  DrawTextA(dc, "KLAX", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const Ink ink = InkOf();
  ASSERT_GE(ink.right, 0);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 30.0, 3.0);
}

TEST_F(Text, TextIsClippedToItsRectangleUnlessAskedNotTo) {
  RECT narrow{10, 10, 16, 30};
  DrawTextA(dc, "WWWWWW", -1, &narrow, DT_LEFT);
  Ink ink = InkOf();
  EXPECT_LE(ink.right, 15);
  RECT again{10, 30, 16, 50};
  DrawTextA(dc, "WWWWWW", 6, &again, DT_LEFT | DT_NOCLIP);
  ink = InkOf();
  EXPECT_GT(ink.right, 20);
}

TEST_F(Text, OnlyTheGivenCountIsDrawnAndBadArgumentsAreRefused) {
  RECT box{0, 0, 120, 60};
  EXPECT_EQ(DrawTextA(dc, "ABC", 0, &box, DT_LEFT), 0);
  EXPECT_EQ(InkOf().right, -1);
  EXPECT_EQ(DrawTextA(dc, nullptr, -1, &box, DT_LEFT), 0);
  EXPECT_EQ(DrawTextA(dc, "ABC", -1, nullptr, DT_LEFT), 0);
  EXPECT_EQ(DrawTextA(dc, "ABC", -7, &box, DT_LEFT), 0);
}

} // namespace
