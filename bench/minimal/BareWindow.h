#pragma once
#include <windows.h>

#include "core/Geometry.h"
#include "win/Controls.h"
#include "win/StartupTrace.h"

// What the yardstick programs share: a top-level window with the main window's frame style, not yet
// shown, the screen's DPI and the message loop.

// The main window is about 770 × 500 pixels at 96 DPI.
inline constexpr SIZE kMainWindowSize{770, 500};

inline bool RegisterBareClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* className, int backgroundColour) {
  WNDCLASSEXW windowClass{sizeof(windowClass)};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(backgroundColour);
  windowClass.lpszClassName = className;
  return RegisterClassExW(&windowClass) != 0;
}

inline HWND CreateBareWindow(HINSTANCE instance, WNDPROC procedure, const wchar_t* className, const wchar_t* title,
                             int backgroundColour, SIZE outer = kMainWindowSize, HMENU menu = nullptr) {
  if (!RegisterBareClass(instance, procedure, className, backgroundColour)) return nullptr;
  return CreateWindowExW(0, className, title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                         CW_USEDEFAULT, outer.cx, outer.cy, nullptr, menu, instance, nullptr);
}

// A visible child control at `at`, in the parent's client pixels.
inline HWND CreateChild(HWND parent, const ControlSpec& control, const Rect& at) {
  return CreateWindowExW(control.exStyle, control.className, control.text, WS_CHILD | WS_VISIBLE | control.style,
                         at.left, at.top, at.width(), at.height(), parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), GetModuleHandleW(nullptr), nullptr);
}

inline int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dotsPerInch;
}

inline int RunMessageLoop() {
  MSG message;
  for (;;) {
    TraceIdleIfNothingWaits();
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) return 0;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    TraceDispatched(message);
  }
}

// Lets every message that waits run now; a WM_QUIT among them is posted again for the loop.
inline void RunPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    TraceDispatched(message);
  }
}
