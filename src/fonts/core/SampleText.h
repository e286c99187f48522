#pragma once
#include <functional>
#include <optional>
#include <string>

#include "prefs/core/PreferenceNames.h"
#include "prefs/core/PreferenceRules.h"

// One of the six character sets a sample is made of, in the fixed order they are joined.
struct TextSet {
  const wchar_t* commandKey;
  const wchar_t* preference;
  const wchar_t* text;
};

inline constexpr TextSet kTextSets[] = {
    {L"MENU:TEXT:FIGURES", pref::TextFigures, L"0123456789 "},
    {L"MENU:TEXT:SYMBOLS", pref::TextSymbols, L"!№;%:?*()_=-+@#~^&$<> "},
    {L"MENU:TEXT:RUSSMALL", pref::TextRussianSmall, L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя "},
    {L"MENU:TEXT:RUSBIG", pref::TextRussianBig, L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ "},
    {L"MENU:TEXT:ENGSMALL", pref::TextEnglishSmall, L"abcdefghijklmnopqrstuvwxyz "},
    {L"MENU:TEXT:ENGBIG", pref::TextEnglishBig, L"ABCDEFGHIJKLMNOPQRSTUVWXYZ "},
};

// The texts of the ticked sets, always in the table's order.
std::wstring ComposeSample(const std::function<bool(const wchar_t* commandKey)>& isTicked);

// What the viewer shows for a font: its name, " - ", then the sample, of which at most
// kLongestShownSample characters. Composed samples are far shorter; a longer one was edited by hand, and
// the viewer's re-wrapping costs grow much faster than the text (a 64 KiB sample takes minutes).
inline constexpr size_t kLongestShownSample = 1024;
std::wstring ViewerCaption(const std::wstring& fontName, const Setting& sample);

inline constexpr wchar_t kFontsNotLoadedNotice[] = L"Шрифты не загружены, просмотр не доступен!";

// The viewer's size in points from the stored text; nothing when it is missing, not a number, or not a
// size a font can be drawn at (the viewer then keeps the size it has).
std::optional<double> ViewerPointSize(const Setting& fontSize);
