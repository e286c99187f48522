#include "core/Text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::wstring_view Trim(std::wstring_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Checks the shape by hand, so that strtod never sees hex, "inf", "nan" or locale separators.
bool HasNumberShape(std::wstring_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == L'.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == L'e' || s[i] == L'E')) {
    ++i;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
    size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::optional<double> ParseNumber(std::wstring_view text) {
  const std::wstring_view s = Trim(text);
  if (!HasNumberShape(s)) return std::nullopt;
  // The shape is plain ASCII, so a narrow copy is exact; the "C" locale of strtod is never changed here.
  const std::string narrow(s.begin(), s.end());
  const double value = std::strtod(narrow.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long> RoundToInt32(double value) {
  const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  if (rounded < static_cast<double>(INT32_MIN) || rounded > static_cast<double>(INT32_MAX)) return std::nullopt;
  return static_cast<long>(rounded);
}

std::wstring IntToText(long long value) { return std::to_wstring(value); }
