#include "fonts/core/OwnText.h"

#include "core/Utf16.h"

namespace {
constexpr wchar_t kReplacementCharacter = 0xFFFD;

// C0 and C1 controls and DEL, except the line breaks and tabs a person types into the box.
bool IsUnwantedControl(wchar_t unit) {
  if (unit == L'\r' || unit == L'\n' || unit == L'\t') return false;
  return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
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
