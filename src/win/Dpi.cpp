#include "win/Dpi.h"

#include "win/Handles.h"

namespace {
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);

GetDpiForWindowFn LookUpGetDpiForWindow() {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<GetDpiForWindowFn>(
                      reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")))
                : nullptr;
}
}  // namespace

int DpiForWindow(HWND window) {
  static const GetDpiForWindowFn getDpiForWindow = LookUpGetDpiForWindow();
  if (getDpiForWindow && window) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi) return static_cast<int>(dpi);
  }
  const WindowDC screen(nullptr);
  const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
  return dpi > 0 ? dpi : kDefaultDpi;
}

RECT TwipsToRect(HWND window, const TwipsRect& place) {
  const int dpi = DpiForWindow(window);
  const int left = TwipsToPixels(place.left, dpi), top = TwipsToPixels(place.top, dpi);
  return {left, top, left + TwipsToPixels(place.width, dpi), top + TwipsToPixels(place.height, dpi)};
}

void PlaceAt(HWND control, HWND dpiSource, const TwipsRect& place) {
  const RECT r = TwipsToRect(dpiSource, place);
  MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void SizeClientToTwips(HWND window, int widthTwips, int heightTwips, DWORD style, DWORD exStyle) {
  RECT frame{0, 0, Twips(window, widthTwips), Twips(window, heightTwips)};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
