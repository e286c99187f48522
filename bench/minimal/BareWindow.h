#pragma once
#include <windows.h>

// What the yardstick programs share: a top-level window with the main window's frame style and size (the
// main window is about 770 × 500 pixels at 96 DPI), not yet shown, and the message loop.
inline HWND CreateBareWindow(HINSTANCE instance, WNDPROC procedure, const wchar_t* className, const wchar_t* title,
                             int backgroundColour) {
  WNDCLASSEXW windowClass{sizeof(windowClass)};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(backgroundColour);
  windowClass.lpszClassName = className;
  if (!RegisterClassExW(&windowClass)) return nullptr;
  return CreateWindowExW(0, className, title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                         CW_USEDEFAULT, 770, 500, nullptr, nullptr, instance, nullptr);
}

inline int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
