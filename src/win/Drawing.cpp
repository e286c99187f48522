/*
 * Small GDI helpers that keep no state between calls. Bitmaps come either from memory, with pixels
 * the caller fills, or from the program's resources, and are stretched onto a device context from
 * there.
 */
#include "win/Drawing.h"

#include <cstdlib>

void RedrawWhole(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); }

void DrawDottedLine(HDC dc, POINT from, POINT to, COLORREF colour) {
  const int dx = to.x - from.x, dy = to.y - from.y;
  // The longer axis sets the step count, so the dots keep their spacing at any slope. From (0,0)
  // to (10,4) there are 10 steps; i = 4 sets (4,1). Equal ends give 0 steps and one pixel, without
  // dividing by zero.
  const int steps = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
  for (int i = 0; i <= steps; i += 2) {
    const int x = steps ? from.x + dx * i / steps : from.x;
    const int y = steps ? from.y + dy * i / steps : from.y;
    SetPixelV(dc, x, y, colour);
  }
}

HBITMAP CreateTopDownBitmap(HDC dc, SIZE size, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  // A negative height puts the top row first in memory; a positive one would store the picture
  // bottom row first.
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

UniqueBitmap LoadBitmapResource(int resourceId) {
  return UniqueBitmap(static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void DrawStretchedBitmap(HDC dc, HBITMAP bitmap, const RECT& target) {
  if (!bitmap) return;
  BITMAP info{};
  GetObjectW(bitmap, sizeof(info), &info);
  const UniqueDC source(CreateCompatibleDC(dc));
  const ScopedSelect select(source.get(), bitmap);
  SetStretchBltMode(dc, HALFTONE);
  StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, source.get(), 0, 0,
             info.bmWidth, info.bmHeight, SRCCOPY);
}
