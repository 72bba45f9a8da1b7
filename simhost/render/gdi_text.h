// Text on the drawing surfaces' device contexts, drawn with cairo into their pixel buffers: the text
// rasteriser the platform's DrawTextA asks for (platform/gdi.h).
#pragma once

#include "platform/gdi.h"

namespace simhost::render {

// Registers the rasteriser for the whole process; call once before frames run.
void InstallTextRasteriser();

// The rasteriser itself: lays out and draws one DrawTextA request; returns the text's height. Each
// device context's pixels keep one cairo surface, context and font from one text to the next.
int32_t RasteriseText(void* context, const platform::TextRequest* request);

// The same drawing on a surface and context made for this one request and destroyed after it.
int32_t RasteriseTextAlone(const platform::TextRequest* request);

} // namespace simhost::render
