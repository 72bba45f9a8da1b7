// Drawing the panel: the main panel window of the default panel, every gauge, as `mirl-sim run`
// draws it each frame and `render` draws it for each picture.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/render/bitmaps.h"
#include "simhost/render/gdi_text.h"
#include "simhost/render/panel_render.h"

namespace {

void MainPanelPicture(benchmark::State& state) {
  simhost::render::InstallTextRasteriser();
  simhost::HostOptions options;
  options.flight_model = true;
  simhost::Host h(options);
  const auto panel = simhost::ReadPanel(std::filesystem::path(MIRL_DATA_DIR) / "panels" / "default" / "panel.cfg",
                                        simhost::GaugeNames(h));
  h.Place(panel.Gauges());
  h.Advance(1.0);
  simhost::render::ModuleBitmaps bitmaps([&h](int32_t id) { return h.Bitmap(id); });
  const double light = state.range(0) / 100.0;
  for (auto _ : state) {
    cairo_surface_t* picture = simhost::render::RenderWindow(panel.windows[0], h, bitmaps, {.light_level = light});
    benchmark::DoNotOptimize(cairo_image_surface_get_data(picture));
    cairo_surface_destroy(picture);
  }
}
// In daylight, and at night, where every unlit element is drawn through a group to darken it.
BENCHMARK(MainPanelPicture)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

void MapLayerLines(benchmark::State& state) {
  platform::HDC dc = platform::CreateSurfaceDC(300, 314);
  platform::HPEN pen = platform::CreatePen(platform::PS_DOT, 1, platform::RGB(255, 255, 255));
  platform::SelectObject(dc, pen);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      platform::MoveToEx(dc, i % 300, 0, nullptr);
      platform::LineTo(dc, 299 - i % 300, 313);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::DeleteObject(pen);
  platform::DeleteDC(dc);
}
BENCHMARK(MapLayerLines);

} // namespace

BENCHMARK_MAIN();
