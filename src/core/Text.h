#pragma once
#include <optional>
#include <string>
#include <string_view>

// Parses a decimal number the way a person types it, independent of the user's locale:
// optional surrounding spaces, an optional sign, digits with an optional fraction and exponent.
// Anything else (empty text, letters, "1,5", "inf") is not a number.
std::optional<double> ParseNumber(std::wstring_view text);

// Rounds halves to the even neighbour; values outside the 32-bit range give nothing.
std::optional<long> RoundToInt32(double value);

std::wstring IntToText(long long value);
