#include <gtest/gtest.h>

#include <string>

#include "app/frmMain.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/Dpi.h"
#include "win/Geometry.h"
#include "win/TopMost.h"

namespace {

// The control is given as a function because no handle exists until the test has created its
// window.
struct Placement {
  const char* name;
  HWND (*control)(frmMain&);
  Rect at96;  // left, top, right, bottom in the parent's client area
  Rect at144;
};

// The 144 DPI column is not each edge times 1.5. For picMain, 506 * 1.5 is 759, but the expected
// 760 is the top, 73 to 110, plus the height, 433 to 650, each rounded up.
const Placement kPlacements[] = {
    {"CommandBar(0)", [](frmMain& w) { return w.CommandBar(0).hwnd(); }, {0, 0, 761, 25}, {0, 0, 1142, 38}},
    {"picLineMainMenu", [](frmMain& w) { return w.picLineMainMenu(); }, {0, 25, 1024, 27}, {0, 38, 1536, 41}},
    {"picToolBar", [](frmMain& w) { return w.picToolBar(); }, {0, 27, 761, 73}, {0, 41, 1142, 110}},
    {"picMain", [](frmMain& w) { return w.picMain(); }, {0, 73, 761, 506}, {0, 110, 1142, 760}},
    {"CommandBar(1)", [](frmMain& w) { return w.CommandBar(1).hwnd(); }, {0, 0, 761, 41}, {0, 0, 1142, 62}},
    {"picLineToolBar", [](frmMain& w) { return w.picLineToolBar(); }, {0, 41, 1024, 43}, {0, 62, 1536, 65}},
    {"Label6", [](frmMain& w) { return w.Label6(); }, {0, 0, 225, 25}, {0, 0, 338, 38}},
    {"Label1", [](frmMain& w) { return w.Label1(); }, {224, 0, 761, 25}, {336, 0, 1142, 38}},
    {"lstFontName", [](frmMain& w) { return w.lstFontName(); }, {16, 40, 217, 421}, {24, 60, 326, 632}},
    {"txtViewer", [](frmMain& w) { return w.txtViewer(); }, {248, 40, 745, 423}, {372, 60, 1118, 635}},
    {"lblFontColor", [](frmMain& w) { return w.lblFontColor().hwnd(); }, {24, 104, 65, 125}, {36, 156, 98, 188}},
    {"lblBackColor", [](frmMain& w) { return w.lblBackColor().hwnd(); }, {24, 128, 65, 149}, {36, 192, 98, 224}},
};

// Runs at 96 DPI in the suite, and in a session at 144 DPI (DpiSession.At144Dpi).
TEST(MainFrame, ControlsStandWhereDesignedAtTheWindowsDpi) {
  const int dpi = ExpectedDpi();
  frmMain window;
  window.Create();
  ASSERT_EQ(DpiForWindow(window.hwnd()), dpi);

  RECT client, outer;
  GetClientRect(window.hwnd(), &client);
  GetWindowRect(window.hwnd(), &outer);
  EXPECT_EQ(client.right, dpi == 96 ? 761 : 1142);
  // 8175 twips high, as with the toolbar strip shown, which is how the strip starts out.
  EXPECT_EQ(outer.bottom - outer.top, dpi == 96 ? 545 : 818);
  for (const auto& p : kPlacements) {
    EXPECT_EQ(ToRect(RectInParent(p.control(window))), dpi == 96 ? p.at96 : p.at144) << p.name;
  }
  // The open find line takes the list's top; closed, everything stands as above again.
  const Placement withFindLine[] = {
      {"findLine", [](frmMain& w) { return w.findLine(); }, {16, 40, 217, 62}, {24, 60, 326, 93}},
      {"lstFontName", [](frmMain& w) { return w.lstFontName(); }, {16, 66, 217, 421}, {24, 99, 326, 632}},
  };
  window.OpenFindLine();
  for (const auto& p : withFindLine)
    EXPECT_EQ(ToRect(RectInParent(p.control(window))), dpi == 96 ? p.at96 : p.at144) << p.name << ", line open";
  window.CloseFindLine();
  for (const auto& p : kPlacements)
    EXPECT_EQ(ToRect(RectInParent(p.control(window))), dpi == 96 ? p.at96 : p.at144) << p.name << ", line closed";
}

TEST(MainFrame, FixedBorderWithMinimiseButNoMaximiseBox) {
  frmMain window;
  window.Create();
  const LONG_PTR style = GetWindowLongPtrW(window.hwnd(), GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_EQ(WindowText(window.hwnd()), L"Dorvalinek Font Viewer");
}

TEST(MainFrame, StandardControlsWithTheirDesignedSettings) {
  frmMain window;
  window.Create();
  EXPECT_EQ(ClassName(window.lstFontName()), L"ListBox");
  EXPECT_TRUE(GetWindowLongPtrW(window.lstFontName(), GWL_STYLE) & LBS_SORT);
  EXPECT_EQ(ClassName(window.txtViewer()), L"Edit");
  const LONG_PTR viewer = GetWindowLongPtrW(window.txtViewer(), GWL_STYLE);
  EXPECT_TRUE(viewer & ES_MULTILINE);
  EXPECT_TRUE(viewer & ES_READONLY);
  EXPECT_TRUE(viewer & WS_VSCROLL);
  EXPECT_FALSE(viewer & WS_HSCROLL);
  // The list comes before the viewer when tabbing.
  EXPECT_EQ(GetNextDlgTabItem(window.picMain(), window.lstFontName(), FALSE), window.txtViewer());
  EXPECT_EQ(WindowText(window.Label6()), L"Список шрифтов:");
  EXPECT_EQ(WindowText(window.Label1()), L"Просмотр:");
  // KillTimer fails when the window has no timer of that id, so the failure is what shows that
  // none is running.
  EXPECT_FALSE(KillTimer(window.hwnd(), frmMain::kTimerColor)) << "TimerColor starts stopped";
}

// The main window lays itself out again at a new DPI but keeps the frame the system suggests for it.
TEST(MainFrame, TakesThePlaceAndSizeTheSystemSuggestsForANewDpi) {
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  frmMain window;
  window.Load();
  const Rect before = WindowRectOf(window.hwnd());
  const RECT suggested{before.left + 40, before.top + 30, before.left + 40 + before.width() * 3 / 2,
                       before.top + 30 + before.height() * 3 / 2};
  SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(WindowRectOf(window.hwnd()), ToRect(suggested));
}

// Moved to a monitor of another DPI and back, the controls whose place the width leaves alone stand
// where a window made at that DPI has them.
TEST(MainFrame, LaysItsControlsOutAgainAtANewDpi) {
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
  frmMain window;
  window.Load();
  for (const int dpi : {144, 96}) {
    SendDpiChange(window.hwnd(), dpi);
    for (const auto& p : kPlacements) {
      const HWND control = p.control(window);
      const bool widthFree = control == window.lstFontName() || control == window.Label6() ||
                             control == window.lblFontColor().hwnd() || control == window.lblBackColor().hwnd();
      if (!widthFree) continue;
      EXPECT_EQ(ToRect(RectInParent(control)), dpi == 96 ? p.at96 : p.at144) << p.name << " at " << dpi;
    }
  }
}

TEST(ApplyTopMost, SetsTheStateOutrightEachTime) {
  frmMain window;
  window.Create();
  // Each state is asked for twice running: a call that merely toggled would pass the first step
  // and fail the second.
  for (bool on : {true, true, false, false, true}) {
    ApplyTopMost(window.hwnd(), on);
    EXPECT_EQ(IsTopMost(window.hwnd()), on);
  }
}

}  // namespace
