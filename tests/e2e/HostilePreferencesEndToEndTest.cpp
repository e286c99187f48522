#include <gtest/gtest.h>

#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/HostilePreferences.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"

namespace {

// Every value hostile at once, each in another form; the rotation gives SaveSize a NUL inside its "1",
// so the program saves its place over the hostile MainLeft and MainTop.
TEST(HostilePreferencesEndToEnd, ProgramStartsShowsAndClosesCleanlyWithEveryValueHostile) {
  PreferencesSandbox sandbox;
  const std::vector<HostileForm>& forms = HostileForms();
  constexpr size_t kRotation = 13;
  for (size_t i = 0; i < std::size(pref::kAllNames); ++i)
    StoreHostile(pref::kAllNames[i], forms[(i + kRotation) % forms.size()]);
  const std::vector<RawValue> stored = SnapshotPreferences();
  const bool savesPosition = ReadPreference(pref::SaveSize) == Setting(pref::kOn);
  ASSERT_TRUE(savesPosition);

  RunningProgram program;
  const HWND window = program.WaitForWindow(L"FontViewerMain");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(program.WaitForWindow(L"#32770", 300), nullptr) << "no error report";
  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(program.WaitForExit());
  EXPECT_EQ(program.ExitCode(), 0u);
  ExpectOnlyThePositionRewritten(stored, savesPosition);
}

}  // namespace
