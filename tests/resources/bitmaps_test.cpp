// The pictures the module carries: every id of the bitmap table served at its size, and the scales of
// the PFD art where a value must land on the right pixel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "resources/bitmap_resources.h"
#include "resources/bitmaps.h"
#include "tests/harness/param_names.h"

namespace {

// A case's name: its bitmap's name in resources/bitmaps.def.
std::string BitmapName(int32_t id) {
#define BITMAP(number, name, width, height, what) \
  if (id == number) return #name;
#include "resources/bitmaps.def"
#undef BITMAP
  return std::to_string(id);
}

struct Row {
  int32_t id;
  const char* name;
  int width, height;
};

constexpr Row kRows[] = {
#define BITMAP(id, name, width, height, what) {id, #name, width, height},
#include "resources/bitmaps.def"
#undef BITMAP
};

// A decoded picture, read pixel by pixel.
class Image {
 public:
  explicit Image(int32_t id) {
    const host::BitmapResource* b = MirlBitmap(id);
    if (b == nullptr) return;
    Reader r{b->png, b->png_size};
    surface_ = cairo_image_surface_create_from_png_stream(Read, &r);
  }
  ~Image() {
    if (surface_) cairo_surface_destroy(surface_);
  }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  bool ok() const { return surface_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }

  struct Pixel {
    int r, g, b, a;
  };
  // Straight (not premultiplied) colour; pictures without alpha read as opaque.
  Pixel At(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    uint32_t v;
    std::memcpy(&v, data + y * cairo_image_surface_get_stride(surface_) + x * 4, sizeof v);
    const bool alpha = cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_ARGB32;
    const int a = alpha ? int(v >> 24) : 255;
    auto unpremultiply = [a](int c) { return a == 0 ? 0 : c * 255 / a; };
    return {unpremultiply(int((v >> 16) & 0xFF)), unpremultiply(int((v >> 8) & 0xFF)), unpremultiply(int(v & 0xFF)),
            a};
  }

 private:
  struct Reader {
    const uint8_t* data;
    uint32_t left;
  };
  static cairo_status_t Read(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (length > r->left) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data, length);
    r->data += length;
    r->left -= length;
    return CAIRO_STATUS_SUCCESS;
  }
  cairo_surface_t* surface_ = nullptr;
};

bool IsWhite(const Image::Pixel& p) { return p.a == 255 && p.r > 240 && p.g > 240 && p.b > 240; }
// Near a colour given as the module gives colours, 0x00BBGGRR.
bool IsColour(const Image::Pixel& p, uint32_t bbggrr) {
  constexpr int kTolerance = 40;
  return p.a > 200 && std::abs(p.r - int(bbggrr & 0xFF)) < kTolerance &&
         std::abs(p.g - int((bbggrr >> 8) & 0xFF)) < kTolerance &&
         std::abs(p.b - int((bbggrr >> 16) & 0xFF)) < kTolerance;
}

uint32_t BigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

TEST(BitmapTable, IdsRiseFrom4096AndTheModuleCarriesEveryOne) {
  ASSERT_EQ(mirl::resources::kBitmapCount, static_cast<int32_t>(std::size(kRows)));
  EXPECT_EQ(kRows[0].id, 4096);
  for (std::size_t i = 1; i < std::size(kRows); ++i) {
    EXPECT_LT(kRows[i - 1].id, kRows[i].id) << kRows[i].name << " is out of order";
  }
}

TEST(BitmapTable, EveryIdIsServedAsAPngOfItsTableSize) {
  constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t kWidthAt = 16, kHeightAt = 20; // in the IHDR chunk that follows the signature
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const host::BitmapResource* b = MirlBitmap(row.id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->id, row.id);
    EXPECT_EQ(b->width, row.width);
    EXPECT_EQ(b->height, row.height);
    ASSERT_GT(b->png_size, kHeightAt + 4);
    EXPECT_EQ(std::memcmp(b->png, kSignature, sizeof kSignature), 0);
    EXPECT_EQ(BigEndian32(b->png + kWidthAt), uint32_t(row.width));
    EXPECT_EQ(BigEndian32(b->png + kHeightAt), uint32_t(row.height));
    Image image(row.id);
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.width(), row.width);
    EXPECT_EQ(image.height(), row.height);
  }
}

TEST(BitmapTable, IdsNotInTheTableGiveNothing) {
  for (int32_t id : {0, -1, 4095, 4097, 4111, 9490, 10000, INT_MAX, INT_MIN}) {
    EXPECT_EQ(MirlBitmap(id), nullptr) << id;
  }
}

// A window is a mask: the image behind it shows only where it is opaque.
TEST(BitmapTable, WindowsAreOpaqueAllOver) {
  for (const Row& row : kRows) {
    if (!std::string_view(row.name).ends_with("Window") || row.id == bitmap::PfdAttitudeSphereWindow ||
        row.id == bitmap::StandbyAttitudeSphereWindow)
      continue;
    SCOPED_TRACE(row.name);
    Image w(row.id);
    ASSERT_TRUE(w.ok());
    for (int y = 0; y < w.height(); ++y) {
      for (int x = 0; x < w.width(); ++x) ASSERT_EQ(w.At(x, y).a, 255) << x << "," << y;
    }
  }
}

// The aircraft symbol and bank scale lie in the fixed art under the sphere; its window lets them through.
TEST(BitmapTable, SphereWindowHasAHoleForTheAircraftSymbol) {
  Image w(bitmap::PfdAttitudeSphereWindow);
  ASSERT_TRUE(w.ok());
  constexpr int kCentreX = 94 - 47, kCentreY = 100 - 45; // display centre less the window's place
  EXPECT_EQ(w.At(kCentreX, kCentreY).a, 0);
  EXPECT_EQ(w.At(2, w.height() - 3).a, 255);
}

// The standby sphere shows through a disc, except where the aircraft symbol of the face lies on it.
TEST(BitmapTable, StandbySphereWindowIsADiscWithAHoleForTheAircraftSymbol) {
  Image w(bitmap::StandbyAttitudeSphereWindow);
  ASSERT_TRUE(w.ok());
  constexpr int kCentre = 41;
  EXPECT_EQ(w.At(kCentre, kCentre).a, 0) << "the symbol's centre";
  EXPECT_EQ(w.At(kCentre - 15, kCentre).a, 0) << "a wing";
  EXPECT_EQ(w.At(kCentre, kCentre - 20).a, 255) << "sky above the symbol";
  EXPECT_EQ(w.At(kCentre, kCentre + 30).a, 255) << "earth below";
  EXPECT_EQ(w.At(1, 1).a, 0) << "the corner, outside the sphere";
}

struct LampCase {
  int32_t dark;
  uint32_t lamp_colour;
};

class Lamp : public testing::TestWithParam<LampCase> {};

// Picture 0 of a lamp is unlit, picture 1 (its id + 1) lit: only the lit one shows the lamp colour.
TEST_P(Lamp, LitPictureShowsTheLampColourAndTheDarkOneDoesNot) {
  auto count = [&](int32_t id) {
    Image image(id);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += IsColour(image.At(x, y), GetParam().lamp_colour);
    }
    return n;
  };
  EXPECT_EQ(count(GetParam().dark), 0);
  EXPECT_GT(count(GetParam().dark + 1), 4);
}

constexpr uint32_t kGreen = 0x40FF40, kAmber = 0x3287FF;
INSTANTIATE_TEST_SUITE_P(FcuAndEfis, Lamp,
                         testing::Values(LampCase{bitmap::FcuAp1Lamp, kGreen}, LampCase{bitmap::FcuAp2Lamp, kGreen},
                                         LampCase{bitmap::FcuAthrLamp, kGreen}, LampCase{bitmap::FcuLocLamp, kGreen},
                                         LampCase{bitmap::FcuLvlLamp, kGreen}, LampCase{bitmap::FcuApprLamp, kGreen},
                                         LampCase{bitmap::FcuManagedDot, kAmber}, LampCase{bitmap::McpCstrLamp, kGreen},
                                         LampCase{bitmap::McpWptLamp, kGreen}, LampCase{bitmap::McpVordLamp, kGreen},
                                         LampCase{bitmap::McpNdbLamp, kGreen}, LampCase{bitmap::McpArptLamp, kGreen},
                                         LampCase{bitmap::FdLamp, kGreen}, LampCase{bitmap::LsLamp, kGreen},
                                         LampCase{bitmap::DebuggerBeepLamp, kGreen}),
                         [](const testing::TestParamInfo<LampCase>& i) { return BitmapName(i.param.dark); });

// Where a tape's mark for a value must lie, from the element's declared range: the first bound puts
// the bitmap's top (left) edge at the window's, the second its bottom (right) edge at the window's.
double MarkAt(double first, double second, double bitmap_len, double window_len, double value) {
  return window_len / 2 + (bitmap_len - window_len) * (value - first) / (second - first);
}

class SpeedTape : public testing::TestWithParam<double> {};

// Range 600 ... 0 over 891 rows through a 112-row window: 100 kt sits at row 705.
TEST_P(SpeedTape, TickSitsAtTheRowTheScalePredicts) {
  Image tape(bitmap::PfdSpeedTape);
  ASSERT_TRUE(tape.ok());
  const int row = int(std::floor(MarkAt(600, 0, 891, 112, GetParam())));
  const int x = tape.width() - 2; // the ticks run in from the right edge
  EXPECT_TRUE(IsWhite(tape.At(x, row))) << "row " << row;
  EXPECT_FALSE(IsWhite(tape.At(x, row - 4)));
  EXPECT_FALSE(IsWhite(tape.At(x, row + 4)));
}
INSTANTIATE_TEST_SUITE_P(Knots, SpeedTape, testing::Values(30.0, 100.0, 250.0, 600.0),
                         [](const testing::TestParamInfo<double>& i) {
                           return harness::CaseName(testing::PrintToString(i.param));
                         });

TEST(SpeedTapeScale, HundredKnotsIsAtRow705) { EXPECT_EQ(int(std::floor(MarkAt(600, 0, 891, 112, 100))), 705); }

class AltitudeTape : public testing::TestWithParam<double> {};

// Range 42900 ... 0 over 4400 rows through 112: 0 ft at row 4344, about 0.1 px per foot.
TEST_P(AltitudeTape, TickSitsAtTheRowTheScalePredicts) {
  Image tape(bitmap::PfdAltitudeTape);
  ASSERT_TRUE(tape.ok());
  const int row = int(std::floor(MarkAt(42900, 0, 4400, 112, GetParam())));
  EXPECT_TRUE(IsWhite(tape.At(1, row))) << "row " << row;
  EXPECT_FALSE(IsWhite(tape.At(1, row - 4)));
  EXPECT_FALSE(IsWhite(tape.At(1, row + 4)));
}
INSTANTIATE_TEST_SUITE_P(Feet, AltitudeTape, testing::Values(-500.0, 0.0, 500.0, 10000.0, 42900.0),
                         [](const testing::TestParamInfo<double>& i) {
                           return harness::CaseName(testing::PrintToString(i.param));
                         });

class HeadingTape : public testing::TestWithParam<double> {};

// Range 0 ... 360 over 817 columns through 97: 2 px per degree, 0 degrees at column 48.5.
TEST_P(HeadingTape, TickSitsAtTheColumnTheScalePredicts) {
  Image tape(bitmap::PfdHeadingTape);
  ASSERT_TRUE(tape.ok());
  const int column = int(std::floor(MarkAt(0, 360, 817, 97, GetParam())));
  EXPECT_TRUE(IsWhite(tape.At(column, 1))) << "column " << column;
  EXPECT_FALSE(IsWhite(tape.At(column - 3, 1)));
  EXPECT_FALSE(IsWhite(tape.At(column + 3, 1)));
}
INSTANTIATE_TEST_SUITE_P(Degrees, HeadingTape, testing::Values(0.0, 90.0, 275.0, 360.0),
                         [](const testing::TestParamInfo<double>& i) {
                           return harness::CaseName(testing::PrintToString(i.param));
                         });

// The texture's middle is what the display centre shows at zero pitch: sky above, ground below,
// the 10 degree rungs 20 px either side.
TEST(AttitudeSphere, HorizonAtTheMiddleAndLadderAtTwoPixelsPerDegree) {
  Image sphere(bitmap::PfdAttitudeSphere);
  ASSERT_TRUE(sphere.ok());
  const int horizon = sphere.height() / 2;
  const int edge = 4, centre = sphere.width() / 2;
  for (int dy : {3, 30, 200}) {
    const Image::Pixel sky = sphere.At(edge, horizon - dy), ground = sphere.At(edge, horizon + dy);
    EXPECT_GT(sky.b, sky.r) << "sky " << dy << " px above the horizon";
    EXPECT_GT(ground.r, ground.b) << "ground " << dy << " px below the horizon";
  }
  EXPECT_TRUE(IsWhite(sphere.At(centre, horizon)));
  constexpr int kTenDegrees = 20;
  EXPECT_TRUE(IsWhite(sphere.At(centre, horizon - kTenDegrees)));
  EXPECT_TRUE(IsWhite(sphere.At(centre, horizon + kTenDegrees)));
  EXPECT_FALSE(IsWhite(sphere.At(centre, horizon - kTenDegrees - 3)));
}

struct ReferenceCase {
  int32_t id;
  uint32_t colour;
  int dx_from_right; // where to look, from the strip's right edge
  int painted_dy;    // a row painted in the colour, from the reference row
  int clear_dy;      // a row left clear, on the other side of it
};

class SymbolStrip : public testing::TestWithParam<ReferenceCase> {};

// A strip's value at the window's middle is 43.07 (speeds) or 546 (altitudes): that puts bitmap row
// 112 at the reference line, so the limit strips start exactly there.
TEST_P(SymbolStrip, StartsAtTheReferenceRow) {
  Image strip(GetParam().id);
  ASSERT_TRUE(strip.ok());
  const int ref = int(MarkAt(0, 86.14, 224, 112, 43.07));
  ASSERT_EQ(ref, int(MarkAt(0, 1092, 224, 112, 546)));
  const int x = strip.width() - GetParam().dx_from_right;
  const int painted = ref + GetParam().painted_dy;
  const int clear = ref + GetParam().clear_dy;
  EXPECT_TRUE(IsColour(strip.At(x, painted), GetParam().colour)) << "row " << painted;
  EXPECT_EQ(strip.At(x, clear).a, 0) << "row " << clear;
}
INSTANTIATE_TEST_SUITE_P(Limits, SymbolStrip,
                         testing::Values(ReferenceCase{bitmap::PfdMaxSpeedStrip, 0x1E1EFF, 3, -3, 3},
                                         ReferenceCase{bitmap::PfdStallStrip, 0x3287FF, 3, 3, -3},
                                         ReferenceCase{bitmap::PfdLowestSelectableSpeed, 0x3287FF, 5, 3, -3},
                                         ReferenceCase{bitmap::PfdGroundLine, 0x1E1EFF, 12, 1, -3}),
                         [](const testing::TestParamInfo<ReferenceCase>& i) { return BitmapName(i.param.id); });

// The overhead's lit legends: each lit picture shows its legend's colour, the dark one none of it.
INSTANTIATE_TEST_SUITE_P(Overhead, Lamp,
                         testing::Values(LampCase{bitmap::OnPushbutton, 0xD17812},
                                         LampCase{bitmap::OffFaultPushbutton, 0xFFFFFF},
                                         LampCase{bitmap::XfeedPushbutton, kGreen}),
                         [](const testing::TestParamInfo<LampCase>& i) { return BitmapName(i.param.dark); });

TEST(OverheadArt, TheOffFaultPushbuttonLightsFaultAboveOffBelowOrBoth) {
  // Amber and white pixels in the upper and lower halves of each picture.
  struct Lit {
    int upper_amber, lower_white;
  };
  auto lit = [](int32_t id) {
    Image image(id);
    Lit l{0, 0};
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const Image::Pixel p = image.At(x, y);
        if (y < image.height() / 2) l.upper_amber += IsColour(p, kAmber);
        else l.lower_white += IsWhite(p) || IsColour(p, 0xFFFFFF);
      }
    }
    return l;
  };
  const int32_t first = bitmap::OffFaultPushbutton;
  for (int picture = 0; picture < 4; ++picture) {
    const Lit l = lit(first + picture);
    EXPECT_EQ(l.upper_amber > 4, (picture & 2) != 0) << "FAULT in picture " << picture;
    EXPECT_EQ(l.lower_white > 4, (picture & 1) != 0) << "OFF in picture " << picture;
  }
}

// A toggle switch's lever tip (white) stands above its nut when up and below it when down, within
// the picture's top 16 rows, which a switch at a face's lower edge still shows.
TEST(OverheadArt, ToggleSwitchesPointUpWhenOnAndDownWhenOff) {
  auto tip_rows = [](int32_t id) {
    Image image(id);
    int top = INT_MAX, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (IsWhite(image.At(x, y))) top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    return std::pair{top, bottom};
  };
  for (const int32_t off : {bitmap::ToggleSwitch, bitmap::LandingLightSwitch}) {
    SCOPED_TRACE(off);
    const auto [down_top, down_bottom] = tip_rows(off);
    const auto [up_top, up_bottom] = tip_rows(off + 1);
    EXPECT_LT(up_bottom, down_top) << "the up tip is above the down tip";
    EXPECT_LT(up_top, 5);
  }
  EXPECT_LE(tip_rows(bitmap::ToggleSwitch).second, 16);
}

// The master levers' knob sits at the top of the slot when on and at the bottom when off.
TEST(OverheadArt, MasterLeversStandUpWhenOn) {
  for (const int32_t off : {bitmap::Eng1MasterLever, bitmap::Eng2MasterLever}) {
    Image down(off), up(off + 1);
    const int x = down.width() / 2;
    // The knob's white index line.
    auto index_row = [x](const Image& image) {
      for (int y = 0; y < image.height(); ++y) {
        if (IsWhite(image.At(x, y))) return y;
      }
      return -1;
    };
    EXPECT_LT(index_row(up), down.height() / 2);
    EXPECT_GT(index_row(down), down.height() / 2);
  }
}

// The pitch trim scale's zero and the trim wheels' neutral stripe stand where the gauge's ranges put
// them under each window's middle at zero trim: the scales move over +-13.1 through a 148 px window,
// the wheels over +-21 through 176 px.
TEST(OverheadArt, TrimScalesAndWheelsShowZeroTrimAtTheirWindowsMiddle) {
  for (const int32_t id : {bitmap::PitchTrimScaleLeft, bitmap::PitchTrimScaleRight}) {
    Image scale(id);
    const int zero = int(MarkAt(13.1, -13.1, scale.height(), 148, 0));
    EXPECT_TRUE(IsColour(scale.At(scale.width() - 2, zero), kGreen)) << "row " << zero;
    EXPECT_FALSE(IsColour(scale.At(scale.width() - 2, zero + 4), kGreen));
  }
  for (const int32_t id : {bitmap::TrimWheelLeft, bitmap::TrimWheelRight}) {
    Image wheel(id);
    const int neutral = int(MarkAt(21, -21, wheel.height(), 176, 0));
    EXPECT_TRUE(IsWhite(wheel.At(wheel.width() / 2, neutral)));
    EXPECT_FALSE(IsWhite(wheel.At(wheel.width() / 2, neutral + 10)));
  }
}

} // namespace
