// The stored LastFont, as anyone may have edited it, and the face names of a read: UTF-16 texts one after
// another, each ended by a NUL; the first is the stored name, the rest the list.
#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "fonts/core/LastFont.h"

// Any comparison that keeps lengths will do: the rules around it are what is checked.
static bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::wstring> names = SplitAtNul(Utf16Units(data, size));
  const std::wstring stored = names.front();
  names.erase(names.begin());
  const size_t index = IndexToSelect(stored, names, SameIgnoringCase);
  CHECK(index == 0 || index < names.size(), "the index is one of the list's, or the first");
  if (stored.empty() || stored.size() > kLongestFaceName) {
    CHECK(index == 0, "an empty or too long name chooses the first face");
    return 0;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] != stored) continue;
    CHECK(index == i, "a face written exactly so is chosen, the first of them");
    return 0;
  }
  CHECK(index == 0 || names[index].size() == stored.size(), "a face in other case has the stored name's length");
  return 0;
}
