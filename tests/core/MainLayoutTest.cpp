/*
 * Pins the main window's design, held in twips, to the pixels it gives at several scales.
 * StackDocked is checked for where the docked parts stand with and without the toolbar strip, and
 * TwipsToPixels turns the designed places and lengths into the expected numbers. A changed
 * constant or a changed rounding therefore shows here.
 */
#include <gtest/gtest.h>

#include "app/core/MainLayout.h"
#include "support/Printers.h"

namespace {
namespace ml = main_layout;

TEST(MainLayout, TheWorkingAreaClosesUpWhileTheToolbarStripIsHidden) {
  // The two tops differ by the strip's height, 1095 - 405 = 690 twips, which is 46 pixels at 96
  // per inch, where a pixel is 15 twips.
  EXPECT_EQ(ml::StackDocked(true).workingArea, 1095) << "menu bar, menu line and strip";
  EXPECT_EQ(ml::StackDocked(false).workingArea, 405);
}

// The design in pixels where the window stands its controls, at 100 %, 125 % and 150 %: each edge rounded
// on its own, so a twip more or less shows at one of these scales wherever any scale shows it.
TEST(MainLayout, TheDesignedPlacesInPixelsAtEachScale) {
  struct Case {
    const char* name;
    TwipsRect place;
    Rect at96, at120, at144;
  };
  // Expected rectangles are left, top, right, bottom. With edges rounded separately a thickness
  // can vary: the toolbar line runs from 41 to 43 at 100 %, 2 pixels, but from 51 to 54 at 125 %,
  // 3 pixels. The viewer caption starts at 224, one pixel before the list caption ends.
  const Case cases[] = {
      {"toolbar", ml::kToolbar, {0, 0, 761, 41}, {0, 0, 951, 51}, {0, 0, 1142, 62}},
      {"toolbar line", ml::kToolbarLine, {0, 41, 1024, 43}, {0, 51, 1280, 54}, {0, 62, 1536, 65}},
      {"list caption", ml::kListCaption, {0, 0, 225, 25}, {0, 0, 281, 31}, {0, 0, 338, 38}},
      {"viewer caption", ml::kViewerCaption, {224, 0, 761, 25}, {280, 0, 951, 31}, {336, 0, 1142, 38}},
      {"font list", ml::kFontList, {16, 40, 217, 421}, {20, 50, 271, 526}, {24, 60, 326, 632}},
      {"viewer", ml::kViewer, {248, 40, 745, 423}, {310, 50, 931, 529}, {372, 60, 1118, 635}},
      {"font colour holder", ml::kFontColourHolder, {24, 104, 65, 125}, {30, 130, 81, 156}, {36, 156, 98, 188}},
      {"back colour holder", ml::kBackColourHolder, {24, 128, 65, 149}, {30, 160, 81, 186}, {36, 192, 98, 224}},
      {"find line", ml::kFindLine, {16, 40, 217, 62}, {20, 50, 271, 78}, {24, 60, 326, 93}},
      {"font list under the find line",
       ml::kFontListUnderFindLine,
       {16, 66, 217, 421},
       {20, 83, 271, 527},
       {24, 99, 326, 632}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TwipsToPixels(c.place, 96), c.at96);
    EXPECT_EQ(TwipsToPixels(c.place, 120), c.at120);
    EXPECT_EQ(TwipsToPixels(c.place, 144), c.at144);
  }
}

// The window's size and the docked stack's heights, in pixels at 100 %, 125 %, 150 % and 500 %.
TEST(MainLayout, TheWindowsSizeAndTheDockedHeightsInPixelsAtEachScale) {
  struct Case {
    const char* name;
    int twips;
    int at96, at120, at144, at480;
  };
  // At 480 per inch a twip is a third of a pixel, so the last column catches errors that the
  // smaller scales round away. Halves round up: the 690-twip strip is 57.5 pixels at 120 per inch
  // and must give 58.
  const Case cases[] = {
      {"client width", ml::kClientWidth, 761, 951, 1142, 3805},
      {"outer height with the strip", ml::kOuterHeightWithToolbar, 545, 681, 818, 2725},
      {"outer height without it", ml::kOuterHeightWithoutToolbar, 498, 622, 747, 2488},
      {"menu bar", ml::kMenuBarHeight, 25, 31, 38, 125},
      {"menu line", ml::kMenuLineHeight, 2, 3, 3, 10},
      {"toolbar strip", ml::kToolbarStripHeight, 46, 58, 69, 230},
      {"working area", ml::kWorkingAreaHeight, 433, 541, 650, 2165},
      {"separator picture", ml::kSeparatorPictureWidth, 1024, 1280, 1536, 5120},
      {"strip's top", ml::StackDocked(true).toolbarStrip, 27, 34, 41, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TwipsToPixels(c.twips, 96), c.at96);
    EXPECT_EQ(TwipsToPixels(c.twips, 120), c.at120);
    EXPECT_EQ(TwipsToPixels(c.twips, 144), c.at144);
    EXPECT_EQ(TwipsToPixels(c.twips, 480), c.at480);
  }
}
}  // namespace
