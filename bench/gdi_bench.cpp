// The map layer's drawing calls on a 300 x 300 surface: 1000 lines, 500 labels and a clear, the
// work of a busy navigation display's drawing pass. Instructions of each part under callgrind:
//   bash bench/gdi_callgrind.sh [build/bin/mirl-bench]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "platform/gdi.h"
#include "simhost/render/gdi_text.h"

namespace {

constexpr int kSide = 300;
constexpr int kLines = 1000, kLabels = 500;
constexpr int kFixedPasses = 20; // bench/gdi_callgrind.sh divides by it

struct Pass {
  struct Line {
    int32_t x0, y0, x1, y1;
    int pen;
  };
  struct Label {
    char text[12];
    platform::RECT rect;
  };
  std::vector<Line> lines;
  std::vector<Label> labels;
};

// The same drawing every time: lines across and beyond the surface in the map's pens, labels of
// navaid identifiers and frequencies.
Pass MakePass() {
  Pass p;
  std::mt19937 random(2002);
  std::uniform_int_distribution<int32_t> coordinate(-60, kSide + 60), pen(0, 2), number(0, 999);
  for (int i = 0; i < kLines; ++i) p.lines.push_back({coordinate(random), coordinate(random), coordinate(random),
                                                      coordinate(random), pen(random)});
  for (int i = 0; i < kLabels; ++i) {
    Pass::Label l{};
    if (i % 2 == 0) std::snprintf(l.text, sizeof l.text, "N%03d", number(random));
    else std::snprintf(l.text, sizeof l.text, "11%d.%02d", number(random) % 8, number(random) % 100);
    const int32_t x = coordinate(random), y = coordinate(random);
    l.rect = {x, y, x + 40, y + 12};
    p.labels.push_back(l);
  }
  return p;
}

struct Objects {
  platform::HPEN pens[3] = {platform::CreatePen(platform::PS_SOLID, 1, platform::RGB(0x40, 0xFF, 0x40)),
                            platform::CreatePen(platform::PS_DOT, 1, platform::RGB(0xFF, 0xFF, 0xFF)),
                            platform::CreatePen(platform::PS_SOLID, 1, platform::RGB(0xFF, 0x00, 0xFF))};
  platform::HFONT font = platform::CreateFontA(10, 0, 0, 0, platform::FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
  ~Objects() {
    for (platform::HPEN p : pens) platform::DeleteObject(p);
    platform::DeleteObject(font);
  }
};

// Each part apart, so that callgrind can tell their costs (bench/gdi_callgrind.sh).
[[gnu::noinline]] void Clear(platform::HDC dc) {
  platform::SelectObject(dc, platform::GetStockObject(platform::NULL_PEN));
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_BRUSH));
  platform::Rectangle(dc, 0, 0, kSide + 1, kSide + 1); // without a pen, the box ends one pixel short
}

[[gnu::noinline]] void Lines(platform::HDC dc, const Pass& pass, const Objects& o) {
  platform::SetBkMode(dc, platform::TRANSPARENT);
  for (const Pass::Line& l : pass.lines) {
    platform::SelectObject(dc, o.pens[l.pen]);
    platform::MoveToEx(dc, l.x0, l.y0, nullptr);
    platform::LineTo(dc, l.x1, l.y1);
  }
}

[[gnu::noinline]] void Labels(platform::HDC dc, const Pass& pass, const Objects& o) {
  platform::SelectObject(dc, o.font);
  platform::SetTextColor(dc, platform::RGB(0xFF, 0xFF, 0xFF));
  for (const Pass::Label& l : pass.labels) {
    platform::RECT r = l.rect;
    platform::DrawTextA(dc, l.text, -1, &r, platform::DT_CENTER | platform::DT_VCENTER);
  }
}

[[gnu::noinline]] void DrawingPass(platform::HDC dc, const Pass& pass, const Objects& o) {
  Clear(dc);
  Lines(dc, pass, o);
  Labels(dc, pass, o);
}

void GdiPass(benchmark::State& state) {
  simhost::render::InstallTextRasteriser();
  const Pass pass = MakePass();
  const Objects objects;
  platform::HDC dc = platform::CreateSurfaceDC(kSide, kSide);
  // The fonts are found and loaded once for the process, before the passes counted.
  Labels(dc, pass, objects);
  for (auto _ : state) DrawingPass(dc, pass, objects);
  platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::SelectObject(dc, platform::GetStockObject(platform::WHITE_BRUSH));
  platform::DeleteDC(dc);
  platform::SetTextRasteriser(nullptr, nullptr);
}
BENCHMARK(GdiPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(GdiPass)->Name("GdiFixedPasses")->Iterations(kFixedPasses)->Unit(benchmark::kMicrosecond);

} // namespace
