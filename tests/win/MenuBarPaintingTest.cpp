#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/CommandBarTestSupport.h"
#include "support/SystemColourScheme.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"

namespace {

// The menu bar's colours, none alike, so each pixel tells which part drew it.
constexpr COLORREF kBar = RGB(240, 230, 140), kText = RGB(128, 0, 64), kHighlight = RGB(0, 100, 160),
                   kHighlightText = RGB(255, 250, 220);

// A title as drawn: its caption in the menu text on the bar (normal), the same inside a frame of the highlight (hot),
// or in the highlighted text on the highlight (pressed); anything else is wrong.
enum class Look { Normal, Hot, Pressed, Wrong };

std::ostream& operator<<(std::ostream& out, Look look) {
  static const char* const names[] = {"normal", "hot", "pressed", "wrong"};
  return out << names[static_cast<int>(look)];
}

Look LookOf(const ClientImage& shown, const RECT& box) {
  RECT edgeless = box;
  InflateRect(&edgeless, -1, -1);
  const ClientImage whole = shown.cropped(box), inside = shown.cropped(edgeless);
  const auto edgeAll = [&](COLORREF c) {
    return whole.count(c) - inside.count(c) == whole.pixels.size() - inside.pixels.size();
  };
  const auto inked = [&](COLORREF c) { return inside.count(c) > 0; };
  if (edgeAll(kHighlight) && inked(kHighlightText) && !inked(kText) && !inked(kBar)) return Look::Pressed;
  if (edgeAll(kHighlight) && inked(kText) && inked(kBar) && !inked(kHighlight) && !inked(kHighlightText))
    return Look::Hot;
  if (edgeAll(kBar) && inked(kText) && !inked(kHighlight) && !inked(kHighlightText)) return Look::Normal;
  return Look::Wrong;
}

// The least room between the caption's ink and the edge of its box, in pixels; -1 without a caption. The ink is every
// pixel inside the edge that is not the title's background.
int CaptionRoom(const ClientImage& shown, RECT box, COLORREF background) {
  InflateRect(&box, -1, -1);
  const ClientImage inside = shown.cropped(box);
  const RECT ink = inside.inkExtent(background);
  if (IsRectEmpty(&ink)) return -1;
  return static_cast<int>(std::min({ink.left, inside.width - ink.right, ink.top, inside.height - ink.bottom}));
}

enum class Way { None, MouseOver, KeyboardTo, ClickOpen, KeyboardOpen };

struct Case {
  const char* name;
  Way way;
  int title;  // the one that changes
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MenuBarPainting : public CommandBarHostTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    CommandBarHostTest::SetUp();
    // Painted afresh in the test's colours once; from here on only the menu bar's own invalidation counts.
    RedrawWindow(host.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }

  const std::vector<RECT>& Titles() const { return host.menuBar.TitleRects(); }

  std::vector<Look> LooksOf(const ClientImage& shown) const {
    std::vector<Look> looks;
    for (const RECT& title : Titles()) looks.push_back(LookOf(shown, title));
    return looks;
  }

  // Pixels of the bar outside every title that are not the bar's colour.
  size_t StrayPixels(const ClientImage& shown) const {
    size_t stray = 0;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        const POINT p{x, y};
        bool inTitle = false;
        for (const RECT& title : Titles()) inTitle = inTitle || PtInRect(&title, p);
        stray += !inTitle && shown.at(x, y) != kBar;
      }
    }
    return stray;
  }

  void EnterMenuBarFromTheKeyboard() {
    PressKeys({VK_F10});
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000));
  }

  ScopedSystemColours colours{{{COLOR_MENUBAR, kBar},
                               {COLOR_MENUTEXT, kText},
                               {COLOR_HIGHLIGHT, kHighlight},
                               {COLOR_HIGHLIGHTTEXT, kHighlightText}}};
};

// What the menu bar shows on the screen, each title in its look: only the title that the case acts on changes, hot
// under the mouse or the keyboard, pressed while its drop-down is open.
TEST_P(MenuBarPainting, EachTitleShowsItsCaptionInTheLookOfItsState) {
  const Case& c = GetParam();
  std::vector<Look> expected(6, Look::Normal);
  if (c.way == Way::MouseOver || c.way == Way::KeyboardTo) expected[static_cast<size_t>(c.title)] = Look::Hot;
  if (c.way == Way::ClickOpen || c.way == Way::KeyboardOpen) expected[static_cast<size_t>(c.title)] = Look::Pressed;
  ASSERT_EQ(Titles().size(), 6u);

  ClientImage shown;
  if (c.way == Way::ClickOpen || c.way == Way::KeyboardOpen) {
    bool looked = false;
    const TimedSteps steps(host.hwnd(), {[&] {
                             if (host.menuBar.IsTrackingDropDown()) shown = ShownClient(host.menuBar.hwnd());
                             looked = true;
                           }});
    if (c.way == Way::ClickOpen) {
      ClickAt(TitleCentre(c.title));
    } else {
      EnterMenuBarFromTheKeyboard();
      for (int i = 0; i < c.title; ++i) PressKeys({VK_RIGHT});
      PressKeys({VK_DOWN});
    }
    ASSERT_TRUE(PumpUntil([&] { return looked && !host.menuBar.IsTrackingDropDown(); }, 4000));
    ASSERT_FALSE(shown.pixels.empty()) << "the drop-down was open";
  } else {
    if (c.way == Way::MouseOver) MoveMouseTo(TitleCentre(c.title));
    if (c.way == Way::KeyboardTo) {
      EnterMenuBarFromTheKeyboard();
      for (int i = 0; i < c.title; ++i) PressKeys({VK_RIGHT});
    }
    PumpUntil([&] { return LooksOf(ShownClient(host.menuBar.hwnd())) == expected; }, 2000);
    shown = ShownClient(host.menuBar.hwnd());
  }

  EXPECT_EQ(LooksOf(shown), expected);
  for (size_t i = 0; i < Titles().size(); ++i) {
    SCOPED_TRACE(i);
    const RECT& title = Titles()[i];
    EXPECT_LT(title.left, title.right);
    if (i > 0) {
      EXPECT_EQ(title.left, Titles()[i - 1].right) << "side by side, left to right";
    }
    EXPECT_GE(CaptionRoom(shown, title, expected[i] == Look::Pressed ? kHighlight : kBar), 2)
        << "the caption lies wholly inside its title, clear of the sides";
  }
  EXPECT_EQ(StrayPixels(shown), 0u) << "the bar beside and beyond the titles is plain";
}

const Case kCases[] = {
    {"AtRest", Way::None, 0},
    {"MouseOverTheThirdTitle", Way::MouseOver, 2},
    {"KeyboardOnTheSecondTitle", Way::KeyboardTo, 1},
    {"FifthTitleClickedOpen", Way::ClickOpen, 4},
    {"LastTitleOpenedFromTheKeyboard", Way::KeyboardOpen, 5},
};

INSTANTIATE_TEST_SUITE_P(States, MenuBarPainting, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
