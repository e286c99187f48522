#include <gtest/gtest.h>

#include <vector>

#include "app/core/SavedPosition.h"
#include "support/Printers.h"

namespace sp = saved_position;

namespace {

// Monitor layouts in physical pixels, as a per-monitor aware program sees them.
const std::vector<MonitorArea> kOneMonitor{{{0, 0, 1920, 1040}, 96}};
// A 150% laptop screen as the primary, a 100% monitor on its right.
const std::vector<MonitorArea> kLaptopAndMonitor{{{0, 0, 2880, 1728}, 144}, {{2880, 0, 4800, 1040}, 96}};
// A 100% primary, a 150% monitor on its left standing lower.
const std::vector<MonitorArea> kLowerMonitorOnTheLeft{{{0, 0, 1920, 1040}, 96}, {{-2880, 200, 0, 1928}, 144}};

// The main window's title bar on Windows 10: 767 pixels wide at 96 DPI, 26 down to the client area, three
// 36 × 22 caption buttons; and the same window made on a 150% screen.
constexpr sp::TitleBar kBarAt96{96, 767, 26, 36, 22, 3};
constexpr sp::TitleBar kBarAt144{144, 1150, 39, 54, 33, 3};
constexpr sp::TitleBar kBarOfNoHeight{96, 767, 0, 36, 22, 3};
constexpr sp::TitleBar kBarOnePixelHigh{96, 767, 1, 36, 22, 3};

TEST(SavedPosition, SaveThenRestoreComesBackToThePixelItLeftOnEveryMonitor) {
  const MonitorArea* monitorsInUse[] = {&kLaptopAndMonitor[0], &kLaptopAndMonitor[1], &kLowerMonitorOnTheLeft[1]};
  const Point offsets[] = {{0, 0}, {1, 1}, {7, 13}, {-1, -1}, {641, 317}};
  for (const int systemDpi : {96, 120, 144, 168, 192, 240}) {
    for (const MonitorArea* monitor : monitorsInUse) {
      for (const Point offset : offsets) {
        const Point corner{monitor->workArea.left + offset.x, monitor->workArea.top + offset.y};
        SCOPED_TRACE(testing::Message() << "system " << systemDpi << " DPI, corner " << corner.x << "," << corner.y);
        const auto saved = [systemDpi](int pixels) { return static_cast<float>(sp::ToTwips(pixels, systemDpi)); };
        EXPECT_EQ(sp::ToPixels(saved(corner.x), systemDpi), corner.x);
        EXPECT_EQ(sp::ToPixels(saved(corner.y), systemDpi), corner.y);
      }
    }
  }
}

TEST(SavedPosition, ValuesSavedBeforeRestoreAsTheyAlwaysDid) {
  struct Case {
    float twips;
    int systemDpi, pixels;
  };
  const Case cases[] = {
      {1500, 96, 100},
      {-1260, 96, -84},
      {0, 96, 0},
      {7, 96, 0},
      {8, 96, 1},
      {-480000, 96, -32000},
      // Saved on a single 150% screen, where the screen's DPI was the system's.
      {1500, 144, 150},
      {-1260, 144, -126},
      // Hand-edited values far off every screen stay whole numbers of pixels.
      {1e30f, 96, 66666667},
      {-3.4e38f, 96, -66666667},
      {1e30f, 240, 166666667},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.twips << " twips at " << c.systemDpi << " DPI");
    EXPECT_EQ(sp::ToPixels(c.twips, c.systemDpi), c.pixels);
  }
  EXPECT_EQ(sp::ToTwips(-84, 96), -1260);
  EXPECT_EQ(sp::ToTwips(150, 144), 1500);
  EXPECT_EQ(sp::ToTwips(1, 168), 9) << "8.57 twips";
  EXPECT_EQ(sp::ToTwips(-1, 168), -9);
}

TEST(SavedPosition, OnScreenOnlyWithATitleBarPieceLargeEnoughToGrab) {
  struct Case {
    const char* label;
    const std::vector<MonitorArea>& monitors;
    const sp::TitleBar& bar;
    Point corner;
    bool grabbable;
  };
  // At 96 DPI the draggable part of the bar is 767 - 3 × 36 = 659 wide; a grab takes 72 × 11.
  const Case cases[] = {
      {"wholly on the work area", kOneMonitor, kBarAt96, {100, 100}, true},
      {"a single pixel in at the right", kOneMonitor, kBarAt96, {1919, 100}, false},
      {"two buttons' width in at the right", kOneMonitor, kBarAt96, {1920 - 72, 100}, true},
      {"a pixel less", kOneMonitor, kBarAt96, {1920 - 71, 100}, false},
      {"the bar's draggable end in at the left", kOneMonitor, kBarAt96, {72 - 659, 100}, true},
      {"a pixel less", kOneMonitor, kBarAt96, {71 - 659, 100}, false},
      {"only the caption buttons in at the left", kOneMonitor, kBarAt96, {-700, 100}, false},
      {"half a button high above the taskbar", kOneMonitor, kBarAt96, {100, 1040 - 11}, true},
      {"a pixel less", kOneMonitor, kBarAt96, {100, 1040 - 10}, false},
      {"the bar's lower half below the top", kOneMonitor, kBarAt96, {100, 11 - 26}, true},
      {"a pixel less", kOneMonitor, kBarAt96, {100, 10 - 26}, false},
      {"under the taskbar", kOneMonitor, kBarAt96, {100, 1040}, false},
      {"a bar of no height, wholly on the work area", kOneMonitor, kBarOfNoHeight, {100, 100}, false},
      {"a bar one pixel high, wholly on the work area", kOneMonitor, kBarOnePixelHigh, {100, 100}, true},
      {"on the 100% monitor", kLaptopAndMonitor, kBarAt96, {3000, 100}, true},
      {"between the monitors", kLaptopAndMonitor, kBarAt96, {2800, 100}, true},
      // The window grows by half on the laptop: its bar reaches 989 pixels, not 659, and a grab takes 108.
      {"hanging off the laptop's left edge", kLaptopAndMonitor, kBarAt96, {108 - 989, 100}, true},
      {"a pixel less", kLaptopAndMonitor, kBarAt96, {107 - 989, 100}, false},
      // Its bar is 39 pixels high there, and a grab takes 17 of them.
      {"the bar's lower 17 pixels below the laptop's top", kLaptopAndMonitor, kBarAt96, {100, 17 - 39}, true},
      {"a pixel less", kLaptopAndMonitor, kBarAt96, {100, 16 - 39}, false},
      // Made on the laptop, it shrinks to two thirds on the 100% monitor: a grab there takes 72, not 108.
      {"the bar's end on the 100% monitor", kLaptopAndMonitor, kBarAt144, {4800 - 72, 100}, true},
      {"a pixel less", kLaptopAndMonitor, kBarAt144, {4800 - 71, 100}, false},
      {"below the laptop's work area", kLaptopAndMonitor, kBarAt144, {100, 1728}, false},
      // Its buttons are 33 pixels high there: half of one is 17 pixels, not 16.
      {"made there, its lower 17 pixels below the laptop's top", kLaptopAndMonitor, kBarAt144, {100, 17 - 39}, true},
      {"a pixel less", kLaptopAndMonitor, kBarAt144, {100, 16 - 39}, false},
      {"right of every monitor", kLaptopAndMonitor, kBarAt96, {4800, 100}, false},
      {"on the lower left monitor", kLowerMonitorOnTheLeft, kBarAt96, {-1500, 600}, true},
      {"across the seam, mostly on the primary", kLowerMonitorOnTheLeft, kBarAt96, {-500, 100}, true},
      {"beside the primary, above the left monitor's top", kLowerMonitorOnTheLeft, kBarAt96, {-1000, 100}, false},
      {"far off every screen", kLowerMonitorOnTheLeft, kBarAt96, {-66666667, -66666667}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(sp::TitleBarCanBeGrabbed(c.corner, c.bar, c.monitors), c.grabbable)
        << "corner " << c.corner.x << "," << c.corner.y;
  }
}

TEST(SavedPosition, TheNormalPlaceCountsFromTheWorkAreaCorner) {
  struct Case {
    const char* layout;
    Rect monitor, workArea;
    Point expected;
  };
  const Case cases[] = {
      {"taskbar at the bottom", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {100, 80}},
      {"taskbar on the left", {0, 0, 1920, 1080}, {62, 0, 1920, 1080}, {162, 80}},
      {"taskbar at the top", {0, 0, 1920, 1080}, {0, 40, 1920, 1080}, {100, 120}},
      {"second monitor, taskbar at the top", {1920, -200, 3200, 824}, {1920, -170, 3200, 824}, {100, 110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(saved_position::WorkspaceToScreen({100, 80}, c.monitor, c.workArea), c.expected);
  }
}

}  // namespace
