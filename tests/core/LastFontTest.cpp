/*
 * Checks which index IndexToSelect gives for a stored font name in a list of names. The table's
 * cases share one list, so each expected index is a position in it; 0 is also the answer where
 * nothing matches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "fonts/core/LastFont.h"

namespace {

// The system's comparison stands behind the real one; the rules only need one that ignores Latin case.
bool SameIgnoringLatinCase(const std::wstring& a, const std::wstring& b) {
  // The sizes are compared first because this form of std::equal reads as many units from b as a
  // holds.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

TEST(LastFont, TheStoredFaceIsChosenWhereTheListHoldsIt) {
  const std::wstring longest(31, L'W'), tooLong(32, L'W');
  // Order matters here. The lower-case twin at 2 must win for its own spelling although index 1
  // matches but for case, while DEJAVU SANS, written so nowhere, takes 1. The 32-unit name does
  // stand at 6, so the expected 0 shows that length alone refuses it.
  const std::vector<std::wstring> names{L"Cantarell",  L"DejaVu Sans", L"dejavu sans", L"Liberation Sans",
                                        L"Шрифт Тест", longest,        tooLong,        L""};
  struct Case {
    const char* what;
    std::optional<std::wstring> stored;
    size_t index;
  };
  const Case table[] = {
      {"none stored", std::nullopt, 0},
      {"empty, even where the list holds an empty name", L"", 0},
      {"a face of the list", L"Liberation Sans", 3},
      {"written exactly so, before one in other case", L"dejavu sans", 2},
      {"in other case", L"LIBERATION SANS", 3},
      {"in other case, the first of two", L"DEJAVU SANS", 1},
      {"written exactly so, in another script", L"Шрифт Тест", 4},
      {"a face the list lacks", L"Tahoma", 0},
      {"a part of a name", L"DejaVu", 0},
      {"31 units, the longest GDI holds", longest, 5},
      {"32 units, longer than any face", tooLong, 0},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IndexToSelect(c.stored, names, SameIgnoringLatinCase), c.index);
  }
  EXPECT_EQ(IndexToSelect(L"Cantarell", {}, SameIgnoringLatinCase), 0u) << "an empty list";
}

}  // namespace
