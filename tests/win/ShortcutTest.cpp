/*
 * Drives the keyboard shortcuts with real key presses: the fixture brings a host window to the
 * front, presses keys, pumps messages and reads off which buttons were clicked. The program's hook
 * takes a matching key while messages are being fetched, and the command runs later from the
 * message loop; some tests work in the gap between the two. The last test needs no window and
 * checks the text shown for a shortcut.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/modMain.h"
#include "commands/ShortcutDisplay.h"
#include "commands/ShortcutHook.h"
#include "core/AppError.h"
#include "support/CommandBarTestSupport.h"
#include "support/TestSupport.h"
#include "support/WindowSearch.h"

namespace {

class Shortcuts : public ::testing::Test {
 protected:
  void SetUp() override { host.ShowInForeground(); }

  // Presses the keys as the user would and lets the program take them.
  std::vector<std::wstring> Press(std::initializer_list<WORD> keys) {
    host.clicks.clear();
    PressKeys(keys);
    return ClickedAfterPumping();
  }
  std::vector<std::wstring> ClickedAfterPumping() {
    // The keys reach the hook only once this thread fetches messages. The wait has a fixed length
    // because many cases expect no click, so there is no event to wait for.
    PumpMessagesFor(150);
    std::vector<std::wstring> keysClicked;
    for (const auto& click : host.clicks) keysClicked.push_back(click.second);
    return keysClicked;
  }

  CommandBarHost host;
};

using Keys = std::vector<std::wstring>;

TEST_F(Shortcuts, RealKeyPressesRaiseButtonClickOnceForTheFirstMatch) {
  struct Case {
    std::initializer_list<WORD> keys;
    Keys clicked;
  };
  const Case cases[] = {
      {{VK_CONTROL, 'L'}, {L"MENU:FILE:LOADFONTS"}},
      {{VK_MENU, VK_F4}, {L"MENU:FILE:EXIT"}},
      {{VK_MENU, VK_RETURN}, {L"MENU:FILE:PROPERTIES"}},
      {{VK_CONTROL, 'O'}, {L"MENU:FILE:OPEN"}},
      {{VK_RETURN}, {}},
      {{VK_CONTROL, '1'}, {L"MENU:FONTSIZE:10"}},
      {{VK_CONTROL, '2'}, {L"MENU:FONTSIZE:12"}},
      {{VK_CONTROL, '3'}, {L"MENU:FONTSIZE:14"}},
      {{VK_CONTROL, '4'}, {L"MENU:FONTSIZE:18"}},
      {{VK_CONTROL, '5'}, {L"MENU:FONTSIZE:20"}},
      {{VK_CONTROL, '6'}, {L"MENU:FONTSIZE:22"}},
      {{VK_CONTROL, '7'}, {L"MENU:FONTSIZE:24"}},
      {{VK_CONTROL, '8'}, {L"MENU:FONTSIZE:26"}},
      {{VK_CONTROL, VK_F1}, {L"MENU:HELP:ABOUT"}},
      {{VK_CONTROL, VK_NUMPAD1}, {}},
      {{VK_CONTROL, VK_NUMPAD8}, {}},
      {{VK_CONTROL, VK_SHIFT, 'L'}, {}},
      {{VK_F4}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "last key " << *(c.keys.end() - 1));
    EXPECT_EQ(Press(c.keys), c.clicked);
  }
  EXPECT_TRUE(IsWindow(host.hwnd())) << "Alt+F4 went to the command, not to the window";
  // The cases share one host and run in order, so the sizes went from 10 up to 26: the check mark
  // has to have left the first and stayed on the last.
  EXPECT_TRUE(host.lists.buttons.Item(L"MENU:FONTSIZE:26").Checked());
  EXPECT_FALSE(host.lists.buttons.Item(L"MENU:FONTSIZE:10").Checked());
}

TEST_F(Shortcuts, KeysThatMatchNothingGoOnToTheWindow) {
  EXPECT_EQ(Press({'Q'}), Keys{});
  // No Shift is held, so the key arrives as a small q; a hook that swallowed it would leave the
  // box empty.
  EXPECT_EQ(WindowText(host.edit), L"q");
}

TEST_F(Shortcuts, NothingCountsWhileTheWindowIsDisabledOrMinimised) {
  EnableWindow(host.hwnd(), FALSE);
  EXPECT_EQ(Press({VK_CONTROL, 'L'}), Keys{});
  EnableWindow(host.hwnd(), TRUE);
  SetForegroundWindow(host.hwnd());
  // The same keys work in between, so the empty results come from the window's state and not from
  // lost key presses.
  EXPECT_EQ(Press({VK_CONTROL, 'L'}), Keys{L"MENU:FILE:LOADFONTS"});
  ShowWindow(host.hwnd(), SW_MINIMIZE);
  PumpMessagesFor(100);
  EXPECT_EQ(Press({VK_CONTROL, 'L'}), Keys{});
}

// A keyboard hook set after the program's, so that the program's runs inside this one's call: it
// tells whether a click comes from inside the program's hook, and acts once that hook has taken a key.
class HookAroundTheProgram {
 public:
  // Windows calls the hook set last first, so this must be built after the program has set its
  // own. The callback gets no object to work on, hence the static members: keep no more than one
  // of these alive at a time.
  explicit HookAroundTheProgram(std::function<void()> afterKeyTaken = nullptr) {
    afterKeyTaken_ = std::move(afterKeyTaken);
    hook_ = SetWindowsHookExW(WH_KEYBOARD, &Around, nullptr, GetCurrentThreadId());
  }
  ~HookAroundTheProgram() {
    UnhookWindowsHookEx(hook_);
    afterKeyTaken_ = nullptr;
  }
  static bool InsideProgramHook() { return inside_; }

 private:
  static LRESULT CALLBACK Around(int code, WPARAM key, LPARAM flags) {
    inside_ = true;
    // Runs the program's hook; a result other than zero means it took the key. The flag is lowered
    // before afterKeyTaken_ is called, so that callback counts as outside the hook.
    const LRESULT taken = CallNextHookEx(nullptr, code, key, flags);
    inside_ = false;
    if (code == HC_ACTION && taken && afterKeyTaken_) afterKeyTaken_();
    return taken;
  }
  static inline bool inside_ = false;
  static inline std::function<void()> afterKeyTaken_;
  HHOOK hook_;
};

TEST_F(Shortcuts, CommandsRunFromTheMessageLoopAfterTheHookInTheOrderOfTheKeys) {
  const HookAroundTheProgram around;
  std::vector<bool> insideHook;
  host.onClick = [&] { insideHook.push_back(HookAroundTheProgram::InsideProgramHook()); };
  host.clicks.clear();
  // All three shortcuts are queued before any message is pumped, so a lost or reordered command
  // would show.
  PressKeys({VK_CONTROL, '3'});
  PressKeys({VK_CONTROL, '1'});
  PressKeys({VK_CONTROL, VK_F1});
  EXPECT_EQ(ClickedAfterPumping(), (Keys{L"MENU:FONTSIZE:14", L"MENU:FONTSIZE:10", L"MENU:HELP:ABOUT"}));
  EXPECT_EQ(insideHook, (std::vector<bool>{false, false, false}));
}

TEST_F(Shortcuts, AShortcutWhoseWindowIsDisabledBeforeItsCommandRunsDoesNothing) {
  {
    // Disables the window after the hook has taken Ctrl+L but before the loop runs the command, so
    // the window's state has to be checked again then. The block removes this hook, which would
    // otherwise disable the window at the second press too.
    const HookAroundTheProgram around([this] { EnableWindow(host.hwnd(), FALSE); });
    EXPECT_EQ(Press({VK_CONTROL, 'L'}), Keys{});
  }
  EnableWindow(host.hwnd(), TRUE);
  SetForegroundWindow(host.hwnd());
  EXPECT_EQ(Press({VK_CONTROL, 'L'}), Keys{L"MENU:FILE:LOADFONTS"});
}

// The hook's own work on a key (finding the button) fails: the one error report says so once, the key
// runs no command, and the next key press is taken as ever.
TEST_F(Shortcuts, AFailureWhileTheHookMatchesAKeyReachesTheErrorReportAndTheHookCarriesOn) {
  RecordingDesktop desktop;
  InstallErrorReport();
  host.clicks.clear();
  SetShortcutObserverForTesting([](const Button&) { throw AppError(7, L"Недостаточно памяти"); });
  PressKeys({VK_CONTROL, 'L'});
  const bool reported = PumpUntil([&] { return !desktop.messages.empty(); }, 2000);
  // Taken off before the ASSERT, which leaves the test at once on failure and would leave a
  // throwing observer behind.
  SetShortcutObserverForTesting(nullptr);
  ASSERT_TRUE(reported);
  EXPECT_EQ(ClickedAfterPumping(), Keys{});
  ASSERT_THAT(desktop.messages, testing::SizeIs(1));
  EXPECT_EQ(desktop.messages[0].text, L"Произошла ошибка № 7\r\nНедостаточно памяти");
  EXPECT_EQ(Press({VK_CONTROL, 'L'}), Keys{L"MENU:FILE:LOADFONTS"});
  EXPECT_THAT(desktop.messages, testing::SizeIs(1));
}

// The layout's key names in capitalised words, however the layout writes them.
TEST(ShortcutDisplay, NamesEachKeyInCapitalisedWordsAfterItsModifiers) {
  struct Case {
    Shortcut shortcut;
    const wchar_t* shown;
  };
  // Key 0 gives empty text even with a modifier, not a lone Ctrl.
  const Case cases[] = {
      {{0, kCtrlKey}, L""},
      {{'O', kCtrlKey}, L"Ctrl+O"},
      {{VK_F4, kAltKey}, L"Alt+F4"},
      {{VK_SPACE, kCtrlKey | kShiftKey}, L"Ctrl+Shift+Space"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortcutDisplayText(c.shortcut), c.shown) << c.shortcut.key;
}

}  // namespace
