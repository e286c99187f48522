#pragma once
#include <functional>
#include <optional>
#include <string>

#include "prefs/core/PreferenceRules.h"

// One of the six character sets a sample is made of.
struct TextSet {
  const wchar_t* characters;
};

inline constexpr TextSet kFigures{L"0123456789 "};
inline constexpr TextSet kSymbols{L"!№;%:?*()_=-+@#~^&$<> "};
inline constexpr TextSet kRussianSmall{L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя "};
inline constexpr TextSet kRussianBig{L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ "};
inline constexpr TextSet kEnglishSmall{L"abcdefghijklmnopqrstuvwxyz "};
inline constexpr TextSet kEnglishBig{L"ABCDEFGHIJKLMNOPQRSTUVWXYZ "};

// The sets in the fixed order they are joined.
inline constexpr const TextSet* kTextSets[] = {&kFigures,    &kSymbols,      &kRussianSmall,
                                               &kRussianBig, &kEnglishSmall, &kEnglishBig};

// The characters of the ticked sets, always in the joining order.
std::wstring ComposeSample(const std::function<bool(const TextSet& set)>& isTicked);
// The same, with the own text joined last as a seventh set when it is chosen, cleaned as CleanOwnText
// cleans it (a hand-edited value reaches the sample cut and cleaned).
std::wstring ComposeSample(const std::function<bool(const TextSet& set)>& isTicked,
                           const std::optional<std::wstring>& ownText);

// What the viewer shows for a font: its name, " - ", then the sample, of which at most
// kLongestShownSample characters. Composed samples are far shorter; a longer one was edited by hand, and
// the viewer's re-wrapping costs grow much faster than the text (a 64 KiB sample takes minutes).
inline constexpr size_t kLongestShownSample = 1024;
std::wstring ViewerCaption(const std::wstring& fontName, const Setting& sample);

inline constexpr wchar_t kFontsNotLoadedNotice[] = L"Шрифты не загружены, просмотр не доступен!";

// The viewer's size in points from the stored text; nothing when it is missing, not a number, or not a
// size a font can be drawn at (the viewer then keeps the size it has).
std::optional<double> ViewerPointSize(const Setting& fontSize);
