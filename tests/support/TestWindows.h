#pragma once
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/Printers.h"
#include "support/WindowSearch.h"
#include "win/Window.h"

// The one plain visible top-level window of the tests, to put controls on or to stand in for another
// window. It counts the WM_APP messages it receives and runs `onApp` for each, so a test can see when
// pending messages were let run and act from inside them. `takes`, when set, is asked first about every
// message the typed handlers leave, and about WM_SYSCOMMAND: true when it has handled the message itself
// (the answer is 0).
class TestHost : public Window {
 public:
  explicit TestHost(int width = 600, int height = 300);
  void Post() { PostMessageW(hwnd(), WM_APP, 0, 0); }
  int appMessages = 0;
  std::function<void()> onApp;
  std::function<bool(UINT message, WPARAM wParam)> takes;

 protected:
  LRESULT OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSystemCommand(UINT command, LPARAM detail) override;
};

// A window's client area as drawn by its WM_PRINTCLIENT, as 0x00BBGGRR colours.
struct ClientImage {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  size_t count(COLORREF colour) const { return std::count(pixels.begin(), pixels.end(), colour); }
  // The pixels within `area`, as an image of their own.
  ClientImage cropped(const RECT& area) const;
  // The smallest rectangle around every pixel that is not `background`; empty when all of them are.
  RECT inkExtent(COLORREF background) const;
};
// What `draw` puts into a memory DC of `size`, which starts black.
ClientImage DrawnImage(SIZE size, const std::function<void(HDC dc)>& draw);
ClientImage CaptureClient(HWND window);
// The client area as it stands on the screen, stale pieces included.
ClientImage ShownClient(HWND window);

// The font a control holds, and what that font describes.
HFONT HeldFont(HWND control);
LOGFONTW FontOf(HWND control);

// Selects entry `index` of a list box and notifies its parent, as a click in the list does.
void SelectAsClick(HWND list, int index);
// A drop as the shell hands one over (WM_DROPFILES): a DROPFILES header, then the wide paths, each ended
// by a NUL, and a NUL. Whoever takes the message frees it.
HDROP MakeDrop(const std::vector<std::wstring>& paths);

// The centre of a window's outer rectangle, on the screen.
POINT WindowCentre(HWND window);

// Tells `window` that Windows has moved it to a monitor of `dpi`, with a suggested place off its centre and
// scaled from the DPI it was last told of, as the system suggests, and gives that place. Wine has one DPI for every
// monitor, so the tests say it themselves.
RECT SendDpiChange(HWND window, int dpi);
// How much taller the caption is at `dpi` than at the DPI Wine draws `window`'s frame at. A frame sized for
// the DPI it was told leaves its client area that much more height under Wine; on Windows this is 0.
int CaptionLeftOver(HWND window, int dpi);
