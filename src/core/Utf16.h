#pragma once
// The halves of a surrogate pair, by the value of a UTF-16 unit (wchar_t is 32 bits wide off Windows).
inline bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A C0 or C1 control character, or DEL.
inline bool IsControlCharacter(wchar_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }

// What stands in for a unit that cannot be shown as it is (an unpaired surrogate half).
inline constexpr wchar_t kReplacementCharacter = 0xFFFD;
