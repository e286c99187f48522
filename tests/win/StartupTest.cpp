/*
 * Starts the program inside the test process and checks what the user would be told and which
 * window is left. Most tests use a recording desktop, which notes messages instead of showing
 * them, and make startup fail at a chosen load step through an observer that throws. Whether the
 * main window is already shown at that step decides if it survives and owns the report. The last
 * test shows a real message box, so a second thread has to examine and close it while the first is
 * blocked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "app/core/StartupRules.h"
#include "app/modMain.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"
#include "win/Failure.h"
#include "win/TopMost.h"

namespace {

enum class OtherCopy { None, Running, OutOfReach };

// The marker as a copy of higher rank leaves it: there, but its empty access list lets this user in
// for nothing.
UniqueKernelHandle MarkerOutOfReach() {
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  // Room for the header only, so the list has no entries. An empty list that is present refuses
  // everyone, whereas a null one would let everyone in.
  ACL noAccess;
  InitializeAcl(&noAccess, sizeof(noAccess), ACL_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, &noAccess, FALSE);
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), &descriptor, FALSE};
  // The creator gets its handle whatever the list says; the list bars those who try to open the
  // mutex later.
  return UniqueKernelHandle(CreateMutexW(&attributes, FALSE, kInstanceMutexName));
}

// The mutex lasts only while a handle to it is open, so the caller has to keep the result until
// the program has started. None gives an empty handle.
UniqueKernelHandle MarkOtherCopy(OtherCopy other) {
  switch (other) {
    case OtherCopy::Running:
      return UniqueKernelHandle(CreateMutexW(nullptr, FALSE, kInstanceMutexName));
    case OtherCopy::OutOfReach:
      return MarkerOutOfReach();
    default:
      return {};
  }
}

class Startup : public ::testing::Test {
 protected:
  // Takes the observer off even when an assertion ends a test early, so that its throw does not
  // reach the next test.
  ~Startup() override { frmMain::SetLoadObserverForTesting(nullptr); }
  PreferencesSandbox sandbox;
  RecordingDesktop desktop;
};

TEST_F(Startup, GuardRefusesOnlyWhenCopiesAreForbiddenAndAnotherRuns) {
  struct Case {
    const wchar_t* manyCopies;  // nullptr: missing
    OtherCopy other;
    bool refused;
  };
  // Of the values tried, only 0 forbids a second copy; a missing value and a text such as yes
  // allow it.
  const Case cases[] = {{nullptr, OtherCopy::Running, false},   {L"0", OtherCopy::None, false},
                        {L"0", OtherCopy::Running, true},       {L"1", OtherCopy::Running, false},
                        {L"yes", OtherCopy::Running, false},    {L"0", OtherCopy::OutOfReach, true},
                        {nullptr, OtherCopy::OutOfReach, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.manyCopies ? "\"" : "missing") << " other=" << static_cast<int>(c.other));
    PreferencesSandbox::Clear();
    if (c.manyCopies) SetRawText(pref::ManyCopies, c.manyCopies);
    const auto before = SnapshotPreferences();
    desktop.messages.clear();
    desktop.endProcessCalls = 0;
    const UniqueKernelHandle otherCopy = MarkOtherCopy(c.other);
    if (c.other == OtherCopy::OutOfReach) {
      ASSERT_TRUE(otherCopy);
      // Checks the setup: a marker out of reach makes CreateMutexW fail with access denied and
      // give no handle, while one within reach gives a handle and ERROR_ALREADY_EXISTS. The guard
      // has to count both as a running copy.
      const UniqueKernelHandle tried(CreateMutexW(nullptr, FALSE, kInstanceMutexName));
      ASSERT_FALSE(tried);
      ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    }

    Program program = StartProgram();

    if (c.refused) {
      ASSERT_THAT(desktop.messages, testing::SizeIs(1));
      EXPECT_EQ(desktop.messages[0].text,
                L"Программа уже запущена! Чтобы запустить программу несколько раз, включите опцию "
                L"<Разрешить запуск нескольких копий программы>.");
      EXPECT_EQ(desktop.messages[0].title, L"Font Viewer 2.4");
      EXPECT_EQ(desktop.messages[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
      EXPECT_EQ(desktop.endProcessCalls, 1);
      EXPECT_EQ(program.mainWindow, nullptr);
    } else {
      EXPECT_THAT(desktop.messages, testing::IsEmpty());
      ASSERT_NE(program.mainWindow, nullptr);
      EXPECT_TRUE(IsWindowVisible(program.mainWindow->hwnd()));
    }
    // The program is still alive here, so this compares what startup itself did to the
    // preferences, not what closing may do.
    EXPECT_EQ(SnapshotPreferences(), before);
  }
}

TEST_F(Startup, FailureDuringLoadIsReportedWithItsNumberAndNoWindowIsLeft) {
  frmMain::SetLoadObserverForTesting([](frmMain::LoadStep step) {
    if (step == frmMain::LoadStep::RestoreToolbar) throw AppError(13, L"Несоответствие типов");
  });
  Program program = StartProgram();
  ASSERT_THAT(desktop.messages, testing::SizeIs(1));
  EXPECT_EQ(desktop.messages[0].text, L"Произошла ошибка № 13\r\nНесоответствие типов");
  EXPECT_EQ(desktop.messages[0].title, L"Font Viewer 2.4");
  EXPECT_EQ(desktop.messages[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(desktop.messages[0].owner, nullptr) << "no main window to own it yet";
  EXPECT_EQ(program.mainWindow, nullptr);
  // The null pointer alone would not tell whether a window was left behind, so the thread's own
  // windows are searched too.
  EXPECT_EQ(FirstOfClass(ThreadWindows(), window_class::kMain), nullptr);
}

TEST_F(Startup, FailureAfterTheWindowIsShownIsReportedOverIt) {
  frmMain::SetLoadObserverForTesting([](frmMain::LoadStep step) {
    // By RestoreOnTop the window is already shown, and a failure no longer undoes the startup.
    // Moving a load step across the point of showing changes which of the two outcomes its
    // failures have.
    if (step == frmMain::LoadStep::RestoreOnTop) throw AppError(13, L"Несоответствие типов");
  });
  Program program = StartProgram();
  ASSERT_NE(program.mainWindow, nullptr) << "a visible window stays";
  ASSERT_THAT(desktop.messages, testing::SizeIs(1));
  EXPECT_EQ(desktop.messages[0].text, L"Произошла ошибка № 13\r\nНесоответствие типов");
  EXPECT_EQ(desktop.messages[0].owner, program.mainWindow->hwnd());
}

// A report shows only numbers above 0; the observer notes each throw, so a step that never ran cannot
// pass for a report left out.
TEST_F(Startup, OnlyFailuresNumberedAboveZeroAreShown) {
  struct Case {
    long number;
    const wchar_t* shown;  // nullptr: nothing
  };
  for (const Case& c : {Case{1, L"Произошла ошибка № 1\r\nСбой при загрузке"}, Case{0, nullptr}, Case{-1, nullptr}}) {
    SCOPED_TRACE(c.number);
    desktop.messages.clear();
    int throws = 0;
    frmMain::SetLoadObserverForTesting([&](frmMain::LoadStep step) {
      // The observer is called for other load steps as well, so it picks out one; a count of 1
      // also shows that the step is not tried again after failing.
      if (step != frmMain::LoadStep::RestorePosition) return;
      ++throws;
      throw AppError(c.number, L"Сбой при загрузке");
    });
    Program program = StartProgram();
    EXPECT_EQ(throws, 1);
    if (c.shown) {
      ASSERT_THAT(desktop.messages, testing::SizeIs(1));
      EXPECT_EQ(desktop.messages[0].text, c.shown);
    } else {
      EXPECT_THAT(desktop.messages, testing::IsEmpty());
    }
  }
}

TEST_F(Startup, Win32FailureCarriesItsCodeAndTheSystemText) {
  frmMain::SetLoadObserverForTesting([](frmMain::LoadStep step) {
    if (step == frmMain::LoadStep::RestoreToolbar) throw Win32Error(ERROR_FILE_NOT_FOUND);
  });
  Program program = StartProgram();
  ASSERT_THAT(desktop.messages, testing::SizeIs(1));
  const std::wstring& text = desktop.messages[0].text;
  // Searching backwards from position 0 tests for the beginning of the text. ERROR_FILE_NOT_FOUND
  // is 2, hence the number; the words after it depend on the language of Windows, so only their
  // presence is checked.
  EXPECT_EQ(text.rfind(L"Произошла ошибка № 2\r\n", 0), 0u) << std::string(text.begin(), text.end());
  EXPECT_GT(text.size(), std::wstring(L"Произошла ошибка № 2\r\n").size()) << "the system's description follows";
}

// The report's owner is the main window still shown: taking down an earlier one leaves it, taking down
// that one leaves none.
TEST_F(Startup, AReportIsOwnedByTheMainWindowThatIsStillShown) {
  auto earlier = std::make_unique<frmMain>();
  earlier->Load();
  auto later = std::make_unique<frmMain>();
  later->Load();
  const HWND shown = later->hwnd();
  // The later window is the current one by now, so destroying the earlier must not clear the
  // owner; code that forgets the main window on any destruction would fail here.
  earlier.reset();
  ShowErrorReport(AppError(13, L"Несоответствие типов"));
  later.reset();
  ShowErrorReport(AppError(13, L"Несоответствие типов"));
  ASSERT_THAT(desktop.messages, testing::SizeIs(2));
  EXPECT_EQ(desktop.messages[0].owner, shown);
  EXPECT_EQ(desktop.messages[1].owner, nullptr);
}

// The real message box, so that where it stands and what it does to its owner can be seen.
class RealMessageBoxes : public RecordingDesktop {
 public:
  int ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) override {
    // Recorded first, because the real box does not return until it is closed.
    RecordingDesktop::ShowMessage(owner, text, title, type);
    return DesktopServices::ShowMessage(owner, text, title, type);
  }
};

// The starting values are the opposite of what the test expects, so a watcher that saw nothing
// cannot make it pass.
struct ReportSeen {
  HWND box = nullptr, owner = nullptr;
  bool mainEnabled = true, boxTopMost = false, boxAboveMain = false;
};

// Walks down the z-order from the top; whichever of the two windows is met first is the upper one.
// If neither is met, the answer is false.
bool IsAbove(HWND upper, HWND lower) {
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (window == upper) return true;
    if (window == lower) return false;
  }
  return false;
}

// From another thread: waits for the report of `thread` to be shown, notes how it stands, then closes it.
std::thread WatchAndCloseReport(DWORD thread, HWND mainWindow, ReportSeen& seen) {
  // The result is held by reference, so it has to outlive the thread and may be read only after
  // join; the other arguments are copied.
  return std::thread([thread, mainWindow, &seen] {
    if (!PumpUntil([thread] { return ShownDialogOf(thread) != nullptr; })) return;
    seen.box = ShownDialogOf(thread);
    seen.owner = GetWindow(seen.box, GW_OWNER);
    seen.mainEnabled = IsWindowEnabled(mainWindow);
    seen.boxTopMost = IsTopMost(seen.box);
    seen.boxAboveMain = IsAbove(seen.box, mainWindow);
    // Has the effect of a click on OK, and comes last because the box and its hold on the main
    // window are gone afterwards.
    PostMessageW(seen.box, WM_COMMAND, IDOK, 0);
  });
}

TEST(ErrorReport, StaysInFrontOfATopMostMainWindowAndBlocksItsInput) {
  PreferencesSandbox sandbox;
  SetRawText(pref::TopMost, L"1");
  RealMessageBoxes desktop;
  Program program = StartProgram();
  ASSERT_NE(program.mainWindow, nullptr);
  const HWND mainWindow = program.mainWindow->hwnd();
  ASSERT_TRUE(IsTopMost(mainWindow));

  ReportSeen seen;
  // Started before the report, because ReportFailure does not return until the box is closed, and
  // nothing on this thread could close it.
  std::thread watcher = WatchAndCloseReport(GetCurrentThreadId(), mainWindow, seen);
  ReportFailure(std::make_exception_ptr(AppError(13, L"Несоответствие типов")));
  watcher.join();

  ASSERT_NE(seen.box, nullptr) << "the report was shown";
  EXPECT_EQ(seen.owner, mainWindow);
  EXPECT_FALSE(seen.mainEnabled) << "the main window takes no input while the report is open";
  EXPECT_TRUE(seen.boxTopMost);
  EXPECT_TRUE(seen.boxAboveMain);
  EXPECT_TRUE(IsWindowEnabled(mainWindow)) << "and takes it again once the report is closed";
}

}  // namespace
