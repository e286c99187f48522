#pragma once
#include <windows.h>

// A standard control (static, list box, edit box, button, toolbar) as a window creates it among its
// children: visible, at no size until the window lays it out. A pop-up control (a tool tip) is owned by
// the window instead, and hidden until it is shown.
struct ControlSpec {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;
  DWORD exStyle = 0;
  int id = 0;
};

HWND CreateControl(HWND parent, const ControlSpec& wanted);
