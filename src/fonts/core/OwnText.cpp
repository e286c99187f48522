#include "fonts/core/OwnText.h"

#include "core/Utf16.h"

namespace {
// C0 and C1 controls and DEL, except the line breaks and tabs a person types into the box.
bool IsUnwantedControl(wchar_t unit) {
  if (unit == L'\r' || unit == L'\n' || unit == L'\t') return false;
  return IsControlCharacter(unit);
}
}  // namespace

std::wstring CleanOwnText(std::wstring_view stored) {
  std::wstring clean;
  for (size_t i = 0; i < stored.size() && clean.size() < kOwnTextLimit; ++i) {
    const wchar_t unit = stored[i];
    if (IsUnwantedControl(unit)) continue;
    if (IsHighSurrogate(unit) && i + 1 < stored.size() && IsLowSurrogate(stored[i + 1])) {
      // A pair that would end past the limit is left out whole.
      if (clean.size() + 2 > kOwnTextLimit) break;
      clean += unit;
      clean += stored[++i];
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      clean += kReplacementCharacter;
    } else {
      clean += unit;
    }
  }
  return clean;
}
