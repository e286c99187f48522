/*
 * Starts two copies of the program at once and checks what the second does under each value of the
 * ManyCopies preference. With 0 it is refused: it shows a message, or, if started with a file,
 * passes that to the first copy and ends. With 1 it runs on its own and opens the file itself. The
 * helpers between the tests read the font list of a given main window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"
#include "support/WindowSearch.h"
#include "win/ProgramFolder.h"

TEST(SingleInstanceEndToEnd, SecondCopyShowsTheMessageEndsAfterOkAndWritesNothing) {
  PreferencesSandbox sandbox;
  SetRawText(pref::ManyCopies, L"0");
  // Taken after ManyCopies is written and before a copy starts, so any later difference comes from
  // the program.
  const auto before = SnapshotPreferences();

  RunningProgram first;
  const HWND firstWindow = first.WaitForWindow(window_class::kMain);
  ASSERT_NE(firstWindow, nullptr) << "the first copy shows its main window";

  RunningProgram second;
  const HWND box = second.WaitForWindow(L"#32770");
  ASSERT_NE(box, nullptr) << "the second copy shows a message box";
  EXPECT_EQ(WindowText(box), L"Font Viewer 2.4");
  EXPECT_EQ(StaticTexts(box), std::vector<std::wstring>{
                                  L"Программа уже запущена! Чтобы запустить программу несколько раз, включите опцию "
                                  L"<Разрешить запуск нескольких копий программы>."});
  // By now the message is up, so a short wait of 200 ms is enough to see that no main window comes
  // with it.
  EXPECT_EQ(second.WaitForWindow(window_class::kMain, 200), nullptr) << "no main window in the refused copy";

  // The message a click on OK sends; posted, so the test does not wait inside the box's own
  // handling.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(second.WaitForExit());
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_EQ(SnapshotPreferences(), before);

  PostMessageW(firstWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(first.WaitForExit());
  EXPECT_EQ(SnapshotPreferences(), before) << "closing on a first run writes nothing";
}

namespace {
std::wstring OpenedFace() { return ProgramFolder() + L"\\test-faces\\FVTestOpened.ttf"; }
// The quotes keep a path with spaces together as one argument.
std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }
std::vector<std::wstring> FontListOf(HWND mainWindow) {
  return ListBoxEntries(FirstOfClass(ChildWindows(mainWindow), L"ListBox"));
}
// Polls, reading the list anew each time, because the entry may appear some time after the program
// has started or been handed the file.
bool Lists(HWND mainWindow, const std::wstring& entry) {
  return PumpUntil([&] {
    const std::vector<std::wstring> entries = FontListOf(mainWindow);
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  });
}
}  // namespace

// The program started with a file, as "Открыть с помощью" starts it; a refused copy hands its files to
// the running one and ends without its message.
TEST(SingleInstanceEndToEnd, ARefusedCopyHandsItsFilesToTheRunningOneAndEndsWithoutItsMessage) {
  PreferencesSandbox sandbox;
  SetRawText(pref::ManyCopies, L"0");
  RunningProgram first;
  const HWND firstWindow = first.WaitForWindow(window_class::kMain);
  ASSERT_NE(firstWindow, nullptr);

  RunningProgram second(FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME), Quoted(OpenedFace()));
  // Nobody presses OK here: a message box would keep the second copy running and fail this wait.
  ASSERT_TRUE(second.WaitForExit());
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_TRUE(Lists(firstWindow, L"FV Test Opened (файл)")) << testing::PrintToString(FontListOf(firstWindow));
  // A dialog in the first copy would mean it reported something about the file instead of just
  // listing it.
  EXPECT_EQ(ShownDialogOf(GetWindowThreadProcessId(firstWindow, nullptr)), nullptr) << "the file was opened";

  PostMessageW(firstWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(first.WaitForExit());
}

TEST(SingleInstanceEndToEnd, WithCopiesAllowedASecondCopyOpensItsFilesItself) {
  PreferencesSandbox sandbox;
  SetRawText(pref::ManyCopies, L"1");
  RunningProgram first;
  const HWND firstWindow = first.WaitForWindow(window_class::kMain);
  ASSERT_NE(firstWindow, nullptr);

  RunningProgram second(FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME), Quoted(OpenedFace()));
  const HWND secondWindow = second.WaitForWindow(window_class::kMain);
  ASSERT_NE(secondWindow, nullptr);
  EXPECT_TRUE(Lists(secondWindow, L"FV Test Opened (файл)")) << testing::PrintToString(FontListOf(secondWindow));
  // Checked after the second copy lists the file, so a wrong handover has had time to show.
  EXPECT_EQ(FontListOf(firstWindow), std::vector<std::wstring>{}) << "the first copy is told nothing";

  // Pointers, so the loop works on the two running programs themselves, and comparing addresses
  // picks the window that belongs to each.
  for (const RunningProgram* copy : {&first, &second}) {
    PostMessageW(copy == &first ? firstWindow : secondWindow, WM_CLOSE, 0, 0);
    EXPECT_TRUE(copy->WaitForExit());
  }
}
