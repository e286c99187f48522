#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/modMain.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Window.h"

namespace {

constexpr UINT kFailNow = WM_APP + 1;

bool FailOnRequest(UINT message, WPARAM) {
  if (message == kFailNow) throw AppError(5, L"Недопустимый вызов процедуры");
  return false;
}

TEST(WindowProcedure, FailureInAHandlerGoesToTheErrorReportAndTheWindowCarriesOn) {
  RecordingDesktop desktop;
  InstallErrorReport();
  TestHost window;
  window.takes = &FailOnRequest;
  SendMessageW(window.hwnd(), kFailNow, 0, 0);
  ASSERT_THAT(desktop.messages, testing::SizeIs(1));
  EXPECT_EQ(desktop.messages[0].text, L"Произошла ошибка № 5\r\nНедопустимый вызов процедуры");
  EXPECT_TRUE(IsWindow(window.hwnd()));
  EXPECT_EQ(desktop.endProcessCalls, 0);
}

TEST(WindowProcedure, DestroyingTheObjectDestroysTheWindowAndCountsIt) {
  const int before = LiveHandleCount(HandleKind::Window);
  HWND handle = nullptr;
  {
    TestHost window;
    handle = window.hwnd();
    EXPECT_EQ(LiveHandleCount(HandleKind::Window), before + 1);
  }
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(LiveHandleCount(HandleKind::Window), before);
}

}  // namespace
