/*
 * Builds the font list's heading from the shown and total counts, in a long and a short form.
 */
#include "app/core/ListHeading.h"

#include "app/core/MainLayout.h"
#include "core/Text.h"

namespace {
constexpr wchar_t kNoBreakSpace = 0x00A0;
}  // namespace

ListHeading ListHeadingText(size_t shown, size_t total, bool filterActive) {
  // Before a read there is nothing to count, whatever the filters.
  if (total == 0 || (!filterActive && shown == total))
    return {main_layout::kListCaptionText, main_layout::kListCaptionText};
  const std::wstring counts = GroupedCount(shown) + L" из " + GroupedCount(total);
  return {std::wstring(main_layout::kListCaptionText) + L" " + counts, counts};
}

std::wstring GroupedCount(size_t count) {
  const std::wstring digits = IntToText(static_cast<long long>(count));
  std::wstring grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A space goes in wherever a multiple of three digits remains: 2031 gets one before the 0,
    // with three left. The test on i keeps 123 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += kNoBreakSpace;
    grouped += digits[i];
  }
  return grouped;
}
