#include "win/TopLevelWindow.h"

#include "win/Dpi.h"
#include "win/Geometry.h"
#include "win/SystemColours.h"

void TopLevelWindow::CreateFrame(const Frame& frame, HWND owner, int x, int y) {
  style_ = frame.style;
  exStyle_ = frame.exStyle;
  CreateBound(frame.windowClass, frame.exStyle, frame.style, frame.title, x, y, 0, 0, owner);
  dpi_ = DpiForWindow(hwnd());
}

void TopLevelWindow::SizeClientToTwips(int widthTwips, int heightTwips) {
  ::SizeClientToTwips(hwnd(), widthTwips, heightTwips, style_, exStyle_, dpi_);
}

void TopLevelWindow::SizeClientWidthAndOuterHeightToTwips(int clientWidthTwips, int outerHeightTwips) {
  ::SizeClientWidthAndOuterHeightToTwips(hwnd(), clientWidthTwips, outerHeightTwips, style_, exStyle_, dpi_);
}

void TopLevelWindow::CentreOver(const Rect& over, const Rect& workArea) {
  const Rect outer = WindowRectOf(hwnd());
  MoveOrigin(hwnd(), ::CentreOver(over, {outer.width(), outer.height()}, workArea));
}

void TopLevelWindow::OnColoursChanged() { RepaintInNewColours(hwnd()); }

void TopLevelWindow::TakeDpi(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  MoveToSuggestedRect(hwnd(), suggested);
  OnDpiChanged();
}

LRESULT TopLevelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return EraseAsSurface(hwnd(), reinterpret_cast<HDC>(wParam), SurfaceColour());
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      OnColoursChanged();
      return DefaultHandling(message, wParam, lParam);
    case WM_DPICHANGED:
      TakeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (const HBRUSH brush = OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
        return reinterpret_cast<LRESULT>(brush);
      return DefaultHandling(message, wParam, lParam);
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    default:
      return OnOtherMessage(message, wParam, lParam);
  }
}
