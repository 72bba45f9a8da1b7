// The ND's densest drawing pass (bench/nd_scene.h) timed in the Windows build, through the system's
// GDI on a DIB-section surface as the simulator hands the map layer out: milliseconds per pass in
// the rose and the arc: without navaid labels, with every label and line through the system's calls
// (DrawTextA, LineTo), and with the labels and solid lines drawn by the module into the surface's
// pixels (its label cache, DirectLines). bench/nd_wine.sh runs it under Wine.
//
//   mirl-nd-wine [SIMULATOR_FOLDER [PASSES]]
//
// The folder holds the NavData files (without it, a generated field of the same density).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/nd_scene.h"

namespace {

using namespace nd_bench;

struct Timing {
  double ms_per_pass;
  LabelStats labels;
  std::vector<uint32_t> picture; // the colours of the last pass
};

enum class Labels { None, DrawText, Cached, CachedOnly, LinesOnly };

Timing Time(NdMapStyle style, Labels kind, const char* folder, int passes) {
  const bool cached = kind == Labels::Cached || kind == Labels::CachedOnly;
  const bool direct = kind == Labels::Cached || kind == Labels::LinesOnly;
  Scene scene(style, folder);
  scene.in.navaid_names = scene.in.navaid_frequencies = kind != Labels::None;
  LabelCache* labels = cached ? &MapLabels() : nullptr;
  DirectLines lines;
  const MapData data = scene.Data();
  const Canvas canvas{.calls = &kPlatformCalls,
                      .dc = scene.dc,
                      .objects = &scene.objects,
                      .labels = labels,
                      .lines = direct ? &lines : nullptr};
  // The fonts found and, with the cache, every label made, before the passes timed.
  DrawMapPass(canvas, scene.in, data);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < passes; ++i) DrawMapPass(canvas, scene.in, data);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  Timing t{.ms_per_pass = spent.count() / passes, .labels = cached ? Stats(*labels) : LabelStats{}, .picture = {}};
  int32_t w = 0, h = 0, stride = 0;
  if (const uint32_t* p = platform::SurfacePixels(scene.dc, &w, &h, &stride)) {
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) t.picture.push_back(p[static_cast<std::ptrdiff_t>(y) * stride + x] & 0xFFFFFFu);
    }
  }
  if (cached) ForgetLabels(MapLabels());
  return t;
}

} // namespace

int main(int argc, char** argv) {
  const char* folder = argc > 1 ? argv[1] : nullptr;
  const int passes = argc > 2 ? std::atoi(argv[2]) : 50;
  if (passes <= 0) {
    std::fprintf(stderr, "usage: mirl-nd-wine [SIMULATOR_FOLDER [PASSES]]\n");
    return 2;
  }
  std::printf("%-6s %-22s %10s %8s %8s\n", "layout", "labels", "ms/pass", "kept", "refused");
  int status = 0;
  for (const NdMapStyle style : {NdMapStyle::Rose, NdMapStyle::Arc}) {
    std::vector<uint32_t> by_calls;
    for (const Labels kind : {Labels::None, Labels::DrawText, Labels::CachedOnly, Labels::LinesOnly, Labels::Cached}) {
      const Timing t = Time(style, kind, folder, passes);
      const char* name = kind == Labels::None         ? "no navaid labels"
                         : kind == Labels::DrawText   ? "DrawTextA every pass"
                         : kind == Labels::CachedOnly ? "labels by the module"
                         : kind == Labels::LinesOnly  ? "lines by the module"
                                                      : "by the module";
      std::printf("%-6s %-22s %10.2f %8d %8d\n", style == NdMapStyle::Arc ? "arc" : "rose", name, t.ms_per_pass,
                  t.labels.kept, t.labels.refused);
      if (kind == Labels::DrawText) by_calls = t.picture;
      if (kind == Labels::Cached || kind == Labels::CachedOnly || kind == Labels::LinesOnly) {
        if (by_calls.empty() || by_calls.size() != t.picture.size()) {
          std::printf("the surfaces' pixels could not be read: no pictures compared\n");
          status = 1;
          continue;
        }
        std::size_t differ = 0;
        for (std::size_t i = 0; i < by_calls.size(); ++i) differ += by_calls[i] != t.picture[i];
        std::printf("%-6s %-22s %zu pixels differ from the system's calls' picture\n", "", "", differ);
        if (differ != 0) status = 1;
      }
    }
  }
  return status;
}
