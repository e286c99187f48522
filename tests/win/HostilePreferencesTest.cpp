#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/FedFontSource.h"
#include "support/HostilePreferences.h"
#include "support/MainWindowFixture.h"
#include "support/RunningProgram.h"

namespace {

// What the program itself would have stored: every value in use, so each hostile one meets the paths
// that read it (the saved place, the marks, the colours) and the position is saved at the end.
const wchar_t* SaneValue(const std::wstring& name) {
  if (name == pref::MainLeft.name) return L"1500";
  if (name == pref::MainTop.name) return L"1200";
  if (name == pref::FontSize.name) return L"14";
  if (name == pref::FontColor.name) return L"255";
  if (name == pref::BackColor.name) return L"16777215";
  if (name == pref::ViewerText.name) return L"abc 123";
  // A face of the read (HostilePreferences' own names), which the view off leaves in the list.
  if (name == pref::LastFont.name) return L"FACE AAB";
  if (name == pref::CyrillicOnly.name) return pref::kOff;
  return pref::kOn;
}

// The values that only a font read goes on to use. The start-up read runs for them alone: elsewhere it
// adds its progress window's time to every case and reaches no further value.
bool UsedByTheRead(const std::wstring& name) {
  return name == pref::FontSize.name || name == pref::FontColor.name || name == pref::ViewerText.name ||
         name == pref::LastFont.name || name == pref::CyrillicOnly.name;
}

class HostilePreferences : public MainWindowTest, public testing::WithParamInterface<HostileForm> {
 protected:
  // Loads the window over the sane values with `hostile` stored in the form under test, closes it,
  // and checks that it started, showed, closed once, reported nothing and corrupted nothing.
  void LoadAndClose(const std::vector<std::wstring>& hostile) {
    PreferencesSandbox::Clear();
    for (const wchar_t* name : pref::kAllPreferences) {
      if (std::find(hostile.begin(), hostile.end(), name) == hostile.end()) SetRawText(name, SaneValue(name));
    }
    if (std::none_of(hostile.begin(), hostile.end(), UsedByTheRead))
      DeleteSettingValue(HKEY_CURRENT_USER, PreferencesKey, pref::LoadFontsAtProgramStartup.name);
    for (const std::wstring& name : hostile) StoreHostile(name, GetParam());
    const std::vector<RawValue> stored = SnapshotPreferences();
    const bool savesPosition = ReadPreference(pref::SaveSize) == Setting(pref::kOn);
    const bool readsFonts = ReadPreference(pref::LoadFontsAtProgramStartup) == Setting(pref::kOn);
    desktop.messages.clear();
    desktop.endProcessCalls = 0;
    fonts.reads = 0;

    LoadWindow(&fonts);
    const HWND shown = window->hwnd();
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(fonts.reads, readsFonts ? 1 : 0);
    SendMessageW(shown, WM_CLOSE, 0, 0);
    EXPECT_EQ(desktop.endProcessCalls, 1);
    EXPECT_FALSE(IsWindow(shown));
    for (const auto& message : desktop.messages)
      ADD_FAILURE() << "error report: " << testing::PrintToString(message.text);
    window.reset();

    ExpectOnlyThePositionRewritten(stored, savesPosition);
  }

  FedFontSource fonts;
  HostilePreferences() { fonts.names = SyntheticFontNames(3); }
};

TEST_P(HostilePreferences, EachValueInTurnAndThenAllAtOnce) {
  for (const wchar_t* name : pref::kAllPreferences) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    LoadAndClose({name});
  }
  SCOPED_TRACE("all at once");
  LoadAndClose(std::vector<std::wstring>(std::begin(pref::kAllPreferences), std::end(pref::kAllPreferences)));
}

INSTANTIATE_TEST_SUITE_P(Forms, HostilePreferences, testing::ValuesIn(HostileForms()),
                         [](const testing::TestParamInfo<HostileForm>& info) { return info.param.label; });

}  // namespace
