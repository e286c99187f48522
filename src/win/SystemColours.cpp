/*
 * Turns designed colours into those of the current scheme and fills with them. The scheme is read
 * from the system on every call, so no copy here can go stale and a repaint is enough to show new
 * colours.
 */
#include "win/SystemColours.h"

#include "win/DesktopServices.h"
#include "win/Failure.h"

contrast::Scheme CurrentScheme() {
  return {{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_HOTLIGHT),
           GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)},
          Desktop().HighContrastOn()};
}

COLORREF CurrentColourOf(contrast::Part part, COLORREF designed, COLORREF background) {
  return contrast::ColourOf(part, designed, CurrentScheme(), background);
}

// The colour belongs to the DC and lasts until the next call for the same DC, so fill before
// asking for another colour.
HBRUSH DcBrush(HDC dc, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void FillSurface(HDC dc, const RECT& area, COLORREF designed) {
  FillRect(dc, &area, DcBrush(dc, CurrentColourOf(contrast::Part::Surface, designed)));
}

LRESULT EraseAsSurface(HWND window, HDC dc, COLORREF designed) {
  RECT client;
  GetClientRect(window, &client);
  FillSurface(dc, client, designed);
  return 1;
}

namespace {
BOOL CALLBACK TellColoursChanged(HWND control, LPARAM) {
  return AnswerReportingFailures(SystemCallback::ChildWindow, FALSE, [&] {
    // Sent rather than posted, so the controls have handled the change before the repaint is
    // requested.
    SendMessageW(control, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
  });
}
}  // namespace

void RepaintInNewColours(HWND window) {
  EnumChildWindows(window, &TellColoursChanged, 0);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
