#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "app/frmMain.h"
#include "commands/core/CommandCatalogue.h"
#include "core/AppError.h"
#include "support/CommandBarTestSupport.h"
#include "support/FedFontSource.h"
#include "support/GoldenCommands.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Dpi.h"

namespace {

TEST(MainWindowCommandBars, AreBuiltFirstWhileTheWindowLoads) {
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  std::vector<frmMain::LoadStep> steps;
  frmMain::SetLoadObserverForTesting([&](frmMain::LoadStep step) { steps.push_back(step); });
  frmMain window;
  window.Load();
  frmMain::SetLoadObserverForTesting(nullptr);

  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), frmMain::LoadStep::BuildCommandBars);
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
  EXPECT_EQ(static_cast<size_t>(menuBar.Buttons().Count()), std::size(kGoldenCommands));
  EXPECT_EQ(menuBar.TitleRects().size(), 6u);
  EXPECT_EQ(GetParent(toolbar.hwnd()), window.picToolBar());
  EXPECT_EQ(static_cast<size_t>(SendMessageW(toolbar.ToolbarWindow(), TB_BUTTONCOUNT, 0, 0)),
            GoldenItemsOf(L"TOOLBAR:").size());

  RECT bar = RectInParent(menuBar.hwnd());
  EXPECT_EQ(bar.top, 0);
  EXPECT_EQ(bar.bottom - bar.top, 25) << "375 twips at 96 DPI";
  menuBar.Buttons().Item(L"MENU:FONTSIZE:14").SetChecked(true);
  EXPECT_TRUE(window.CommandBar(1).Buttons().Item(L"MENU:FONTSIZE:14").Checked());
}

// Starts each test with five fonts in the list and the window in the foreground. The names are set
// before the window loads, since the click on the load command is what reads them into the list.
class MainWindowKeyboard : public MainWindowTest {
 protected:
  void SetUp() override {
    fonts.names = SyntheticFontNames(5);
    LoadWindow(&fonts);
    Click(L"MENU:FILE:LOADFONTS");
    Activate(window->hwnd());
  }
  // The foreground changes only as messages are handled, hence the pumping. A failed assertion
  // here leaves this function only; the calling test carries on.
  static void Activate(HWND top) {
    SetForegroundWindow(top);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == top; }, 2000));
  }
  LRESULT SelectedFont() { return SendMessageW(window->lstFontName(), LB_GETCURSEL, 0, 0); }

  FedFontSource fonts;
};

TEST_F(MainWindowKeyboard, TheMenuBarKeepsNoFocusAfterTheWindowWasLeftInKeyboardMode) {
  // Both are preconditions of the last check: with the list focused and item 0 selected, a single
  // Down must give 1.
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

TEST_F(MainWindowKeyboard, TheViewerHasTheKeyboardAgainWhenTheWindowIsActivatedAgain) {
  PressKeys({VK_TAB});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == window->txtViewer(); }, 2000));
  TestHost other;
  Activate(other.hwnd());
  // Without this check the last expectation could pass merely because the focus had never left the
  // viewer.
  ASSERT_NE(GetFocus(), window->txtViewer());
  Activate(window->hwnd());
  PumpMessagesFor(50);
  EXPECT_EQ(GetFocus(), window->txtViewer());
}

TEST_F(MainWindowKeyboard, AFailingCommandReachesTheErrorReportOnceFromAClickAndFromItsShortcut) {
  // Set only now, after SetUp has already loaded the fonts successfully, so that just the reads
  // started below throw.
  fonts.onRead = [] { throw AppError(7, L"Недостаточно памяти"); };
  const struct {
    const char* how;
    std::function<void()> run;
  } ways[] = {
      {"menu click", [&] { Click(L"MENU:FILE:LOADFONTS"); }},
      {"Ctrl+L",
       [] {
         PressKeys({VK_CONTROL, 'L'});
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    // Cleared for each way, so the count of one below holds for each route by itself. The pumping
    // after the command leaves time for a second report to turn up and be counted.
    desktop.messages.clear();
    way.run();
    PumpMessagesFor(200);
    ASSERT_THAT(desktop.messages, testing::SizeIs(1));
    EXPECT_EQ(desktop.messages[0].text, L"Произошла ошибка № 7\r\nНедостаточно памяти");
    EXPECT_TRUE(IsWindowVisible(window->hwnd())) << "the program carries on";
  }
}

TEST_F(MainWindowKeyboard, TabAndShiftTabMoveBetweenListAndViewerWhichKeepsItsOwnKeys) {
  const HWND list = window->lstFontName();
  const HWND viewer = window->txtViewer();
  ASSERT_EQ(GetFocus(), list);
  // With two tab stops, Tab and Shift+Tab both lead to the other control. The last three steps
  // must leave the focus alone: Ctrl+Home puts the caret at 0, and two Shift+Rights then extend
  // the selection to 2, which is the pair (0, 2) checked at the end.
  const struct {
    std::initializer_list<WORD> keys;
    HWND focus;
  } steps[] = {{{VK_TAB}, viewer},
               {{VK_TAB}, list},
               {{VK_SHIFT, VK_TAB}, viewer},
               {{VK_SHIFT, VK_TAB}, list},
               {{VK_SHIFT, VK_TAB}, viewer},
               {{VK_CONTROL, VK_HOME}, viewer},
               {{VK_SHIFT, VK_RIGHT}, viewer},
               {{VK_SHIFT, VK_RIGHT}, viewer}};
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << "last key " << *(step.keys.end() - 1));
    PressKeys(step.keys);
    PumpMessagesFor(100);
    EXPECT_EQ(GetFocus(), step.focus);
  }
  DWORD start = 0, end = 0;
  SendMessageW(viewer, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD{0}, DWORD{2})) << "the viewer took the arrows";
}

// Counts the times the system's menu loop starts for the window it watches.
LRESULT CALLBACK CountMenuLoops(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR count) {
  if (message == WM_ENTERMENULOOP) ++*reinterpret_cast<int*>(count);
  return DefSubclassProc(window, message, wParam, lParam);
}

// An Alt pressed before the window was left and come back to is no lone Alt; the system's keyboard menu,
// which Alt or F10 alone would start, stays shut, and every other system command is the system's own.
TEST_F(MainWindowKeyboard, AltAndF10AloneAreTheMenuBarsAndOtherSystemCommandsTheSystems) {
  const HWND menuBar = window->CommandBar(0).hwnd();
  TestHost other;  // shown, it took the activation
  Activate(window->hwnd());
  SendKey(VK_MENU, true);
  PumpMessagesFor(50);
  Activate(other.hwnd());
  Activate(window->hwnd());
  SendKey(VK_MENU, false);
  PumpMessagesFor(100);
  EXPECT_NE(GetFocus(), menuBar) << "an Alt held while the window was away and back";
  PressKeys({VK_MENU});
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == menuBar; }, 2000)) << "a lone Alt";
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() != menuBar; }, 2000));

  int menuLoops = 0;
  SetWindowSubclass(window->hwnd(), &CountMenuLoops, 1, reinterpret_cast<DWORD_PTR>(&menuLoops));
  // Whatever menu loop starts is closed again at the timer's first tick.
  const TimedSteps closeMenus(window->hwnd(), {}, 200);
  PressKeys({VK_ESCAPE});  // leaves the keyboard menu, should it start, where closing menus does not
  SendMessageW(window->hwnd(), WM_SYSCOMMAND, SC_KEYMENU, 0);
  EXPECT_EQ(menuLoops, 0) << "Alt or F10 alone: the system's keyboard menu stays shut";
  PumpMessagesFor(50);
  SendMessageW(window->hwnd(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
  EXPECT_EQ(menuLoops, 1) << "Alt+Space: the system menu opens";
  SendMessageW(window->hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(window->hwnd()));
  SendMessageW(window->hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(window->hwnd()));
  RemoveWindowSubclass(window->hwnd(), &CountMenuLoops, 1);
  SendMessageW(window->hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(desktop.endProcessCalls, 1) << "Alt+F4 closes the window";
}

// Asked of the toolbar each time rather than kept, because a DPI change may give it another image
// list.
HIMAGELIST ToolbarImages(frmMain& window) {
  return reinterpret_cast<HIMAGELIST>(SendMessageW(window.CommandBar(1).ToolbarWindow(), TB_GETIMAGELIST, 0, 0));
}

// An image list that is not square gives -1, which matches no expected side.
int IconSide(HIMAGELIST images) {
  int width = 0, height = 0;
  ImageList_GetIconSize(images, &width, &height);
  return width == height ? width : -1;
}

std::vector<int> FileMenuIconSides(frmMain& window) {
  SetForegroundWindow(window.hwnd());
  PumpUntil([&] { return GetForegroundWindow() == window.hwnd(); }, 2000);
  return DropDownIconSides(window.CommandBar(0), 0);
}

// The "Загрузить" button: its icon and caption side by side.
RECT LoadButtonRect(frmMain& window) {
  RECT button{};
  // The 1 is a zero-based position on the toolbar, not a command id. If the toolbar fills in
  // nothing, the rectangle stays empty and the height check fails.
  SendMessageW(window.CommandBar(1).ToolbarWindow(), TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&button));
  return button;
}

// The icon sides and the toolbar's button height at each DPI; at 96 DPI they are those the program has
// always had.
struct DpiLook {
  int dpi, menuIcon, toolbarIcon, buttonHeight;
};
// Icon sides grow with the DPI, 16 * 144 / 96 = 24, but button heights do not: each is the toolbar
// icon plus 6. At 144 DPI that is 48 + 6 = 54, where scaling 38 would give 57.
constexpr DpiLook kLooks[] = {{96, 16, 32, 38}, {120, 20, 40, 46}, {144, 24, 48, 54}, {192, 32, 64, 70}};

void ExpectIconsFor(frmMain& window, int dpi) {
  const DpiLook* look = nullptr;
  for (const DpiLook& l : kLooks) look = l.dpi == dpi ? &l : look;
  ASSERT_NE(look, nullptr) << dpi;
  SCOPED_TRACE(dpi);
  EXPECT_EQ(FileMenuIconSides(window), GoldenIconSides(L"MENU:FILE:", look->menuIcon));
  EXPECT_EQ(IconSide(ToolbarImages(window)), look->toolbarIcon);
  EXPECT_EQ(ImageList_GetImageCount(ToolbarImages(window)), 7);
  EXPECT_EQ(SendMessageW(window.CommandBar(1).ToolbarWindow(), TB_BUTTONCOUNT, 0, 0), 10);
  const RECT button = LoadButtonRect(window);
  EXPECT_EQ(button.bottom - button.top, look->buttonHeight);
}

// Runs at 96 DPI in the suite, and in sessions at 120, 144 and 192 DPI (DpiSession.At...Dpi): the whole
// window is laid out for the DPI it starts at.
TEST(MainWindowCommandBars, IconsAndToolbarButtonsAreSizedForTheDpi) {
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  frmMain window;
  window.Load();
  ASSERT_EQ(DpiForWindow(window.hwnd()), ExpectedDpi());
  ExpectIconsFor(window, ExpectedDpi());
  RECT toolbar;
  GetClientRect(window.CommandBar(1).ToolbarWindow(), &toolbar);
  EXPECT_LE(LoadButtonRect(window).bottom, toolbar.bottom) << "the buttons fit on the toolbar";
  EXPECT_EQ(FontOf(window.CommandBar(1).ToolbarWindow()).lfHeight, PointsToFontHeight(8.25, ExpectedDpi()))
      << "the captions' font made at the window's DPI";
}

// The window stays laid out at the screen's DPI here (the test only tells it of another), so only the
// icons and buttons are looked at.
TEST(MainWindowCommandBars, IconsAreMadeAgainWhenTheWindowMovesToAnotherDpi) {
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  frmMain window;
  window.Load();
  for (const int dpi : {144, 192, 96}) {
    SendDpiChange(window.hwnd(), dpi);
    ExpectIconsFor(window, dpi);
  }
}

// The window tells its bars the new DPI: the menu bar's titles are measured and spaced again, and the
// toolbar's captions get the font for that DPI.
TEST(MainWindowCommandBars, TitlesAndCaptionsAreLaidOutAgainWhenTheWindowMovesToAnotherDpi) {
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  frmMain window;
  window.Load();
  const std::vector<RECT> titlesAt96 = window.CommandBar(0).TitleRects();
  ASSERT_EQ(titlesAt96.size(), 6u);
  for (const int dpi : {144, 192, 96}) {
    SCOPED_TRACE(dpi);
    SendDpiChange(window.hwnd(), dpi);
    const std::vector<RECT>& titles = window.CommandBar(0).TitleRects();
    ASSERT_EQ(titles.size(), titlesAt96.size());
    for (size_t i = 0; i < titles.size(); ++i) {
      // Text does not grow exactly with the DPI; a tenth either way is the titles' new measure, not the old.
      const double scale = dpi / 96.0;
      EXPECT_NEAR(titles[i].left, titlesAt96[i].left * scale, titlesAt96[i].right * scale / 10) << i;
      EXPECT_NEAR(titles[i].right, titlesAt96[i].right * scale, titlesAt96[i].right * scale / 10) << i;
    }
    EXPECT_EQ(FontOf(window.CommandBar(1).ToolbarWindow()).lfHeight, PointsToFontHeight(8.25, dpi));
    RECT bar{}, buttons{};
    GetClientRect(window.CommandBar(1).hwnd(), &bar);
    GetClientRect(window.CommandBar(1).ToolbarWindow(), &buttons);
    EXPECT_TRUE(EqualRect(&bar, &buttons)) << "the toolbar fills its bar at the bar's new size";
  }
}

}  // namespace
