/*
 * Drives a real window through its message handler and its lifetime. A test subclass throws on one
 * private message, so the first test can check that the error is reported once and the window
 * survives. The second compares live-handle counts around a scope.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/modMain.h"
#include "support/TestSupport.h"
#include "win/Window.h"

namespace {

// Messages from WM_APP up are left to applications, so Windows itself does not trigger the throw.
constexpr UINT kFailNow = WM_APP + 1;

class FailingWindow : public Window {
 public:
  void Create() { CreateBound({L"FontViewerTestFailing"}, 0, WS_OVERLAPPEDWINDOW, L"", 0, 0, 100, 100, nullptr); }

 protected:
  LRESULT OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kFailNow) throw AppError(5, L"Недопустимый вызов процедуры");
    return Window::OnOtherMessage(message, wParam, lParam);
  }
};

TEST(WindowProcedure, FailureInAHandlerGoesToTheErrorReportAndTheWindowCarriesOn) {
  RecordingDesktop desktop;
  InstallErrorReport();
  FailingWindow window;
  window.Create();
  // SendMessageW to a window of the same thread returns only after the handler has run, so the
  // checks below need no message loop.
  SendMessageW(window.hwnd(), kFailNow, 0, 0);
  // Stops the test here on a wrong count, which keeps messages[0] from indexing an empty list.
  ASSERT_THAT(desktop.messages, testing::SizeIs(1));
  EXPECT_EQ(desktop.messages[0].text, L"Произошла ошибка № 5\r\nНедопустимый вызов процедуры");
  EXPECT_TRUE(IsWindow(window.hwnd()));
  EXPECT_EQ(desktop.endProcessCalls, 0);
}

TEST(WindowProcedure, DestroyingTheObjectDestroysTheWindowAndCountsIt) {
  // A baseline keeps the test independent of windows already counted.
  const int before = LiveHandleCount(HandleKind::Window);
  // Declared outside the block because the handle is still needed once the object is gone.
  HWND handle = nullptr;
  {
    FailingWindow window;
    window.Create();
    handle = window.hwnd();
    EXPECT_EQ(LiveHandleCount(HandleKind::Window), before + 1);
  }
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(LiveHandleCount(HandleKind::Window), before);
}

}  // namespace
