#pragma once
#include <windows.h>

// One frame of the display `window` is on, in milliseconds: what the compositor says where it runs
// (Windows Vista and later, composition on), else the display's refresh rate, else 16 ms.
double DisplayFrameMilliseconds(HWND window);
