#pragma once
#include <windows.h>

#include "core/Colours.h"
#include "win/Handles.h"

// Draws a window and all its controls again, as after a re-layout: controls moved and resized in one go
// leave pieces of their old drawing behind.
void RedrawWhole(HWND window);

// A one-pixel dotted line: every other pixel set, as the windows' rules are drawn.
void DrawDottedLine(HDC dc, POINT from, POINT to, COLORREF colour);

// A 32-bit top-down DIB section; `bits` receives its pixels, one 0xAARRGGBB word each, row after row
// (alpha only where the bitmap is drawn with it).
HBITMAP CreateTopDownBitmap(HDC dc, SIZE size, void** bits);

// A bitmap resource of the program as a DIB section; empty when there is none.
UniqueBitmap LoadBitmapResource(int resourceId);
// Draws a bitmap stretched over a rectangle; an empty one draws nothing.
void DrawStretchedBitmap(HDC dc, HBITMAP bitmap, const RECT& target);
