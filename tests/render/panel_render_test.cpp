// Panel windows as pictures: the default panel rendered headless, window sizes, where a point of a
// window lands on a gauge, and panel files with lines that are wrong.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/render/fonts.h"
#include "simhost/render/panel_render.h"
#include "simhost/render/render_command.h"

namespace {

namespace fs = std::filesystem;

// Paths are built on a source folder fixed at build time, so the tests find their data whatever
// the working directory is.
fs::path Source(const char* relative) { return fs::path(MIRL_SOURCE_DIR) / relative; }

// A folder that lives as long as the object: made in the constructor and removed with its contents
// in the destructor.
struct TempFolder {
  TempFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a writable, named string rather than a
    // temporary.
    std::string pattern = (fs::temp_directory_path() / "mirl-render-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// Rows are found by the stride, which may be wider than the picture. The top byte (alpha or
// unused) is masked off so that only colour is compared. There is no bounds check: x and y must
// lie inside the surface.
uint32_t PixelAt(cairo_surface_t* s, int x, int y) {
  uint32_t p = 0;
  std::memcpy(&p, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, 4);
  return p & 0xFFFFFF;
}

TEST(DefaultPanel, RendersEveryWindowAtEachTimeWithoutADisplay) {
  TempFolder out;
  simhost::render::RenderRequest request{.panel = Source("data/panels/default/panel.cfg"),
                                         .scenario = Source("data/scenarios/default.scn"),
                                         .out = out.path,
                                         .times = {0.0, 60.0}};
  std::ostringstream printed, errors;
  EXPECT_EQ(simhost::render::RenderPanel(request, printed, errors), 0) << errors.str();
  EXPECT_EQ(errors.str(), "") << "the default panel loads without warnings and its scenario passes";

  simhost::Host probe;
  const simhost::Panel panel = simhost::ReadPanel(request.panel, simhost::GaugeNames(probe));
  EXPECT_EQ(panel.Gauges().size(), static_cast<std::size_t>(host::kGaugeCount)) << "every gauge is on the panel";
  std::size_t pictures = 0;
  for (const simhost::PanelWindow& w : panel.windows) {
    for (const double t : request.times) {
      const fs::path file = out.path / simhost::render::PictureName(w, t);
      ASSERT_TRUE(fs::exists(file)) << file;
      EXPECT_NE(printed.str().find(file.string()), std::string::npos) << "the path is printed";
      cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
      ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
      if (w.width_mm > 0) {
        EXPECT_EQ(cairo_image_surface_get_width(png), w.width_mm) << w.section;
        EXPECT_EQ(cairo_image_surface_get_height(png), w.height_mm) << w.section;
      }
      // Every gauge covers its place: the middle of it is not the bare panel behind. A window
      // without a size (a virtual cockpit) is its gauges' extent and has no bare panel.
      if (w.width_mm <= 0) {
        cairo_surface_destroy(png);
        ++pictures;
        continue;
      }
      const uint32_t bare = PixelAt(png, cairo_image_surface_get_width(png) - 1, cairo_image_surface_get_height(png) - 1);
      for (const simhost::GaugePlacement& g : w.gauges) {
        if (g.w < 30) continue; // the small service gauges may be all black or all panel-coloured
        EXPECT_NE(PixelAt(png, g.x + g.w / 2, g.y + 2), bare) << g.name << " in " << w.section;
      }
      cairo_surface_destroy(png);
      ++pictures;
    }
  }
  EXPECT_EQ(pictures, panel.windows.size() * 2);
}

// Every text the default flight shows is drawn with every character it contains: a character that
// none of its font's faces has would show as a box or not at all.
TEST(DefaultPanel, DrawsEveryCharacterOfEveryTextThroughTheFlight) {
  TempFolder out;
  simhost::render::RenderRequest request{.panel = Source("data/panels/default/panel.cfg"),
                                         .scenario = Source("data/scenarios/default.scn"),
                                         .out = out.path,
                                         .times = {2.0, 36.0, 172.0, 600.0, 1000.0, 1132.0}};
  simhost::render::ForgetMissingGlyphs();
  std::ostringstream printed, errors;
  ASSERT_EQ(simhost::render::RenderPanel(request, printed, errors), 0) << errors.str();
  EXPECT_EQ(simhost::render::MissingGlyphs(), std::vector<std::string>{});
}

// The navigation display shows its map inside the compass ring only, as on the display itself:
// the map layer carries every navaid wherever it falls (40 NM around Nice: many beyond the ring),
// and no magenta navaid symbol or label shows beyond the ring, over the compass numbers or the
// corner texts. The heading target is held, so that no magenta marker stands on the ring itself.
struct MapMaskCase {
  const char* layout;
  int mode, style;
  double centre_x, centre_y, ring; // design pixels of the map
};
void PrintTo(const MapMaskCase& c, std::ostream* os) { *os << c.layout; }
class NdPicture : public ::testing::TestWithParam<MapMaskCase> {};

TEST_P(NdPicture, ShowsMapSymbolsOnlyInsideTheRing) {
  const MapMaskCase& c = GetParam();
  TempFolder out;
  const fs::path scenario = out.path / "nd.scn";
  std::ofstream(scenario) << "panel ND \"E/WD\" NavData\nflight-model off\n"
                          << "flightplan LFMN CNM LUC MRM LFML\n"
                          << "set OnGround_bool 0\nset Latitude_raw 4838847\nset Longitude_raw 5513782043788\n"
                          << "set Altitude_m 914\nset MagneticHeading_deg 250\nset TrueHeading_deg 250\n"
                          << "set AutopilotHeadingHold_bool 1\nset AutopilotHeadingTarget_deg 250\n"
                          << "state NDmode " << c.mode << "\nstate NDmapStyle " << c.style
                          << "\nstate NDrange 3\nstate NDrangeNm 40\nstate CSTR 1\nadvance 3\n";
  simhost::render::RenderRequest request{
      .panel = Source("data/panels/nd/panel.cfg"), .scenario = scenario, .out = out.path, .times = {3.0}};
  std::ostringstream printed, errors;
  ASSERT_EQ(simhost::render::RenderPanel(request, printed, errors), 0) << errors.str();
  cairo_surface_t* png = cairo_image_surface_create_from_png((out.path / "window00-nd-t3.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
  const double scale = w / 212.0; // the ND's background is 212 design pixels wide
  int inside = 0, beyond = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < static_cast<int>(200 * scale); ++x) {
      const uint32_t p = PixelAt(png, x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r < 150 || b < 150 || g > 100) continue; // magenta: navaids and the plan's end marks
      const double d = std::hypot(x + 0.5 - c.centre_x * scale, y + 0.5 - c.centre_y * scale) / scale;
      (d <= c.ring + 1.5 ? inside : beyond) += 1;
    }
  }
  cairo_surface_destroy(png);
  EXPECT_GT(inside, 500) << "navaids are drawn inside the ring";
  EXPECT_EQ(beyond, 0) << "magenta pixels beyond the ring";
}

INSTANTIATE_TEST_SUITE_P(Layouts, NdPicture,
                         ::testing::Values(MapMaskCase{"rose", 2, 0, 100, 109, 79},
                                           MapMaskCase{"arc", 3, 1, 100, 178, 139}));

// A gauge's own picture is its placement cut from the window's picture, pixel for pixel.
TEST(DefaultPanel, AGaugeAloneIsItsPlaceCutFromItsWindow) {
  TempFolder out;
  simhost::render::RenderRequest request{
      .panel = Source("data/panels/default/panel.cfg"), .out = out.path, .times = {1.0}, .gauges = {"Throttle", "PFD"}};
  std::ostringstream printed, errors;
  ASSERT_EQ(simhost::render::RenderPanel(request, printed, errors), 0) << errors.str();
  simhost::Host probe;
  const simhost::Panel panel = simhost::ReadPanel(request.panel, simhost::GaugeNames(probe));
  int cut = 0;
  for (const simhost::PanelWindow& w : panel.windows) {
    for (const simhost::GaugePlacement& g : w.gauges) {
      if (g.name != "Throttle" && g.name != "PFD") continue;
      cairo_surface_t* window =
          cairo_image_surface_create_from_png((out.path / simhost::render::PictureName(w, 1.0)).c_str());
      const fs::path file = out.path / simhost::render::GaugePictureName(w, g.name, 1.0);
      EXPECT_NE(printed.str().find(file.string()), std::string::npos) << "the path is printed";
      cairo_surface_t* alone = cairo_image_surface_create_from_png(file.c_str());
      ASSERT_EQ(cairo_surface_status(alone), CAIRO_STATUS_SUCCESS) << file;
      EXPECT_EQ(cairo_image_surface_get_width(alone), g.w);
      EXPECT_EQ(cairo_image_surface_get_height(alone), g.h);
      for (const auto& [x, y] : {std::pair{0, 0}, {g.w / 2, g.h / 2}, {g.w - 1, g.h - 1}})
        EXPECT_EQ(PixelAt(alone, x, y), PixelAt(window, g.x + x, g.y + y)) << g.name << " at " << x << "," << y;
      cairo_surface_destroy(alone);
      cairo_surface_destroy(window);
      ++cut;
    }
  }
  EXPECT_EQ(cut, 2);
  request.gauges = {"Nothing Such"};
  EXPECT_THROW(simhost::render::RenderPanel(request, printed, errors), simhost::Error);
}

// Pictures are written while the flight goes on; one that cannot be written still stops the run with
// its reason, after the paths of every picture before it, in the order asked for, and of none after.
TEST(DefaultPanel, APictureThatCannotBeWrittenStopsTheRunAfterThoseBeforeIt) {
  TempFolder out;
  simhost::render::RenderRequest request{
      .panel = Source("data/panels/default/panel.cfg"), .out = out.path, .times = {1.0, 2.0, 3.0}};
  simhost::Host probe;
  const simhost::Panel panel = simhost::ReadPanel(request.panel, simhost::GaugeNames(probe));
  ASSERT_GE(panel.windows.size(), 2u);
  std::string before;
  for (const simhost::PanelWindow& w : panel.windows)
    before += (out.path / simhost::render::PictureName(w, 1.0)).string() + "\n";
  before += (out.path / simhost::render::PictureName(panel.windows[0], 2.0)).string() + "\n";
  const fs::path blocked = out.path / simhost::render::PictureName(panel.windows[1], 2.0);
  fs::create_directories(blocked); // a folder where the picture would go
  std::ostringstream printed, errors;
  try {
    simhost::render::RenderPanel(request, printed, errors);
    ADD_FAILURE() << "a picture written over a folder";
  } catch (const simhost::Error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot write " + blocked.string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(printed.str(), before);
}

// The rejected texts cover an empty list, an empty item, a negative time, a word, more than 86400
// seconds, NaN and a trailing comma.
TEST(RenderTimes, AreCommaSeparatedSecondsWithinADay) {
  std::vector<double> t;
  EXPECT_TRUE(simhost::render::ParseTimes("0,12.5,30", t));
  EXPECT_EQ(t, (std::vector<double>{0, 12.5, 30}));
  for (const char* bad : {"", "1,,2", "-1", "abc", "1e9", "nan", "3,"}) EXPECT_FALSE(simhost::render::ParseTimes(bad, t)) << bad;
}

TEST(PictureNames, ComeFromTheSectionTitleAndTime) {
  simhost::PanelWindow w{.section = "Window01", .title = "Overhead / Pedestal"};
  EXPECT_EQ(simhost::render::PictureName(w, 30), "window01-overhead-pedestal-t30.png");
  EXPECT_EQ(simhost::render::PictureName(w, 2.5), "window01-overhead-pedestal-t2_5.png");
  EXPECT_EQ(simhost::render::PictureName({}, 0), "window-t0.png");
  EXPECT_EQ(simhost::render::GaugePictureName(w, "E/WD for VC", 2.5),
            "window01-overhead-pedestal-e-wd-for-vc-t2_5.png");
}

// Every pixel comes back as it was drawn: an odd width (rows padded in the surface), every channel
// value in each of red, green and blue at different places, and the corners.
TEST(Pictures, AreWrittenAsPngWithEveryPixelAsDrawn) {
  TempFolder folder;
  constexpr int kWidth = 257, kHeight = 3;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  unsigned char* data = cairo_image_surface_get_data(picture);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto rising = static_cast<uint32_t>(x % 256), falling = 255 - rising;
      const uint32_t pixel = rising << (8 * y) | falling << (8 * ((y + 1) % 3));
      std::memcpy(data + y * cairo_image_surface_get_stride(picture) + x * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(picture);
  const fs::path file = folder.path / "picture.png";
  simhost::render::WritePng(picture, file);
  cairo_surface_t* read = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(read), kWidth);
  ASSERT_EQ(cairo_image_surface_get_height(read), kHeight);
  EXPECT_EQ(cairo_image_surface_get_format(read), CAIRO_FORMAT_RGB24) << "an opaque picture has no alpha";
  int differ = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) differ += PixelAt(read, x, y) != PixelAt(picture, x, y);
  EXPECT_EQ(differ, 0);
  cairo_surface_destroy(read);

  const fs::path nowhere = folder.path / "no such folder" / "picture.png";
  try {
    simhost::render::WritePng(picture, nowhere);
    ADD_FAILURE() << "a picture written where no folder is";
  } catch (const simhost::Error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot write " + nowhere.string() + ": No such file or directory"),
              std::string::npos)
        << e.what();
  }
  cairo_surface_destroy(picture);
}

// Tests call Load first. The bitmap lookup captures the fixture and asks the host at call time, so
// both must outlive any drawing.
class PlacedPanel : public ::testing::Test {
 protected:
  // The order matters: the gauges parsed from the text are placed on the host before the frame is
  // run.
  void Load(const std::string& text) {
    panel = simhost::ParsePanel(text, "test.cfg", simhost::GaugeNames(host));
    host.Place(panel.Gauges());
    host.RunFrame();
  }
  simhost::Host host;
  simhost::Panel panel;
  simhost::render::ModuleBitmaps bitmaps{[this](int32_t id) { return host.Bitmap(id); }};
};

TEST_F(PlacedPanel, APointLandsOnTheTopmostGaugeInItsDesignPixels) {
  Load("[Window00]\nsize_mm=600,300\ngauge00=Mirl!FCU, 100, 50, 758, 198\ngauge01=Mirl!Warnings, 120, 60, 31, 65\n");
  const simhost::PanelWindow& w = panel.windows[0];
  const simhost::render::Size fcu = bitmaps.SizeOf(host.FindGauge("FCU")->elements[0].bitmap);
  ASSERT_FALSE(fcu.Empty()) << "the module carries no FCU picture";
  // The point is 61 pixels right of and 41 below the FCU's corner. Were the picture 379 wide, the
  // scale would be 2 and 61 / 2 would floor to 30.
  auto at = simhost::render::GaugeAt(w, host, bitmaps, 100 + 2 * 30 + 1, 50 + 2 * 20 + 1);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->gauge, "FCU");
  const double scale = 758.0 / fcu.width;
  EXPECT_EQ(at->x, static_cast<int>(std::floor(61 / scale))) << "panel pixels back to design pixels";
  EXPECT_EQ(at->y, static_cast<int>(std::floor(41 / (198.0 / fcu.height))));
  // This point lies inside both gauges. The expected x is 125 - 120 = 5, so Warnings is shown here
  // at its own size.
  at = simhost::render::GaugeAt(w, host, bitmaps, 125, 70);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->gauge, "Warnings") << "drawn last, so on top";
  EXPECT_EQ(at->x, 5);
  EXPECT_FALSE(simhost::render::GaugeAt(w, host, bitmaps, 10, 10));
  EXPECT_FALSE(simhost::render::GaugeAt(w, host, bitmaps, NAN, 10));
}

TEST_F(PlacedPanel, WindowsWithoutASizeTakeTheirGaugesExtent) {
  // The right edge is 10 + 379 = 389 and the bottom edge 20 + 99 = 119, so the offset from the
  // window's corner counts too.
  Load("[VCockpit01]\ngauge00=Mirl!FCU, 10, 20, 379, 99\n");
  const simhost::render::Size s = simhost::render::WindowSize(panel.windows[0], host, bitmaps);
  EXPECT_EQ(s.width, 389);
  EXPECT_EQ(s.height, 119);
}

TEST_F(PlacedPanel, MalformedLinesAreReportedAndTheRestStillRenders) {
  Load("[Window00]\nsize_mm=abc\nvisible=maybe\nthis line has no equals sign\n"
       "gauge00=Mirl!FCU, 0, 0, 379\ngauge01=Mirl!PFD, 0, x, 215, 200\ngauge02=Mirl!No Such Gauge, 0, 0, 10, 10\n");
  // The five are the bad size, the bad visibility, the line without an equals sign, the x where a
  // number belongs and the unknown gauge. The first gauge has no height and still counts as valid.
  EXPECT_EQ(panel.warnings.size(), 5u);
  for (const std::string& warning : panel.warnings) EXPECT_EQ(warning.rfind("test.cfg:", 0), 0u) << warning;
  ASSERT_EQ(panel.windows[0].gauges.size(), 1u);
  EXPECT_EQ(panel.windows[0].gauges[0].h, 0) << "no height: the background's proportions";
  cairo_surface_t* picture = simhost::render::RenderWindow(panel.windows[0], host, bitmaps);
  const simhost::render::Size fcu = bitmaps.SizeOf(host.FindGauge("FCU")->elements[0].bitmap);
  EXPECT_EQ(cairo_image_surface_get_width(picture), 379) << "a window without a size takes its gauges' extent";
  if (!fcu.Empty()) {
    // Multiplying before dividing keeps the integer result from losing the proportion; only the
    // final fraction is dropped.
    EXPECT_EQ(cairo_image_surface_get_height(picture), fcu.height * 379 / fcu.width);
  }
  cairo_surface_destroy(picture);
}

} // namespace
