/*
 * Checks that a line's box is its advance width, widened by negative bearings only: 100 with
 * bearings -1 and -4 gives origin 1 and width 105, while positive bearings do not shrink it.
 */
#include <gtest/gtest.h>

#include "core/LineBox.h"

namespace {

TEST(LineBox, HoldsTheAdvancesAndAnyInkPastEitherEnd) {
  struct Case {
    const char* label;
    int firstLeftBearing, lastRightBearing;
    LineBox expected;
  };
  const Case cases[] = {
      {"ink inside the advances", 1, 2, {0, 100}},
      {"ink flush with them", 0, 0, {0, 100}},
      {"first glyph starts left of its origin", -2, 0, {2, 102}},
      {"last glyph reaches past its advance", 1, -3, {0, 103}},
      {"both", -1, -4, {1, 105}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const LineBox box = BoxForLine(100, c.firstLeftBearing, c.lastRightBearing);
    EXPECT_EQ(box.origin, c.expected.origin);
    EXPECT_EQ(box.width, c.expected.width);
  }
}

}  // namespace
