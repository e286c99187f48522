#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/CommandBarControl.h"
#include "commands/CommandBarsSetup.h"
#include "commands/PopupMenu.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"

// The test host with a menu bar, a toolbar and an edit box, built as the main window builds them from
// the icons in the program's folder (or in `programFolder`), that records every ButtonClick (and then
// calls onClick, when set). It tells the shortcut watch of its activation and its keyboard menu as the
// main window does.
class CommandBarHost : public TestHost {
 public:
  explicit CommandBarHost(const std::wstring& programFolder = L"");
  void ShowInForeground();

  CommandBarControl menuBar;
  CommandBarControl toolbar;
  HWND edit = nullptr;
  CommandLists lists;
  CommandImageLists images;
  std::vector<std::pair<int, std::wstring>> clicks;
  std::function<void()> onClick;

 protected:
  void OnActivate(UINT state, bool minimised, HWND other) override;
  void OnSystemCommand(UINT command, LPARAM detail) override;
};

// The host shown in the foreground with the mouse away from its bars; no menu stays open after a test.
class CommandBarHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { EndMenu(); }
  POINT TitleCentre(int title) const;

  CommandBarHost host;
};

// Runs one step at each tick of a timer (every 300 ms unless told), inside whatever message loop is
// running then (an open drop-down runs its own); after the last step it keeps closing menus, so nothing
// is left open.
class TimedSteps {
 public:
  TimedSteps(HWND window, std::vector<std::function<void()>> steps, UINT tickMilliseconds = 300);
  ~TimedSteps();

 private:
  static void CALLBACK Tick(HWND window, UINT, UINT_PTR, DWORD);
  HWND window_;
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
};

// Real input, as the user gives it.
void PressKeys(std::initializer_list<WORD> keys);
// One key going down or up (right-hand Alt and Ctrl as the extended keys they are).
void SendKey(WORD key, bool down);
void ClickAt(POINT screen);
void MoveMouseTo(POINT screen);
POINT ScreenCentre(HWND window, RECT clientRect);

// The place on the screen of the open menu item with that command id; false when none is open.
bool OpenMenuItemRect(UINT commandId, RECT& rect);
// The items' texts of the open popup menus (OpenPopupMenus).
std::vector<std::wstring> OpenMenuTexts();
// Clicks the item of an open popup whose text begins with `text`.
void ClickOpenMenuItem(const std::wstring& text);
// For each item of a title's drop-down, the side of the bitmap beside it when that is a square 32-bit
// DIB section: 0 for an item without one, -1 for any other bitmap or a deleted one. Read while a click
// keeps the drop-down open, after `whileOpen` has run, at ticks of `tickMilliseconds`; the menu bar's
// window must be in the foreground.
std::vector<int> DropDownIconSides(
    const CommandBarControl& menuBar, int title, const std::function<void()>& whileOpen = [] {},
    UINT tickMilliseconds = 300);
