#pragma once
#include <windows.h>

#include <vector>

#include "core/ScreenGeometry.h"

inline ScreenRect ToScreenRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Every monitor's work area with its DPI.
std::vector<MonitorArea> MonitorAreas();
