/*
 * Sends simulated mouse and keyboard input to a window with a menu bar and a toolbar, then checks
 * which drop-downs opened, where the focus went and which clicks host.clicks recorded. Tests that
 * act inside an open drop-down construct TimedSteps first and only then send the input that opens
 * it, since the steps must already be waiting by then. They pump messages until a flag or a click
 * shows that the steps have run, and compare what was seen afterwards. The PopupMenu test needs no
 * window: it builds menus from the command lists and reads them back through the Win32 menu
 * functions.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "commands/ImageList.h"
#include "commands/PopupMenu.h"
#include "commands/core/CommandCatalogue.h"
#include "support/CommandBarTestSupport.h"
#include "support/GoldenCommands.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/ProgramFolder.h"

namespace {

using Click = std::pair<int, std::wstring>;
using Clicks = std::vector<Click>;

class CommandBarWindow : public CommandBarHostTest {
 protected:
  // TB_GETITEMRECT takes a zero-based index that counts separators too, not a command id. Its
  // rectangle is in the toolbar's client coordinates, which is why the toolbar window goes to
  // ScreenCentre along with it.
  POINT ToolbarButtonCentre(int index) const {
    RECT item{};
    SendMessageW(host.toolbar.ToolbarWindow(), TB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    return ScreenCentre(host.toolbar.ToolbarWindow(), item);
  }
  // Counts all clicks recorded so far, so a test that has already seen one click waits for two. It
  // returns as soon as the count is reached and says nothing about surplus clicks; callers that
  // must exclude those pump a little longer and compare the entire list.
  bool WaitForClicks(size_t count) {
    return PumpUntil([&] { return host.clicks.size() >= count; }, 4000);
  }
};

// A starts-with test: rfind from position 0 can match only there. A caption therefore matches
// whether or not a tab and a shortcut follow it, as in "Загрузить шрифты\tCtrl+L". An empty list
// gives false, so an expected absence says something only next to an expected presence.
bool Contains(const std::vector<std::wstring>& texts, const std::wstring& prefix) {
  return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.rfind(prefix, 0) == 0; });
}

TEST_F(CommandBarWindow, AClickOnADropDownItemRaisesButtonClickWithItsKey) {
  const TimedSteps steps(host.hwnd(), {[] { ClickOpenMenuItem(L"Загрузить шрифты"); }});
  ClickAt(TitleCentre(0));
  ASSERT_TRUE(WaitForClicks(1));
  // Leaves time for a second report of the same click, which the comparison of the full list would
  // then catch.
  PumpMessagesFor(100);
  // The number in each pair tells the bars apart: 0 here for the menu bar, 1 in the toolbar click
  // test.
  EXPECT_EQ(host.clicks, (Clicks{{0, L"MENU:FILE:LOADFONTS"}}));
}

TEST_F(CommandBarWindow, AClickOnACascadingSubmenuItemRaisesButtonClickWithItsKey) {
  // The first step opens the submenu and the second clicks inside it, so their order matters: the
  // second item is not on screen until the first click has worked.
  const TimedSteps steps(host.hwnd(),
                         {[] { ClickOpenMenuItem(L"Цвета"); }, [] { ClickOpenMenuItem(L"Цвет фона по умолчанию"); }});
  ClickAt(TitleCentre(4));
  ASSERT_TRUE(WaitForClicks(1));
  PumpMessagesFor(100);
  EXPECT_EQ(host.clicks, (Clicks{{0, L"MENU:SERVICE:COLOR:BACKCOLOR"}}));
}

TEST_F(CommandBarWindow, OpenDropDownsFollowTheMouseAndTheArrowKeysAcrossTitles) {
  // Looks and moves take turns, so each entry holds the texts after a known move. Counting titles
  // from 0: look 0 sees title 0, the mouse goes to 1, Right to 2, two Lefts back to 0, one more
  // Left wraps to the last and Right wraps to 0 again. That makes six looks.
  std::vector<std::vector<std::wstring>> seen;
  bool done = false;
  const TimedSteps steps(host.hwnd(), {[&] { seen.push_back(OpenMenuTexts()); }, [&] { MoveMouseTo(TitleCentre(1)); },
                                       [&] { seen.push_back(OpenMenuTexts()); }, [&] { PressKeys({VK_RIGHT}); },
                                       [&] { seen.push_back(OpenMenuTexts()); }, [&] { PressKeys({VK_LEFT}); },
                                       [&] { PressKeys({VK_LEFT}); }, [&] { seen.push_back(OpenMenuTexts()); },
                                       [&] { PressKeys({VK_LEFT}); }, [&] { seen.push_back(OpenMenuTexts()); },
                                       [&] { PressKeys({VK_RIGHT}); }, [&] { seen.push_back(OpenMenuTexts()); },
                                       [&] { done = true; }});
  ClickAt(TitleCentre(0));
  ASSERT_TRUE(PumpUntil([&] { return done; }, 6000));
  // Late messages still get through before the checks that nothing was clicked and no drop-down is
  // tracked.
  PumpMessagesFor(400);
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_TRUE(Contains(seen[0], L"Загрузить шрифты"));
  EXPECT_TRUE(Contains(seen[1], L"Поверх всех окон")) << "the mouse on another title opened its drop-down";
  EXPECT_FALSE(Contains(seen[1], L"Загрузить шрифты"));
  EXPECT_TRUE(Contains(seen[2], L"Цифры")) << "Right opened the next drop-down";
  EXPECT_TRUE(Contains(seen[3], L"Загрузить шрифты")) << "Left went back";
  EXPECT_TRUE(Contains(seen[4], L"Лицензионное соглашение")) << "Left on the first title wrapped to the last";
  EXPECT_TRUE(Contains(seen[5], L"Загрузить шрифты")) << "Right on the last title wrapped to the first";
  EXPECT_TRUE(host.clicks.empty());
  EXPECT_FALSE(host.menuBar.IsTrackingDropDown());
}

// Left and Right as on a native menu bar: Left closes a submenu and Right opens it again, however often;
// Left in the drop-down itself and Right on a command, in a submenu too, move to the neighbouring title.
TEST_F(CommandBarWindow, LeftAndRightCloseAndReopenASubmenuBeforeTheyLeaveTheDropDown) {
  struct Move {
    WORD key;
    const wchar_t* shown;  // an item of the drop-downs open after the key
    const wchar_t* gone;   // one that is no longer open
  };
  // The walk starts in "Сервис" with its first item highlighted. Right opens the submenu and Left
  // closes it, twice over; the next Left finds no submenu to close and goes to the font sizes;
  // Right returns, Right opens the submenu and the last Right, on a command inside it, goes on to
  // Help. In the third move the licence item is listed as gone to prove that Right reopened the
  // submenu instead of leaving for Help. A null "gone" skips that check.
  const Move moves[] = {
      {VK_RIGHT, L"Запоминать положение на экране", nullptr},
      {VK_LEFT, L"Общие параметры", L"Запоминать положение на экране"},
      {VK_RIGHT, L"Запоминать положение на экране", L"Лицензионное соглашение"},
      {VK_LEFT, L"Общие параметры", L"Запоминать положение на экране"},
      {VK_LEFT, L"10\tCtrl+1", L"Общие параметры"},
      {VK_RIGHT, L"Общие параметры", L"10\tCtrl+1"},
      {VK_RIGHT, L"Запоминать положение на экране", nullptr},
      {VK_RIGHT, L"Лицензионное соглашение", L"Общие параметры"},
  };
  struct Opening {
    const char* how;
    std::function<void()> open;  // "Сервис"
    bool highlightFirst;         // the first item still needs the highlight
  };
  // The keyboard entry leaves out highlightFirst, which makes it false; only the mouse entry needs
  // an extra Down before the moves begin.
  const Opening openings[] = {
      {"from the keyboard",
       [&] {
         PressKeys({VK_F10});
         // The keys below are meant for the menu bar, so they wait until it has the focus. End
         // then goes to title 5, Left to title 4 and Down opens it, the same title that the mouse
         // entry clicks.
         ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000));
         PressKeys({VK_END});
         PressKeys({VK_LEFT});
         PressKeys({VK_DOWN});
       }},
      {"with the mouse", [&] { ClickAt(TitleCentre(4)); }, true},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.how);
    std::vector<std::vector<std::wstring>> seen;
    bool done = false;
    // Each step looks at what the previous key left open, then presses the next key.
    std::vector<std::function<void()>> steps{[&opening] {
      if (opening.highlightFirst) PressKeys({VK_DOWN});
    }};
    for (const Move& move : moves) {
      // The first move has nothing before it to look at, so it only presses its key; each later
      // step records the result of the move before it. With the closing step below, eight moves
      // give eight looks, and seen[i] belongs to moves[i]. The key and the flag are captured by
      // value because the loop variable is gone by the time the step runs.
      steps.push_back([&seen, key = move.key, first = &move == moves] {
        if (!first) seen.push_back(OpenMenuTexts());
        PressKeys({key});
      });
    }
    steps.push_back([&] {
      seen.push_back(OpenMenuTexts());
      done = true;
    });
    const TimedSteps timed(host.hwnd(), steps);
    opening.open();
    // Waiting for the flag alone would not do: it is set while the drop-down may still be open,
    // and the next opening has to start from a closed menu bar.
    ASSERT_TRUE(PumpUntil([&] { return done && !host.menuBar.IsTrackingDropDown(); }, 10000));
    ASSERT_EQ(seen.size(), std::size(moves));
    for (size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "after move " << i);
      EXPECT_TRUE(Contains(seen[i], moves[i].shown));
      if (moves[i].gone) {
        EXPECT_FALSE(Contains(seen[i], moves[i].gone));
      }
    }
    EXPECT_TRUE(host.clicks.empty());
  }
}

TEST_F(CommandBarWindow, AnOpenDropDownKeepsItsIconsWhenTheWindowMovesToAnotherDpi) {
  // 192 DPI is twice the usual 96, so icons with a side of 16 become 32.
  const auto moveTo192Dpi = [&] {
    RebuildCommandImages(host.menuBar, host.toolbar, host.images, ProgramFolder(), 192);
  };
  // This call also makes the move, while the drop-down is open, so it has to come before the check
  // below, which relies on the new DPI being in force.
  EXPECT_EQ(DropDownIconSides(host.menuBar, 0, moveTo192Dpi), GoldenIconSides(L"MENU:FILE:", 16))
      << "the open drop-down still shows its own";
  EXPECT_EQ(DropDownIconSides(host.menuBar, 0), GoldenIconSides(L"MENU:FILE:", 32))
      << "the next one shows the new DPI's";
}

TEST_F(CommandBarWindow, ShortcutsDoNothingWhileADropDownIsOpenAndWorkOnceItIsClosed) {
  bool done = false;
  const TimedSteps steps(host.hwnd(), {[] {
                                         PressKeys({VK_CONTROL, 'L'});
                                       },
                                       [] {
                                         PressKeys({VK_CONTROL, '1'});
                                       },
                                       [&] { done = true; }});
  ClickAt(TitleCentre(0));
  // Both conditions are needed: IsTrackingDropDown is false before the drop-down opens as well, so
  // without the flag the wait could end before a single shortcut was pressed.
  ASSERT_TRUE(PumpUntil([&] { return done && !host.menuBar.IsTrackingDropDown(); }, 6000));
  // A shortcut that was merely held back until the drop-down closed would show up as a click in
  // this time.
  PumpMessagesFor(200);
  EXPECT_TRUE(host.clicks.empty());
  // The same keys as in the first step. That they work now shows that the open drop-down, and not
  // the choice of keys, kept them silent before.
  PressKeys({VK_CONTROL, 'L'});
  ASSERT_TRUE(WaitForClicks(1));
  // Two items show Ctrl+L, this one and the licence item in Help; the shortcut runs this one.
  EXPECT_EQ(host.clicks.back().second, L"MENU:FILE:LOADFONTS");
}

TEST_F(CommandBarWindow, AClickOnTheOpenTitleClosesItsDropDownForGood) {
  std::vector<bool> openAtLook;
  bool done = false;
  // Either sign counts as open, so a false entry means that no popup menu is on screen and that
  // the menu bar has stopped tracking.
  const auto look = [&] { openAtLook.push_back(!OpenPopupMenus().empty() || host.menuBar.IsTrackingDropDown()); };
  // Two looks follow the click on the open title: the first sees that the drop-down closed, the
  // second, a step later, that the same click did not open it again.
  const TimedSteps steps(host.hwnd(), {look, [&] { ClickAt(TitleCentre(0)); }, look, look, [&] { done = true; }});
  ClickAt(TitleCentre(0));
  ASSERT_TRUE(PumpUntil([&] { return done; }, 6000));
  EXPECT_EQ(openAtLook, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(host.clicks.empty());
}

// A second F10 or a lone Alt leaves the keyboard mode that either entered.
TEST_F(CommandBarWindow, F10OrALoneAltAgainLeavesKeyboardMode) {
  // Each round must end with the focus back in the edit control, because the next one starts from
  // there. The trace prints the virtual key codes as numbers, 121 for F10 and 18 for Alt.
  for (const auto& keys : {std::pair<WORD, WORD>{VK_F10, VK_F10}, {VK_F10, VK_MENU}, {VK_MENU, VK_F10}}) {
    SCOPED_TRACE(testing::Message() << keys.first << " then " << keys.second);
    PressKeys({keys.first});
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000));
    PressKeys({keys.second});
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == host.edit; }, 2000));
  }
  EXPECT_TRUE(host.clicks.empty());
}

TEST_F(CommandBarWindow, UpOnATitleOpensItsDropDown) {
  std::vector<std::wstring> seen;
  bool done = false;
  const TimedSteps steps(host.hwnd(), {[&] { seen = OpenMenuTexts(); }, [&] { done = true; }});
  PressKeys({VK_F10});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000));
  // F10 starts on the first title, so one Right reaches the second, and Up has to open that one.
  PressKeys({VK_RIGHT});
  PressKeys({VK_UP});
  ASSERT_TRUE(PumpUntil([&] { return done && !host.menuBar.IsTrackingDropDown(); }, 4000));
  EXPECT_TRUE(Contains(seen, L"Поверх всех окон")) << "the second title's drop-down, View";
  EXPECT_TRUE(host.clicks.empty());
}

TEST_F(CommandBarWindow, F10PutsTheKeyboardInTheMenuBarAndEnterRunsTheItem) {
  // Enter is pressed from a step because it must arrive after Down, below, has opened the
  // drop-down.
  const TimedSteps steps(host.hwnd(), {[] { PressKeys({VK_RETURN}); }});
  PressKeys({VK_F10});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000));
  // From the first title two Rights lead to the third. Down opens it with its first item
  // highlighted, so Enter runs MENU:TEXT:FIGURES without a further arrow key.
  PressKeys({VK_RIGHT});
  PressKeys({VK_RIGHT});
  PressKeys({VK_DOWN});
  ASSERT_TRUE(WaitForClicks(1));
  PumpMessagesFor(100);
  EXPECT_EQ(host.clicks, (Clicks{{0, L"MENU:TEXT:FIGURES"}}));
  EXPECT_TRUE(host.lists.buttons.Item(L"MENU:TEXT:FIGURES").Checked()) << "flipped before the click was reported";
  EXPECT_EQ(GetFocus(), host.edit) << "the keyboard went back where it was";
}

TEST_F(CommandBarWindow, ALoneAltEntersTheMenuBarAndEscapeLeavesIt) {
  PressKeys({VK_MENU});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000));
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.edit; }, 2000));
  PressKeys({VK_MENU, 'X'});  // Alt with another key is no lone Alt
  // The expected result is that nothing happens, which leaves no condition to wait for; a fixed
  // time passes instead.
  PumpMessagesFor(200);
  EXPECT_NE(GetFocus(), host.menuBar.hwnd());
  EXPECT_TRUE(host.clicks.empty());
}

TEST_F(CommandBarWindow, OnlyAnAltPressedAndReleasedAloneHereEntersTheMenuBar) {
  enum Act { Down, Up, ToOther, ToHost };
  // The key stays 0 for ToOther and ToHost, which change the active window and send no key.
  struct Step {
    Act act;
    WORD key = 0;
  };
  struct Case {
    const char* label;
    std::vector<Step> steps;
    bool enters;
  };
  // The AltGr entry follows what Windows produces for that key: a left Ctrl goes down ahead of the
  // right Alt. The last entry repeats the first on purpose, to show that the interrupted sequences
  // before it left nothing behind that would spoil a lone Alt. It must stay last for that.
  const Case cases[] = {
      {"a lone Alt", {{Down, VK_MENU}, {Up, VK_MENU}}, true},
      {"a lone right Alt", {{Down, VK_RMENU}, {Up, VK_RMENU}}, true},
      {"Alt with a key in between", {{Down, VK_MENU}, {Down, 'X'}, {Up, 'X'}, {Up, VK_MENU}}, false},
      {"Ctrl+Alt", {{Down, VK_CONTROL}, {Down, VK_MENU}, {Up, VK_MENU}, {Up, VK_CONTROL}}, false},
      {"AltGr", {{Down, VK_LCONTROL}, {Down, VK_RMENU}, {Up, VK_LCONTROL}, {Up, VK_RMENU}}, false},
      {"pressed in another window", {{ToOther}, {Down, VK_MENU}, {ToHost}, {Up, VK_MENU}}, false},
      {"released in another window", {{Down, VK_MENU}, {ToOther}, {Up, VK_MENU}, {ToHost}}, false},
      {"away and back while down", {{Down, VK_MENU}, {ToOther}, {ToHost}, {Up, VK_MENU}}, false},
      {"a lone Alt after all that", {{Down, VK_MENU}, {Up, VK_MENU}}, true},
  };
  // Stands in for another program's window, clear of the host's bars: its own keyboard menu stays shut,
  // so an Alt released there leaves this thread running.
  TestHost other(300, 200);
  SetWindowPos(other.hwnd(), nullptr, 300, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Windows uses the low four bits of wParam in WM_SYSCOMMAND for itself, so they are masked off
  // before the comparison with SC_KEYMENU.
  other.takes = [](UINT message, WPARAM wParam) { return message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU; };
  // Keys go to the foreground window, so the next step may only run once the change has really
  // taken place.
  const auto activate = [](HWND window) {
    SetForegroundWindow(window);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window; }, 2000));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts with the host in front, whichever window the last one ended in.
    host.ShowInForeground();
    for (const Step& step : c.steps) {
      if (step.act == ToOther) activate(other.hwnd());
      if (step.act == ToHost) activate(host.hwnd());
      if (step.act == Down || step.act == Up) SendKey(step.key, step.act == Down);
      PumpMessagesFor(50);
    }
    PumpMessagesFor(100);
    EXPECT_EQ(GetFocus() == host.menuBar.hwnd(), c.enters);
    // Leaves the menu bar again, since a case that starts inside it could not show whether Alt
    // enters it.
    if (GetFocus() == host.menuBar.hwnd()) PressKeys({VK_ESCAPE});
    PumpMessagesFor(50);
  }
  EXPECT_TRUE(OpenPopupMenus().empty());
  EXPECT_TRUE(host.clicks.empty());
}

TEST_F(CommandBarWindow, HomeAndEndGoToTheFirstAndLastTitles) {
  PressKeys({VK_F10});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000));
  std::vector<std::vector<std::wstring>> seen;
  // Each time first one step away from where the key should lead.
  for (const auto& keys : {std::pair<WORD, WORD>{VK_RIGHT, VK_END}, {VK_LEFT, VK_HOME}}) {
    bool looked = false;
    // Down opens the drop-down of the title reached, the first step reads it, and WM_CANCELMODE
    // closes it without choosing an item. The second round sends no F10, so it depends on the
    // keyboard still being in the menu bar after the cancel. Round one goes from title 0 to 1 and
    // with End to 5, round two from 5 to 4 and with Home to 0.
    const TimedSteps look(host.hwnd(),
                          {[&] { seen.push_back(OpenMenuTexts()); },
                           [&] { PostMessageW(host.menuBar.hwnd(), WM_CANCELMODE, 0, 0); }, [&] { looked = true; }});
    PressKeys({keys.first});
    PressKeys({keys.second});
    PressKeys({VK_DOWN});
    ASSERT_TRUE(PumpUntil([&] { return looked && !host.menuBar.IsTrackingDropDown(); }, 4000));
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(Contains(seen[0], L"О программе")) << "End: the last title, Help";
  EXPECT_TRUE(Contains(seen[1], L"Загрузить шрифты")) << "Home: the first title, File";
  EXPECT_TRUE(host.clicks.empty());
}

TEST_F(CommandBarWindow, AClickOnAToolbarButtonRaisesButtonClickWithItsKey) {
  ClickAt(ToolbarButtonCentre(1));
  ASSERT_TRUE(WaitForClicks(1));
  ClickAt(ToolbarButtonCentre(6));
  ASSERT_TRUE(WaitForClicks(2));
  EXPECT_EQ(host.clicks, (Clicks{{1, L"TOOLBAR:LOAD"}, {1, L"TOOLBAR:ABOUT"}}));
}

// The tip the bar's tool tip control would show for a button, asked for as that control asks.
std::wstring ToolTipShownFor(HWND toolbar, int commandId) {
  NMTTDISPINFOW info{};
  info.hdr = {reinterpret_cast<HWND>(SendMessageW(toolbar, TB_GETTOOLTIPS, 0, 0)), static_cast<UINT_PTR>(commandId),
              TTN_GETDISPINFOW};
  // Points at the structure's own buffer beforehand, so the answer is found whether the handler
  // fills szText or sets lpszText to a string of its own.
  info.lpszText = info.szText;
  SendMessageW(toolbar, WM_NOTIFY, static_cast<WPARAM>(commandId), reinterpret_cast<LPARAM>(&info));
  // Null and resource ids are no readable strings and count as no tip. The text is copied into the
  // returned string before info, and szText with it, goes away.
  return info.lpszText && !IS_INTRESOURCE(info.lpszText) ? info.lpszText : L"";
}

TEST_F(CommandBarWindow, TheToolbarShowsItsTenButtonsWithTwoCaptionsAndNamesEachByItsText) {
  const HWND toolbar = host.toolbar.ToolbarWindow();
  ASSERT_EQ(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0), 10);
  const Bar& bar = host.lists.bars.Item(L"TOOLBAR");
  // Starting values that the first button of either kind replaces: no width is below 0 or near
  // 2^30.
  int widestBare = 0, narrowestCaptioned = 1 << 30;
  for (int i = 0; i < 10; ++i) {
    // The toolbar counts from 0 and the button collection from 1, so index 0 is compared with
    // Item(1) and index 9 with Item(10).
    const Button& button = bar.Buttons().Item(i + 1);
    SCOPED_TRACE(std::string(button.Key().begin(), button.Key().end()));
    TBBUTTON item{};
    SendMessageW(toolbar, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    // The button's position serves as its command id; the menu items in the PopupMenu test carry
    // theirs in the same way.
    EXPECT_EQ(item.idCommand, button.Position());
    EXPECT_EQ((item.fsStyle & BTNS_SEP) != 0, button.Style() == ButtonStyle::Separator);
    if (button.Style() == ButtonStyle::Separator) continue;
    EXPECT_EQ(item.iBitmap, button.Icon());
    // TB_GETBUTTONTEXTW is given no buffer size, so this array has to hold the longest caption or
    // tip plus its final zero. The message also goes by command id, unlike TB_GETBUTTON and
    // TB_GETITEMRECT, which go by index.
    wchar_t text[64] = {};
    const LRESULT length =
        SendMessageW(toolbar, TB_GETBUTTONTEXTW, static_cast<WPARAM>(item.idCommand), reinterpret_cast<LPARAM>(text));
    RECT rect{};
    SendMessageW(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
    // Screen readers name a toolbar's button by its text: the caption, or else the hidden tool tip text.
    EXPECT_EQ(std::wstring(text), button.ShowCaptionInToolbar() ? button.Caption() : button.ToolTip());
    EXPECT_EQ(length, static_cast<LRESULT>(lstrlenW(text)));
    EXPECT_EQ((item.fsStyle & BTNS_SHOWTEXT) != 0, button.ShowCaptionInToolbar());
    if (button.ShowCaptionInToolbar()) {
      narrowestCaptioned = std::min<int>(narrowestCaptioned, rect.right - rect.left);
    } else {
      widestBare = std::max<int>(widestBare, rect.right - rect.left);
    }
    EXPECT_EQ(ToolTipShownFor(toolbar, item.idCommand), button.ToolTip());
  }
  // Counted from 1: this is the button at index 1 that the toolbar click test presses.
  EXPECT_EQ(bar.Buttons().Item(2).Caption(), L"Загрузить");
  EXPECT_EQ(bar.Buttons().Item(9).Caption(), L"Выход");
  // Comparing the two extremes settles it for each pair: the narrowest button with a caption is
  // wider than the widest without.
  EXPECT_GT(narrowestCaptioned, widestBare) << "captions are drawn beside the icons";
}

TEST(PopupMenu, ShowsMarksSeparatorsShortcutsIconsAndSubmenus) {
  CommandLists lists;
  DefineCommandButtons(lists.buttons);
  AssembleCommandBars(lists);
  // The marks are set before any menu is built, because the checks below read them from the
  // finished menus.
  lists.buttons.Item(L"MENU:FONTSIZE:14").SetChecked(true);
  lists.buttons.Item(L"MENU:VIEW:ONTOP").SetChecked(true);
  const ImageList images = BuildMenuImageList(ProgramFolder(), 96);
  // Menu items refer to their bitmaps by handle. Declared ahead of the menus, the icons are
  // destroyed after them.
  const MenuIcons icons(images.hIml());
  const auto menuOf = [&](const wchar_t* key) { return BuildPopupMenu(lists.bars.Item(key), icons); };
  const auto info = [](HMENU menu, int position) {
    // GetMenuItemInfoW needs the structure's size in its first member, and the braces set the rest
    // to zero. For a position that does not exist the call fails and the fields stay zero. The
    // mask names the fields to be filled.
    MENUITEMINFOW item{sizeof(item)};
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_BITMAP;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
    return item;
  };
  const auto text = [](HMENU menu, int position) {
    wchar_t buffer[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), buffer, 128, MF_BYPOSITION);
    return std::wstring(buffer);
  };

  const UniqueMenu file = menuOf(L"MENU:FILE");
  // Asserted first because the positions used below mean nothing if an item is missing or surplus.
  ASSERT_EQ(static_cast<size_t>(GetMenuItemCount(file.get())), GoldenItemsOf(L"MENU:FILE:").size());
  const auto inFile = [](const wchar_t* key) { return GoldenPlaceIn(L"MENU:FILE:", key); };
  // The tab splits the text: what follows it is drawn in the shortcut column.
  EXPECT_EQ(text(file.get(), 0), L"Открыть файл шрифта…\tCtrl+O");
  const int load = inFile(L"MENU:FILE:LOADFONTS");
  EXPECT_EQ(load, 1);
  EXPECT_EQ(text(file.get(), load), L"Загрузить шрифты\tCtrl+L");
  EXPECT_EQ(info(file.get(), load).wID, static_cast<UINT>(GoldenPosition(L"MENU:FILE:LOADFONTS")));
  EXPECT_EQ(info(file.get(), load).hbmpItem, icons.Bitmap(0));
  EXPECT_TRUE(info(file.get(), inFile(L"MENU:FILE:SEP1")).fType & MFT_SEPARATOR);
  EXPECT_EQ(text(file.get(), inFile(L"MENU:FILE:EXIT")), L"Выход\tAlt+F4");
  EXPECT_EQ(info(file.get(), inFile(L"MENU:FILE:EXIT")).hbmpItem, icons.Bitmap(1));

  const UniqueMenu help = menuOf(L"MENU:HELP");
  EXPECT_EQ(text(help.get(), 0), L"Лицензионное соглашение\tCtrl+L");
  EXPECT_EQ(text(help.get(), 5), L"О программе\tCtrl+F1");
  // Each pair is an item's position and its image index. The bitmap is asserted to exist because
  // two null handles would compare as equal and pass.
  for (const auto& [position, icon] : {std::pair{0, 3}, {2, 4}, {3, 5}, {5, 6}}) {
    ASSERT_NE(icons.Bitmap(icon), nullptr);
    EXPECT_EQ(info(help.get(), position).hbmpItem, icons.Bitmap(icon)) << "item " << position;
  }

  const UniqueMenu sizes = menuOf(L"MENU:FONTSIZE");
  for (int i = 0; i < 8; ++i) {
    // MFT_RADIOCHECK only selects the round mark and is set on each size; MFS_CHECKED shows it,
    // here on index 2 alone, the size 14 marked above.
    EXPECT_TRUE(info(sizes.get(), i).fType & MFT_RADIOCHECK);
    EXPECT_EQ((info(sizes.get(), i).fState & MFS_CHECKED) != 0, i == 2);
  }
  EXPECT_EQ(text(sizes.get(), 0), L"10\tCtrl+1");
  EXPECT_EQ(text(sizes.get(), 7), L"26\tCtrl+8");

  const UniqueMenu view = menuOf(L"MENU:VIEW");
  EXPECT_FALSE(info(view.get(), 0).fType & MFT_RADIOCHECK);
  EXPECT_TRUE(info(view.get(), 0).fState & MFS_CHECKED);
  EXPECT_FALSE(info(view.get(), 2).fState & MFS_CHECKED);
  EXPECT_EQ(info(view.get(), 0).hbmpItem, nullptr) << "no icon";

  const UniqueMenu service = menuOf(L"MENU:SERVICE");
  // Submenu handles belong to the menu that contains them, so they are valid as long as service is
  // and need no owner of their own.
  const HMENU settings = info(service.get(), 0).hSubMenu;
  const HMENU colours = info(service.get(), 1).hSubMenu;
  ASSERT_TRUE(settings && colours);
  EXPECT_EQ(text(service.get(), 1), L"Цвета");
  EXPECT_EQ(static_cast<size_t>(GetMenuItemCount(settings)), GoldenItemsOf(L"MENU:SERVICE:SETTINGS:").size());
  EXPECT_EQ(text(colours, 1), L"Цвет фона по умолчанию");
  EXPECT_EQ(info(colours, 1).wID, static_cast<UINT>(GoldenPosition(L"MENU:SERVICE:COLOR:BACKCOLOR")));

  const UniqueMenu plain = BuildPopupMenu(lists.bars.Item(L"MENU:FILE"), MenuIcons(nullptr));
  EXPECT_EQ(info(plain.get(), 0).hbmpItem, nullptr) << "no image list, no icons";
}

}  // namespace
