#pragma once
#include <windows.h>

#include "core/Geometry.h"

// The DPI a window is shown at: its own where Windows 10 1607 and later tell it, else its monitor's
// (Windows 8.1), else the system DPI.
int DpiForWindow(HWND window);
// A monitor's DPI where Windows 8.1 and later tell it, else the system DPI.
int DpiForMonitor(HMONITOR monitor);
// The system DPI: the same for every monitor, and fixed for the whole run.
int SystemDpi();
// A system metric at `dpi` where Windows 10 1607 and later give it; the system DPI's otherwise.
int SystemMetricForDpi(int index, int dpi);
// For a top-level window at WM_NCCREATE. Windows 10 1607 understands only the first kind of per-monitor
// awareness, which scales a window's frame with its DPI only when asked; later Windows do it unasked
// and refuse the request.
void ScaleFrameWithDpi(HWND window);

// Sizes a top-level window so that its client area has the designed size at `dpi`; the frame of these
// styles, as large as it is at that DPI where Windows can tell, comes on top of it.
void SizeClientToTwips(HWND window, int widthTwips, int heightTwips, DWORD style, DWORD exStyle, int dpi);
// The frame's size around a client area of the designed size at `dpi`.
SIZE OuterSizeOfTwipsClient(int widthTwips, int heightTwips, DWORD style, DWORD exStyle, int dpi);
// The same for a window designed by its client area's width and its frame's outer height.
void SizeClientWidthAndOuterHeightToTwips(HWND window, int clientWidthTwips, int outerHeightTwips, DWORD style,
                                          DWORD exStyle, int dpi);
