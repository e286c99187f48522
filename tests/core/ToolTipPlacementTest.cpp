/*
 * Checks where PlaceBesideItem puts a tooltip: right of the item if it fits, else left of it, and
 * in the end moved onto the work area.
 */
#include <gtest/gtest.h>

#include "commands/core/ToolTipPlacement.h"
#include "support/Printers.h"

namespace {

TEST(ToolTipPlacement, BesideTheItemAndOnTheWorkArea) {
  const Rect work{0, 0, 1280, 994};
  struct Case {
    const char* label;
    Rect item;
    int width, height;
    Point expected;
  };
  // Rectangles are left, top, right, bottom. A width of 780 still fits, as 500 + 780 = 1280. The
  // item at 1300 would get 1300 - 200 = 1100, which is moved back to 1280 - 200 = 1080.
  const Case cases[] = {
      {"right of the item, tops level", {300, 200, 500, 220}, 200, 40, {500, 200}},
      {"exactly fits on the right", {300, 200, 500, 220}, 780, 40, {500, 200}},
      {"no room on the right: left of it", {900, 200, 1200, 220}, 200, 40, {700, 200}},
      {"no room on either side: on the work area's left edge", {100, 200, 1200, 220}, 200, 40, {0, 200}},
      {"near the bottom: moved up", {300, 970, 500, 990}, 200, 60, {500, 934}},
      {"above the work area: moved down", {300, -10, 500, 10}, 200, 40, {500, 0}},
      {"wider than the work area: its left edge", {300, 200, 500, 220}, 1500, 40, {0, 200}},
      {"an item past the right edge: on the work area's right edge", {1300, 200, 1400, 220}, 200, 40, {1080, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PlaceBesideItem(c.item, c.width, c.height, work), c.expected);
  }
  // This work area starts at 1280, so its own edges have to be used, not 0 and a width.
  const Rect secondMonitor{1280, 0, 2560, 1024};
  EXPECT_EQ(PlaceBesideItem({2300, 50, 2500, 70}, 200, 40, secondMonitor), (Point{2100, 50}));
}

}  // namespace
