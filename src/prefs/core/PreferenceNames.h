/*
 * Gives the code that reads and writes preferences one spelling of each registry name, so that a
 * value saved under a constant is found again under it. Changing a literal makes values already
 * stored under the old name read as missing.
 */
#pragma once
#include "core/ProgramIdentity.h"

// Where the program keeps its choices, under HKEY_CURRENT_USER, and the names of the seventeen values.
inline constexpr wchar_t PreferencesKey[] = FV_WIDE_TEXT(FV_SETTINGS_KEY "\\Preferences");

namespace pref {
inline constexpr wchar_t ManyCopies[] = L"ManyCopies";
inline constexpr wchar_t SaveSize[] = L"SaveSize";
inline constexpr wchar_t MainLeft[] = L"MainLeft";
inline constexpr wchar_t MainTop[] = L"MainTop";
inline constexpr wchar_t ShowToolBar[] = L"ShowToolBar";
inline constexpr wchar_t TopMost[] = L"TopMost";
inline constexpr wchar_t LoadFontsAtProgramStartup[] = L"LoadFontsAtProgramStartup";
inline constexpr wchar_t FontSize[] = L"FontSize";
inline constexpr wchar_t FontColor[] = L"FontColor";
// ToColour compares its name argument with this text to choose a default; a colour stored under
// another name gets the text default.
inline constexpr wchar_t BackColor[] = L"BackColor";
inline constexpr wchar_t TextFigures[] = L"TextFigures";
inline constexpr wchar_t TextSymbols[] = L"TextSymbols";
inline constexpr wchar_t TextRussianSmall[] = L"TextRussianSmall";
inline constexpr wchar_t TextRussianBig[] = L"TextRussianBig";
inline constexpr wchar_t TextEnglishSmall[] = L"TextEnglishSmall";
inline constexpr wchar_t TextEnglishBig[] = L"TextEnglishBig";
inline constexpr wchar_t ViewerText[] = L"ViewerText";

// Kept by hand: a name added above must be added here too.
inline constexpr const wchar_t* kAllNames[] = {
    ManyCopies,       SaveSize,       MainLeft,  MainTop,     ShowToolBar, TopMost,          LoadFontsAtProgramStartup,
    FontSize,         FontColor,      BackColor, TextFigures, TextSymbols, TextRussianSmall, TextRussianBig,
    TextEnglishSmall, TextEnglishBig, ViewerText};

// IsText compares this exactly, so a stored "01" does not count as on.
inline constexpr wchar_t kOn[] = L"1";
inline constexpr wchar_t kOff[] = L"0";
}  // namespace pref
