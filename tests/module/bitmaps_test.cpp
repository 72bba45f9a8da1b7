// The pictures the module carries: every id of the bitmap table served at its size, and the scales of
// the PFD art where a value must land on the right pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/bitmap_resource.h"
#include "module/bitmap_resources.h"
#include "module/bitmaps.h"
#include "tests/harness/param_names.h"

namespace {

// A case's name: its bitmap's name in module/bitmaps.def.
std::string BitmapName(int32_t id) {
#define BITMAP(number, name, width, height, what) \
  if (id == number) return #name;
#include "module/bitmaps.def"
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
#include "module/bitmaps.def"
#undef BITMAP
};

// A bitmap resource, read pixel by pixel as the simulator draws an element with transparency: the
// transparent colour see-through (alpha 0), every other colour opaque.
class Image {
 public:
  explicit Image(int32_t id) {
    uint32_t size = 0;
    const uint8_t* bytes = MirlBitmapResource(id, &size);
    ok_ = host::ReadDib(bytes, size, dib_);
  }

  bool ok() const { return ok_; }
  int width() const { return dib_.width; }
  int height() const { return dib_.height; }

  struct Pixel {
    int r, g, b, a;
  };
  Pixel At(int x, int y) const {
    const uint32_t v = dib_.Pixel(x, y);
    return {int(v & 0xFF), int((v >> 8) & 0xFF), int(v >> 16), v == host::kTransparentColour ? 0 : 255};
  }

 private:
  host::DibView dib_;
  bool ok_ = false;
};

bool IsWhite(const Image::Pixel& p) { return p.a == 255 && p.r > 240 && p.g > 240 && p.b > 240; }
// Near a colour given as the module gives colours, 0x00BBGGRR.
bool IsColour(const Image::Pixel& p, uint32_t bbggrr) {
  constexpr int kTolerance = 40;
  return p.a > 200 && std::abs(p.r - int(bbggrr & 0xFF)) < kTolerance &&
         std::abs(p.g - int((bbggrr >> 8) & 0xFF)) < kTolerance &&
         std::abs(p.b - int((bbggrr >> 16) & 0xFF)) < kTolerance;
}

TEST(BitmapTable, IdsRiseFrom4096AndTheModuleCarriesEveryOne) {
  ASSERT_EQ(mirl::resources::kBitmapCount, static_cast<int32_t>(std::size(kRows)));
  EXPECT_EQ(kRows[0].id, 4096);
  for (std::size_t i = 1; i < std::size(kRows); ++i) {
    EXPECT_LT(kRows[i - 1].id, kRows[i].id) << kRows[i].name << " is out of order";
  }
}

TEST(BitmapTable, EveryIdIsABitmapResourceOfItsTableSize) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    uint32_t size = 0;
    const uint8_t* bytes = MirlBitmapResource(row.id, &size);
    ASSERT_NE(bytes, nullptr);
    host::DibView dib;
    ASSERT_TRUE(host::ReadDib(bytes, size, dib));
    EXPECT_EQ(dib.width, row.width);
    EXPECT_EQ(dib.height, row.height);
    EXPECT_EQ(size, host::kDibHeaderSize + host::DibStride(row.width) * uint32_t(row.height));
  }
}

TEST(BitmapTable, IdsNotInTheTableGiveNothing) {
  for (int32_t id : {0, -1, 4095, 4097, 4111, 9490, 10000, INT_MAX, INT_MIN}) {
    uint32_t size = 7;
    EXPECT_EQ(MirlBitmapResource(id, &size), nullptr) << id;
  }
}

// The simulator takes id + 500 for a second version of the picture at id (a finer one), so no two
// pictures of ours are 500 apart.
TEST(BitmapTable, NoIdIsAnotherPlus500) {
  constexpr int32_t kAlternativeOffset = 500;
  for (const Row& row : kRows) {
    for (const Row& other : kRows)
      EXPECT_NE(other.id, row.id + kAlternativeOffset) << row.name << " and " << other.name;
  }
}

// A picture's dark art stays dark and opaque: black is kept for what is see-through.
TEST(BitmapTable, OpaqueBlackArtIsLiftedAboveTheTransparentColour) {
  Image background(bitmap::PfdBackground);
  ASSERT_TRUE(background.ok());
  const Image::Pixel corner = background.At(0, 0);
  EXPECT_EQ(corner.a, 255);
  EXPECT_LT(std::max({corner.r, corner.g, corner.b}), 16) << "still black to the eye";
}

// A gauge's face has nothing see-through: its black art is lifted off the transparent colour, so a
// face drawn with transparency hides the panel behind it all over.
TEST(BitmapTable, FacesAreOpaqueAllOver) {
  int faces = 0;
  for (const Row& row : kRows) {
    const std::string_view name = row.name;
    if (!name.ends_with("Background") && !name.ends_with("Face")) continue;
    SCOPED_TRACE(row.name);
    ++faces;
    Image face(row.id);
    ASSERT_TRUE(face.ok());
    for (int y = 0; y < face.height(); ++y) {
      for (int x = 0; x < face.width(); ++x) ASSERT_EQ(face.At(x, y).a, 255) << x << "," << y;
    }
  }
  EXPECT_GE(faces, 30);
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
        if (y < image.height() / 2)
          l.upper_amber += IsColour(p, kAmber);
        else
          l.lower_white += IsWhite(p) || IsColour(p, 0xFFFFFF);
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

namespace {

// A 3 x 2 bitmap resource as the module carries one, to be spoilt field by field.
std::vector<uint8_t> SmallDib() {
  uint32_t size = 0;
  const uint8_t* real = MirlBitmapResource(bitmap::BaroBackground, &size);
  std::vector<uint8_t> dib(real, real + host::kDibHeaderSize);
  const int32_t width = 3, height = 2;
  std::memcpy(dib.data() + 4, &width, 4);
  std::memcpy(dib.data() + 8, &height, 4);
  dib.resize(host::kDibHeaderSize + host::DibStride(width) * height, 0x40);
  return dib;
}

struct Spoilt {
  const char* what;
  std::size_t at; // a field's offset in the information header; past it for a shorter resource
  int32_t value;
};

class ReadDibRefuses : public testing::TestWithParam<Spoilt> {};

// Whatever a module's resource holds, the host reads no byte outside it and draws nothing it cannot.
TEST_P(ReadDibRefuses, WhatIsNotAWholePictureOfOurKind) {
  std::vector<uint8_t> dib = SmallDib();
  host::DibView view;
  ASSERT_TRUE(host::ReadDib(dib.data(), uint32_t(dib.size()), view));
  EXPECT_EQ(view.width, 3);
  EXPECT_EQ(view.height, 2);
  const Spoilt& s = GetParam();
  uint32_t size = uint32_t(dib.size());
  if (s.at < host::kDibHeaderSize)
    std::memcpy(dib.data() + s.at, &s.value, s.at == 12 || s.at == 14 ? 2 : 4);
  else
    size = uint32_t(s.value);
  host::DibView refused;
  EXPECT_FALSE(host::ReadDib(dib.data(), size, refused));
  EXPECT_EQ(refused.rows, nullptr);
}
INSTANTIATE_TEST_SUITE_P(Fields, ReadDibRefuses,
                         testing::Values(Spoilt{"header size", 0, 12}, Spoilt{"zero width", 4, 0},
                                         Spoilt{"negative width", 4, -3}, Spoilt{"huge width", 4, 1 << 30},
                                         Spoilt{"top-down rows", 8, -2}, Spoilt{"huge height", 8, 1 << 30},
                                         Spoilt{"two planes", 12, 2}, Spoilt{"8 bits per pixel", 14, 8},
                                         Spoilt{"compressed", 16, 1}, Spoilt{"a palette", 32, 16},
                                         Spoilt{"one row short", 1000, 40 + 12}, Spoilt{"header cut", 1000, 39},
                                         Spoilt{"nothing", 1000, 0}),
                         [](const testing::TestParamInfo<Spoilt>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST(ReadDib, RefusesNoBytes) {
  host::DibView view;
  EXPECT_FALSE(host::ReadDib(nullptr, 100, view));
}

} // namespace
