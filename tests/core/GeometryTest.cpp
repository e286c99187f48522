/*
 * Checks the arithmetic that places a window over an area and converts twips, points and pixels at
 * a given DPI. Inputs are mostly tables of small structs, run in a loop through one function and
 * compared with results worked out by hand, rounding at the halves included. The double results
 * are compared with EXPECT_DOUBLE_EQ, the whole-number ones exactly. The tests share no state and
 * need no order.
 */
#include <gtest/gtest.h>

#include "core/Geometry.h"
#include "support/Printers.h"

namespace {

TEST(Geometry, CentresOverAnAreaAndKeepsInsideTheWorkArea) {
  const Rect screen{0, 0, 1280, 1000};
  struct Case {
    const char* label;
    Rect over;
    Size size;
    Rect workArea;
    Point expected;
  };
  // The offset is half the spare room: 869 - 100 - 471 = 298, so x is 100 + 149 = 249. An odd
  // remainder goes up, also when the area is the smaller one: 500 - 185.5 = 314.5 gives 315. The
  // work area then limits the result, and its left and top edges win over the right and bottom
  // ones: 1000 rows do not fit between 40 and 1024, so y is 40.
  const Case cases[] = {
      {"centred", {100, 100, 869, 606}, {471, 434}, screen, {249, 136}},
      {"a half pixel goes right and down", {0, 0, 1024, 768}, {641, 499}, screen, {192, 135}},
      {"over an area smaller than the window", {500, 500, 600, 560}, {471, 434}, screen, {315, 313}},
      {"past the right and bottom edges", {1000, 900, 1769, 1406}, {471, 434}, screen, {809, 566}},
      {"past the left and top edges", {-700, -400, 69, 106}, {471, 434}, screen, {0, 0}},
      {"larger than the work area: its top-left corner", {0, 0, 800, 600}, {900, 700}, {0, 0, 800, 600}, {0, 0}},
      {"on a monitor left of the primary one", {-1000, 100, -400, 500}, {200, 100}, {-1280, 0, 0, 1024}, {-800, 250}},
      {"the work area starts below a taskbar", {0, 0, 1280, 1024}, {400, 1000}, {0, 40, 1280, 1024}, {440, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(CentreOver(c.over, c.size, c.workArea), c.expected);
  }
}

TEST(Geometry, ShapesAreEqualOnlyInEveryField) {
  EXPECT_TRUE((Point{16, 32}) == (Point{16, 32}));
  // Each unequal shape differs in a single field, so a comparison that left that field out would
  // fail here.
  for (const Point& other : {Point{32, 32}, Point{16, 16}}) EXPECT_FALSE((Point{16, 32}) == other);
  EXPECT_TRUE((Size{16, 32}) == (Size{16, 32}));
  for (const Size& other : {Size{32, 32}, Size{16, 16}}) EXPECT_FALSE((Size{16, 32}) == other);
  EXPECT_TRUE((Rect{1, 2, 3, 4}) == (Rect{1, 2, 3, 4}));
  for (const Rect& other : {Rect{0, 2, 3, 4}, Rect{1, 0, 3, 4}, Rect{1, 2, 0, 4}, Rect{1, 2, 3, 0}})
    EXPECT_FALSE((Rect{1, 2, 3, 4}) == other);
  EXPECT_TRUE((TwipsRect{1, 2, 3, 4}) == (TwipsRect{1, 2, 3, 4}));
  for (const TwipsRect& other :
       {TwipsRect{0, 2, 3, 4}, TwipsRect{1, 0, 3, 4}, TwipsRect{1, 2, 0, 4}, TwipsRect{1, 2, 3, 0}})
    EXPECT_FALSE((TwipsRect{1, 2, 3, 4}) == other);
}

TEST(Geometry, ConvertsTwipsPointsAndPixelsBetweenDpis) {
  struct Twips {
    double twips;
    int dpi, pixels;
  };
  // An inch has 1440 twips, so pixels are twips * dpi / 1440, halves away from 0: 6975 at 144 is
  // 697.5, which gives 698.
  for (const Twips& c : {Twips{6975, 96, 465}, Twips{6975, 144, 698}, Twips{-15, 96, -1}, Twips{7, 96, 0},
                         Twips{8, 96, 1}, Twips{1440, 168, 168}, Twips{7.5, 96, 1}, Twips{-7.5, 96, -1}}) {
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
  }
  EXPECT_DOUBLE_EQ(PixelsToTwips(761, 96), 11415.0);
  EXPECT_DOUBLE_EQ(PixelsToTwips(698, 144), 6980.0);
  // The last two fields of a TwipsRect are width and height: 6735 twips are 673.5 pixels, rounded
  // to 674, and the right edge is 12 + 674 = 686.
  EXPECT_EQ(TwipsToPixels(TwipsRect{120, 120, 6735, 5415}, 144), (Rect{12, 12, 686, 554}))
      << "the size is converted on its own, not the right edge";
  EXPECT_EQ(TwipsToPixels(TwipsRect{150, 300, 1500, 750}, 144), (Rect{15, 30, 165, 105}));
  EXPECT_EQ((Rect{15, 30, 165, 105}).origin(), (Point{15, 30}));

  struct Scale {
    int pixels, toDpi, fromDpi, expected;
  };
  // The target DPI comes before the source one: 25 pixels from 144 to 96 are 16.67, so 17.
  for (const Scale& c : {Scale{16, 144, 96, 24}, Scale{32, 120, 96, 40}, Scale{16, 100, 96, 17}, Scale{25, 96, 144, 17},
                         Scale{7, 96, 192, 4}, Scale{-3, 144, 96, -5}, Scale{0, 144, 96, 0}, Scale{1, 144, 96, 2},
                         Scale{-1, 144, 96, -2}, Scale{1, 120, 96, 1}}) {
    EXPECT_EQ(ScaleToDpi(c.pixels, c.toDpi, c.fromDpi), c.expected) << c.pixels << " from " << c.fromDpi;
  }

  struct Points {
    double points;
    int dpi, height;
  };
  // The height is minus points * dpi / 72: 8.25 at 144 is 16.5, which gives -17. Windows reads a
  // negative font height as the character height.
  for (const Points& c : {Points{8.25, 96, -11}, Points{8.25, 144, -17}, Points{9.75, 144, -20}, Points{10, 96, -13},
                          // a size that rounds to no pixel is one pixel high, not the system's default
                          Points{0.3, 96, -1}, Points{0.01, 192, -1}, Points{0.4, 96, -1}, Points{0.6, 96, -1},
                          // no size, or a negative one that rounds to 0, asks for the default (0)
                          Points{0, 96, 0}, Points{-0.3, 96, 0}, Points{-0.37, 96, 0},
                          // halves go away from 0: 1.5 and 2.5 pixels, and a hair below each
                          Points{1.125, 96, -2}, Points{1.12, 96, -1}, Points{1.25, 144, -3}, Points{1.24, 144, -2},
                          Points{1.25, 120, -2}, Points{7.5, 192, -20}}) {
    EXPECT_EQ(PointsToFontHeight(c.points, c.dpi), c.height) << c.points << " at " << c.dpi;
  }
}

}  // namespace
