// The least a Win32 program does to put a window on the screen: the yardstick for the program's start-up
// time and memory. Its window has the main window's frame style and size, so both ask the same of the
// window system.
//
// Built a second time with FV_WITH_COMMON_CONTROLS, it also takes what every program with common
// controls 6 pays before its first window: the manifest and loading and starting comctl32.
#include <windows.h>

#include "BareWindow.h"
#ifdef FV_WITH_COMMON_CONTROLS
#include <commctrl.h>
#endif

namespace {
constexpr wchar_t kClassName[] = L"MinimalWindow";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
#ifdef FV_WITH_COMMON_CONTROLS
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_USEREX_CLASSES};
  InitCommonControlsEx(&controls);
#endif
  const HWND window = CreateBareWindow(instance, Procedure, kClassName, L"Minimal window", COLOR_WINDOW);
  if (!window) return 1;
  ShowWindow(window, show);
  UpdateWindow(window);
  return RunMessageLoop();
}
