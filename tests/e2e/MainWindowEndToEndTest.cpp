/*
 * Runs the real program in a preferences sandbox and works it with keys and window messages.
 * Preferences are written before the start, the window is then watched until it shows the expected
 * state, and what the program stored is read back, for the window's place after it has ended. The
 * tests cover a start that reads fonts, the shortcuts for reading them and for the About window,
 * and the end of a Windows session.
 */
#include <gtest/gtest.h>

#include "about/frmAbout.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/CommandBarTestSupport.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"
#include "support/WindowSearch.h"

namespace {

bool BringToFront(HWND window) {
  SetForegroundWindow(window);
  // SetForegroundWindow can be refused, so the result comes from what is really in front, not from
  // its return value. The keys pressed next go to the foreground window.
  return PumpUntil([&] { return GetForegroundWindow() == window; });
}

POINT TopLeft(HWND window) {
  RECT placed;
  GetWindowRect(window, &placed);
  return {placed.left, placed.top};
}

TEST(MainWindowEndToEnd, ReadsFontsAtStartTakesShortcutsAndSavesItsPlaceOnAltF4) {
  PreferencesSandbox sandbox;
  SetRawText(pref::LoadFontsAtProgramStartup, L"1");
  SetRawText(pref::SaveSize, L"1");
  SetRawText(pref::ViewerText, L"abc ");
  // Away from the origin and with the title bar on screen, so it is restored as it was stored.
  SetRawText(pref::MainLeft, L"1500");
  SetRawText(pref::MainTop, L"1200");

  RunningProgram program;
  const HWND window = program.WaitForWindow(window_class::kMain);
  ASSERT_NE(window, nullptr);
  const HWND list = FirstOfClass(ChildWindows(window), L"ListBox");
  const HWND viewer = FirstOfClass(ChildWindows(window), L"Edit");
  ASSERT_TRUE(list && viewer);
  // Without a selection the list answers LB_ERR, which is -1, so 0 can only mean the first entry.
  ASSERT_TRUE(PumpUntil([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == 0; })) << "the first font is selected";
  EXPECT_GT(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
  // The space at the end of the stored text has to survive: the viewer shows the font's name, a
  // dash and the text as stored.
  EXPECT_EQ(WindowText(viewer), ListBoxEntry(list, 0) + L" - abc ");

  ASSERT_TRUE(BringToFront(window));
  PressKeys({VK_CONTROL, '4'});
  EXPECT_TRUE(PumpUntil([] { return ReadPreference(pref::FontSize) == Setting(L"18"); }));

  const POINT placed = TopLeft(window);
  // Stored in twips: at 96 DPI 1500 is 100 pixels and 1200 is 80.
  EXPECT_EQ(placed.x, TwipsAtScreenDpi(1500));
  EXPECT_EQ(placed.y, TwipsAtScreenDpi(1200));
  PressKeys({VK_MENU, VK_F4});
  ASSERT_TRUE(program.WaitForExit());
  // Whole pixels at 96 DPI, so turning twips into pixels and back loses nothing and the same
  // numbers return.
  EXPECT_EQ(ReadPreference(pref::MainLeft), Setting(L"1500"));
  EXPECT_EQ(ReadPreference(pref::MainTop), Setting(L"1200"));
}

TEST(MainWindowEndToEnd, ReadsFontsOnCtrlLAndShowsAboutOnCtrlF1) {
  PreferencesSandbox sandbox;
  RunningProgram program;
  const HWND window = program.WaitForWindow(window_class::kMain);
  ASSERT_NE(window, nullptr);
  const HWND list = FirstOfClass(ChildWindows(window), L"ListBox");
  // The sandbox sets no preference here, so this also pins the default: fonts are not read at the
  // start.
  ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0) << "no fonts until asked for";

  ASSERT_TRUE(BringToFront(window));
  PressKeys({VK_CONTROL, 'L'});
  EXPECT_TRUE(PumpUntil([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == 0; })) << "read, the first one shown";
  EXPECT_GT(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);

  ASSERT_TRUE(BringToFront(window));
  PressKeys({VK_CONTROL, VK_F1});
  const HWND about = program.WaitForWindow(window_class::kAbout);
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowEnabled(window); })) << "shown modal";
  // Return has to reach the About window, not the main one.
  ASSERT_TRUE(BringToFront(about));
  PressKeys({VK_RETURN});
  // Both are needed: the dialog is gone and its owner takes input again.
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(about) && IsWindowEnabled(window); }));
}

TEST(MainWindowEndToEnd, AgreesToTheSessionsEndAndEndsAfterSavingItsPlace) {
  PreferencesSandbox sandbox;
  SetRawText(pref::SaveSize, L"1");
  RunningProgram program;
  const HWND window = program.WaitForWindow(window_class::kMain);
  ASSERT_NE(window, nullptr);
  // Moved by the user after the start: the new place is saved, not the one it started at.
  ASSERT_TRUE(SetWindowPos(window, nullptr, TwipsAtScreenDpi(1950), TwipsAtScreenDpi(1350), 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));

  // Starts as FALSE, so only an answer from the program can make it TRUE.
  DWORD_PTR agreed = FALSE;
  ASSERT_TRUE(SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &agreed));
  EXPECT_EQ(agreed, static_cast<DWORD_PTR>(TRUE));
  // The program ends inside this message, so no answer comes back.
  SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, nullptr);
  // No WM_CLOSE is sent: the session's end alone has to end the program and save its place.
  ASSERT_TRUE(program.WaitForExit());
  EXPECT_EQ(program.ExitCode(), 0u);
  EXPECT_EQ(ReadPreference(pref::MainLeft), Setting(L"1950"));
  EXPECT_EQ(ReadPreference(pref::MainTop), Setting(L"1350"));
}

}  // namespace
