#include <gtest/gtest.h>

#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/MainWindowFixture.h"
#include "support/SystemColourScheme.h"
#include "support/TestWindows.h"

namespace {

using ViewerColours = MainWindowTest;

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

// Every reader of the two colours, each seen from outside: the viewer's painted pixels, the holder's
// painted swatch and the colour each colour dialog opens on. The system's colours are a high-contrast
// scheme's throughout: only the high-contrast setting itself gives a missing colour the system's.
TEST_F(ViewerColours, EveryReaderAgreesOnTheStoredOrDefaultColours) {
  const ScopedSystemColours scheme(OwnHighContrastScheme());
  const COLORREF systemBack = GetSysColor(COLOR_WINDOW), systemText = GetSysColor(COLOR_WINDOWTEXT);
  struct Case {
    const char* label;
    const wchar_t *backColor, *fontColor;  // nullptr: missing
    bool highContrast;
    COLORREF back, text;
  };
  const Case cases[] = {
      {"first run: black on white", nullptr, nullptr, false, kWhite, kBlack},
      {"a stored black background is black", L"0", nullptr, false, kBlack, kBlack},
      {"a background that is no number is white", L"white", L"", false, kWhite, kBlack},
      {"above 24 bits only the colour bytes count", nullptr, L"16777216", false, kWhite, kBlack},
      {"stored colours as they are", L"16711680", L"255", false, RGB(0, 0, 255), RGB(255, 0, 0)},
      {"high contrast, first run: the system's window text on its window colour", nullptr, nullptr, true, systemBack,
       systemText},
      {"high contrast keeps the colours the user chose", L"16711680", L"255", true, RGB(0, 0, 255), RGB(255, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PreferencesSandbox::Clear();
    desktop.highContrast = c.highContrast;
    if (c.backColor) SetRawText(pref::BackColor, c.backColor);
    if (c.fontColor) SetRawText(pref::FontColor, c.fontColor);
    LoadWindow();

    const ClientImage viewer = CaptureClient(window->txtViewer());
    EXPECT_EQ(viewer.at(viewer.width - 3, viewer.height - 3), c.back);
    EXPECT_GT(viewer.count(c.text), 0u) << "the notice is drawn in the text colour";
    if (c.text != c.back) {
      EXPECT_GT(viewer.count(c.back), viewer.count(c.text));
    }
    EXPECT_EQ(CaptureClient(window->lblBackColor().hwnd()).at(1, 1), c.back);
    EXPECT_EQ(CaptureClient(window->lblFontColor().hwnd()).at(1, 1), c.text);

    desktop.colourDialogConfirms = false;
    desktop.colourDialogStarts.clear();
    Click(L"MENU:SERVICE:COLOR:BACKCOLOR");
    Click(L"MENU:SERVICE:COLOR:FONTCOLOR");
    EXPECT_EQ(desktop.colourDialogStarts, (std::vector<COLORREF>{c.back, c.text}));
    EXPECT_EQ(ReadPreference(pref::BackColor).has_value(), c.backColor != nullptr) << "nothing written";
    EXPECT_EQ(ReadPreference(pref::FontColor).has_value(), c.fontColor != nullptr);
    window.reset();
  }
}

}  // namespace
