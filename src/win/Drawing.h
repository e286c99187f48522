#pragma once
#include <windows.h>

// A one-pixel dotted line: every other pixel set, as the windows' rules are drawn.
void DrawDottedLine(HDC dc, POINT from, POINT to, COLORREF colour);

// A 32-bit top-down DIB section; `bits` receives its pixels, one 0x00RRGGBB word each, row after row.
HBITMAP CreateTopDownBitmap(HDC dc, SIZE size, void** bits);

// Draws a bitmap resource stretched over a rectangle.
void DrawBitmapResource(HDC dc, int resourceId, const RECT& target);

inline constexpr COLORREF kLightGrey = RGB(192, 192, 192);
inline constexpr COLORREF kDarkGrey = RGB(64, 64, 64);
