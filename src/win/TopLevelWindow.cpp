/*
 * Creates, sizes and places top-level windows and keeps them in step with the system's DPI and
 * colours. The sizing methods work from the stored styles and DPI, which the two CreateFrame
 * methods fill in, so one of those has to run first. Changes of colours and of settings that
 * affect them meet in OnColoursChanged.
 */
#include "win/TopLevelWindow.h"

#include "core/SettingChange.h"
#include "win/Dpi.h"
#include "win/Geometry.h"
#include "win/SystemColours.h"

// Stops the build if the constant ever differs from the Windows value.
static_assert(kSetHighContrast == SPI_SETHIGHCONTRAST);

void TopLevelWindow::CreateFrame(const Frame& frame, HWND owner, int x, int y) {
  style_ = frame.style;
  exStyle_ = frame.exStyle;
  CreateBound(frame.windowClass, frame.exStyle, frame.style, frame.title, x, y, 0, 0, owner);
  dpi_ = DpiForWindow(hwnd());
}

void TopLevelWindow::CreateFrameCentredOver(const Frame& frame, HWND owner, int widthTwips, int heightTwips) {
  const int ownerDpi = DpiForWindow(owner);
  const SIZE outer = OuterSizeOfTwipsClient(widthTwips, heightTwips, frame.style, frame.exStyle, ownerDpi);
  const Point at = ::CentreOver(WindowRectOf(owner), {outer.cx, outer.cy}, WorkAreaOf(owner));
  style_ = frame.style;
  exStyle_ = frame.exStyle;
  CreateBound(frame.windowClass, frame.exStyle, frame.style, frame.title, at.x, at.y, outer.cx, outer.cy, owner);
  dpi_ = DpiForWindow(hwnd());
  // The first size was worked out at the owner's DPI. If that is 96 and the window comes up at
  // 144, a client width of 1440 twips was made 96 pixels and has to become 144.
  if (dpi_ != ownerDpi) SizeClientToTwipsCentredOver(widthTwips, heightTwips, WindowRectOf(owner), WorkAreaOf(owner));
}

void TopLevelWindow::SizeClientToTwips(int widthTwips, int heightTwips) {
  ::SizeClientToTwips(hwnd(), widthTwips, heightTwips, style_, exStyle_, dpi_);
}

void TopLevelWindow::SizeClientWidthAndOuterHeightToTwips(int clientWidthTwips, int outerHeightTwips) {
  ::SizeClientWidthAndOuterHeightToTwips(hwnd(), clientWidthTwips, outerHeightTwips, style_, exStyle_, dpi_);
}

void TopLevelWindow::CentreOver(const Rect& over, const Rect& workArea) {
  const Rect outer = WindowRectOf(hwnd());
  PlaceFrame(hwnd(), ::CentreOver(over, {outer.width(), outer.height()}, workArea));
}

void TopLevelWindow::SizeClientToTwipsCentredOver(int widthTwips, int heightTwips, const Rect& over,
                                                  const Rect& workArea) {
  const SIZE outer = OuterSizeOfTwipsClient(widthTwips, heightTwips, style_, exStyle_, dpi_);
  const Size size{outer.cx, outer.cy};
  PlaceFrame(hwnd(), ::CentreOver(over, size, workArea), size);
}

void TopLevelWindow::OnColoursChanged() { RepaintInNewColours(hwnd()); }

bool TopLevelWindow::OnEraseBackground(HDC dc) { return EraseAsSurface(hwnd(), dc, SurfaceColour()) != 0; }

void TopLevelWindow::OnSystemColoursChanged() {
  OnColoursChanged();
  Default();
}

void TopLevelWindow::OnSettingChange(UINT action, const wchar_t* area) {
  // The area may be null, which is compared as an empty string.
  if (ChangesColours(action, area ? area : L"")) OnColoursChanged();
  Default();
}

void TopLevelWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  // Stored before the move, since resizing sends WM_SIZE at once and its handler may already lay
  // out by dpi().
  dpi_ = dpi;
  const Rect place = ToRect(suggested);
  PlaceFrame(hwnd(), place.origin(), Size{place.width(), place.height()});
  OnDpiTaken();
}
