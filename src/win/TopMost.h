#pragma once
#include <windows.h>

// Whether setting the state also activates the window, as SetWindowPos does unless told not to.
enum class Activation { Activate, Keep };

// Makes a window top-most or not, without moving or resizing it; each call sets the state outright.
inline void ApplyTopMost(HWND window, bool on, Activation activation = Activation::Activate) {
  SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | (activation == Activation::Keep ? SWP_NOACTIVATE : 0));
}

inline bool IsTopMost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
