/*
 * Checks which pairs of action and area ChangesColours takes as a reason to repaint. The high
 * contrast action repaints whatever the area; action 0 repaints only with an empty area or the
 * exact name of the colour set; the other pairs in the table do not.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "core/SettingChange.h"

namespace {

TEST(SettingChange, OnlyAChangeThatMayConcernColoursRepaints) {
  constexpr unsigned kSetDeskWallpaper = 0x0014, kSetNonClientMetrics = 0x002A, kSetWorkArea = 0x002F;
  struct Case {
    const char* label;
    unsigned action;
    std::wstring_view area;
    bool repaints;
  };
  // The row with the bare number 0x0043 pins the value of kSetHighContrast, and the one after it
  // by 1 shows that neighbours do not match.
  const Case cases[] = {
      {"high contrast on or off", kSetHighContrast, L"", true},
      {"SPI_SETHIGHCONTRAST by its number", 0x0043, L"", true},
      {"high contrast, with an area named", kSetHighContrast, L"WindowMetrics", true},
      {"the colour set: light or dark, the accent", 0, L"ImmersiveColorSet", true},
      {"a bare notice of some change", 0, L"", true},
      {"the action next to high contrast", kSetHighContrast + 1, L"", false},
      {"the window metrics", kSetNonClientMetrics, L"WindowMetrics", false},
      {"the work area", kSetWorkArea, L"", false},
      {"the wallpaper", kSetDeskWallpaper, L"", false},
      {"the locale", 0, L"intl", false},
      {"the environment", 0, L"Environment", false},
      {"a policy", 1, L"Policy", false},
      {"a name that only begins like the colour set", 0, L"ImmersiveColorSetX", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangesColours(c.action, c.area), c.repaints) << c.label;
}

}  // namespace
