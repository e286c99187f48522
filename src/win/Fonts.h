#pragma once
#include <windows.h>

#include "core/FontDescription.h"
#include "win/Handles.h"

UniqueFont CreateDesignFont(const FontDescription& design, int dpi);

// The font that windows and controls use unless they are given their own: MS Sans Serif 8.25 pt, Cyrillic.
inline const FontDescription kDefaultWindowFont{L"MS Sans Serif", 8.25, FW_NORMAL, false, false, false,
                                                RUSSIAN_CHARSET};

// The headings of the windows: Trebuchet MS 9.75 pt, bold italic, Cyrillic.
inline const FontDescription kHeadingFont{L"Trebuchet MS", 9.75, FW_BOLD, true, false, false, RUSSIAN_CHARSET};

// The program's own controls, the command bars and the progress bar: Tahoma 8.25 pt, Cyrillic.
inline const FontDescription kOwnControlFont{L"Tahoma", 8.25, FW_NORMAL, false, false, false, RUSSIAN_CHARSET};

void SetControlFont(HWND control, HFONT font);
