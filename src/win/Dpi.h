#pragma once
#include <windows.h>

#include "core/Twips.h"

// The DPI a window is shown at: GetDpiForWindow where the system has it, the screen's otherwise.
int DpiForWindow(HWND window);

// The one conversion from designed twips to this window's pixels.
inline int Twips(HWND window, double twips) { return TwipsToPixels(twips, DpiForWindow(window)); }
