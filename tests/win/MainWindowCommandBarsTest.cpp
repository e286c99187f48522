#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "app/frmMain.h"
#include "support/CommandBarTestSupport.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"

namespace {

TEST(MainWindowCommandBars, AreBuiltFirstWhileTheWindowLoads) {
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  std::vector<int> steps;
  frmMain::SetLoadObserverForTesting([&](int step) { steps.push_back(step); });
  frmMain window;
  window.Load();
  frmMain::SetLoadObserverForTesting(nullptr);

  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), 1);
  CommandBarControl& menuBar = window.CommandBar(0);
  CommandBarControl& toolbar = window.CommandBar(1);
  EXPECT_EQ(menuBar.Index(), 0);
  EXPECT_EQ(toolbar.Index(), 1);
  EXPECT_TRUE(menuBar.MainMenu());
  EXPECT_FALSE(toolbar.MainMenu());
  ASSERT_NE(menuBar.Toolbar(), nullptr);
  ASSERT_NE(toolbar.Toolbar(), nullptr);
  EXPECT_EQ(menuBar.Toolbar()->Key(), L"MENU");
  EXPECT_EQ(toolbar.Toolbar()->Key(), L"TOOLBAR");
  EXPECT_EQ(&menuBar.Buttons(), &toolbar.Buttons()) << "one button list for the whole window";
  EXPECT_EQ(menuBar.Buttons().Count(), 49);
  EXPECT_EQ(menuBar.TitleRects().size(), 6u);
  EXPECT_EQ(GetParent(toolbar.hwnd()), window.picToolBar());
  EXPECT_EQ(SendMessageW(toolbar.ToolbarWindow(), TB_BUTTONCOUNT, 0, 0), 10);

  RECT bar = RectInParent(menuBar.hwnd());
  EXPECT_EQ(bar.top, 0);
  EXPECT_EQ(bar.bottom - bar.top, 25) << "375 twips at 96 DPI";
  menuBar.Buttons().Item(L"MENU:FONTSIZE:14").SetChecked(true);
  EXPECT_TRUE(window.CommandBar(1).Buttons().Item(L"MENU:FONTSIZE:14").Checked());
}

class MainWindowKeyboard : public MainWindowTest {
 protected:
  void SetUp() override {
    fonts.names = SyntheticFontNames(5);
    LoadWindow(&fonts);
    Click(L"MENU:FILE:LOADFONTS");
    Activate(window->hwnd());
  }
  static void Activate(HWND top) {
    SetForegroundWindow(top);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == top; }, 2000));
  }
  LRESULT SelectedFont() { return SendMessageW(window->lstFontName(), LB_GETCURSEL, 0, 0); }

  FedFontSource fonts;
};

TEST_F(MainWindowKeyboard, TheMenuBarKeepsNoFocusAfterTheWindowWasLeftInKeyboardMode) {
  ASSERT_EQ(GetFocus(), window->lstFontName());
  ASSERT_EQ(SelectedFont(), 0);
  PressKeys({VK_F10});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == window->CommandBar(0).hwnd(); }, 2000));

  TestHost other;  // another program, as far as the window can tell
  Activate(other.hwnd());
  Activate(window->hwnd());
  PumpMessagesFor(50);
  EXPECT_EQ(GetFocus(), window->lstFontName()) << "back where it was before F10";
  PressKeys({VK_DOWN});
  PumpMessagesFor(100);
  EXPECT_EQ(SelectedFont(), 1) << "the arrow keys move the list";
}

}  // namespace
