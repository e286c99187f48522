#pragma once
#include <windows.h>

// A one-pixel dotted line: every other pixel set, as the windows' rules are drawn.
void DrawDottedLine(HDC dc, POINT from, POINT to, COLORREF colour);

// Draws a bitmap resource stretched over a rectangle.
void DrawBitmapResource(HDC dc, int resourceId, const RECT& target);

inline constexpr COLORREF kLightGrey = RGB(192, 192, 192);
inline constexpr COLORREF kDarkGrey = RGB(64, 64, 64);
