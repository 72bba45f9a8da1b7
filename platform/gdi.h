// The drawing subset the navigation display's map uses, with the names, arguments and meaning of the
// Windows calls: pens, fonts, stock objects, lines, rectangles, ellipses and text in rectangles on a
// device context.
//
// A device context here draws into a 32-bit pixel buffer (0x00RRGGBB per pixel, rows top to bottom)
// with a software rasteriser, pixel for pixel as the Windows calls do: lines leave out their end
// point, rectangles and ellipses fill the box from left/top up to but not including right/bottom,
// cosmetic dotted pens draw three pixels on and three off. Text needs glyphs, which this library
// does not carry: the host registers a text rasteriser (SetTextRasteriser) that draws the text into
// the same buffer. Without one DrawTextA measures nothing and draws nothing.
//
// Hosts make device contexts with CreateSurfaceDC; the module only draws on the ones it is given.
// Every handle is checked: a handle that is not (or no longer) an object of the right kind is
// refused the way Windows refuses it, with a zero answer, never by touching freed memory.
#pragma once

#include <cstdint>

#include "platform/export.h"

namespace platform {

struct DeviceContext;
struct GdiObject;

using HDC = DeviceContext*;
using HGDIOBJ = GdiObject*;
using HPEN = GdiObject*;
using HBRUSH = GdiObject*;
using HFONT = GdiObject*;
using COLORREF = uint32_t; // 0x00BBGGRR
using BOOL = int32_t;
using UINT = uint32_t;
using DWORD = uint32_t;

struct POINT {
  int32_t x, y;
};

struct RECT {
  int32_t left, top, right, bottom;
};

constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<COLORREF>(r) | static_cast<COLORREF>(g) << 8 | static_cast<COLORREF>(b) << 16;
}

// Pen styles.
inline constexpr int32_t PS_SOLID = 0;
inline constexpr int32_t PS_DASH = 1;
inline constexpr int32_t PS_DOT = 2;
inline constexpr int32_t PS_NULL = 5;

// Stock objects.
inline constexpr int32_t WHITE_BRUSH = 0;
inline constexpr int32_t BLACK_BRUSH = 4;
inline constexpr int32_t NULL_BRUSH = 5;
inline constexpr int32_t HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int32_t WHITE_PEN = 6;
inline constexpr int32_t BLACK_PEN = 7;
inline constexpr int32_t NULL_PEN = 8;

// Background modes.
inline constexpr int32_t TRANSPARENT = 1;
inline constexpr int32_t OPAQUE = 2;

// DrawTextA formats. DT_VCENTER centres vertically only together with DT_SINGLELINE.
inline constexpr UINT DT_TOP = 0x00;
inline constexpr UINT DT_LEFT = 0x00;
inline constexpr UINT DT_CENTER = 0x01;
inline constexpr UINT DT_RIGHT = 0x02;
inline constexpr UINT DT_VCENTER = 0x04;
inline constexpr UINT DT_BOTTOM = 0x08;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT DT_NOCLIP = 0x100;

inline constexpr int32_t FW_NORMAL = 400;
inline constexpr int32_t FW_BOLD = 700;
inline constexpr int kFaceNameChars = 32; // LF_FACESIZE, with its terminating zero

MIRL_PLATFORM_API HPEN CreatePen(int32_t style, int32_t width, COLORREF colour);
MIRL_PLATFORM_API HBRUSH CreateSolidBrush(COLORREF colour);
MIRL_PLATFORM_API HFONT CreateFontA(int32_t height, int32_t width, int32_t escapement, int32_t orientation,
                                    int32_t weight, DWORD italic, DWORD underline, DWORD strike_out, DWORD char_set,
                                    DWORD out_precision, DWORD clip_precision, DWORD quality, DWORD pitch_and_family,
                                    const char* face);
MIRL_PLATFORM_API HGDIOBJ GetStockObject(int32_t which);
// Returns the object of the same kind that was selected before, or null for a handle it refuses.
MIRL_PLATFORM_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Stock objects are never deleted. An object still selected into a device context is released when it
// is no longer selected anywhere; its handle is invalid from now on either way.
MIRL_PLATFORM_API BOOL DeleteObject(HGDIOBJ object);

MIRL_PLATFORM_API BOOL MoveToEx(HDC dc, int32_t x, int32_t y, POINT* previous);
// A line from the current position up to, but not including, (x, y), which becomes the current position.
MIRL_PLATFORM_API BOOL LineTo(HDC dc, int32_t x, int32_t y);
// Outline with the pen, inside filled with the brush, covering left ... right - 1 and top ... bottom - 1.
MIRL_PLATFORM_API BOOL Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
// The ellipse inscribed in the same box, outlined with the pen and filled with the brush.
MIRL_PLATFORM_API BOOL Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
// `count` -1: the text is zero-terminated. Returns the height of the drawn text, 0 on failure.
MIRL_PLATFORM_API int32_t DrawTextA(HDC dc, const char* text, int32_t count, RECT* rect, UINT format);
// Both return the previous value (0 for a refused device context).
MIRL_PLATFORM_API int32_t SetBkMode(HDC dc, int32_t mode);
MIRL_PLATFORM_API COLORREF SetTextColor(HDC dc, COLORREF colour);
MIRL_PLATFORM_API COLORREF SetBkColor(HDC dc, COLORREF colour);
MIRL_PLATFORM_API COLORREF GetPixel(HDC dc, int32_t x, int32_t y); // 0xFFFFFFFF outside the surface
// Finishes every drawing call made so far, before the caller touches a surface's pixels itself (the
// system's calls may be batched; here each has finished when it returns).
MIRL_PLATFORM_API BOOL GdiFlush();

// For hosts: a device context over its own pixel buffer of width x height pixels, cleared to black,
// with the Windows defaults selected (black pen, white brush, system font, opaque white background,
// black text, current position (0, 0)). Null for a size that is not positive or too large.
MIRL_PLATFORM_API HDC CreateSurfaceDC(int32_t width, int32_t height);
MIRL_PLATFORM_API BOOL DeleteDC(HDC dc);
// The buffer: `width` x `height` pixels 0x00RRGGBB, `stride` pixels from one row to the next. Null
// for a refused device context.
MIRL_PLATFORM_API uint32_t* SurfacePixels(HDC dc, int32_t* width, int32_t* height, int32_t* stride);

// What a text rasteriser is asked to draw: the text (not zero-terminated) in the font, colour and
// background mode selected, laid out in `rect` by `format`, into the device context's pixel buffer,
// clipped to `clip` (the rectangle, or the whole surface with DT_NOCLIP). It returns the height of
// the text it laid out.
struct TextRequest {
  uint32_t* pixels;
  int32_t width, height, stride;
  const char* text;
  int32_t length;
  RECT rect;
  RECT clip;
  UINT format;
  char face[kFaceNameChars];
  int32_t font_height; // as given to CreateFontA: > 0 cell height, < 0 character height, 0 default
  int32_t font_weight;
  COLORREF text_colour;
  COLORREF background_colour;
  int32_t background_mode;
};
using TextRasteriser = int32_t (*)(void* context, const TextRequest* request);
// One rasteriser for the process; null removes it.
MIRL_PLATFORM_API void SetTextRasteriser(TextRasteriser rasteriser, void* context);

} // namespace platform
