#pragma once
#include <windows.h>

// A standard control (static, list box, edit box, button) as a window creates it among its children:
// visible, at no size until the window lays it out.
struct ControlSpec {
  const wchar_t* className;
  const wchar_t* text;
  DWORD style;
  DWORD exStyle = 0;
  int id = 0;
};

HWND CreateControl(HWND parent, const ControlSpec& wanted);
