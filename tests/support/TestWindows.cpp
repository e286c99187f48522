/*
 * Provides a host window for controls under test, captures of what a window draws or shows, and
 * helpers that imitate clicks, DPI changes and file drops. Both captures go through DrawnImage,
 * which lets a callback draw into a memory bitmap and converts the result to COLORREF pixels that
 * tests can crop or search for ink. The imitated events are mostly sent rather than posted, so the
 * window has handled them when the helper returns.
 */
#include "support/TestWindows.h"

#include <shlobj.h>

#include "win/Dpi.h"
#include "win/Drawing.h"
#include "win/Handles.h"

TestHost::TestHost(int width, int height) {
  CreateBound({L"FontViewerTestHost", 0, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))}, 0,
              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, L"Test host", 100, 100, width, height, nullptr);
}

LRESULT TestHost::OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The test's hook is asked first, so a WM_APP message it takes is neither counted nor passed to
  // onApp.
  if (takes && takes(message, wParam)) return 0;
  if (message != WM_APP) return Window::OnOtherMessage(message, wParam, lParam);
  ++appMessages;
  if (onApp) onApp();
  return 0;
}

void TestHost::OnSystemCommand(UINT command, LPARAM detail) {
  // System commands arrive through this handler of their own, so the hook is asked here too, under
  // WM_SYSCOMMAND.
  if (!takes || !takes(WM_SYSCOMMAND, command)) Window::OnSystemCommand(command, detail);
}

ClientImage DrawnImage(SIZE size, const std::function<void(HDC dc)>& draw) {
  ClientImage image;
  image.width = size.cx;
  image.height = size.cy;
  void* bits = nullptr;
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueBitmap bitmap(CreateTopDownBitmap(dc.get(), size, &bits));
  {
    const ScopedSelect select(dc.get(), bitmap.get());
    draw(dc.get());
    // GDI may batch its drawing; without the flush, the bits read directly below could lack the
    // last calls.
    GdiFlush();
  }
  const auto* bgra = static_cast<const DWORD*>(bits);
  for (int i = 0; i < image.width * image.height; ++i) {
    const DWORD p = bgra[i];
    // The bitmap keeps red in the high byte and COLORREF in the low one: 0x00FF8000 becomes
    // RGB(255, 128, 0), which is 0x000080FF.
    image.pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
  }
  return image;
}

namespace {
// The client area as `draw` puts it into a memory DC.
template <typename Draw>
ClientImage CaptureClientWith(HWND window, Draw draw) {
  RECT client;
  GetClientRect(window, &client);
  return DrawnImage({client.right, client.bottom}, [&](HDC dc) { draw(dc, client.right, client.bottom); });
}
}  // namespace

ClientImage CaptureClient(HWND window) {
  return CaptureClientWith(window, [window](HDC dc, int, int) {
    // The window is asked to paint itself afresh into the DC, whereas ShownClient copies the
    // pixels it already shows.
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  });
}

ClientImage ShownClient(HWND window) {
  return CaptureClientWith(window, [window](HDC dc, int width, int height) {
    const WindowDC shown(window);
    BitBlt(dc, 0, 0, width, height, shown.get(), 0, 0, SRCCOPY);
  });
}

ClientImage ClientImage::cropped(const RECT& area) const {
  ClientImage part;
  part.width = area.right - area.left;
  part.height = area.bottom - area.top;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) part.pixels.push_back(at(x, y));
  return part;
}

RECT ClientImage::inkExtent(COLORREF background) const {
  // Starts inside out so that the first ink pixel sets every side: a lone one at (4, 2) gives {4,
  // 2, 5, 3}, right and bottom exclusive. With no ink, left never falls below right and the result
  // is an empty rectangle.
  RECT ink{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) == background) continue;
      ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
             std::max<LONG>(ink.bottom, y + 1)};
    }
  }
  return ink.left < ink.right ? ink : RECT{};
}

HFONT HeldFont(HWND control) { return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)); }

LOGFONTW FontOf(HWND control) {
  // Zeroed first, because a control that uses the system font answers null and the font then stays
  // all zero.
  LOGFONTW font{};
  GetObjectW(HeldFont(control), sizeof(font), &font);
  return font;
}

void SelectAsClick(HWND list, int index) {
  SendMessageW(list, LB_SETCURSEL, index, 0);
  // LB_SETCURSEL does not notify the parent as a real click does, so the notification is sent by
  // hand.
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

POINT WindowCentre(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

namespace {
// The DPI a test last told the window of; the system's until then.
constexpr wchar_t kToldDpi[] = L"FontViewerTestToldDpi";
}  // namespace

RECT SendDpiChange(HWND window, int dpi) {
  // A missing property reads as 0, meaning no change was sent yet. After going from 96 to 144, a
  // change to 192 therefore scales by 192/144: a width of 600 becomes 800.
  const auto told = reinterpret_cast<INT_PTR>(GetPropW(window, kToldDpi));
  const int from = told ? static_cast<int>(told) : DpiForWindow(window);
  RECT now;
  GetWindowRect(window, &now);
  const int width = MulDiv(now.right - now.left, dpi, from), height = MulDiv(now.bottom - now.top, dpi, from);
  RECT suggested{now.left + 40, now.top + 30, now.left + 40 + width, now.top + 30 + height};
  SetPropW(window, kToldDpi, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(dpi)));
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  return suggested;
}

int CaptionLeftOver(HWND window, int dpi) {
  return SystemMetricForDpi(SM_CYCAPTION, dpi) - SystemMetricForDpi(SM_CYCAPTION, DpiForWindow(window));
}

HDROP MakeDrop(const std::vector<std::wstring>& paths) {
  std::wstring names;
  // Each path ends in a NUL and one more closes the list, so "a" and "b" take five characters.
  for (const std::wstring& path : paths) names += path + L'\0';
  names += L'\0';
  // GHND zeroes the block, which leaves the drop point at (0, 0). The block is not freed here; it
  // passes to the caller.
  const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  // The offset of the names in bytes from the start of the block, directly after the header, where
  // the copy below puts them.
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(header + 1));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}
