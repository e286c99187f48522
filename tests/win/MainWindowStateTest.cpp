#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "app/core/SavedPosition.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/FedFontSource.h"
#include "support/GoldenCommands.h"
#include "support/MainWindowFixture.h"
#include "support/RunningProgram.h"
#include "support/TestWindows.h"
#include "win/Dpi.h"
#include "win/TopMost.h"

namespace {

using MainWindowLoad = MainWindowTest;

// Halves in floating point and rounds once at the end, with exact halves going away from zero. On
// a screen 1024 pixels high a window of 498 gives 512 - 249 = 263, and one of 545 gives 512 -
// 272.5 = 239.5, so 240; halving the whole-number difference would give 239.
POINT CentreOnScreen(const RECT& outer) {
  const double width = outer.right - outer.left, height = outer.bottom - outer.top;
  return {static_cast<LONG>(std::lround(GetSystemMetrics(SM_CXSCREEN) / 2.0 - width / 2)),
          static_cast<LONG>(std::lround(GetSystemMetrics(SM_CYSCREEN) / 2.0 - height / 2))};
}

TEST_F(MainWindowLoad, FirstRunShowsEveryDefaultAndClosingWritesNothing) {
  LoadWindow();
  EXPECT_EQ(ViewerText(), L"Шрифты не загружены, просмотр не доступен!");
  const ClientImage viewer = CaptureClient(window->txtViewer());
  EXPECT_EQ(viewer.at(viewer.width - 3, viewer.height - 3), RGB(255, 255, 255)) << "a white background";
  EXPECT_GT(viewer.count(RGB(0, 0, 0)), 0u) << "the notice in black";
  // The style bit is the strip's own state; IsWindowVisible would also depend on the windows
  // around it.
  EXPECT_FALSE(GetWindowLongPtrW(window->picToolBar(), GWL_STYLE) & WS_VISIBLE);
  const RECT outer = OuterRect();
  // 7465 / 15 = 497.67, rounded to the nearest pixel.
  EXPECT_EQ(outer.bottom - outer.top, 498) << "7465 twips";
  for (const GoldenCommand& item : kGoldenCommands) {
    if (IsMarkedItem(item)) {
      EXPECT_FALSE(Checked(item.key)) << item.key;
    }
  }
  const POINT centre = CentreOnScreen(outer);
  EXPECT_EQ(outer.left, centre.x);
  EXPECT_EQ(outer.top, centre.y);
  EXPECT_FALSE(IsTopMost(window->hwnd()));
  EXPECT_EQ(SendMessageW(window->lstFontName(), LB_GETCOUNT, 0, 0), 0);
  EXPECT_TRUE(IsWindowVisible(window->hwnd()));

  // SendMessage returns once the close has been handled, so the results can be read without
  // pumping messages.
  SendMessageW(window->hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(desktop.endProcessCalls, 1);
  EXPECT_FALSE(PreferencesKeyExists());
}

TEST_F(MainWindowLoad, RunsItsStepsInOrderAndShowsTheWindowBeforeReadingFonts) {
  SetRawText(pref::LoadFontsAtProgramStartup, L"1");
  SetRawText(pref::TopMost, L"1");
  bool mainVisibleDuringRead = false, progressVisibleDuringRead = false, topMostDuringRead = true;
  frmMain::SetLoadObserverForTesting([&](frmMain::LoadStep step) {
    steps.push_back(step);
    if (step == frmMain::LoadStep::ShowStartupPreview) {
      window->fontList().SetSelectionHandler([&] {
        mainVisibleDuringRead = IsWindowVisible(window->hwnd());
        progressVisibleDuringRead = IsWindowVisible(window->fontList().progressWindow().hwnd());
        topMostDuringRead = IsTopMost(window->hwnd());
        window->preview().ShowSelectedFont();
      });
    }
  });
  window = std::make_unique<frmMain>();
  window->Load();
  using Step = frmMain::LoadStep;
  EXPECT_EQ(steps, (std::vector<Step>{Step::BuildCommandBars, Step::RestoreViewerColors, Step::RestoreToolbar,
                                      Step::MarkFontSize, Step::MarkTextSets, Step::RestorePosition, Step::MarkSettings,
                                      Step::Show, Step::ShowStartupPreview, Step::RestoreOnTop}));
  EXPECT_TRUE(mainVisibleDuringRead);
  EXPECT_TRUE(progressVisibleDuringRead);
  EXPECT_FALSE(topMostDuringRead) << "the top-most state comes after the read";
  EXPECT_TRUE(IsTopMost(window->hwnd()));
  EXPECT_TRUE(Checked(L"MENU:VIEW:ONTOP"));
}

TEST_F(MainWindowLoad, ToolbarPreferenceSetsHeightStripAndMarkAndCentresOnTheTallerWindow) {
  SetRawText(pref::ShowToolBar, L"1");
  LoadWindow();
  const RECT outer = OuterRect();
  // 8175 / 15 = 545 exactly, 47 pixels more than without the toolbar.
  EXPECT_EQ(outer.bottom - outer.top, 545) << "8175 twips";
  EXPECT_TRUE(IsWindowVisible(window->picToolBar()));
  EXPECT_TRUE(Checked(L"MENU:VIEW:TOOLBAR"));
  // The centre is worked out from the height with the toolbar: 240 on a screen 1024 high. Centring
  // before the window grew would have left it at 263.
  EXPECT_EQ(outer.top, CentreOnScreen(outer).y);
  EXPECT_EQ(RectInParent(window->picMain()).top, 73) << "the working area under the strip";
}

TEST_F(MainWindowLoad, OnlyTheStoredSizeIsMarked) {
  struct Case {
    const wchar_t* stored;
    const wchar_t* marked;  // nullptr: none
  };
  // A stored size without a menu item of its own must not mark a neighbour, so each round goes
  // through the whole size menu; with `marked` null the expected value is false for each item.
  for (const Case& c : {Case{L"12", L"MENU:FONTSIZE:12"}, Case{L"11", nullptr}, Case{L"16", nullptr}}) {
    PreferencesSandbox::Clear();
    SetRawText(pref::FontSize, c.stored);
    LoadWindow();
    for (const GoldenCommand& size : GoldenItemsOf(L"MENU:FONTSIZE:"))
      EXPECT_EQ(Checked(size.key), c.marked && std::wstring(size.key) == c.marked) << c.stored << " " << size.key;
    window.reset();
  }
}

TEST_F(MainWindowLoad, TextSetsAndSettingsMarksFollowTheirRules) {
  for (const GoldenCommand& item : GoldenItemsOf(L"MENU:TEXT:"))
    if (IsMarkedItem(item)) SetRawText(item.setting, L"1");
  SetRawText(pref::SaveSize, L"01");  // marks (a number equal to 1) but does not restore the position
  SetRawText(pref::ManyCopies, L"1.0");
  SetRawText(pref::LoadFontsAtProgramStartup, L"01");
  LoadWindow();
  for (const GoldenCommand& item : GoldenItemsOf(L"MENU:TEXT:"))
    if (IsMarkedItem(item)) EXPECT_TRUE(Checked(item.key)) << item.key;
  EXPECT_TRUE(Checked(L"MENU:SERVICE:SETTINGS:SAVESIZE"));
  EXPECT_TRUE(Checked(L"MENU:SERVICE:SETTINGS:MANYCOPIES"));
  EXPECT_TRUE(Checked(L"MENU:SERVICE:SETTINGS:LOADFONTS"));
  EXPECT_EQ(ViewerText(), kFontsNotLoadedNotice) << "only exactly \"1\" reads the fonts at start";
  const RECT outer = OuterRect();
  EXPECT_EQ(outer.left, CentreOnScreen(outer).x) << "only exactly \"1\" restores the position";
}

// The screen here is 1280 × 1024 pixels at 96 DPI, one twip in fifteen.
TEST_F(MainWindowLoad, SavedPositionIsRestoredUnlessTheTitleBarIsOutOfReach) {
  // `expected` counts only when `centred` is false; the centred rows carry 0, 0 as a filler.
  struct Case {
    const wchar_t *left, *top;  // nullptr: missing
    bool centred;
    POINT expected;
  };
  // Divide by fifteen to follow the rows: 1500 and 3000 become 100 and 200, and -1260 becomes -84,
  // still within reach. 19185 becomes 1279, the last column of the screen, and 15300 becomes 1020,
  // which leaves four rows of 1024. -480000 becomes -32000, where Windows parks minimised windows.
  // A missing or non-numeric coordinate counts as 0 without affecting the other one.
  const Case cases[] = {
      {nullptr, nullptr, false, {0, 0}},    {L"1500", L"3000", false, {100, 200}},
      {L"-1260", L"600", false, {-84, 40}}, {L"-480000", L"-480000", true, {0, 0}},
      {L"west", L"1500", false, {0, 100}},  {L"18000", L"1500", false, {1200, 100}},
      {L"19185", L"1500", true, {0, 0}},   // a single pixel of the window on the screen
      {L"-10500", L"1500", true, {0, 0}},  // only the caption buttons on the screen
      {L"1500", L"15300", true, {0, 0}},   // the top four pixels of the title bar at the bottom edge
  };
  for (const auto& c : cases) {
    PreferencesSandbox::Clear();
    SetRawText(pref::SaveSize, L"1");
    if (c.left) SetRawText(pref::MainLeft, c.left);
    if (c.top) SetRawText(pref::MainTop, c.top);
    LoadWindow();
    const RECT outer = OuterRect();
    const POINT expected = c.centred ? CentreOnScreen(outer) : c.expected;
    EXPECT_EQ(outer.left, expected.x) << (c.left ? "left given" : "left missing");
    EXPECT_EQ(outer.top, expected.y);
    window.reset();
  }
}

// Runs at 96 DPI in the suite and in the DPI sessions (DpiSession.At...Dpi), where the caption buttons
// are as large as that DPI makes them (an odd number of pixels high at 120 and 144): a place is restored while
// two buttons' width and half a button's height, rounded up, of the title bar are on the work area. At the
// left the three buttons at the bar's right end (minimise, the greyed maximise, close) cannot be grabbed.
TEST_F(MainWindowLoad, SavedPositionNeedsTwoButtonsAndHalfAButtonOnTheScreenAtTheSessionsDpi) {
  const int dpi = ExpectedDpi();
  MONITORINFO monitor{sizeof(monitor)};
  GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT work = monitor.rcWork;
  const int button = SystemMetricForDpi(SM_CXSIZE, dpi);
  const int twoButtons = 2 * button;
  const int halfAButton = (SystemMetricForDpi(SM_CYSIZE, dpi) + 1) / 2;
  // Where the window goes without a saved place: at 192 DPI it is wider than the screen.
  LoadWindow();
  const RECT centred = OuterRect();
  POINT client{0, 0};
  ClientToScreen(window->hwnd(), &client);
  const int width = centred.right - centred.left, titleBar = client.y - centred.top;
  window.reset();
  struct Case {
    const char* label;
    POINT corner;
    bool restored;
  };
  const Case cases[] = {
      {"two buttons in at the right", {work.right - twoButtons, 100}, true},
      {"a pixel less", {work.right - twoButtons + 1, 100}, false},
      {"two buttons left of the caption buttons at the left", {work.left + 5 * button - width, 100}, true},
      {"a pixel less", {work.left + 5 * button - width - 1, 100}, false},
      {"half a button above the bottom", {100, work.bottom - halfAButton}, true},
      {"a pixel less", {100, work.bottom - halfAButton + 1}, false},
      {"half a button of the title bar below the top", {100, work.top + halfAButton - titleBar}, true},
      {"a pixel less", {100, work.top + halfAButton - titleBar - 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " at " << dpi << " DPI");
    PreferencesSandbox::Clear();
    SetRawText(pref::SaveSize, L"1");
    SetRawText(pref::MainLeft, std::to_wstring(saved_position::ToTwips(c.corner.x, dpi)));
    SetRawText(pref::MainTop, std::to_wstring(saved_position::ToTwips(c.corner.y, dpi)));
    // The system may give a new window any place (Windows cascades them): the title bar is measured there.
    window = std::make_unique<frmMain>();
    frmMain::SetLoadObserverForTesting([loading = window.get()](frmMain::LoadStep step) {
      if (step == frmMain::LoadStep::RestorePosition)
        SetWindowPos(loading->hwnd(), nullptr, 40, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
    window->Load();
    const RECT outer = OuterRect();
    const POINT expected = c.restored ? c.corner : POINT{centred.left, centred.top};
    EXPECT_EQ(outer.left, expected.x);
    EXPECT_EQ(outer.top, expected.y);
    window.reset();
  }
}

// The on-top and toolbar marks compare the stored text with "1": a number equal to one is not it.
TEST_F(MainWindowLoad, OnTopAndToolbarAreRestoredOnlyFromExactlyOne) {
  for (const wchar_t* stored : {L"1", L"01", L" 1", L"1.0"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(stored)));
    const bool on = std::wstring(stored) == L"1";
    PreferencesSandbox::Clear();
    SetRawText(pref::TopMost, stored);
    SetRawText(pref::ShowToolBar, stored);
    LoadWindow();
    EXPECT_EQ(Checked(L"MENU:VIEW:ONTOP"), on);
    EXPECT_EQ(IsTopMost(window->hwnd()), on);
    EXPECT_EQ(Checked(L"MENU:VIEW:TOOLBAR"), on);
    EXPECT_EQ(IsWindowVisible(window->picToolBar()), on);
    window.reset();
  }
}

TEST_F(MainWindowLoad, UnloadSavesTheNormalPositionInTwipsWhenAsked) {
  SetRawText(pref::SaveSize, L"1");
  LoadWindow();
  SetWindowPos(window->hwnd(), nullptr, -20, 64, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Minimising moves the window's actual rectangle far off the screen, so the right values below
  // can only come from its normal position: -20 * 15 = -300 and 64 * 15 = 960.
  ShowWindow(window->hwnd(), SW_MINIMIZE);
  SendMessageW(window->hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(ReadPreference(pref::MainLeft), Setting(L"-300"));
  EXPECT_EQ(ReadPreference(pref::MainTop), Setting(L"960"));
  EXPECT_EQ(desktop.endProcessCalls, 1);
}

TEST_F(MainWindowLoad, SessionEndRunsTheUnloadStepOnce) {
  SetRawText(pref::SaveSize, L"1");
  LoadWindow();
  SetWindowPos(window->hwnd(), nullptr, 40, 64, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(SendMessageW(window->hwnd(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE) << "agrees to the end";
  // FALSE means that the session goes on after all, so the window must neither save nor end the
  // process, although it has just agreed.
  SendMessageW(window->hwnd(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  EXPECT_EQ(desktop.endProcessCalls, 0) << "the end was called off";
  EXPECT_FALSE(ReadPreference(pref::MainLeft).has_value());

  CloseWhileUnloading();
  // Now the session really ends: the position is saved (40 * 15 = 600), the process end is
  // requested once and the window is gone when the call returns.
  SendMessageW(window->hwnd(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(desktop.endProcessCalls, 1);
  EXPECT_EQ(ReadPreference(pref::MainLeft), Setting(L"600"));
  EXPECT_EQ(ReadPreference(pref::MainTop), Setting(L"960"));
  EXPECT_FALSE(IsWindow(window->hwnd()));
  // A marker value: if destroying the object ran the unload step again, it would be overwritten
  // with a position.
  WritePreference(pref::MainLeft, L"1");
  window.reset();
  EXPECT_EQ(desktop.endProcessCalls, 1) << "destroying the window does not unload again";
  EXPECT_EQ(ReadPreference(pref::MainLeft), Setting(L"1"));
}

TEST_F(MainWindowLoad, StartupReadShowsTheFirstFontWithTheStoredSampleAndSize) {
  SetRawText(pref::LoadFontsAtProgramStartup, L"1");
  SetRawText(pref::ViewerText, L"0123456789 ");
  SetRawText(pref::FontSize, L"16");
  LoadWindow();
  ASSERT_GT(SendMessageW(window->lstFontName(), LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessageW(window->lstFontName(), LB_GETCURSEL, 0, 0), 0);
  const std::wstring first = ListBoxEntry(window->lstFontName(), 0);
  // The trailing space of the stored sample must survive the way from the preference to the
  // viewer.
  EXPECT_EQ(ViewerText(), first + L" - 0123456789 ");
  EXPECT_EQ(window->preview().fontName(), first);
  // The stored size reaches the preview even though 16 has no mark in the size menu.
  EXPECT_EQ(window->preview().pointSize(), 16.0);
  EXPECT_TRUE(Checked(L"MENU:SERVICE:SETTINGS:LOADFONTS"));
  EXPECT_FALSE(IsWindowVisible(window->fontList().progressWindow().hwnd()));
}

// Nothing is chosen after a read that found no face; the viewer shows the sample after the empty name.
TEST_F(MainWindowLoad, AStartupReadOfNoFacesShowsTheSampleAfterAnEmptyName) {
  SetRawText(pref::LoadFontsAtProgramStartup, L"1");
  SetRawText(pref::ViewerText, L"0123456789 ");
  FedFontSource none;
  LoadWindow(&none);
  EXPECT_EQ(SendMessageW(window->lstFontName(), LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(ViewerText(), L" - 0123456789 ");
  // With no face and no stored size there is no font of the viewer's own to make: it keeps the window's.
  EXPECT_EQ(SendMessageW(window->txtViewer(), WM_GETFONT, 0, 0), SendMessageW(window->lstFontName(), WM_GETFONT, 0, 0));
}

// The viewer's fonts and texts, each of which it lays its text out for.
LRESULT CALLBACK CountLayouts(HWND viewer, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR counts) {
  auto& [fonts, texts] = *reinterpret_cast<std::pair<int, int>*>(counts);
  fonts += message == WM_SETFONT;
  texts += message == WM_SETTEXT;
  return DefSubclassProc(viewer, message, wParam, lParam);
}

TEST_F(MainWindowLoad, TheStartUpReadGivesTheViewerOneFontAndOneText) {
  SetRawText(pref::LoadFontsAtProgramStartup, L"1");
  SetRawText(pref::FontSize, L"26");
  FedFontSource fonts;
  fonts.names = {L"Tahoma", L"DejaVu Sans"};
  std::pair<int, int> counts{0, 0};
  frmMain::SetLoadObserverForTesting([&](frmMain::LoadStep step) {
    if (step == frmMain::LoadStep::ShowStartupPreview)
      SetWindowSubclass(window->txtViewer(), &CountLayouts, 1, reinterpret_cast<DWORD_PTR>(&counts));
  });
  window = std::make_unique<frmMain>(fonts);
  window->Load();
  RemoveWindowSubclass(window->txtViewer(), &CountLayouts, 1);
  EXPECT_EQ(counts, (std::pair<int, int>{1, 1})) << "fonts, texts";
  EXPECT_EQ(window->preview().fontName(), L"DejaVu Sans");
  EXPECT_EQ(window->preview().pointSize(), 26.0);
}

// Red text on green: swapping the two anywhere on their way to the screen shows.
TEST_F(MainWindowLoad, StoredColoursArePaintedByTheViewerAndEachHolder) {
  constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);
  // A COLORREF keeps red in its lowest byte, so 255 is pure red and 65280, which is 255 * 256,
  // pure green. Reading the bytes the other way round would turn the red into blue, which the
  // check of the blue channel below would catch.
  SetRawText(pref::FontColor, L"255");
  SetRawText(pref::BackColor, L"65280");
  SetRawText(pref::LoadFontsAtProgramStartup, L"1");
  SetRawText(pref::FontSize, L"26");
  SetRawText(pref::ViewerText, L"WWWW");
  // Feeding a single name makes Tahoma the first font, and so the one shown, whatever fonts the
  // machine lists.
  FedFontSource fonts;
  fonts.names = {L"Tahoma"};
  LoadWindow(&fonts);

  // The text's box: around every pixel that is not the background's. Inside it the background still
  // shows between the letters: the text cells are not filled in a colour of their own.
  const ClientImage viewer = CaptureClient(window->txtViewer());
  // Starts inside out so that the first differing pixel sets all four sides; right and bottom are
  // exclusive, so a lone pixel at 5, 7 gives 5, 7, 6, 8. If nothing differs, the loops below do
  // not run and the red count fails at 0.
  RECT box{viewer.width, viewer.height, 0, 0};
  for (int y = 0; y < viewer.height; ++y)
    for (int x = 0; x < viewer.width; ++x)
      if (viewer.at(x, y) != kGreen)
        box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
               std::max<LONG>(box.bottom, y + 1)};
  // Only the pure colours are counted; the blended pixels at the edges of the letters belong to
  // neither.
  int red = 0, green = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      red += viewer.at(x, y) == kRed;
      green += viewer.at(x, y) == kGreen;
    }
  }
  EXPECT_GT(red, 100) << "red text";
  EXPECT_GT(green, red) << "on green";
  EXPECT_TRUE(std::all_of(viewer.pixels.begin(), viewer.pixels.end(), [](COLORREF c) { return GetBValue(c) == 0; }))
      << "nothing but red, green and their blends";

  for (const auto& [holder, colour] :
       {std::pair{window->lblFontColor().hwnd(), kRed}, std::pair{window->lblBackColor().hwnd(), kGreen}}) {
    const ClientImage painted = CaptureClient(holder);
    // With no pixels the comparison below would be 0 against 0 and pass without having seen
    // anything.
    ASSERT_FALSE(painted.pixels.empty());
    EXPECT_EQ(std::count(painted.pixels.begin(), painted.pixels.end(), colour),
              static_cast<std::ptrdiff_t>(painted.pixels.size()));
  }
}

TEST_F(MainWindowLoad, GainingTheFocusArmsTheColourTimerAndHandsTheKeyboardOn) {
  LoadWindow();
  KillTimer(window->hwnd(), frmMain::kTimerColor);
  SendMessageW(window->hwnd(), WM_SETFOCUS, 0, 0);
  EXPECT_TRUE(KillTimer(window->hwnd(), frmMain::kTimerColor));
  // Activated, the window takes the keyboard as the system's own handling of the activation gives it.
  SetFocus(nullptr);
  SendMessageW(window->hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), window->lstFontName());
  EXPECT_TRUE(KillTimer(window->hwnd(), frmMain::kTimerColor));
}

}  // namespace

namespace {

TEST_F(MainWindowLoad, ToolbarStripIsPaintedUnderItsTransparentButtons) {
  SetRawText(pref::ShowToolBar, L"1");
  LoadWindow();
  const HWND toolbar = window->CommandBar(1).ToolbarWindow();
  ASSERT_NE(toolbar, nullptr);
  // RDW_UPDATENOW paints before the call returns, so the pixel read below is from a finished
  // drawing.
  RedrawWindow(window->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT client;
  GetClientRect(toolbar, &client);
  const WindowDC dc(toolbar);
  // Right of the last button only the bar's background shows; left unpainted, it came out black.
  EXPECT_NE(GetPixel(dc.get(), client.right - 4, client.bottom / 2), RGB(0, 0, 0));
}

}  // namespace
