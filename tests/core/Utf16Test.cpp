/*
 * Checks how single UTF-16 units are sorted into high surrogates, low surrogates and control
 * characters, with a table of units at the edges of the ranges. The table shows two separate
 * control ranges, 0x00 to 0x1F and 0x7F to 0x9F.
 */
#include <gtest/gtest.h>

#include "core/Utf16.h"

namespace {

// Each range's first and last unit, and the units just outside it.
TEST(Utf16, EachKindOfUnitEndsWhereItsRangeDoes) {
  struct Case {
    unsigned unit;
    bool high, low, control;
  };
  const Case cases[] = {
      {0x0000, false, false, true},  {0x001F, false, false, true},  {0x0020, false, false, false},
      {0x007E, false, false, false}, {0x007F, false, false, true},  {0x009F, false, false, true},
      {0x00A0, false, false, false}, {0xD7FF, false, false, false}, {0xD800, true, false, false},
      {0xDBFF, true, false, false},  {0xDC00, false, true, false},  {0xDFFF, false, true, false},
      {0xE000, false, false, false}, {0xFFFD, false, false, false},
  };
  for (const Case& c : cases) {
    // Printed in hex, so a failure can be matched with its row in the table.
    SCOPED_TRACE(testing::Message() << std::hex << c.unit);
    const auto unit = static_cast<wchar_t>(c.unit);
    EXPECT_EQ(IsHighSurrogate(unit), c.high);
    EXPECT_EQ(IsLowSurrogate(unit), c.low);
    EXPECT_EQ(IsControlCharacter(unit), c.control);
  }
}

}  // namespace
