// The map's labels drawn from the host's own text, kept: each label (its font, rectangle size and
// text) is drawn once with DrawTextA, white on black, on a scratch surface of the module's own, and
// kept as the coverage its pixels show; from then on the label is put on the map by compositing that
// coverage in the label's colour, as the host's text drawing does, instead of laying out and
// rasterising its glyphs again. A densest map's thousands of labels then cost about a copy of their
// pixels.
//
// The cache never guesses: a label is only kept when its coverage is grey (the same in every
// channel) and when compositing it over a patterned background gives exactly the colours DrawTextA
// gives over the same background; otherwise that label goes on being drawn with DrawTextA. What is
// kept is made once per label and place on the map, not per drawing pass, in fixed tables.
#pragma once

#include <cstdint>

#include "platform/gdi.h"

namespace mirl::displays::nd {

struct LabelCache;

// The module's one cache of map labels.
LabelCache& MapLabels();

// Forgets every label and deletes the scratch surface; the next label starts afresh. Called before
// the fonts the labels were drawn in are deleted (their handles may come back for other fonts).
void ForgetLabels(LabelCache& cache);

// The surface the labels of a drawing pass go on, asked for once per pass; null forgets it. Labels
// drawn on any other device context take the DrawTextA path. The font and text colour are unknown
// until noted.
void LabelTarget(LabelCache& cache, platform::HDC dc);
// The font and text colour just selected into the target (the calls that select them stay the
// caller's).
void NoteLabelFont(LabelCache& cache, platform::HFONT font);
void NoteLabelColour(LabelCache& cache, platform::COLORREF colour);

// What DrawTextA(dc, text, length, rect, DT_CENTER | DT_VCENTER) draws with the noted font, text
// colour and a transparent background, pixel for pixel. False when the label cannot come from the
// cache: the caller draws it with DrawTextA.
bool DrawLabel(LabelCache& cache, platform::HDC dc, const char* text, int32_t length, const platform::RECT& rect);

// What the cache holds, for tests and benchmarks.
struct LabelStats {
  int32_t kept = 0;    // labels kept as coverage
  int32_t refused = 0; // labels that DrawTextA keeps drawing
  int32_t made = 0;    // labels drawn on the scratch surface since the start
};
LabelStats Stats(const LabelCache& cache);

} // namespace mirl::displays::nd
