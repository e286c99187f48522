/*
 * Prepares a font's own strings for the details rows: picks one language, replaces units that
 * could disturb other text, cuts what is too long and judges whether an address may be a link.
 * ShownFontString replaces first and cuts second, so the limit counts the units shown and the cut
 * can rely on surrogates being paired. IsWebAddress shares the line break, control and
 * bidirectional tests, but rejects the address where ShownFontString would replace the unit.
 */
#include "fonts/core/FontStrings.h"

#include <algorithm>

#include "core/Utf16.h"

namespace {
constexpr wchar_t kEllipsis = 0x2026;

bool IsLineBreakOrTab(wchar_t unit) {
  return unit == L'\r' || unit == L'\n' || unit == L'\t' || unit == 0x85 || unit == 0x2028 || unit == 0x2029;
}

// The embeddings, overrides and isolates, whose effect runs on past the characters after them.
bool IsBidiControl(wchar_t unit) { return (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069); }

wchar_t AsciiLower(wchar_t unit) { return unit >= L'A' && unit <= L'Z' ? unit + (L'a' - L'A') : unit; }

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

bool IsRussian(std::wstring_view locale) {
  // The hyphen keeps out longer language codes that merely begin with these letters, such as
  // "run".
  return EqualsIgnoringCase(locale, L"ru") || StartsWithIgnoringCase(locale, L"ru-");
}

std::wstring ReplaceUnsafeUnits(std::wstring_view raw) {
  std::wstring shown;
  shown.reserve(std::min(raw.size(), kShownStringLimit + 1));
  // Stops once the limit is passed, which is all the caller needs to know to cut; a pair added at
  // 1000 units makes 1002, the most this returns.
  for (size_t i = 0; i < raw.size() && shown.size() <= kShownStringLimit; ++i) {
    const wchar_t unit = raw[i];
    if (unit == L'\r' && i + 1 < raw.size() && raw[i + 1] == L'\n') continue;  // CRLF: the LF gives the space
    if (IsLineBreakOrTab(unit)) {
      shown += L' ';
    } else if (IsControlCharacter(unit) || IsBidiControl(unit)) {
      shown += kReplacementCharacter;
    } else if (IsHighSurrogate(unit) && i + 1 < raw.size() && IsLowSurrogate(raw[i + 1])) {
      shown += unit;
      shown += raw[++i];
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      shown += kReplacementCharacter;
    } else {
      shown += unit;
    }
  }
  return shown;
}
}  // namespace

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](wchar_t a, wchar_t b) { return AsciiLower(a) == AsciiLower(b); });
}

std::wstring ShownFontString(std::wstring_view raw) {
  std::wstring shown = ReplaceUnsafeUnits(raw);
  if (shown.size() <= kShownStringLimit) return shown;
  // A high surrogate here always has its low one next, so looking at the last kept unit is enough:
  // with 999 units and then a pair, the cut falls at 999 and the result has 1000 units with the
  // ellipsis.
  const size_t cut = IsHighSurrogate(shown[kShownStringLimit - 1]) ? kShownStringLimit - 1 : kShownStringLimit;
  shown.resize(cut);
  shown += kEllipsis;
  return shown;
}

std::optional<std::wstring> PickLocale(const std::vector<std::pair<std::wstring, std::wstring>>& localized) {
  if (localized.empty()) return std::nullopt;
  const auto withLocale = [&](auto matches) {
    return std::find_if(localized.begin(), localized.end(), [&](const auto& entry) { return matches(entry.first); });
  };
  // Each preference searches the whole list before the next is tried, so "ru-RU" wins even when it
  // stands after "en-us".
  if (auto russian = withLocale(IsRussian); russian != localized.end()) return russian->second;
  const auto isEnglishUs = [](std::wstring_view locale) { return EqualsIgnoringCase(locale, L"en-us"); };
  if (auto english = withLocale(isEnglishUs); english != localized.end()) return english->second;
  return localized.front().second;
}

bool IsWebAddress(std::wstring_view address) {
  std::wstring_view rest;
  if (StartsWithIgnoringCase(address, L"http://")) {
    rest = address.substr(7);
  } else if (StartsWithIgnoringCase(address, L"https://")) {
    rest = address.substr(8);
  } else {
    return false;
  }
  return !rest.empty() && std::none_of(rest.begin(), rest.end(), [](wchar_t unit) {
    return unit == L' ' || IsLineBreakOrTab(unit) || IsControlCharacter(unit) || IsBidiControl(unit);
  });
}

std::wstring JoinTexts(const std::vector<std::wstring>& texts, std::wstring_view separator) {
  std::wstring joined;
  for (const std::wstring& text : texts) {
    // Compares addresses, not contents, so a later text equal to the first still gets its
    // separator.
    if (&text != &texts.front()) joined += separator;
    joined += text;
  }
  return joined;
}
