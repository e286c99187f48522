#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/CommandBarTestSupport.h"
#include "support/TestSupport.h"
#include "support/WindowSearch.h"

namespace {

// Text and rectangle are copied at the moment of the look, because the tip is already hidden when
// they are checked.
struct ShownTip {
  HWND window;
  std::wstring text;
  RECT rect;
};

// The visible standard tool tips of this thread that hold a tool.
std::vector<ShownTip> ShownTips() {
  std::vector<ShownTip> tips;
  for (const HWND window : OfClass(ThreadWindows(), TOOLTIPS_CLASSW, Visibility::VisibleOnly)) {
    TTTOOLINFOW tool{sizeof(tool)};
    // Fetching tool 0 fails for a tip window without tools, which is then skipped. Otherwise it
    // fills in the identity of the tool, by which the next message finds the text; the buffer is
    // attached only after this call.
    if (!SendMessageW(window, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool))) continue;
    wchar_t text[INFOTIPSIZE] = {};
    tool.lpszText = text;
    SendMessageW(window, TTM_GETTEXTW, INFOTIPSIZE, reinterpret_cast<LPARAM>(&tool));
    ShownTip tip{window, text, {}};
    GetWindowRect(window, &tip.rect);
    tips.push_back(tip);
  }
  return tips;
}

// True when `window` lies above every open popup menu.
bool AboveOpenMenus(HWND window) {
  // Walks the top-level windows from the top of the z-order downwards, so whichever is met first,
  // the tip or a visible menu, lies higher. "#32768" is the system's window class for popup menus.
  for (HWND above = GetTopWindow(nullptr); above; above = GetWindow(above, GW_HWNDNEXT)) {
    if (above == window) return true;
    if (IsWindowVisible(above) && IsOfClass(above, L"#32768")) return false;
  }
  return false;
}

// What the test sees at one moment while the drop-down is open.
struct Sight {
  std::vector<ShownTip> tips;
  RECT item{};        // the place of the item whose tip is expected
  // Stays true unless exactly one tip was seen, so it means something only after the number of
  // tips has been checked.
  bool above = true;  // the tip lies above the open menus
  ULONGLONG at = 0;
};

class MenuToolTips : public CommandBarHostTest {
 protected:
  Sight Look(const wchar_t* key) {
    Sight sight;
    sight.tips = ShownTips();
    sight.at = GetTickCount64();
    if (key) OpenMenuItemRect(static_cast<UINT>(host.lists.buttons.Item(key).Position()), sight.item);
    if (sight.tips.size() == 1) sight.above = AboveOpenMenus(sight.tips[0].window);
    return sight;
  }
  POINT ItemCentre(const wchar_t* key) {
    RECT item{};
    OpenMenuItemRect(static_cast<UINT>(host.lists.buttons.Item(key).Position()), item);
    return {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  }
  // Tells the menu bar again, as the system tells it, that the open item with this key is highlighted by
  // the mouse.
  void HighlightAgain(const wchar_t* key) {
    const UINT id = static_cast<UINT>(host.lists.buttons.Item(key).Position());
    for (const HMENU menu : OpenPopupMenus())
      for (int position = 0; position < GetMenuItemCount(menu); ++position)
        if (GetMenuItemID(menu, position) == id)
          SendMessageW(host.menuBar.hwnd(), WM_MENUSELECT, MAKEWPARAM(id, MF_HILITE | MF_MOUSESELECT),
                       reinterpret_cast<LPARAM>(menu));
  }
  // Closes the open drop-down as the system does when another window takes the input.
  void CloseMenu() { PostMessageW(host.menuBar.hwnd(), WM_CANCELMODE, 0, 0); }
  // Opens "Сервис" from the keyboard, shows the first tip of "Общие параметры" and closes the menu; the
  // tip's window stays for the next.
  HWND ShowOneTip() {
    bool done = false;
    const TimedSteps steps(host.hwnd(),
                           {[] { PressKeys({VK_RIGHT}); }, [] {}, [this] { CloseMenu(); }, [&done] { done = true; }});
    PressKeys({VK_F10});
    PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000);
    PressKeys({VK_END});
    PressKeys({VK_LEFT});
    PressKeys({VK_DOWN});
    PumpUntil([&] { return done && !host.menuBar.IsTrackingDropDown(); }, 10000);
    return host.menuBar.MenuToolTipWindow();
  }

  // The tip must touch the item's left or right side exactly and share at least one row with it.
  // For an item in rows 40 to 60, bottom exclusive, a tip starting at 59 passes and one starting
  // at 60 does not. The ASSERT leaves only this helper, so the calling test goes on.
  void ExpectTipBesideItem(const Sight& sight, const std::wstring& text) {
    ASSERT_EQ(sight.tips.size(), 1u);
    const ShownTip& tip = sight.tips[0];
    EXPECT_EQ(tip.text, text);
    EXPECT_EQ(GetWindow(tip.window, GW_OWNER), host.hwnd());
    EXPECT_TRUE(sight.above) << "not hidden behind the menu";
    EXPECT_TRUE(tip.rect.left == sight.item.right || tip.rect.right == sight.item.left) << "beside the item";
    EXPECT_LT(tip.rect.top, sight.item.bottom);
    EXPECT_GT(tip.rect.bottom, sight.item.top);
    MONITORINFO monitor{sizeof(monitor)};
    GetMonitorInfoW(MonitorFromWindow(host.hwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    // The part of the tip inside the work area equals the whole tip only if nothing sticks out.
    RECT onScreen{};
    IntersectRect(&onScreen, &tip.rect, &monitor.rcWork);
    EXPECT_TRUE(EqualRect(&onScreen, &tip.rect)) << "wholly on the screen's work area";
  }
};

TEST_F(MenuToolTips, TheKeyboardShowsTheHighlightedItemsTipBesideItUntilTheHighlightLeavesOrTheMenuCloses) {
  // One key press and what must be seen after it; a null `tipOf` means that no tip may show.
  struct Move {
    WORD key;
    const wchar_t* tipOf;  // whose tip shows after the key, if any
    const wchar_t* text;
  };
  const Move moves[] = {
      {VK_RIGHT, L"MENU:SERVICE:SETTINGS:SAVESIZE", L"Запоминать положение программы на экране"},
      {VK_DOWN, L"MENU:SERVICE:SETTINGS:MANYCOPIES", L"Разрешить одновременный запуск нескольких копий программы"},
      {VK_DOWN, L"MENU:SERVICE:SETTINGS:LOADFONTS",
       L"Автоматически загружать список установленных шрифтов при запуске программы"},
      {VK_LEFT, nullptr, nullptr},  // back on "Общие параметры", which has none
      {VK_DOWN, nullptr, nullptr},  // "Цвета"
      {VK_RIGHT, L"MENU:SERVICE:COLOR:FONTCOLOR", L"Цвет шрифта по умолчанию"},
      {VK_DOWN, L"MENU:SERVICE:COLOR:BACKCOLOR", L"Цвет фона по умолчанию"},
  };
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // The second place is near the bottom right corner, where room beside and below the menus is
  // short; the tip must still touch its item and stay on the screen.
  for (const POINT hostAt : {POINT{100, 100}, POINT{screenWidth - 700, screenHeight - 320}}) {
    SCOPED_TRACE(testing::Message() << "window at " << hostAt.x << ", " << hostAt.y);
    SetWindowPos(host.hwnd(), nullptr, hostAt.x, hostAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    host.ShowInForeground();
    std::vector<Sight> seen;
    bool done = false;
    std::vector<std::function<void()>> steps;
    for (const Move& move : moves) {
      // The steps run after this loop has ended, so each keeps its own pointer into `moves`, which
      // outlives them. Seven moves give fourteen steps, a key and a look in turn, before the two
      // that finish.
      const Move* m = &move;
      steps.push_back([m] { PressKeys({m->key}); });
      steps.push_back([this, m, &seen] { seen.push_back(Look(m->tipOf)); });
    }
    steps.push_back([this] { CloseMenu(); });
    steps.push_back([&done] { done = true; });
    PressKeys({VK_F10});
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000));
    PressKeys({VK_END});   // on "?"
    PressKeys({VK_LEFT});  // on "Сервис"
    PumpMessagesFor(100);
    // Set up before the key that opens the drop-down, so that the first move finds the menu open.
    const TimedSteps timed(host.hwnd(), steps);
    PressKeys({VK_DOWN});  // its drop-down opens on "Общие параметры"
    // CloseMenu only posts its message, so the flag alone does not prove that tracking has ended.
    ASSERT_TRUE(PumpUntil([&] { return done && !host.menuBar.IsTrackingDropDown(); }, 10000));
    PumpMessagesFor(100);

    // Guards the indexing below: a missing look would pair the rest with the wrong moves.
    ASSERT_EQ(seen.size(), std::size(moves));
    for (size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "after move " << i);
      if (moves[i].tipOf) {
        ExpectTipBesideItem(seen[i], moves[i].text);
      } else {
        EXPECT_TRUE(seen[i].tips.empty());
      }
    }
    EXPECT_TRUE(ShownTips().empty()) << "closing the menu hid the tip";
    // Walking through the items must not carry out a command.
    EXPECT_TRUE(host.clicks.empty());
  }
}

TEST_F(MenuToolTips, TheMouseShowsTheTipAfterTheHoverDelay) {
  ULONGLONG movedAt = 0, usualDelay = 0;
  std::vector<Sight> seen;
  bool done = false;
  // The tip's own initial delay, made far longer than the test, so that a look after the next move
  // comes before it however late the step runs.
  const auto lengthenDelay = [&] {
    usualDelay =
        static_cast<ULONGLONG>(SendMessageW(host.menuBar.MenuToolTipWindow(), TTM_GETDELAYTIME, TTDT_INITIAL, 0));
    SendMessageW(host.menuBar.MenuToolTipWindow(), TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(60000, 0));
  };
  const TimedSteps steps(host.hwnd(),
                         {[] {}, [&] { MoveMouseTo(ItemCentre(L"MENU:SERVICE:COLOR")); },
                          [&] { seen.push_back(Look(nullptr)); },
                          [&] {
                            MoveMouseTo(ItemCentre(L"MENU:SERVICE:COLOR:BACKCOLOR"));
                            movedAt = GetTickCount64();
                          },
                          [] {}, [] {}, [&] { seen.push_back(Look(L"MENU:SERVICE:COLOR:BACKCOLOR")); },
                          [&] {
                            HighlightAgain(L"MENU:SERVICE:COLOR:BACKCOLOR");
                            seen.push_back(Look(L"MENU:SERVICE:COLOR:BACKCOLOR"));
                          },
                          [&] {
                            lengthenDelay();
                            MoveMouseTo(ItemCentre(L"MENU:SERVICE:COLOR:FONTCOLOR"));
                          },
                          [&] { seen.push_back(Look(L"MENU:SERVICE:COLOR:FONTCOLOR")); },
                          [&] { MoveMouseTo(ItemCentre(L"MENU:SERVICE:SETTINGS")); },
                          [&] { seen.push_back(Look(nullptr)); }, [&] { CloseMenu(); }, [&] { done = true; }});
  ClickAt(TitleCentre(4));
  ASSERT_TRUE(PumpUntil([&] { return done && !host.menuBar.IsTrackingDropDown(); }, 15000));
  ASSERT_EQ(seen.size(), 5u);
  ASSERT_NE(host.menuBar.MenuToolTipWindow(), nullptr);
  EXPECT_TRUE(seen[0].tips.empty()) << "an item that opens a submenu has no tip";
  ASSERT_GE(seen[1].at - movedAt, usualDelay) << "the look comes after the usual delay";
  ExpectTipBesideItem(seen[1], L"Цвет фона по умолчанию");
  {
    SCOPED_TRACE("the same item highlighted again keeps its tip, with no new delay");
    ExpectTipBesideItem(seen[2], L"Цвет фона по умолчанию");
  }
  EXPECT_TRUE(seen[3].tips.empty()) << "the last tip hidden, the next not shown before its delay";
  EXPECT_FALSE(IsRectEmpty(&seen[3].item)) << "the menu was still open";
  EXPECT_TRUE(seen[4].tips.empty()) << "the highlight moved to an item without one";
  EXPECT_TRUE(ShownTips().empty());
}

// 4500 twips at each DPI the tests use.
LRESULT WrapWidthAt(int dpi) {
  for (const auto& [at, pixels] : {std::pair{96, 300}, std::pair{120, 375}, std::pair{144, 450}, std::pair{192, 600}})
    if (at == dpi) return static_cast<LRESULT>(pixels);
  ADD_FAILURE() << "no width for " << dpi << " DPI";
  return 0;
}

// Long tips wrap at 4500 twips, at the DPI the bar has when the tip is made and at each it moves to after;
// run at 96 DPI in the suite and in the DPI sessions (DpiSession.At...Dpi).
TEST_F(MenuToolTips, LongTipsWrapAtTheWidthForTheBarsDpi) {
  const HWND tip = ShowOneTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), WrapWidthAt(ExpectedDpi())) << "made at the session's DPI";
  const int others[] = {ExpectedDpi() == 144 ? 192 : 144, 96};
  for (const int dpi : others) {
    host.menuBar.SetDpi(dpi);
    EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), WrapWidthAt(dpi)) << "moved to " << dpi << " DPI";
  }
}

TEST_F(MenuToolTips, ATipMadeAfterTheBarMovedWrapsAtTheNewDpisWidth) {
  const int dpi = ExpectedDpi() == 120 ? 144 : 120;
  host.menuBar.SetDpi(dpi);
  const HWND tip = ShowOneTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), WrapWidthAt(dpi));
}

}  // namespace
