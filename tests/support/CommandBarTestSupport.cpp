/*
 * Drives a window of two command bars and an edit box with real mouse and keyboard input, and
 * looks into the menus that open. An open drop-down runs its own message loop, so test code gets a
 * turn there only from a timer: TimedSteps queues the steps and its static callback finds them
 * through a file-level pointer. The menu helpers work on what OpenPopupMenus returns at that
 * moment, so a popup must be open when they run. Input is only queued by SendInput, so the host
 * must be in the foreground first and messages must be pumped before a result shows.
 */
#include "support/CommandBarTestSupport.h"

#include <gtest/gtest.h>

#include "commands/ShortcutHook.h"
#include "win/Dpi.h"
#include "win/ProgramFolder.h"

namespace {
// A timer callback gets no context pointer, so the live TimedSteps is found here; only one may
// exist at a time.
TimedSteps* runningSteps = nullptr;
constexpr UINT_PTR kStepTimer = 0x5157;
}  // namespace

CommandBarHost::CommandBarHost(const std::wstring& programFolder) : TestHost(700, 260) {
  const auto record = [this](int index, const Button& button) {
    // Recorded before onClick runs, so the callback already finds its own click at the back of the
    // list.
    clicks.emplace_back(index, button.Key());
    if (onClick) onClick();
  };
  // A top-level window: it tells its bars the DPI it is shown at.
  const int dpi = DpiForWindow(hwnd());
  menuBar.Create(hwnd(), 0, lists, record, dpi);
  toolbar.Create(hwnd(), 1, lists, record, dpi);
  edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 100, 200, 24, hwnd(),
                         nullptr, GetModuleHandleW(nullptr), nullptr);
  MoveWindow(menuBar.hwnd(), 0, 0, 680, 25, TRUE);
  MoveWindow(toolbar.hwnd(), 0, 30, 680, 41, TRUE);
  BuildCommandBars(menuBar, toolbar, images, programFolder.empty() ? ProgramFolder() : programFolder, dpi);
}

void CommandBarHost::OnActivate(UINT state, bool minimised, HWND other) {
  ForgetHeldAlt();
  TestHost::OnActivate(state, minimised, other);
}

void CommandBarHost::OnSystemCommand(UINT command, LPARAM detail) {
  // A command the menu bar has taken must not reach Default as well, or one key press would be
  // handled twice.
  if (!MenuBarTakesKeyboardMenu(hwnd(), command, detail)) Default();
}

void CommandBarHost::ShowInForeground() {
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  SetFocus(edit);
  PumpUntil([this] { return GetForegroundWindow() == hwnd(); }, 2000);
  // Raised from SetUp, this fatal failure keeps gtest from running the test body; elsewhere it
  // only leaves this function.
  ASSERT_EQ(GetForegroundWindow(), hwnd());
}

void CommandBarHostTest::SetUp() {
  MoveMouseTo({5, 5});  // wherever an earlier test left it
  host.ShowInForeground();
}

POINT CommandBarHostTest::TitleCentre(int title) const {
  return ScreenCentre(host.menuBar.hwnd(), host.menuBar.TitleRects().at(static_cast<size_t>(title)));
}

TimedSteps::TimedSteps(HWND window, std::vector<std::function<void()>> steps, UINT tickMilliseconds)
    : window_(window), steps_(std::move(steps)) {
  runningSteps = this;
  SetTimer(window_, kStepTimer, tickMilliseconds, &TimedSteps::Tick);
}

TimedSteps::~TimedSteps() {
  KillTimer(window_, kStepTimer);
  runningSteps = nullptr;
}

void CALLBACK TimedSteps::Tick(HWND, UINT, UINT_PTR, DWORD) {
  // KillTimer does not remove a WM_TIMER already in the queue, so a late tick can find no object.
  if (!runningSteps) return;
  TimedSteps& self = *runningSteps;
  if (self.next_ < self.steps_.size()) {
    // next_ moves on before the step runs, so a step that pumps messages can be interrupted by the
    // next step but not by itself.
    self.steps_[self.next_++]();
  } else {
    EndMenu();
  }
}

void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> input;
  for (WORD key : keys) {
    INPUT down{INPUT_KEYBOARD};
    down.ki.wVk = key;
    input.push_back(down);
  }
  // Released in reverse order: Ctrl, L gives Ctrl down, L down, L up, Ctrl up, so the modifier is
  // held throughout.
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    INPUT up{INPUT_KEYBOARD};
    up.ki.wVk = *key;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    input.push_back(up);
  }
  SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

// Leaves the key held after a call with `down` true; the caller must send the matching release.
void SendKey(WORD key, bool down) {
  INPUT input{INPUT_KEYBOARD};
  input.ki.wVk = key;
  input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (key == VK_RMENU || key == VK_RCONTROL ? KEYEVENTF_EXTENDEDKEY : 0);
  SendInput(1, &input, sizeof(INPUT));
}

void MoveMouseTo(POINT screen) {
  INPUT move{INPUT_MOUSE};
  // Absolute positions run from 0 to 65535 across the primary screen, the last pixel being 65535.
  // On a screen 1920 wide, x = 960 becomes 960 * 65535 / 1919, rounded to 32785.
  move.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  move.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &move, sizeof(INPUT));
}

void ClickAt(POINT screen) {
  MoveMouseTo(screen);
  INPUT click[2] = {{INPUT_MOUSE}, {INPUT_MOUSE}};
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click, sizeof(INPUT));
}

POINT ScreenCentre(HWND window, RECT clientRect) {
  POINT centre{(clientRect.left + clientRect.right) / 2, (clientRect.top + clientRect.bottom) / 2};
  ClientToScreen(window, &centre);
  return centre;
}

bool OpenMenuItemRect(UINT commandId, RECT& rect) {
  for (HMENU menu : OpenPopupMenus()) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      // Read as item data: GetMenuItemID gives -1 for an item that opens a submenu.
      MENUITEMINFOW item{sizeof(item)};
      item.fMask = MIIM_ID;
      GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
      if (item.wID == commandId) return GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &rect);
    }
  }
  return false;
}

namespace {
std::wstring ItemText(HMENU menu, int position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return text;
}
}  // namespace

std::vector<std::wstring> OpenMenuTexts() {
  std::vector<std::wstring> texts;
  for (HMENU menu : OpenPopupMenus()) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) texts.push_back(ItemText(menu, i));
  }
  return texts;
}

void ClickOpenMenuItem(const std::wstring& text) {
  for (HMENU menu : OpenPopupMenus()) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      // rfind from position 0 tests only the beginning, and the first match wins: "1" would click
      // whichever of 10, 12 and 14 comes first.
      if (ItemText(menu, i).rfind(text, 0) != 0) continue;
      RECT item{};
      GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &item);
      ClickAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
      return;
    }
  }
  ADD_FAILURE() << "no open menu item begins with the text";
}

namespace {
int MenuIconSide(HMENU menu, int position) {
  MENUITEMINFOW item{sizeof(item)};
  item.fMask = MIIM_BITMAP;
  GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
  if (!item.hbmpItem) return 0;
  DIBSECTION dib{};
  const int got = GetObjectW(item.hbmpItem, sizeof(dib), &dib);
  // GetObjectW fills a whole DIBSECTION only for a DIB section; it returns less for a
  // device-dependent bitmap and 0 for a deleted one.
  if (got != static_cast<int>(sizeof(dib)) || dib.dsBm.bmBitsPixel != 32) return -1;
  return dib.dsBm.bmWidth == dib.dsBm.bmHeight ? dib.dsBm.bmWidth : -1;
}
}  // namespace

std::vector<int> DropDownIconSides(const CommandBarControl& menuBar, int title, const std::function<void()>& whileOpen,
                                   UINT tickMilliseconds) {
  std::vector<int> sides;
  bool done = false;
  const auto read = [&] {
    for (HMENU menu : OpenPopupMenus())
      for (int i = 0; i < GetMenuItemCount(menu); ++i) sides.push_back(MenuIconSide(menu, i));
    done = true;
  };
  // Set up before the click, because the drop-down's loop holds up this function. The first tick
  // runs whileOpen, the second reads the icons and the third closes the menu, which lets the wait
  // below end. Declared after the locals that `read` refers to, so the timer stops before they go.
  const TimedSteps steps(menuBar.hwnd(), {whileOpen, read}, tickMilliseconds);
  ClickAt(ScreenCentre(menuBar.hwnd(), menuBar.TitleRects().at(static_cast<size_t>(title))));
  EXPECT_TRUE(PumpUntil([&] { return done && !menuBar.IsTrackingDropDown(); }, 4000)) << "the drop-down opened";
  return sides;
}
