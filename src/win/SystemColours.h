#pragma once
#include <windows.h>

#include "core/Contrast.h"

// The colour scheme the windows are drawn in now: the system's colours and its high-contrast setting.
contrast::Scheme CurrentScheme();
// The colour of a part in the current scheme (contrast::ColourOf).
COLORREF CurrentColourOf(contrast::Part part, COLORREF designed, COLORREF background = 0);

// The DC's own brush, set to `colour`: for fills, and for WM_CTLCOLOR* answers, which the control uses
// with the same DC.
HBRUSH DcBrush(HDC dc, COLORREF colour);
// Fills `area` as a surface designed in `designed`.
void FillSurface(HDC dc, const RECT& area, COLORREF designed);
// A window's WM_ERASEBKGND: its whole client area as a surface designed in `designed`.
LRESULT EraseAsSurface(HWND window, HDC dc, COLORREF designed);

// After the system's colours or settings changed: tells every control in the top-level `window` (common
// controls keep their own copy of the colours) and repaints the window and all it holds.
void RepaintInNewColours(HWND window);
