/*
 * Checks the heading over the font list, which ListHeadingText builds from the shown count, the
 * total and whether a filter is on. Counts give a brief form and a full one that puts a prefix
 * before it; otherwise both are the plain caption.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/ListHeading.h"
#include "app/core/MainLayout.h"

namespace {

TEST(ListHeading, TheHeadingCountsInRussianGroups) {
  struct Case {
    size_t shown, total;
    const wchar_t* brief;
  };
  const Case table[] = {
      {0, 1, L"0 из 1"},
      {1, 999, L"1 из 999"},
      {999, 1000, L"999 из 1\u00A0000"},
      {12, 2031, L"12 из 2\u00A0031"},
      {9999, 10010, L"9\u00A0999 из 10\u00A0010"},
      {65535, 65535, L"65\u00A0535 из 65\u00A0535"},
      {100000, 1000000, L"100\u00A0000 из 1\u00A0000\u00A0000"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(testing::Message() << c.shown << " of " << c.total);
    const ListHeading heading = ListHeadingText(c.shown, c.total, true);
    EXPECT_EQ(heading.brief, c.brief);
    EXPECT_EQ(heading.full, L"Список шрифтов: " + std::wstring(c.brief));
  }
}

TEST(ListHeading, UnfilteredTheHeadingIsThePlainOne) {
  // The third heading is filtered, yet a total of 0 still gives the plain caption.
  for (const ListHeading& heading :
       {ListHeadingText(2031, 2031, false), ListHeadingText(0, 0, false), ListHeadingText(0, 0, true)}) {
    EXPECT_EQ(heading.full, main_layout::kListCaptionText);
    EXPECT_EQ(heading.brief, main_layout::kListCaptionText);
  }
  // A find text that lets every name through still says so; counts that differ are never hidden.
  EXPECT_EQ(ListHeadingText(2031, 2031, true).brief, L"2\u00A0031 из 2\u00A0031");
  EXPECT_EQ(ListHeadingText(12, 2031, false).brief, L"12 из 2\u00A0031");
}

}  // namespace
