// Drawing surfaces: made at the element's displayed size, drawn on through the device context as the
// module does, taken back only when the module marks a new picture.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/gdi.h"
#include "simhost/render/drawing_surfaces.h"

namespace {

using simhost::render::Size;

// These serve as both the bitmap ids in the rows and the keys Sizes answers for. The map's 200 is
// narrower than the background's 212, so a test can tell which of the two sizes a surface was made
// from.
constexpr int32_t kBackground = 10, kMap = 11;

simhost::render::Size Sizes(int32_t id) {
  if (id == kBackground) return {212, 209};
  if (id == kMap) return {200, 209};
  // An id without a picture gets the zero size.
  return {};
}

class Surfaces : public ::testing::Test {
 protected:
  void SetUp() override {
    // clang-format off
    elements = {
        {.name = "background", .kind = mirl::ElementKind::StaticImage, .bitmap = kBackground, .parent = mirl::kNoParent},
        {.name = "map layer", .kind = mirl::ElementKind::StaticImage, .bitmap = kMap, .parent = 0,
         .flags = host::ImageCreateDibSection | host::ImageUseBright},
        {.name = "plain", .kind = mirl::ElementKind::StaticImage, .bitmap = kMap, .parent = 0},
    };
    // clang-format on
    gauge = {.name = "ND", .elements = elements.data(), .element_count = static_cast<int32_t>(elements.size())};
    // The published records, as the module derives them from the rows.
    for (std::size_t i = 0; i < elements.size(); ++i) {
      // The flags are copied, so a test that later changes a record's flags leaves the element row
      // as it was.
      records[i].header = {.element_type = host::ElementType::StaticImage,
                           .resource_id = elements[i].bitmap,
                           .image_flags = elements[i].flags};
      // Prepare is handed only these header pointers, yet the tests read the size and device
      // context it sets from the records around them. The records must therefore outlive the
      // surfaces.
      headers[i] = &records[i].header;
    }
  }
  // This also runs after the test that has already called Release, so a second Release must do no
  // harm.
  void TearDown() override { surfaces.Release(); }

  // What the module reads of the map layer's surface.
  struct Seen {
    int32_t width, height;
    void* dc;
  };
  Seen Map() const { return SurfaceOf(1); }
  // The index is the element's position in the rows. An element without a final image reads as 0
  // by 0.
  Seen SurfaceOf(int i) const {
    const host::StaticImageElement& r = records[static_cast<std::size_t>(i)];
    const host::Image* final = r.image_data.final;
    return {final ? final->dim.x : 0, final ? final->dim.y : 0, r.hdc};
  }
  void Prepare(const simhost::render::BitmapSizeFn& sizes, int w, int h) {
    surfaces.Prepare(gauge, headers.data(), sizes, w, h);
  }
  // A reference into the record, so clearing a bit here is what the next Take sees.
  uint32_t& MapFlags() { return records[1].header.image_flags; }

  // The gauge points into this vector: a test may edit rows in place, but adding rows could move
  // them and leave that pointer dangling.
  std::vector<mirl::ElementRow> elements;
  std::array<host::StaticImageElement, 3> records{};
  std::array<host::ElementHeader*, 3> headers{};
  mirl::GaugeRow gauge{};
  simhost::DrawingSurfaces surfaces;
};

TEST_F(Surfaces, OnlyElementsThatAskGetOneOfTheirDisplayedSize) {
  // Only the width is given, and 318 / 212 = 1.5 sets the scale for both directions: 200 becomes
  // 300, and 209 becomes 313.5, rounded to 314.
  Prepare(Sizes, 318, 0); // one and a half times the design size
  EXPECT_EQ(Map().width, 300);
  EXPECT_EQ(Map().height, 314);
  EXPECT_NE(Map().dc, nullptr);
  // This row has the map's bitmap but no flags, so the bitmap alone earns no surface.
  EXPECT_EQ(SurfaceOf(2).dc, nullptr);
  int32_t w = 0, h = 0, stride = 0;
  ASSERT_NE(platform::SurfacePixels(static_cast<platform::HDC>(Map().dc), &w, &h, &stride), nullptr);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 314);
  const void* first = Map().dc;
  Prepare(Sizes, 318, 0);
  EXPECT_EQ(Map().dc, first) << "made once, kept for the next frames";
}

TEST_F(Surfaces, ThePictureIsTakenOnlyAfterTheModuleClearsTheRedrawFlag) {
  Prepare(Sizes, 0, 0);
  auto dc = static_cast<platform::HDC>(Map().dc);
  EXPECT_EQ(Map().width, 200) << "no size from the panel: the design size";
  // What the map's drawing pass does: clear, draw, then mark the picture new.
  platform::HPEN green = platform::CreatePen(platform::PS_SOLID, 1, platform::RGB(0x40, 0xFF, 0x40));
  platform::SelectObject(dc, green);
  platform::MoveToEx(dc, 10, 20, nullptr);
  platform::LineTo(dc, 30, 20);
  surfaces.Take();
  EXPECT_EQ(surfaces.Picture(1), nullptr) << "not marked new yet";
  // A cleared flag is the mark for a new picture; Take copies the surface and sets the flag again,
  // so each mark gives one copy.
  MapFlags() &= ~host::ImageOnScreen;
  surfaces.Take();
  const simhost::SurfacePicture* p = surfaces.Picture(1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->width, 200);
  // Pixels are indexed as row * width + column: row 20, column 15 lies on the line from column 10
  // to 30.
  EXPECT_EQ(p->pixels[20 * 200 + 15], 0x40FF40u) << "0x00RRGGBB";
  EXPECT_EQ(p->pixels[20 * 200 + 30], 0u) << "the line's end point is left out";
  EXPECT_TRUE(MapFlags() & host::ImageOnScreen) << "the host sets the flag again once it has the picture";
  EXPECT_EQ(p->taken, 1u);
  // The element keeps its surface and what was drawn on it; more drawing is not seen until the next mark.
  EXPECT_EQ(Map().dc, dc);
  platform::MoveToEx(dc, 30, 20, nullptr);
  platform::LineTo(dc, 30, 40);
  surfaces.Take();
  // Row 30, column 30 is on the new vertical line, which is on the surface but not yet in the
  // picture.
  EXPECT_EQ(surfaces.Picture(1)->pixels[30 * 200 + 30], 0u);
  EXPECT_EQ(surfaces.Picture(1)->taken, 1u) << "not marked: nothing copied";
  MapFlags() &= ~host::ImageOnScreen;
  surfaces.Take();
  EXPECT_EQ(surfaces.Picture(1)->pixels[30 * 200 + 30], 0x40FF40u) << "marked: the new picture";
  EXPECT_EQ(surfaces.Picture(1)->pixels[20 * 200 + 15], 0x40FF40u) << "with what was drawn before on the same surface";
  EXPECT_EQ(surfaces.Picture(1)->taken, 2u);
  EXPECT_EQ(Map().dc, dc);
  // GDI wants a pen selected out of a device context before it is deleted, so a stock pen takes
  // its place first.
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::DeleteObject(green);
}

TEST_F(Surfaces, ReleaseTellsTheModuleTheSurfaceIsGone) {
  Prepare(Sizes, 0, 0);
  // Kept in a local because Release clears the one in the record.
  void* dc = Map().dc;
  surfaces.Release();
  EXPECT_EQ(Map().dc, nullptr);
  EXPECT_EQ(Map().width, 0);
  EXPECT_EQ(platform::LineTo(static_cast<platform::HDC>(dc), 1, 1), 0) << "the old device context is refused";
  EXPECT_EQ(surfaces.Picture(1), nullptr);
}

TEST_F(Surfaces, WithoutPicturesTheRestOfTheGaugeIsTheSize) {
  elements[1].x = 12;
  elements[1].y = 9;
  // The map has no size of its own here, so its place decides: 212 - 12 = 200 wide and 209 - 9 =
  // 200 high.
  Prepare([](int32_t id) { return id == kBackground ? Size{212, 209} : Size{}; }, 0, 0);
  EXPECT_EQ(Map().width, 200);
  EXPECT_EQ(Map().height, 200);
}

TEST_F(Surfaces, AnAbsurdSizeGetsNoSurface) {
  // A scale of about 4717 would make the map over 900000 pixels in each direction.
  Prepare(Sizes, 1000000, 0);
  EXPECT_EQ(Map().dc, nullptr) << "the module then skips its drawing, as without a surface";
}

} // namespace
