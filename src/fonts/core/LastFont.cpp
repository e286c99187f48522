#include "fonts/core/LastFont.h"

#include <algorithm>
#include <iterator>

namespace {
// Small letters for the capitals of the scripts face names are written in: Latin (with Latin-1) and
// Cyrillic, as the system's own comparison folds them.
wchar_t FoldCase(wchar_t unit) {
  if ((unit >= L'A' && unit <= L'Z') || (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7))
    return static_cast<wchar_t>(unit + 0x20);
  if (unit >= 0x410 && unit <= 0x42F) return static_cast<wchar_t>(unit + 0x20);
  if (unit >= 0x400 && unit <= 0x40F) return static_cast<wchar_t>(unit + 0x50);
  return unit;
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return FoldCase(x) == FoldCase(y); });
}

template <typename Match>
std::optional<size_t> FirstIndex(const std::vector<std::wstring>& names, Match match) {
  const auto found = std::find_if(names.begin(), names.end(), match);
  if (found == names.end()) return std::nullopt;
  return static_cast<size_t>(std::distance(names.begin(), found));
}
}  // namespace

size_t IndexToSelect(const std::optional<std::wstring>& stored, const std::vector<std::wstring>& names) {
  if (!stored || stored->empty() || stored->size() > kLongestFaceName) return 0;
  const std::wstring& name = *stored;
  if (const auto exact = FirstIndex(names, [&](const std::wstring& face) { return face == name; })) return *exact;
  return FirstIndex(names, [&](const std::wstring& face) { return SameIgnoringCase(face, name); }).value_or(0);
}
