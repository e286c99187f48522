#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/ProgramIdentity.h"
#include "core/WindowClasses.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/DamagedIcons.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"

namespace {

using Places = std::vector<std::array<LONG, 4>>;

// Where the main window's visible children lie in its client area: the bars, headings, list and viewer.
Places VisibleChildren(HWND window) {
  Places places;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT place;
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    places.push_back({place.left, place.top, place.right, place.bottom});
  }
  return places;
}

// Starts the program from `folder`, waits until its load is over, reads what it shows and closes it;
// it must report nothing on the way and end normally.
void StartReadAndClose(const std::wstring& folder, Places& shown) {
  RunningProgram program(FV_WIDE_TEXT(FV_ORIGINAL_FILE_NAME), L"", folder);
  const HWND window = program.WaitForWindow(window_class::kMain);
  ASSERT_NE(window, nullptr) << "a report holds the window back: " << (program.WaitForWindow(L"#32770", 0) != nullptr);
  // Answered once the load is over and the program waits for messages in its own loop, or in a report's.
  ASSERT_TRUE(SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, nullptr));
  EXPECT_EQ(program.WaitForWindow(L"#32770", 0), nullptr) << "no error report";
  shown = VisibleChildren(window);
  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(program.WaitForExit()) << "a report while closing: " << (program.WaitForWindow(L"#32770", 0) != nullptr);
  EXPECT_EQ(program.ExitCode(), 0u);
}

class DamagedIconsEndToEnd : public ::testing::TestWithParam<IconDamage> {};

// Started from a folder whose icon files are all damaged the same way, the program shows its main
// window as it does with sound files (menu bar, toolbar and working area in their places),
// reports nothing, and closes normally.
TEST_P(DamagedIconsEndToEnd, ProgramShowsWhatItShowsWithSoundIconsAndClosesWithoutAReport) {
  PreferencesSandbox sandbox;
  WritePreference(pref::ShowToolBar, L"1");
  WritePreference(pref::SaveSize, L"0");
  // The program from its own folder shows the same on every run: read once for every case of a process.
  static Places sound;
  if (sound.empty()) {
    ASSERT_NO_FATAL_FAILURE(StartReadAndClose(L"", sound));
  }
  Places damaged;
  const DamagedProgramFolder folder(GetParam());
  ASSERT_NO_FATAL_FAILURE(StartReadAndClose(folder.path(), damaged));
  EXPECT_EQ(damaged, sound);
  EXPECT_GE(sound.size(), 3u) << "the menu bar, the toolbar and the working area at least";
}

INSTANTIATE_TEST_SUITE_P(Forms, DamagedIconsEndToEnd, ::testing::ValuesIn(IconDamages()));

}  // namespace
