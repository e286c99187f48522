#pragma once
#include <windows.h>

#include <optional>
#include <vector>

#include "core/Geometry.h"

// Windows' rectangles in the program's own terms and back: the one place where they are converted.
inline Rect ToRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
inline RECT ToRECT(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// A window's outer rectangle on the screen.
Rect WindowRectOf(HWND window);
// The primary monitor's whole screen.
Rect PrimaryScreen();

// A monitor's whole area and its work area, on the screen.
struct MonitorRects {
  Rect monitor, workArea;
};
MonitorRects MonitorRectsOf(HMONITOR monitor);
// The work area of the monitor that holds most of `window`; of the primary monitor without a window.
Rect WorkAreaOf(HWND window);
// Every monitor's work area with its DPI.
std::vector<MonitorArea> MonitorAreas();

// Moves a child to `place` in its parent's client area, repainting it.
void MoveTo(HWND control, const Rect& place);
// The same for a place designed in twips, converted at `dpi`.
void MoveTo(HWND control, const TwipsRect& place, int dpi);
// Shows or hides a child, or moves it, leaving what it uncovers to be erased at the next paint, where the
// system would erase the parent and the frames of the children it clips at once, at every such change.
// Focus stays where it is, even on a child hidden.
void ShowLeavingErase(HWND control, bool shown);
void MoveLeavingErase(HWND control, const TwipsRect& place, int dpi);
// Moves a top-level window's frame to `corner`, sizes it to `size`, or both, keeping its z-order and the
// activation.
void PlaceFrame(HWND window, std::optional<Point> corner, std::optional<Size> size = std::nullopt);
