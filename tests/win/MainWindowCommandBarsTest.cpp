#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "app/frmMain.h"
#include "support/TestSupport.h"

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

}  // namespace
