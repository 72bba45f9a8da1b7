// The drawing calls on Windows: the system's GDI on the device context the host hands out. Our
// handle types stand for the system's handles, which pass through unchanged. A host's surface is a
// memory device context over a 32-bit top-down DIB section, whose pixels are 0x00RRGGBB like ours.
#include "platform/gdi.h"

#include <windows.h>

#include <cstring>

namespace platform {
namespace {

// Big enough for any display, small enough that width x height x 4 never overflows.
constexpr int32_t kMaxSurfaceSide = 8192;

::HDC Real(HDC dc) { return reinterpret_cast<::HDC>(dc); }
::HGDIOBJ Real(HGDIOBJ object) { return reinterpret_cast<::HGDIOBJ>(object); }
HGDIOBJ Ours(::HGDIOBJ object) { return reinterpret_cast<HGDIOBJ>(object); }

// The DIB section selected into a surface, or false for a device context that has none.
bool SurfaceOf(HDC dc, DIBSECTION& section) {
  if (dc == nullptr) return false;
  const ::HGDIOBJ bitmap = GetCurrentObject(Real(dc), OBJ_BITMAP);
  return bitmap != nullptr && GetObjectA(bitmap, sizeof section, &section) == sizeof section &&
         section.dsBm.bmBits != nullptr && section.dsBm.bmBitsPixel == 32;
}

} // namespace

HPEN CreatePen(int32_t style, int32_t width, COLORREF colour) { return Ours(::CreatePen(style, width, colour)); }
HBRUSH CreateSolidBrush(COLORREF colour) { return Ours(::CreateSolidBrush(colour)); }

HFONT CreateFontA(int32_t height, int32_t width, int32_t escapement, int32_t orientation, int32_t weight, DWORD italic,
                  DWORD underline, DWORD strike_out, DWORD char_set, DWORD out_precision, DWORD clip_precision,
                  DWORD quality, DWORD pitch_and_family, const char* face) {
  return Ours(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strike_out, char_set,
                            out_precision, clip_precision, quality, pitch_and_family, face));
}

HGDIOBJ GetStockObject(int32_t which) { return Ours(::GetStockObject(which)); }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (dc == nullptr || object == nullptr) return nullptr;
  const ::HGDIOBJ previous = ::SelectObject(Real(dc), Real(object));
  return previous == HGDI_ERROR ? nullptr : Ours(previous);
}

BOOL DeleteObject(HGDIOBJ object) { return object == nullptr ? 0 : ::DeleteObject(Real(object)); }

BOOL MoveToEx(HDC dc, int32_t x, int32_t y, POINT* previous) {
  static_assert(sizeof(POINT) == sizeof(::POINT));
  return ::MoveToEx(Real(dc), x, y, reinterpret_cast<::POINT*>(previous));
}

BOOL LineTo(HDC dc, int32_t x, int32_t y) { return ::LineTo(Real(dc), x, y); }
BOOL Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return ::Rectangle(Real(dc), left, top, right, bottom);
}
BOOL Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return ::Ellipse(Real(dc), left, top, right, bottom);
}

int32_t DrawTextA(HDC dc, const char* text, int32_t count, RECT* rect, UINT format) {
  static_assert(sizeof(RECT) == sizeof(::RECT));
  if (text == nullptr || rect == nullptr) return 0;
  return ::DrawTextA(Real(dc), text, count, reinterpret_cast<::RECT*>(rect), format);
}

int32_t SetBkMode(HDC dc, int32_t mode) { return ::SetBkMode(Real(dc), mode); }

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  const ::COLORREF previous = ::SetTextColor(Real(dc), colour);
  return previous == CLR_INVALID ? 0 : previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  const ::COLORREF previous = ::SetBkColor(Real(dc), colour);
  return previous == CLR_INVALID ? 0 : previous;
}

COLORREF GetPixel(HDC dc, int32_t x, int32_t y) { return ::GetPixel(Real(dc), x, y); }

BOOL GdiFlush() { return ::GdiFlush(); }

HDC CreateSurfaceDC(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
  const ::HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height; // top-down: row 0 first, as our buffers
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) {
    if (bitmap != nullptr) ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return nullptr;
  }
  std::memset(bits, 0, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
  ::SelectObject(dc, bitmap);
  return reinterpret_cast<HDC>(dc);
}

BOOL DeleteDC(HDC dc) {
  if (dc == nullptr) return 0;
  // The surface's own DIB section goes with it; a device context's default bitmap is the system's.
  DIBSECTION section{};
  const ::HGDIOBJ bitmap = SurfaceOf(dc, section) ? GetCurrentObject(Real(dc), OBJ_BITMAP) : nullptr;
  const BOOL done = ::DeleteDC(Real(dc));
  if (done && bitmap != nullptr) ::DeleteObject(bitmap);
  return done;
}

uint32_t* SurfacePixels(HDC dc, int32_t* width, int32_t* height, int32_t* stride) {
  DIBSECTION section{};
  if (!SurfaceOf(dc, section)) return nullptr;
  ::GdiFlush(); // the system may still be drawing into the bits
  if (width != nullptr) *width = section.dsBm.bmWidth;
  if (height != nullptr) *height = section.dsBm.bmHeight < 0 ? -section.dsBm.bmHeight : section.dsBm.bmHeight;
  if (stride != nullptr) *stride = section.dsBm.bmWidthBytes / 4;
  return static_cast<uint32_t*>(section.dsBm.bmBits);
}

// The system draws text itself.
void SetTextRasteriser(TextRasteriser, void*) {}

} // namespace platform
