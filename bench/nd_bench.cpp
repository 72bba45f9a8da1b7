// The ND's densest drawing pass: 5000 navaids around Frankfurt at 320 NM with names and
// frequencies, a 100-waypoint flight plan copied from a GPS block, and 96 traffic, on a surface of
// the default panel's ND size, in the rose and the arc, with and without leaving out the items that
// lie wholly off the surface, with every label and line through the platform's calls (the labels
// by the host's text rasteriser) or drawn by the module into the surface's pixels: labels from its
// cache of them (displays/nd_labels.h), solid lines by the platform's rasteriser (DirectLines). The text is the host's own, as mirl-sim
// draws it: the figure is what a pass costs where users fly.
//
// The navaids come from the simulator folder MIRL_ND_BENCH_FOLDER names (bench/nd_callgrind.sh
// imports one from Debian's flightgear-data-base); without it, from a generated field of the same
// density. The counters report the drawing calls of one pass.
//   bash bench/nd_callgrind.sh [build/bin/mirl-bench]
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/nd_scene.h"
#include "simhost/render/gdi_text.h"

namespace {

using namespace nd_bench;

const char* Folder() { return std::getenv("MIRL_ND_BENCH_FOLDER"); }

// The pass measured, kept out of line so that callgrind can count it alone (--toggle-collect).
[[gnu::noinline]] bool MeasuredPass(const Canvas& canvas, const MapInputs& in, const MapData& data) {
  return DrawMapPass(canvas, in, data);
}

// The drawing calls of one pass, by a table that counts them on their way to the platform.
struct CallCount {
  long lines = 0, ellipses = 0, rectangles = 0, texts = 0, selections = 0;
};
CallCount counted;
// clang-format off
const DrawingCalls kCounting = {
    .select_object = [](platform::HDC dc, platform::HGDIOBJ o) { ++counted.selections; return platform::SelectObject(dc, o); },
    .stock_object = platform::GetStockObject,
    .move_to = platform::MoveToEx,
    .line_to = [](platform::HDC dc, int32_t x, int32_t y) { ++counted.lines; return platform::LineTo(dc, x, y); },
    .rectangle = [](platform::HDC dc, int32_t l, int32_t t, int32_t r, int32_t b) { ++counted.rectangles; return platform::Rectangle(dc, l, t, r, b); },
    .ellipse = [](platform::HDC dc, int32_t l, int32_t t, int32_t r, int32_t b) { ++counted.ellipses; return platform::Ellipse(dc, l, t, r, b); },
    .draw_text = [](platform::HDC dc, const char* s, int32_t n, platform::RECT* r, platform::UINT f) { ++counted.texts; return platform::DrawTextA(dc, s, n, r, f); },
    .text_colour = platform::SetTextColor,
    .background_mode = platform::SetBkMode,
};
// clang-format on

void NdDensestPass(benchmark::State& state) {
  simhost::render::InstallTextRasteriser();
  Scene scene(state.range(1) != 0 ? NdMapStyle::Arc : NdMapStyle::Rose, Folder());
  const bool cull = state.range(0) != 0;
  LabelCache* labels = state.range(2) != 0 ? &MapLabels() : nullptr;
  DirectLines lines;
  DirectLines* direct = state.range(2) != 0 ? &lines : nullptr;
  const MapData data = scene.Data();
  counted = {};
  // Not counted by callgrind: the pass that counts the calls, which also finds the fonts and, with
  // the cache, makes every label (NdFirstPass measures that).
  DrawMapPass(
      {.calls = &kCounting, .dc = scene.dc, .objects = &scene.objects, .cull = cull, .labels = labels, .lines = direct},
      scene.in, data);
  const Canvas canvas{.calls = &kPlatformCalls,
                      .dc = scene.dc,
                      .objects = &scene.objects,
                      .cull = cull,
                      .labels = labels,
                      .lines = direct};
  for (auto _ : state) benchmark::DoNotOptimize(MeasuredPass(canvas, scene.in, data));
  if (labels != nullptr) {
    state.counters["labels_kept"] = Stats(*labels).kept;
    state.counters["labels_refused"] = Stats(*labels).refused;
  }
  state.counters["navaids"] = static_cast<double>(scene.navaids.size());
  state.counters["lines"] = static_cast<double>(counted.lines);
  state.counters["ellipses"] = static_cast<double>(counted.ellipses);
  state.counters["rectangles"] = static_cast<double>(counted.rectangles);
  state.counters["texts"] = static_cast<double>(counted.texts);
  state.counters["selections"] = static_cast<double>(counted.selections);
  state.counters["drawing_calls"] =
      static_cast<double>(counted.lines + counted.ellipses + counted.rectangles + counted.texts);
}
// The rose, NAV mode, and the arc, whose map reaches far ahead and hardly behind.
BENCHMARK(NdDensestPass)->ArgNames({"cull", "arc", "direct"})->ArgsProduct({{0, 1}, {0, 1}, {0, 1}});
// A fixed count, so that an instruction count divides into a per-pass figure.
BENCHMARK(NdDensestPass)
    ->Name("NdDensestPassFixed")
    ->ArgNames({"cull", "arc", "direct"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Iterations(20);

// The first pass over a new place with the cache empty: every label drawn by the host twice (its
// coverage, and the check against its colour) and kept.
void NdFirstPass(benchmark::State& state) {
  simhost::render::InstallTextRasteriser();
  Scene scene(NdMapStyle::Rose, Folder());
  const MapData data = scene.Data();
  DirectLines lines;
  const Canvas canvas{
      .calls = &kPlatformCalls, .dc = scene.dc, .objects = &scene.objects, .labels = &MapLabels(), .lines = &lines};
  // The fonts are found and loaded once for the process, before the pass counted.
  DrawMapPass({.calls = &kPlatformCalls, .dc = scene.dc, .objects = &scene.objects}, scene.in, data);
  for (auto _ : state) {
    ForgetLabels(MapLabels());
    benchmark::DoNotOptimize(MeasuredPass(canvas, scene.in, data));
  }
}
BENCHMARK(NdFirstPass)->Name("NdFirstPassFixed")->Iterations(1);

} // namespace
