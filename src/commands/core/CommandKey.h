#pragma once
#include <string>
#include <string_view>
#include <vector>

// A command key is upper-case segments joined by ":" ("MENU:FILE:EXIT"); the key alone gives the
// button's place. Splitting keeps empty segments, so "A::B" has three, and "A:" ends with an empty one.
std::vector<std::wstring> SplitCommandKey(std::wstring_view key);
