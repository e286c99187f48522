#include <gtest/gtest.h>

#include <colordlg.h>

#include <thread>
#include <utility>

#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/MainWindowFixture.h"
#include "support/RunningProgram.h"
#include "support/SystemColourScheme.h"
#include "support/TestWindows.h"
#include "support/WindowSearch.h"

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
    const wchar_t *backColour, *fontColour;  // nullptr: missing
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
    if (c.backColour) SetRawText(pref::BackColor, c.backColour);
    if (c.fontColour) SetRawText(pref::FontColor, c.fontColour);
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
    EXPECT_EQ(ReadPreference(pref::BackColor).has_value(), c.backColour != nullptr) << "nothing written";
    EXPECT_EQ(ReadPreference(pref::FontColor).has_value(), c.fontColour != nullptr);
    window.reset();
  }
}

// The colour tick reads the stored text colour after every selection and focus change: the viewer is
// drawn again when that colour is new, and left alone when it is the one the text already has.
TEST_F(ViewerColours, TheColourTickRedrawsTheViewerOnlyForANewColour) {
  constexpr COLORREF kRed = RGB(255, 0, 0);
  PreferencesSandbox::Clear();
  LoadWindow();
  const HWND viewer = window->txtViewer();
  const auto tick = [&] {
    UpdateWindow(viewer);
    SendMessageW(window->hwnd(), WM_TIMER, frmMain::kTimerColor, 0);
    return GetUpdateRect(viewer, nullptr, FALSE) != FALSE;
  };
  EXPECT_FALSE(tick()) << "the same colour again";
  SetRawText(pref::FontColor, std::to_wstring(kRed));
  EXPECT_TRUE(tick()) << "a colour stored from elsewhere";
  UpdateWindow(viewer);
  EXPECT_GT(CaptureClient(viewer).count(kRed), 0u);
  EXPECT_FALSE(tick()) << "that colour once more";

  SendMessageW(viewer, EM_SETSEL, 2, 5);
  tick();
  DWORD start = 1, end = 1;
  SendMessageW(viewer, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u) << "a selection is cleared, the caret back at the start";
  EXPECT_EQ(end, 0u);
}

// The holder of a colour just chosen is drawn again.
TEST_F(ViewerColours, AChosenColourRedrawsItsHolder) {
  constexpr COLORREF kChosen = RGB(0, 128, 255);
  LoadWindow();
  desktop.colourDialogChoice = kChosen;
  for (const auto& [command, holder] : {std::pair{L"MENU:SERVICE:COLOR:BACKCOLOR", window->lblBackColor().hwnd()},
                                        std::pair{L"MENU:SERVICE:COLOR:FONTCOLOR", window->lblFontColor().hwnd()},
                                        std::pair{L"MENU:SERVICE:COLOR:BACKCOLOR", window->txtViewer()}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(command)));
    UpdateWindow(holder);
    Click(command);
    EXPECT_TRUE(GetUpdateRect(holder, nullptr, FALSE));
    EXPECT_EQ(CaptureClient(holder).at(1, 1), kChosen);
  }
}

// The system's colour dialog in place of the recorder's answer; the rest of the desktop stays recorded.
class RealColourDialog : public RecordingDesktop {
 public:
  bool ChooseColour(HWND owner, COLORREF& colour) override { return DesktopServices::ChooseColour(owner, colour); }
};

COLORREF ShownColour(HWND dialog) {
  return RGB(GetDlgItemInt(dialog, COLOR_RED, nullptr, FALSE), GetDlgItemInt(dialog, COLOR_GREEN, nullptr, FALSE),
             GetDlgItemInt(dialog, COLOR_BLUE, nullptr, FALSE));
}

// From another thread: waits for the colour dialog of `thread`, notes the colour it opens on, types `typed`
// into its red, green and blue fields and closes it with `button`.
std::thread AnswerColourDialog(DWORD thread, COLORREF typed, int button, COLORREF& opened) {
  return std::thread([=, &opened] {
    if (!PumpUntil([thread] { return ShownDialogOf(thread) != nullptr; })) return;
    const HWND dialog = ShownDialogOf(thread);
    opened = ShownColour(dialog);
    SetDlgItemInt(dialog, COLOR_RED, GetRValue(typed), FALSE);
    SetDlgItemInt(dialog, COLOR_GREEN, GetGValue(typed), FALSE);
    SetDlgItemInt(dialog, COLOR_BLUE, GetBValue(typed), FALSE);
    PostMessageW(dialog, WM_COMMAND, button, 0);
  });
}

// The background is not stored (white); the text colour is stored as blue with a bit above the colour's
// bytes, which any write would drop. So a cancelled dialog that wrote would show.
TEST_F(ViewerColours, TheColourDialogOpensOnTheStoredColourAndOnlyOkSavesTheChoice) {
  constexpr COLORREF kBlue = RGB(0, 0, 255), kTyped = RGB(10, 120, 230);
  const std::wstring storedText = std::to_wstring(kBlue + 0x1000000), typed = std::to_wstring(kTyped);
  struct Case {
    const char* label;
    const wchar_t* command;
    int button;
    COLORREF opened, back, text;  // the colours shown afterwards
    Setting storedBack, storedText;
  };
  const Case cases[] = {
      {"background, OK", L"MENU:SERVICE:COLOR:BACKCOLOR", IDOK, kWhite, kTyped, kBlue, typed, storedText},
      {"background, Cancel", L"MENU:SERVICE:COLOR:BACKCOLOR", IDCANCEL, kWhite, kWhite, kBlue, {}, storedText},
      {"text, OK", L"MENU:SERVICE:COLOR:FONTCOLOR", IDOK, kBlue, kWhite, kTyped, {}, typed},
      {"text, Cancel", L"MENU:SERVICE:COLOR:FONTCOLOR", IDCANCEL, kBlue, kWhite, kBlue, {}, storedText},
  };
  RealColourDialog realDialog;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PreferencesSandbox::Clear();
    SetRawText(pref::FontColor, storedText);
    LoadWindow();

    COLORREF opened = CLR_INVALID;
    std::thread answer = AnswerColourDialog(GetCurrentThreadId(), kTyped, c.button, opened);
    Click(c.command);
    answer.join();

    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(ReadPreference(pref::BackColor), c.storedBack);
    EXPECT_EQ(ReadPreference(pref::FontColor), c.storedText);
    const ClientImage viewer = CaptureClient(window->txtViewer());
    EXPECT_EQ(viewer.at(viewer.width - 3, viewer.height - 3), c.back);
    EXPECT_EQ(CaptureClient(window->lblBackColor().hwnd()).at(1, 1), c.back);
    EXPECT_EQ(CaptureClient(window->lblFontColor().hwnd()).at(1, 1), c.text);
    window.reset();
  }
}

}  // namespace
