// The least a Win32 program does to put a window on the screen: the yardstick for the program's start-up
// time and memory. Its window has the main window's frame style and size, so both ask the same of the
// window system (the main window is about 770 × 500 pixels at 96 DPI).
//
// Built a second time with FV_WITH_COMMON_CONTROLS, it also takes what every program with common
// controls 6 pays before its first window: the manifest and loading and starting comctl32.
#include <windows.h>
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
  WNDCLASSEXW windowClass{sizeof(windowClass)};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassExW(&windowClass)) return 1;
  const HWND window = CreateWindowExW(0, kClassName, L"Minimal window", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                                      WS_MINIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT, 770, 500, nullptr, nullptr,
                                      instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
