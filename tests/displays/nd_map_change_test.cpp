// The map pass recorded and played: the same pixels as the pass drawn directly, for a map whose
// calls the recording holds and for one so dense that the recorder draws the rest directly; and the
// pass key, which tells apart inputs that differ in a single bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "displays/nd_map.h"
#include "displays/nd_map_change.h"
#include "platform/gdi.h"
#if !defined(_WIN32)
#include "simhost/render/gdi_text.h" // labels through the host's text; on Windows the system draws them
#endif
#include "tests/displays/nd_navaid.h"

namespace {

using namespace mirl::displays::nd;
using mirl::NavDataKind;

// Surfaces and map frame share this size, so the map covers the whole picture that is compared.
constexpr int32_t kSize = 300;

// Owns one device context from construction to destruction, so it is kept as a local and not
// copied.
struct Surface {
  Surface() : dc(platform::CreateSurfaceDC(kSize, kSize)) {}
  ~Surface() {
    // A stock pen replaces whatever pen the last drawing call left selected, so the context does
    // not go away still holding one of the pass's pens.
    platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
    platform::DeleteDC(dc);
  }
  std::vector<uint32_t> Pixels() const {
    int32_t w = 0, h = 0, stride = 0;
    const uint32_t* p = platform::SurfacePixels(dc, &w, &h, &stride);
    std::vector<uint32_t> all;
    // Copies row by row because the stride may be wider than the picture; any padding stays out of
    // the comparison. The stride counts pixels, not bytes.
    for (int32_t y = 0; y < h; ++y) all.insert(all.end(), p + y * stride, p + y * stride + w);
    return all;
  }
  platform::HDC dc;
};

// A field of `count` navaids of every kind around the aircraft, labelled, and a traffic record.
struct Scene {
  explicit Scene(int count) {
    in.frame = MakeMapFrame(kSize, kSize, mirl::NdMapStyle::Rose, 40, 30.0);
    in.aircraft = {43.6, 7.2};
    in.nav1_frequency_bcd = 0x1090;
    const NavDataKind kinds[] = {NavDataKind::Vor, NavDataKind::Ndb, NavDataKind::Airport, NavDataKind::Intersection,
                                 NavDataKind::Ils};
    for (int i = 0; i < count; ++i) {
      // Lays the navaids on a 71 by 71 grid, latitude first. 3000 of them fit without two sharing
      // a place, while 40 fill only part of the first column, at longitude 6.7.
      navaids.push_back(nd_test::Navaid(kinds[i % 5], "NAV", "110.90", 43.2 + 0.8 * (i % 71) / 71.0,
                                        6.7 + 1.0 * (i / 71 % 71) / 71.0, 130));
    }
    traffic[0] = {.identifier = 7, .latitude_deg = 43.65f, .longitude_deg = 7.25f, .altitude_ft = 900.0f, .rest = {}};
  }
  // The result points into this scene, which must outlive it. Call it again after changing the
  // navaids, as their address and count are read here.
  MapData Data() {
    return {.gps_block = nullptr,
            .plan = {.entries = plan, .count = &plan_count, .loaded = &plan_loaded},
            .traffic = traffic,
            .traffic_count = 1,
            .navaids = navaids,
            .navaid_count = static_cast<int32_t>(navaids.size())};
  }
  MapInputs in;
  std::vector<mirl::NavDataRecord> navaids;
  mirl::FlightPlanEntry plan[4]{};
  int32_t plan_count = 0, plan_loaded = 0;
  mirl::TrafficRecord traffic[1]{};
};

class RecordedPass : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
#if !defined(_WIN32)
    // Must come before any drawing, since the labels pass through this rasteriser.
    simhost::render::InstallTextRasteriser();
#endif
  }
};

TEST_P(RecordedPass, DrawsWhatTheDirectPassDraws) {
  Scene scene(GetParam());
  const DrawingObjects objects = CreateDrawingObjects();
  Surface direct, played;
  // The reference picture. Both passes use the same drawing objects and inputs, so a pixel can
  // differ only through the recording.
  DrawMapPass({.calls = &kPlatformCalls, .dc = direct.dc, .objects = &objects}, scene.in, scene.Data());

  static RecordedCalls calls;
  // The static buffer survives from one parameter to the next, so the previous run's calls have to
  // be dropped.
  calls.size = 0;
  Recorder recorder{.calls = &calls, .target = played.dc};
  DrawMapPass({.calls = &kRecordingCalls, .dc = RecorderDc(recorder), .objects = &objects}, scene.in, scene.Data());
  // On overflow the recorder has already drawn to its target and the buffer no longer holds the
  // whole map, so playing is only for a recording that fitted.
  if (!recorder.drawn) Play(calls, played.dc, nullptr, objects);
  EXPECT_EQ(recorder.drawn, GetParam() > 1000) << "a dense map overflows the recording";
  EXPECT_EQ(played.Pixels(), direct.Pixels());
  const std::vector<uint32_t> drawn = direct.Pixels();
  // Guards against two blank pictures passing as equal: 40 navaids need more than 160 coloured
  // pixels, and even an empty field needs at least one.
  EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [](uint32_t p) { return p != 0; }), GetParam() * 4)
      << "symbols and labels to compare";

  static RecordedCalls again;
  again.size = 0;
  Recorder second{.calls = &again, .target = played.dc};
  DrawMapPass({.calls = &kRecordingCalls, .dc = RecorderDc(second), .objects = &objects}, scene.in, scene.Data());
  // Only complete recordings are compared.
  if (!second.drawn) {
    EXPECT_TRUE(again == calls) << "the same inputs record the same calls";
  }
  DrawingObjects made = objects;
  DeleteDrawingObjects(made);
}

// None, a few that fit the recording, and enough to overflow it. The count becomes the test's name
// suffix.
INSTANTIATE_TEST_SUITE_P(Navaids, RecordedPass, testing::Values(0, 40, 3000),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

TEST(PassKey, TellsApartInputsThatDifferInOneBit) {
  Scene scene(5);
  const DrawingObjects objects{};
  const PassState state{.objects = &objects, .navaid_searches = 3, .traffic_alert = 0, .flight_plan_loaded = 0};
  static PassKey a, b;
  ReadPassKey(a, scene.in, scene.Data(), state);
  ReadPassKey(b, scene.in, scene.Data(), state);
  EXPECT_TRUE(a == b);
  // Each call starts from a fresh scene and state equal to the originals, so changes never add up
  // and each is tested alone against key a.
  const auto differs = [&](auto change) {
    Scene changed(5);
    PassState s = state;
    change(changed, s);
    ReadPassKey(b, changed.in, changed.Data(), s);
    return !(a == b);
  };
  // nextafter moves to the neighbouring double, the smallest change the type can hold.
  EXPECT_TRUE(differs(
      [](Scene& c, PassState&) { c.in.aircraft.latitude_deg = std::nextafter(c.in.aircraft.latitude_deg, 90.0); }));
  EXPECT_TRUE(
      differs([](Scene& c, PassState&) { c.in.frame.heading_rad = std::nextafter(c.in.frame.heading_rad, 7.0); }));
  // The two zeros compare equal with ==, so the key has to compare bits, not numbers.
  EXPECT_TRUE(differs([](Scene& c, PassState&) { c.in.magnetic_variation_deg = -0.0; }))
      << "0 and -0 count as different readings";
  EXPECT_TRUE(differs([](Scene& c, PassState&) { c.in.active_waypoint = "CNM"; }));
  EXPECT_TRUE(differs([](Scene& c, PassState&) { c.traffic[0].altitude_ft += 1.0f; }));
  // The search count alone must change the key, even when the navaid records are the same.
  EXPECT_TRUE(differs([](Scene&, PassState& s) { s.navaid_searches = 4; }));
  EXPECT_TRUE(differs([](Scene&, PassState& s) { s.traffic_alert = 1; }));
  EXPECT_TRUE(differs([](Scene& c, PassState&) { c.plan_count = 2; }));
  // The remaining four records are unchanged; only the count tells the two scenes apart.
  EXPECT_TRUE(differs([](Scene& c, PassState&) { c.navaids.pop_back(); }));
}

} // namespace
