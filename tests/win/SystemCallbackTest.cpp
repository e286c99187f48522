#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/modMain.h"
#include "commands/PopupMenu.h"
#include "fonts/FontSource.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Failure.h"
#include "win/Geometry.h"
#include "win/SearchBox.h"
#include "win/SystemColours.h"
#include "win/TabNavigation.h"

namespace {

const wchar_t kReport[] = L"Произошла ошибка № 7\r\nНедостаточно памяти";

// Fails the `failAt`-th call of one system callback, inside its guard, and counts its calls.
class FailingCallback {
 public:
  FailingCallback(SystemCallback failing, int failAt) {
    SetCallbackObserverForTesting([this, failing, failAt](SystemCallback called) {
      if (called != failing) return;
      if (++calls == failAt) throw AppError(7, L"Недостаточно памяти");
    });
  }
  ~FailingCallback() { SetCallbackObserverForTesting(nullptr); }
  FailingCallback(const FailingCallback&) = delete;
  FailingCallback& operator=(const FailingCallback&) = delete;

  int calls = 0;
};

// A control that counts how often it was told of new colours.
class ColourListener : public Window {
 public:
  explicit ColourListener(HWND parent) {
    CreateBound({L"FontViewerTestColourListener"}, 0, WS_CHILD | WS_VISIBLE, L"", 0, 0, 20, 20, parent);
  }
  int told = 0;

 protected:
  void OnSystemColoursChanged() override { ++told; }
};

// Each enumeration the program asks of the system: a failure in its callback reaches the one error report,
// the enumeration stops there, and what it had collected is not handed on; without the failure it works
// as ever.
TEST(SystemCallbacks, AFailureInsideAnEnumerationIsReportedStopsItAndHandsOnNothing) {
  TestHost host;
  ColourListener first(host.hwnd()), second(host.hwnd());
  struct Case {
    const char* label;
    SystemCallback callback;
    int failAt;
    // What the enumeration hands on: names, monitors, menus, controls told.
    std::function<size_t()> run;
    size_t atLeastWithoutFailure;
  };
  const Case cases[] = {
      {"the faces of a font read, after the first", SystemCallback::FontFace, 2,
       [] { return SystemFontSource().ReadFontNames().size(); }, 2},
      {"the monitors", SystemCallback::Monitor, 1, [] { return MonitorAreas().size(); }, 1},
      {"the open menus among the thread's windows", SystemCallback::ThreadWindow, 1,
       [] { return OpenPopupMenus().size(); }, 0},
      {"the controls told of new colours", SystemCallback::ChildWindow, 1,
       [&] {
         first.told = second.told = 0;
         RepaintInNewColours(host.hwnd());
         return static_cast<size_t>(first.told + second.told);
       },
       2},
  };
  RecordingDesktop desktop;
  InstallErrorReport();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    desktop.messages.clear();
    {
      FailingCallback failing(c.callback, c.failAt);
      EXPECT_EQ(c.run(), 0u);
      EXPECT_EQ(failing.calls, c.failAt) << "no call after the failure";
    }
    ASSERT_THAT(desktop.messages, testing::SizeIs(1));
    EXPECT_EQ(desktop.messages[0].text, kReport);
    EXPECT_GE(c.run(), c.atLeastWithoutFailure);
    EXPECT_THAT(desktop.messages, testing::SizeIs(1));
  }
  EXPECT_TRUE(IsWindow(host.hwnd()));
}

// The subclass that lets Tab leave a multi-line edit box runs for every message the box gets: a failure
// there reaches the report, the message counts as handled, and the box goes on as before.
TEST(SystemCallbacks, AFailureInsideASubclassProcedureIsReportedAndTheControlCarriesOn) {
  TestHost host;
  const HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_TABSTOP, 0, 0, 200, 100,
                                    host.hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(edit);
  LetTabMoveOn(edit);
  MSG tab{edit, WM_KEYDOWN, VK_TAB, 0};
  const auto askAboutTab = [&] { return SendMessageW(edit, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)); };
  RecordingDesktop desktop;
  InstallErrorReport();
  {
    FailingCallback failing(SystemCallback::TabSubclass, 1);
    EXPECT_EQ(askAboutTab(), 0) << "handled, as the window procedure answers after a failure";
    EXPECT_EQ(failing.calls, 1);
  }
  ASSERT_THAT(desktop.messages, testing::SizeIs(1));
  EXPECT_EQ(desktop.messages[0].text, kReport);
  const LRESULT answer = askAboutTab();
  EXPECT_NE(answer & DLGC_HASSETSEL, 0) << "the box answers as an edit box again";
  EXPECT_EQ(answer & (DLGC_WANTTAB | DLGC_WANTALLKEYS), 0) << "and still leaves Tab to the dialog manager";
  SetWindowTextW(edit, L"дальше");
  wchar_t text[16] = {};
  GetWindowTextW(edit, text, 16);
  EXPECT_STREQ(text, L"дальше");
  EXPECT_THAT(desktop.messages, testing::SizeIs(1));
  DestroyWindow(edit);
}

// The search box's subclass sees every message the box gets, its keys among them: a failure is reported
// once, the key counts as handled, and the box takes its keys and text as before.
TEST(SystemCallbacks, AFailureInsideTheSearchBoxSubclassIsReportedAndTheBoxCarriesOn) {
  TestHost host;
  SearchBox box;
  box.Create(host.hwnd(), L"Найти");
  int keys = 0;
  box.SetKeyHandler([&](UINT) { return ++keys, true; });
  RecordingDesktop desktop;
  InstallErrorReport();
  {
    FailingCallback failing(SystemCallback::SearchBoxKeys, 1);
    EXPECT_EQ(SendMessageW(box.hwnd(), WM_KEYDOWN, VK_DOWN, 1), 0);
    EXPECT_EQ(failing.calls, 1);
  }
  EXPECT_EQ(keys, 0);
  ASSERT_THAT(desktop.messages, testing::SizeIs(1));
  EXPECT_EQ(desktop.messages[0].text, kReport);
  SendMessageW(box.hwnd(), WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(keys, 1);
  box.SetText(L"дальше");
  EXPECT_EQ(box.Text(), L"дальше");
  EXPECT_THAT(desktop.messages, testing::SizeIs(1));
}

}  // namespace
