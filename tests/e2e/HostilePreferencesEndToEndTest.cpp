#include <gtest/gtest.h>

#include "core/WindowClasses.h"
#include "fonts/core/SampleText.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/HostilePreferences.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"

namespace {

// Every value hostile at once, each in another form; the rotation gives SaveSize a NUL inside its "1",
// so the program saves its place over the hostile MainLeft and MainTop.
TEST(HostilePreferencesEndToEnd, ProgramStartsShowsAndClosesCleanlyWithEveryValueHostile) {
  PreferencesSandbox sandbox;
  const std::vector<HostileForm>& forms = HostileForms();
  constexpr size_t kRotation = 13;
  for (size_t i = 0; i < std::size(pref::kAllPreferences); ++i)
    StoreHostile(pref::kAllPreferences[i].name, forms[(i + kRotation) % forms.size()]);
  const std::vector<RawValue> stored = SnapshotPreferences();
  const bool savesPosition = ReadPreference(pref::SaveSize) == Setting(pref::kOn);
  ASSERT_TRUE(savesPosition);
  // No read at the start, so the notice in the viewer marks the last load step but one.
  ASSERT_FALSE(ReadPreference(pref::LoadFontsAtProgramStartup) == Setting(pref::kOn));

  RunningProgram program;
  // A report during the load holds the window back, or stays up over it: it is there to be seen.
  const HWND window = program.WaitForWindow(window_class::kMain);
  ASSERT_NE(window, nullptr) << "a report holds the window back: " << (program.WaitForWindow(L"#32770", 0) != nullptr);
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  const HWND viewer = FirstOfClass(ChildWindows(window), L"Edit");
  ASSERT_TRUE(PumpUntil([&] { return WindowText(viewer) == kFontsNotLoadedNotice || ShownDialogOf(thread); }));
  // Answered only once the program waits for messages again: in its own loop when the load is over,
  // or in a report's.
  ASSERT_TRUE(SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, nullptr));
  EXPECT_EQ(ShownDialogOf(thread), nullptr) << "no error report while loading";
  PostMessageW(window, WM_CLOSE, 0, 0);
  // A report while closing would keep the program from ending.
  ASSERT_TRUE(program.WaitForExit()) << "a report while closing: " << (ShownDialogOf(thread) != nullptr);
  EXPECT_EQ(program.ExitCode(), 0u);
  ExpectOnlyThePositionRewritten(stored, savesPosition);
}

}  // namespace
