// Leaving out work whose inputs did not change must not change a pixel: flights drawn with it and
// with every map pass drawn (MapRedrawEveryPass) give the same pictures, every window at many
// moments and the map's own picture far more often, and the same state the map writes. A sanitizer
// build flies the first part of each flight only.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/render/bitmaps.h"
#include "simhost/render/gdi_text.h"
#include "simhost/render/panel_render.h"
#include "simhost/scenario.h"

namespace {

namespace fs = std::filesystem;

fs::path Source(const std::string& relative) { return fs::path(MIRL_SOURCE_DIR) / relative; }

// The map layer of the ND's element table.
constexpr int kMapLayer = 1;

// A digest of a picture's bytes, word by word (FNV-1a over 64-bit words): equal pictures give equal
// digests, and two pictures that differ anywhere practically never do.
uint64_t Digest(const unsigned char* bytes, std::size_t size, uint64_t h = 14695981039346656037ull) {
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    std::memcpy(&w, bytes + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

struct Moment {
  double time_s;
  std::string what; // "window00-main-panel", "ND map", "state"
  uint64_t digest;
  bool operator==(const Moment&) const = default;
};

struct Flight {
  std::string panel, scenario;
  double window_every_s; // every window drawn this often
  double map_every_s;    // the map's picture and state kept this often
  double sanitized_s;    // how far a sanitizer build flies it (they are ten times slower)
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Flies the scenario over the panel and keeps the digest of every window at each `window_every_s`,
// of the map's picture and of the state it writes at each `map_every_s`.
std::vector<Moment> Fly(const Flight& flight, bool every_pass) {
  simhost::render::InstallTextRasteriser();
  simhost::Scenario scenario = simhost::ReadScenario(Source(flight.scenario));
  if (kSanitized) scenario = simhost::FlownUntil(scenario, flight.sanitized_s);
  simhost::HostOptions options =
      simhost::HostOptionsFor(scenario, {.flight_model = true, .navigation_data = simhost::DefaultNavigationData()});
  std::vector<Moment> seen;
  simhost::Panel panel;
  std::unique_ptr<simhost::render::ModuleBitmaps> bitmaps;
  double next_window_s = 0.0, next_map_s = 0.0;
  options.after_frame = [&](const simhost::Host& h) {
    const double t = h.Time();
    if (t >= next_map_s) {
      next_map_s += flight.map_every_s;
      for (const simhost::GaugePlacement& g : panel.Gauges()) {
        if (g.name != "ND" && g.name != "ND for VC") continue;
        const simhost::SurfacePicture* p = h.SurfaceOf(g.name, kMapLayer);
        if (p == nullptr) continue;
        seen.push_back(
            {t, g.name + " map",
             Digest(reinterpret_cast<const unsigned char*>(p->pixels.data()), p->pixels.size() * sizeof(uint32_t))});
      }
      std::string state;
      for (const char* name :
           {"TrafficAlert", "FlightPlanCount", "FlightPlanLoaded", "ClockMinutes", "ActiveWaypointEta"})
        state += h.ProbeState(name).value_or("-") + " ";
      uint32_t stride = 0;
      int32_t count = 0;
      const void* plan = h.StateArray("FlightPlanTable", &stride, &count);
      EXPECT_NE(plan, nullptr);
      seen.push_back(
          {t, "state " + state + "and the flight plan table",
           plan == nullptr ? 0 : Digest(static_cast<const unsigned char*>(plan), std::size_t{stride} * count)});
    }
    if (t < next_window_s) return;
    next_window_s += flight.window_every_s;
    for (const simhost::PanelWindow& w : panel.windows) {
      cairo_surface_t* picture = simhost::render::RenderWindow(w, h, *bitmaps);
      cairo_surface_flush(picture);
      const std::size_t size = static_cast<std::size_t>(cairo_image_surface_get_stride(picture)) *
                               static_cast<std::size_t>(cairo_image_surface_get_height(picture));
      seen.push_back({t, simhost::render::PictureName(w, 0.0), Digest(cairo_image_surface_get_data(picture), size)});
      cairo_surface_destroy(picture);
    }
  };
  simhost::Host h(options);
  bitmaps = std::make_unique<simhost::render::ModuleBitmaps>([&h](int32_t id) { return h.Bitmap(id); });
  panel = simhost::ReadPanel(Source(flight.panel), simhost::GaugeNames(h));
  h.Place(panel.Gauges());
  EXPECT_TRUE(h.SetState("MapRedrawEveryPass", every_pass ? 1.0 : 0.0));
  const simhost::ScenarioResult result = simhost::RunScenario(scenario, h, [](const std::string&) {});
  EXPECT_EQ(result.failures, std::vector<std::string>{});
  return seen;
}

class UnchangedPictures : public testing::TestWithParam<Flight> {};

TEST_P(UnchangedPictures, AreThoseOfDrawingEveryPass) {
  const std::vector<Moment> skipping = Fly(GetParam(), false);
  const std::vector<Moment> drawing = Fly(GetParam(), true);
  ASSERT_EQ(skipping.size(), drawing.size());
  ASSERT_GT(skipping.size(), 20u);
  int differing = 0;
  for (std::size_t i = 0; i < skipping.size() && differing < 10; ++i) {
    if (skipping[i] == drawing[i]) continue;
    ++differing;
    ADD_FAILURE() << "at " << skipping[i].time_s << " s, " << skipping[i].what << " differs from " << drawing[i].what
                  << " drawn at every pass";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flights, UnchangedPictures,
    testing::Values(Flight{"data/panels/default/panel.cfg", "data/scenarios/default.scn", 60.0, 1.0, 120.0},
                    Flight{"data/panels/nd/panel.cfg", "data/scenarios/nd_arc.scn", 20.0, 0.5, 30.0},
                    Flight{"data/panels/nd/panel.cfg", "data/scenarios/nd_plan.scn", 20.0, 0.5, 30.0},
                    Flight{"data/panels/nd/panel.cfg", "data/scenarios/nd_rose_ls.scn", 0.5, 0.1, 3.0},
                    Flight{"data/panels/nd/panel.cfg", "data/scenarios/nd_rose_nav.scn", 20.0, 0.5, 30.0}),
    [](const testing::TestParamInfo<Flight>& info) { return fs::path(info.param.scenario).stem().string(); });

} // namespace
