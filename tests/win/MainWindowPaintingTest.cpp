#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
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
#include "win/Geometry.h"

namespace {

// The window's surface in a colour of the test's own, told apart from the separators' white.
constexpr COLORREF kSurface = RGB(255, 248, 230);
constexpr COLORREF kShade = RGB(216, 210, 189), kWhite = RGB(255, 255, 255);

// Where the window's own drawing stands at 96 DPI, in its client area with the toolbar shown: the menu bar is 25 pixels
// high, the toolbar strip 46 and the working area starts at 73.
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

  // What the working area draws at a pixel of its own: a dot of a rule, every other pixel from one end of the rule to
  // the other, or its surface.
  COLORREF DesignedAt(int x, int y) const { return ruleDots_.count({x, y}) ? colour::kLightGrey : kSurface; }

  ScopedSystemColours colours{{{COLOR_HIGHLIGHTTEXT, kSurface}}};

 private:
  static std::set<std::pair<int, int>> RuleDots() {
    std::set<std::pair<int, int>> dots;
    for (const Rule& rule : kRules) {
      for (int x = rule.from.x; x <= rule.to.x; x += 2) {
        for (int y = rule.from.y; y <= rule.to.y; y += 2) dots.insert({x, y});
      }
    }
    return dots;
  }
  const std::set<std::pair<int, int>> ruleDots_ = RuleDots();
};

// The working area's own drawing: its surface and the two dotted rules in light grey, each pixel of them where it
// belongs and nothing else.
TEST_F(MainWindowPainting, TheWorkingAreaDrawsItsTwoDottedRulesOnItsSurface) {
  const ClientImage area = CaptureClient(window->picMain());
  int wrong = 0;
  std::string first;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      if (area.at(x, y) == DesignedAt(x, y)) continue;
      if (!wrong++) first = std::to_string(x) + "," + std::to_string(y);
    }
  }
  EXPECT_EQ(wrong, 0) << "first at " << first;
}

// At a new DPI the rules are drawn where that DPI puts them: at 144 DPI the one under the headings at y 36,
// the one between list and viewer at x 348 from y 60.
TEST_F(MainWindowPainting, AtANewDpiTheRulesStandWhereThatDpiPutsThem) {
  SendDpiChange(window->hwnd(), 144);
  const ClientImage area = CaptureClient(window->picMain());
  EXPECT_EQ(area.at(0, 36), colour::kLightGrey);
  EXPECT_EQ(area.at(348, 60), colour::kLightGrey);
  EXPECT_EQ(area.at(0, 24), kSurface) << "nothing where 96 DPI puts the rules";
  EXPECT_EQ(area.at(232, 40), kSurface);
}

// What the window shows on the screen once painted: the two separator lines in their rows across the width, the rules
// dotted in their places, also through the transparent headings, and each heading's text in its colour, centred in its
// box above the rule.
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
  const auto row = [&](int y) { return shown.cropped({0, y, shown.width, y + 1}); };
  for (const Row& r : rows) EXPECT_EQ(row(r.y).count(r.colour), static_cast<size_t>(shown.width)) << r.what;
  for (const int y : {24, 27, 67, 70}) EXPECT_EQ(row(y).count(kShade), 0u) << "the separators are no thicker: " << y;

  for (const Rule& rule : kRules) {
    SCOPED_TRACE(rule.name);
    int wrong = 0;
    for (int x = rule.from.x; x <= rule.to.x; ++x) {
      for (int y = rule.from.y; y <= rule.to.y; ++y) wrong += shown.at(x, kWorkingAreaTop + y) != DesignedAt(x, y);
    }
    EXPECT_EQ(wrong, 0) << "ink and surface by turns along the line";
  }

  const int ruleRow = kWorkingAreaTop + kRules[0].from.y;
  for (const HWND heading : {window->Label6(), window->Label1()}) {
    RECT box = RectInParent(heading);
    OffsetRect(&box, 0, kWorkingAreaTop);
    SCOPED_TRACE(::testing::PrintToString(ToRect(box)));
    box.bottom = std::min<LONG>(box.bottom, ruleRow);
    const ClientImage above = shown.cropped(box);
    EXPECT_GT(above.count(colour::kDarkGrey), 0u) << "in the headings' colour";
    const RECT ink = above.inkExtent(kSurface);
    ASSERT_FALSE(IsRectEmpty(&ink)) << "the heading is drawn";
    EXPECT_LE(std::abs(ink.left - (above.width - ink.right)), 3)
        << "centred: " << ::testing::PrintToString(ToRect(ink));
  }
}

}  // namespace
