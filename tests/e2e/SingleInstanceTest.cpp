#include <gtest/gtest.h>

#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"
#include "support/WindowSearch.h"

TEST(SingleInstanceEndToEnd, SecondCopyShowsTheMessageEndsAfterOkAndWritesNothing) {
  PreferencesSandbox sandbox;
  SetRawText(pref::ManyCopies, L"0");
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
  EXPECT_EQ(second.WaitForWindow(window_class::kMain, 200), nullptr) << "no main window in the refused copy";

  PostMessageW(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(second.WaitForExit());
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_EQ(SnapshotPreferences(), before);

  PostMessageW(firstWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(first.WaitForExit());
  EXPECT_EQ(SnapshotPreferences(), before) << "closing on a first run writes nothing";
}
