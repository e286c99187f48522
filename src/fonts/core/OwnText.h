#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The longest own text, in UTF-16 units: what an edit box counts for EM_SETLIMITTEXT, so that the box
// and the cleaner refuse at the same place. A character outside the BMP takes two of them.
inline constexpr size_t kOwnTextLimit = 1000;

// The stored own text as it may be shown and joined to the sample: control characters left out (CR, LF
// and TAB stay, each where it was typed, a lone CR or LF too), each unpaired surrogate replaced by
// U+FFFD, then cut at kOwnTextLimit units, a pair across the cut left out whole. Cleaning a cleaned text
// changes nothing, so the caller can tell a text that needs writing back by comparing.
std::wstring CleanOwnText(std::wstring_view stored);
