#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Contrast.h"
#include "prefs/core/PreferenceNames.h"

// A stored preference: a text, possibly empty, or nothing when the value is missing.
using Setting = std::optional<std::wstring>;

// The four ways a reader uses a value: as a switch, as a flag, as a number or as text. Hand-edited text
// that is not a number counts as missing wherever a number is needed.

// As a switch: compared as text with a literal; missing never matches.
bool IsText(const Setting& value, std::wstring_view literal);

// As a flag: compared as a number with 1 ("1", "01", " 1.0 " match); missing counts as 0.
bool IsNumberOne(const Setting& value);

// As a number: a whole 32-bit number; nothing when the value is missing, not a number or out of range.
std::optional<long> ToWholeNumber(const Setting& value);

// As a number, for the colour values: as 0x00BBGGRR: only the colour bytes of the stored number count, and a
// stored number, "0" included, is used as it is. A value that gives no number reads as the preference's
// own missing colour, in `scheme`.
std::uint32_t ToColour(const Preference& preference, const Setting& value, const contrast::Scheme& scheme);

// As a number: a single-precision number (window position); missing or not a number gives 0.
float ToSingle(const Setting& value);

// As text: used as it is; missing adds nothing.
std::wstring AsText(const Setting& value);

// "1" or "0" for an on/off choice.
const wchar_t* OnOffText(bool on);
