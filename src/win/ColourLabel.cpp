#include "win/ColourLabel.h"

#include "win/SystemColours.h"

void ColourLabel::Create(HWND parent) {
  Panel::Create(parent, COLOR_WINDOW, true);
  // Below its siblings: the font list is drawn over it.
  SetWindowPos(hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ColourLabel::SetColour(COLORREF colour) {
  colour_ = colour;
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void ColourLabel::Paint(HDC dc, const RECT& area) { FillRect(dc, &area, DcBrush(dc, colour_)); }
