#include <gtest/gtest.h>

#include "app/core/StartupRules.h"
#include "app/modMain.h"
#include "prefs/core/PreferenceNames.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"

namespace {

class Startup : public ::testing::Test {
 protected:
  ~Startup() override { frmMain::SetLoadObserverForTesting(nullptr); }
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
};

TEST_F(Startup, GuardRefusesOnlyWhenCopiesAreForbiddenAndAnotherRuns) {
  struct Case {
    const wchar_t* manyCopies;  // nullptr: missing
    bool anotherCopyRunning;
    bool refused;
  };
  const Case cases[] = {{nullptr, true, false}, {L"0", false, false}, {L"0", true, true},
                        {L"1", true, false},    {L"yes", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.manyCopies ? "\"" : "missing") << " running=" << c.anotherCopyRunning);
    PreferencesSandbox::Clear();
    if (c.manyCopies) SetRawText(pref::ManyCopies, c.manyCopies);
    const auto before = SnapshotPreferences();
    desktop.messages.clear();
    desktop.endProcessCalls = 0;
    UniqueKernelHandle otherCopy;
    if (c.anotherCopyRunning) otherCopy.reset(CreateMutexW(nullptr, FALSE, kInstanceMutexName));

    Program program = StartProgram();

    if (c.refused) {
      ASSERT_EQ(desktop.messages.size(), 1u);
      EXPECT_EQ(desktop.messages[0].text, kAlreadyRunningText);
      EXPECT_EQ(desktop.messages[0].title, L"Font Viewer 2.4");
      EXPECT_EQ(desktop.messages[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
      EXPECT_EQ(desktop.endProcessCalls, 1);
      EXPECT_EQ(program.mainWindow, nullptr);
    } else {
      EXPECT_TRUE(desktop.messages.empty());
      ASSERT_NE(program.mainWindow, nullptr);
      EXPECT_TRUE(IsWindowVisible(program.mainWindow->hwnd()));
    }
    EXPECT_EQ(SnapshotPreferences(), before);
  }
}

TEST_F(Startup, FailureDuringLoadIsReportedWithItsNumberAndNoWindowIsLeft) {
  frmMain::SetLoadObserverForTesting([](int step) {
    if (step == 6) throw AppError(13, L"Несоответствие типов");
  });
  Program program = StartProgram();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, L"Произошла ошибка № 13\r\nНесоответствие типов");
  EXPECT_EQ(desktop.messages[0].title, L"Font Viewer 2.4");
  EXPECT_EQ(desktop.messages[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(program.mainWindow, nullptr);
  EXPECT_EQ(FindWindowW(L"FontViewerMain", nullptr), nullptr);
}

TEST_F(Startup, FailureNumberedZeroShowsNothing) {
  frmMain::SetLoadObserverForTesting([](int step) {
    if (step == 9) throw AppError(0, L"ignored");
  });
  Program program = StartProgram();
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Startup, Win32FailureCarriesItsCodeAndTheSystemText) {
  frmMain::SetLoadObserverForTesting([](int step) {
    if (step == 6) throw Win32Error(ERROR_FILE_NOT_FOUND);
  });
  Program program = StartProgram();
  ASSERT_EQ(desktop.messages.size(), 1u);
  const std::wstring& text = desktop.messages[0].text;
  EXPECT_EQ(text.rfind(L"Произошла ошибка № 2\r\n", 0), 0u) << std::string(text.begin(), text.end());
  EXPECT_GT(text.size(), std::wstring(L"Произошла ошибка № 2\r\n").size()) << "the system's description follows";
}

}  // namespace
