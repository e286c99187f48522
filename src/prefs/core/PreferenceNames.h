#pragma once
#include <cstdint>

#include "core/Colours.h"
#include "core/Contrast.h"
#include "core/ProgramIdentity.h"

// Where the program keeps its choices, under HKEY_CURRENT_USER.
inline constexpr wchar_t PreferencesKey[] = FV_WIDE_TEXT(FV_SETTINGS_KEY "\\Preferences");

// What a value reads as while it is missing. Nothing is ever written in its place: a first run leaves
// the store as it was.
struct WhenMissing {
  // What each rule of PreferenceRules.h makes of nothing: no match, 0, no number, no text.
  static constexpr WhenMissing Nothing() { return {}; }
  // A colour: `designed`, or the system's colour of `part` while high contrast is on.
  static constexpr WhenMissing Colour(contrast::Part part, std::uint32_t designed) { return {true, part, designed}; }

  bool isColour = false;
  contrast::Part part = contrast::Part::Surface;
  std::uint32_t designed = 0;
};

// A value of the store: its name and what it reads as while missing, stated together so that no value
// can be declared without it. It stands for its name wherever a name is asked for.
struct Preference {
  constexpr Preference(const wchar_t* name, WhenMissing missing) : name(name), missing(missing) {}
  constexpr operator const wchar_t*() const { return name; }

  const wchar_t* name;
  WhenMissing missing;
};

namespace pref {
inline constexpr Preference ManyCopies{L"ManyCopies", WhenMissing::Nothing()};
inline constexpr Preference SaveSize{L"SaveSize", WhenMissing::Nothing()};
inline constexpr Preference MainLeft{L"MainLeft", WhenMissing::Nothing()};
inline constexpr Preference MainTop{L"MainTop", WhenMissing::Nothing()};
inline constexpr Preference ShowToolBar{L"ShowToolBar", WhenMissing::Nothing()};
inline constexpr Preference TopMost{L"TopMost", WhenMissing::Nothing()};
inline constexpr Preference LoadFontsAtProgramStartup{L"LoadFontsAtProgramStartup", WhenMissing::Nothing()};
inline constexpr Preference FontSize{L"FontSize", WhenMissing::Nothing()};
// Black text on white, so that a first run looks as designed.
inline constexpr Preference FontColor{L"FontColor", WhenMissing::Colour(contrast::Part::Text, colour::kBlack)};
inline constexpr Preference BackColor{L"BackColor", WhenMissing::Colour(contrast::Part::Surface, colour::kWhite)};
inline constexpr Preference TextFigures{L"TextFigures", WhenMissing::Nothing()};
inline constexpr Preference TextSymbols{L"TextSymbols", WhenMissing::Nothing()};
inline constexpr Preference TextRussianSmall{L"TextRussianSmall", WhenMissing::Nothing()};
inline constexpr Preference TextRussianBig{L"TextRussianBig", WhenMissing::Nothing()};
inline constexpr Preference TextEnglishSmall{L"TextEnglishSmall", WhenMissing::Nothing()};
inline constexpr Preference TextEnglishBig{L"TextEnglishBig", WhenMissing::Nothing()};
inline constexpr Preference ViewerText{L"ViewerText", WhenMissing::Nothing()};
inline constexpr Preference OwnText{L"OwnText", WhenMissing::Nothing()};
inline constexpr Preference TextOwn{L"TextOwn", WhenMissing::Nothing()};
inline constexpr Preference LastFont{L"LastFont", WhenMissing::Nothing()};
inline constexpr Preference CyrillicOnly{L"CyrillicOnly", WhenMissing::Nothing()};

inline constexpr Preference kAllPreferences[] = {
    ManyCopies,       SaveSize,       MainLeft,   MainTop,     ShowToolBar, TopMost,          LoadFontsAtProgramStartup,
    FontSize,         FontColor,      BackColor,  TextFigures, TextSymbols, TextRussianSmall, TextRussianBig,
    TextEnglishSmall, TextEnglishBig, ViewerText, OwnText,     TextOwn,     CyrillicOnly,     LastFont};

// IsText compares this exactly, so a stored "01" does not count as on.
inline constexpr wchar_t kOn[] = L"1";
inline constexpr wchar_t kOff[] = L"0";
}  // namespace pref
