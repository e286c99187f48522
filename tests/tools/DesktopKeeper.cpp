#include <windows.h>

// Holds one hidden window for the length of a test run. Wine's desktop process leaves soon after the
// last window goes; each test program would then start a new one that inherits the test's output
// pipes, and ctest would wait about a second and a half for it after every test.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
