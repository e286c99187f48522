#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "prefs/core/PreferenceNames.h"
#include "support/MainWindowFixture.h"
#include "support/SystemColourScheme.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Dpi.h"
#include "win/Drawing.h"

namespace {

// The window's surface in a colour of the test's own, told apart from the separators' white.
constexpr COLORREF kSurface = RGB(255, 248, 230);
constexpr COLORREF kShade = RGB(216, 210, 189), kWhite = RGB(255, 255, 255);

// Where the window's own drawing stands at 96 DPI, in its client area with the toolbar shown: the menu
// bar is 25 pixels high, the toolbar strip 46 and the working area starts at 73.
constexpr int kWorkingAreaTop = 73;
struct Rule {
  const char* name;
  POINT from, to;  // in the working area, both ends dotted
};
constexpr Rule kRules[] = {
    {"the rule under the headings", {0, 24}, {760, 24}},
    {"the rule between list and viewer", {232, 40}, {232, 424}},
};

class MainWindowPainting : public MainWindowTest {
 protected:
  void SetUp() override {
    SetRawText(pref::ShowToolBar, L"1");
    LoadWindow();
    ASSERT_EQ(DpiForWindow(window->hwnd()), 96);
  }

  // The dots of every rule, every other pixel from one end to the other.
  static std::set<std::pair<int, int>> RuleDots() {
    std::set<std::pair<int, int>> dots;
    for (const Rule& rule : kRules) {
      for (int x = rule.from.x; x <= rule.to.x; x += 2) {
        for (int y = rule.from.y; y <= rule.to.y; y += 2) dots.insert({x, y});
      }
    }
    return dots;
  }

  ScopedSystemColours colours{{{COLOR_HIGHLIGHTTEXT, kSurface}}};
};

// The working area's own drawing: its surface and the two dotted rules in light grey, each pixel of
// them where it belongs and nothing else.
TEST_F(MainWindowPainting, TheWorkingAreaDrawsItsTwoDottedRulesOnItsSurface) {
  const ClientImage area = CaptureClient(window->picMain());
  const std::set<std::pair<int, int>> dots = RuleDots();
  int wrong = 0;
  std::string first;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const COLORREF expected = dots.count({x, y}) ? kLightGrey : kSurface;
      if (area.at(x, y) == expected) continue;
      if (!wrong++) first = std::to_string(x) + "," + std::to_string(y);
    }
  }
  EXPECT_EQ(wrong, 0) << "first at " << first;
}

// The ink of a heading: every pixel of its box above the rule under it that is not the surface.
struct Ink {
  RECT box{};
  RECT extent{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
  size_t inHeadingColour = 0;
};

Ink HeadingInk(const ClientImage& shown, RECT box, int ruleRow) {
  Ink ink{box};
  for (int y = box.top; y < std::min<int>(box.bottom, ruleRow); ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const COLORREF c = shown.at(x, y);
      if (c == kSurface) continue;
      ink.inHeadingColour += c == kDarkGrey;
      ink.extent = {std::min<LONG>(ink.extent.left, x), std::min<LONG>(ink.extent.top, y),
                    std::max<LONG>(ink.extent.right, x + 1), std::max<LONG>(ink.extent.bottom, y + 1)};
    }
  }
  return ink;
}

RECT InWindow(HWND control, HWND window) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// What the window shows on the screen once painted: the two separator lines in their rows across the
// width, the rules dotted in their places, also through the transparent headings, and each heading's
// text in its colour, centred in its box above the rule.
TEST_F(MainWindowPainting, TheWindowShowsSeparatorsRulesAndHeadingsInTheirPlaces) {
  RedrawWindow(window->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const ClientImage shown = ShownClient(window->hwnd());

  struct Row {
    const char* what;
    int y;
    COLORREF colour;  // along the whole row
  };
  const Row rows[] = {
      {"under the menu bar, shaded", 25, kShade},
      {"under the menu bar, white", 26, kWhite},
      {"under the toolbar, shaded", 68, kShade},
      {"under the toolbar, white", 69, kWhite},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int wrong = 0;
    for (int x = 0; x < shown.width; ++x) wrong += shown.at(x, row.y) != row.colour;
    EXPECT_EQ(wrong, 0);
  }
  for (const int y : {24, 27, 67, 70}) {
    SCOPED_TRACE(y);
    int shaded = 0;
    for (int x = 0; x < shown.width; ++x) shaded += shown.at(x, y) == kShade;
    EXPECT_EQ(shaded, 0) << "the separators are no thicker";
  }

  for (const Rule& rule : kRules) {
    SCOPED_TRACE(rule.name);
    int wrong = 0;
    const int length = std::max(rule.to.x - rule.from.x, rule.to.y - rule.from.y);
    for (int i = 0; i <= length; ++i) {
      const int x = rule.from.x + (rule.to.x > rule.from.x ? i : 0);
      const int y = kWorkingAreaTop + rule.from.y + (rule.to.y > rule.from.y ? i : 0);
      wrong += shown.at(x, y) != (i % 2 ? kSurface : kLightGrey);
    }
    EXPECT_EQ(wrong, 0) << "ink and surface by turns along the line";
  }

  const int ruleRow = kWorkingAreaTop + kRules[0].from.y;
  for (const HWND heading : {window->Label6(), window->Label1()}) {
    const Ink ink = HeadingInk(shown, InWindow(heading, window->hwnd()), ruleRow);
    SCOPED_TRACE(Describe(ink.box));
    EXPECT_GT(ink.inHeadingColour, 0u);
    ASSERT_LT(ink.extent.left, ink.extent.right) << "the heading is drawn";
    const long leftRoom = ink.extent.left - ink.box.left, rightRoom = ink.box.right - ink.extent.right;
    EXPECT_LE(std::abs(leftRoom - rightRoom), 3) << "centred: " << Describe(ink.extent);
  }
}

}  // namespace
