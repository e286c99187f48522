#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/modMain.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Handles.h"
#include "win/Window.h"

namespace {

// Messages from WM_APP up are left to applications, so Windows itself does not trigger the throw.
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

// What a window leaves to the system is answered as the system answers it: its class's white erases the
// background, the session may end, and copied data is not taken.
TEST(WindowProcedure, MessagesLeftToTheSystemGetTheSystemsAnswers) {
  TestHost window;
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const UniqueBitmap canvas(CreateCompatibleBitmap(dc.get(), 4, 4));
  const ScopedSelect select(dc.get(), canvas.get());
  EXPECT_EQ(SendMessageW(window.hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()), 0), 1);
  EXPECT_EQ(GetPixel(dc.get(), 1, 1), RGB(255, 255, 255));
  EXPECT_EQ(SendMessageW(window.hwnd(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  wchar_t data[] = L"1";
  COPYDATASTRUCT copied{1, sizeof(data), data};
  EXPECT_EQ(SendMessageW(window.hwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copied)), FALSE);
}

// A system command comes without the four low bits the system uses for itself: a size from the left
// edge is SC_SIZE.
TEST(WindowProcedure, ASystemCommandComesWithoutTheSystemsLowBits) {
  TestHost window;
  std::vector<WPARAM> commands;
  window.takes = [&](UINT message, WPARAM command) {
    if (message == WM_SYSCOMMAND) commands.push_back(command);
    return message == WM_SYSCOMMAND;
  };
  for (const WPARAM sent : {WPARAM{0xF001}, WPARAM{0xF012}, WPARAM{0xF120}})
    SendMessageW(window.hwnd(), WM_SYSCOMMAND, sent, 0);
  EXPECT_EQ(commands, (std::vector<WPARAM>{0xF000, 0xF010, 0xF120}));
}

}  // namespace
