#pragma once
#include <string_view>

// SystemParametersInfo's action for high contrast, as WM_SETTINGCHANGE reports it.
inline constexpr unsigned kSetHighContrast = 0x0043;

// Whether a change of a system setting (WM_SETTINGCHANGE's action and area) may change the colours the
// windows are drawn in: high contrast, or the colour set (light or dark, the accent). A bare notice, with
// neither an action nor an area, says nothing of what changed and may have been that. Other settings
// (the locale, the environment, the wallpaper, metrics) leave the colours alone.
bool ChangesColours(unsigned action, std::wstring_view area);
