#pragma once
#include <windows.h>

#include <optional>

#include "core/Geometry.h"

// Where the main window opens: the place saved at the last close when the user asked for it, as long as
// its title bar could be taken hold of there. Nothing otherwise: the window goes to the middle of the
// primary screen. `dpi`: the window's.
std::optional<Point> SavedMainWindowPosition(HWND window, int dpi);

// Saves the window's normal (restored) place, also when it is closed minimised.
void SaveMainWindowPosition(HWND window);
