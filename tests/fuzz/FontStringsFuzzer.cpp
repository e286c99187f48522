// A face's strings as any font may hold them: UTF-16 in its name table, controls, overrides and lone
// halves included; and the same text as its addresses and locale names.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "core/Utf16.h"
#include "fonts/core/FontStrings.h"

namespace {

bool IsForbidden(wchar_t unit) {
  return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || (unit >= 0x202A && unit <= 0x202E) ||
         (unit >= 0x2066 && unit <= 0x2069) || unit == 0x2028 || unit == 0x2029;
}

void CheckShown(const std::wstring& raw) {
  const std::wstring shown = ShownFontString(raw);
  CHECK(shown.size() <= kShownStringLimit + 1, "at most 1,000 units and the ellipsis");
  for (size_t i = 0; i < shown.size(); ++i) {
    CHECK(!IsForbidden(shown[i]), "no control, line break or bidirectional control is shown");
    // The bound is tested before the index, so a high half in last place fails the check instead
    // of reading past the end.
    if (IsHighSurrogate(shown[i])) CHECK(i + 1 < shown.size() && IsLowSurrogate(shown[i + 1]), "high halves pair");
    if (IsLowSurrogate(shown[i])) CHECK(i > 0 && IsHighSurrogate(shown[i - 1]), "low halves pair");
  }
  // The tightest case is a text that was cut: it comes back with its ellipsis and must not be cut
  // again.
  CHECK(ShownFontString(shown) == shown, "showing a shown string changes nothing");
  // The added x must itself stay under the limit: a shown text of limit - 2 units grows to limit -
  // 1.
  if (shown.size() < kShownStringLimit - 1) CHECK(ShownFontString(raw + L"x") == shown + L"x", "no cut below");
  if (IsWebAddress(raw)) {
    CHECK(raw.size() > 7 && (raw[4] == L':' || raw[5] == L':'), "a link has its scheme");
    for (wchar_t unit : raw) CHECK(unit != L' ' && !IsForbidden(unit), "a link holds no space or control");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring units = Utf16Units(data, size);
  CheckShown(units);
  const std::vector<std::wstring> texts = SplitAtNul(units);
  std::vector<std::pair<std::wstring, std::wstring>> localized;
  // Texts pair up as locale name and string. Five texts give two pairs and the fifth is dropped;
  // empty input splits into one empty text and so gives no pair.
  for (size_t i = 0; i + 1 < texts.size(); i += 2) localized.emplace_back(texts[i], texts[i + 1]);
  const auto picked = PickLocale(localized);
  CHECK(picked.has_value() == !localized.empty(), "a string is picked whenever one is given");
  if (picked) {
    bool given = false;
    for (const auto& entry : localized) given = given || entry.second == *picked;
    CHECK(given, "the picked string is one of those given");
  }
  return 0;
}
