#pragma once
#include <windows.h>

// Whether setting the state also activates the window, as SetWindowPos does unless told not to.
enum class Activation { Activate, Keep };

inline bool IsTopMost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Makes a window top-most or not, without moving or resizing it; each call sets the state outright. A
// window that is not top-most stays where it is when told so, and one already active is not activated
// again: that call would change nothing, and Wine would still make the main window a round trip for it.
inline void ApplyTopMost(HWND window, bool on, Activation activation = Activation::Activate) {
  const bool activationKept = activation == Activation::Keep || GetActiveWindow() == window;
  if (!on && !IsTopMost(window) && activationKept) return;
  SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | (activation == Activation::Keep ? SWP_NOACTIVATE : 0));
}
