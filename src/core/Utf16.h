#pragma once
// The halves of a surrogate pair, by the value of a UTF-16 unit (wchar_t is 32 bits wide off Windows).
inline bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
