#pragma once
#include "prefs/core/PreferenceNames.h"

// Menu items whose check mark is a remembered choice, with the value that remembers it.
struct MenuPreference {
  const wchar_t* key;
  const wchar_t* preference;
};

inline constexpr MenuPreference kOnTopItem{L"MENU:VIEW:ONTOP", pref::TopMost};
inline constexpr MenuPreference kToolbarItem{L"MENU:VIEW:TOOLBAR", pref::ShowToolBar};

// The settings submenu, in its order.
inline constexpr MenuPreference kSettingsItems[] = {
    {L"MENU:SERVICE:SETTINGS:SAVESIZE", pref::SaveSize},
    {L"MENU:SERVICE:SETTINGS:MANYCOPIES", pref::ManyCopies},
    {L"MENU:SERVICE:SETTINGS:LOADFONTS", pref::LoadFontsAtProgramStartup},
};

// The font sizes of the size menu, in its order; each item's key ends with its size.
inline constexpr wchar_t kFontSizeKeyPrefix[] = L"MENU:FONTSIZE:";
inline constexpr const wchar_t* kFontSizes[] = {L"10", L"12", L"14", L"18", L"20", L"22", L"24", L"26"};
