#pragma once
#include <windows.h>

#include "core/Twips.h"

// The DPI a window is shown at: GetDpiForWindow where the system has it, the screen's otherwise.
int DpiForWindow(HWND window);

// The one conversion from designed twips to this window's pixels.
inline int Twips(HWND window, double twips) { return TwipsToPixels(twips, DpiForWindow(window)); }

// A designed place, in twips, in the pixels of `window`'s DPI.
RECT TwipsToRect(HWND window, const TwipsRect& place);
// Moves a control to its designed place, converted at `dpiSource`'s DPI.
void PlaceAt(HWND control, HWND dpiSource, const TwipsRect& place);
// Sizes a top-level window so that its client area has the designed size at its DPI; the frame of
// these styles comes on top of it.
void SizeClientToTwips(HWND window, int widthTwips, int heightTwips, DWORD style, DWORD exStyle);
