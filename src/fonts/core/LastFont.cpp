/*
 * Chooses the row for a stored face name and falls back to row 0, which is also the answer for an
 * empty list, so 0 does not prove that there is a row.
 */
#include "fonts/core/LastFont.h"

#include <algorithm>
#include <iterator>

namespace {
template <typename Match>
std::optional<size_t> FirstIndex(const std::vector<std::wstring>& names, Match match) {
  const auto found = std::find_if(names.begin(), names.end(), match);
  if (found == names.end()) return std::nullopt;
  return static_cast<size_t>(std::distance(names.begin(), found));
}
}  // namespace

size_t IndexToSelect(const std::optional<std::wstring>& stored, const std::vector<std::wstring>& names,
                     const SameFaceName& sameIgnoringCase) {
  if (!stored || stored->empty() || stored->size() > kLongestFaceName) return 0;
  const std::wstring& name = *stored;
  // The exact pass covers the whole list first: with "ARIAL" before "Arial", a stored "Arial"
  // gives 1, not 0.
  if (const auto exact = FirstIndex(names, [&](const std::wstring& face) { return face == name; })) return *exact;
  return FirstIndex(names, [&](const std::wstring& face) { return sameIgnoringCase(face, name); }).value_or(0);
}
