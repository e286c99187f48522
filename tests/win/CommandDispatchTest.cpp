/*
 * Clicks commands by key in a loaded main window and compares the outcome with the stored
 * preferences, the window's own state and the calls that desktop recorded. LoadWindow comes before
 * the first click, and a preference that the load itself should see is written before that.
 * Commands that toggle are clicked twice, so that both directions are checked. CommandsWithFonts
 * loads the window in SetUp with a fixed set of fonts, for the tests of the font list and the
 * viewer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/FedFontSource.h"
#include "support/GoldenCommands.h"
#include "support/MainWindowFixture.h"
#include "support/Printers.h"
#include "support/RunningProgram.h"
#include "support/TestWindows.h"
#include "win/Geometry.h"
#include "win/TopMost.h"

namespace {

using Commands = MainWindowTest;

TEST_F(Commands, OnTopTwiceStoresAndAppliesEachState) {
  LoadWindow();
  Click(L"MENU:VIEW:ONTOP");
  EXPECT_TRUE(Checked(L"MENU:VIEW:ONTOP"));
  EXPECT_EQ(ReadPreference(pref::TopMost), Setting(L"1"));
  EXPECT_TRUE(IsTopMost(window->hwnd()));
  Click(L"MENU:VIEW:ONTOP");
  // Switching off stores "0"; the value is not removed.
  EXPECT_EQ(ReadPreference(pref::TopMost), Setting(L"0"));
  EXPECT_FALSE(IsTopMost(window->hwnd()));
}

TEST_F(Commands, ToolbarOnAndOffChangesHeightStripAndPreference) {
  LoadWindow();
  Click(L"MENU:VIEW:TOOLBAR");
  EXPECT_EQ(ReadPreference(pref::ShowToolBar), Setting(L"1"));
  // The strip adds 47 to the outer height: 545 with the toolbar, 498 without.
  EXPECT_EQ(OuterRect().bottom - OuterRect().top, 545);
  EXPECT_TRUE(IsWindowVisible(window->picToolBar()));
  Click(L"MENU:VIEW:TOOLBAR");
  EXPECT_EQ(ReadPreference(pref::ShowToolBar), Setting(L"0"));
  EXPECT_EQ(OuterRect().bottom - OuterRect().top, 498);
  EXPECT_FALSE(IsWindowVisible(window->picToolBar()));
  EXPECT_EQ(RectInParent(window->picMain()).top, 27);
}

class CommandsWithFonts : public MainWindowTest {
 protected:
  void SetUp() override {
    // The setting and the font names have to be in place before LoadWindow, since the list is read
    // right after it. The first entry is taken from the list itself, so no test depends on the
    // order in which the three names appear.
    SetRawText(pref::LoadFontsAtProgramStartup, L"1");
    fonts.names = {L"Tahoma", L"Courier New", L"MS Sans Serif"};
    LoadWindow(&fonts);
    first = ListText(0);
  }
  std::wstring ListText(int index) { return ListBoxEntry(window->lstFontName(), index); }
  void Select(int index) { SelectAsClick(window->lstFontName(), index); }
  LOGFONTW ViewerFont() { return FontOf(window->txtViewer()); }
  // A character height of `points` at the screen's DPI.
  static LONG HeightOf(int points) { return -MulDiv(points, ScreenDpi(), 72); }
  // The positions are fetched through pointers because the return value of EM_GETSEL has only 16
  // bits for each.
  std::pair<DWORD, DWORD> ViewerSelection() {
    DWORD start = 0, end = 0;
    SendMessageW(window->txtViewer(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  FedFontSource fonts;
  std::wstring first;
};

TEST_F(CommandsWithFonts, TextSetsComposeInTableOrderAndStoreTheSample) {
  EXPECT_EQ(ViewerText(), first + L" - ");
  // Clicked in the opposite order to the expected text: figures come first in the sample because
  // the table says so, not the clicks.
  Click(L"MENU:TEXT:ENGBIG");
  Click(L"MENU:TEXT:FIGURES");
  EXPECT_EQ(ReadPreference(pref::TextEnglishBig), Setting(L"1"));
  EXPECT_EQ(ReadPreference(pref::ViewerText), Setting(L"0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ "));
  EXPECT_EQ(ViewerText(), first + L" - 0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
  // Changes the stored size without a size command, so the height checked below can only come from
  // reading the preference again. At 96 DPI, 20 points give -27.
  WritePreference(pref::FontSize, L"20");
  Click(L"MENU:TEXT:ENGBIG");  // off again: composed anew at once, at the stored size
  EXPECT_EQ(ReadPreference(pref::TextEnglishBig), Setting(L"0"));
  EXPECT_EQ(ViewerText(), first + L" - 0123456789 ");
  EXPECT_EQ(ViewerFont().lfHeight, HeightOf(20));
  // Clicks only what is not ticked yet; FIGURES still is, and another click would switch it off.
  for (const GoldenCommand& item : GoldenTextSetItems())
    if (!Checked(item.key)) Click(item.key);
  EXPECT_EQ(AsText(ReadPreference(pref::ViewerText)).size(), 155u);
  Click(L"MENU:TEXT:FIGURES");
  for (const GoldenCommand& item : GoldenTextSetItems())
    if (Checked(item.key)) Click(item.key);
  EXPECT_EQ(ReadPreference(pref::ViewerText), Setting(L"")) << "nothing ticked stores the empty text";
  EXPECT_EQ(ViewerText(), first + L" - ");
}

TEST_F(CommandsWithFonts, SizeCommandsMoveTheMarkStoreTheSizeAndKeepTheText) {
  Click(L"MENU:TEXT:FIGURES");
  Click(L"MENU:FONTSIZE:12");
  const std::wstring shown = ViewerText();
  Click(L"MENU:FONTSIZE:18");
  EXPECT_TRUE(Checked(L"MENU:FONTSIZE:18"));
  EXPECT_FALSE(Checked(L"MENU:FONTSIZE:12"));
  EXPECT_EQ(ReadPreference(pref::FontSize), Setting(L"18"));
  EXPECT_EQ(ViewerFont().lfHeight, HeightOf(18));
  EXPECT_EQ(std::wstring(ViewerFont().lfFaceName), first);
  EXPECT_EQ(ViewerText(), shown);
  // Puts another value in the store, so that finding 18 afterwards proves that the repeated click
  // wrote it again.
  WritePreference(pref::FontSize, L"10");
  Click(L"MENU:FONTSIZE:18");  // the checked size again: stays checked, stored and applied again
  EXPECT_TRUE(Checked(L"MENU:FONTSIZE:18"));
  EXPECT_EQ(ReadPreference(pref::FontSize), Setting(L"18"));
}

// Windows moves the window to a monitor of another DPI (and back): the viewer keeps the selected face, at
// its size for that DPI, and the list's own font (the find line's too) follows the DPI.
TEST_F(CommandsWithFonts, AfterADpiChangeTheViewerShowsTheSelectedFaceSizedForTheNewDpi) {
  Click(L"MENU:FONTSIZE:18");
  Select(1);
  const std::wstring face = ListText(1);
  const LONG listHeightAt96 = FontOf(window->lstFontName()).lfHeight;
  // Goes to the other DPI and back. At 144 the viewer's 18 points give a height of -36, at 96 they
  // give -24. The list's height is scaled from the one measured before, with a tolerance of 1 for
  // rounding.
  for (const int dpi : {144, 96}) {
    SCOPED_TRACE(dpi);
    SendDpiChange(window->hwnd(), dpi);
    EXPECT_EQ(std::wstring(ViewerFont().lfFaceName), face);
    EXPECT_EQ(ViewerFont().lfHeight, -MulDiv(18, dpi, 72));
    EXPECT_NEAR(FontOf(window->lstFontName()).lfHeight, listHeightAt96 * dpi / 96.0, 1);
    // Compares font handles, so both controls must share one font object, not merely look alike.
    EXPECT_EQ(SendMessageW(window->findLine(), WM_GETFONT, 0, 0), SendMessageW(window->lstFontName(), WM_GETFONT, 0, 0))
        << "the find line has the list's font";
  }
}

TEST_F(CommandsWithFonts, SelectingAnotherFontKeepsSampleAndSize) {
  Click(L"MENU:TEXT:SYMBOLS");
  Click(L"MENU:FONTSIZE:24");
  Select(1);
  EXPECT_EQ(ViewerText(), ListText(1) + L" - !№;%:?*()_=-+@#~^&$<> ");
  EXPECT_EQ(std::wstring(ViewerFont().lfFaceName), ListText(1));
  EXPECT_EQ(ViewerFont().lfHeight, HeightOf(24));
}

TEST_F(CommandsWithFonts, SelectionArmsTheColourTimerWhichTicksOnceAndCollapsesTheViewerSelection) {
  PumpMessagesFor(200);  // whatever the load armed has ticked
  // Removes a timer that might still be pending, so that a tick seen below must come from the
  // selection that follows.
  KillTimer(window->hwnd(), frmMain::kTimerColor);
  Select(2);
  SendMessageW(window->txtViewer(), EM_SETSEL, 2, 5);
  PumpMessagesFor(100);
  // The range 2 to 5 becomes 0 to 0: the caret goes to the start of the text, not to the start of
  // the range.
  EXPECT_EQ(ViewerSelection(), std::make_pair(DWORD{0}, DWORD{0})) << "the tick collapses it to its start";
  Select(1);
  SendMessageW(window->txtViewer(), EM_SETSEL, 0, 3);
  PumpMessagesFor(100);
  EXPECT_EQ(ViewerSelection(), std::make_pair(DWORD{0}, DWORD{0})) << "and one from the start as well";
  // The same range without a new font selection. It survives, so the timer does not go on ticking.
  SendMessageW(window->txtViewer(), EM_SETSEL, 2, 5);
  PumpMessagesFor(100);
  EXPECT_EQ(ViewerSelection(), std::make_pair(DWORD{2}, DWORD{5})) << "no second tick";
  // KillTimer returns zero when there is no timer of that id left to remove.
  EXPECT_FALSE(KillTimer(window->hwnd(), frmMain::kTimerColor)) << "the timer stopped itself";
}

TEST_F(Commands, ColourCommandsOpenOnTheCurrentColourAndCancelChangesNothing) {
  LoadWindow();
  desktop.colourDialogChoice = RGB(255, 255, 255);
  Click(L"MENU:SERVICE:COLOR:FONTCOLOR");
  // A colour is stored as its COLORREF in decimal: white is 0xFFFFFF, or 16777215. Red occupies
  // the lowest byte, so pure red is stored as 255.
  EXPECT_EQ(ReadPreference(pref::FontColor), Setting(L"16777215"));
  EXPECT_EQ(window->preview().textColour(), RGB(255, 255, 255));
  EXPECT_EQ(window->lblFontColor().colour(), RGB(255, 255, 255));

  desktop.colourDialogChoice = RGB(255, 0, 0);
  Click(L"MENU:SERVICE:COLOR:BACKCOLOR");
  EXPECT_EQ(ReadPreference(pref::BackColor), Setting(L"255"));
  EXPECT_EQ(window->preview().backColour(), RGB(255, 0, 0));

  // The choice is still red from the step before, so a cancel that was taken for a confirmation
  // would show as a red text colour.
  desktop.colourDialogConfirms = false;
  Click(L"MENU:SERVICE:COLOR:FONTCOLOR");
  ASSERT_THAT(desktop.colourDialogStarts, testing::SizeIs(3));
  EXPECT_EQ(desktop.colourDialogStarts[2], RGB(255, 255, 255)) << "opens on the text colour";
  EXPECT_EQ(ReadPreference(pref::FontColor), Setting(L"16777215"));
  EXPECT_EQ(window->preview().textColour(), RGB(255, 255, 255));
}

TEST_F(Commands, SettingsChangeOnlyTheirValue) {
  LoadWindow();
  const Rect before = ToRect(OuterRect());
  const std::vector<GoldenCommand> settings = GoldenItemsOf(L"MENU:SERVICE:SETTINGS:");
  // With an empty list the loop would check nothing and the test would still pass.
  ASSERT_FALSE(settings.empty());
  for (const GoldenCommand& s : settings) {
    Click(s.key);
    EXPECT_EQ(ReadPreference(s.setting), Setting(L"1")) << s.key;
    Click(s.key);
    EXPECT_EQ(ReadPreference(s.setting), Setting(L"0")) << s.key;
  }
  EXPECT_EQ(ToRect(OuterRect()), before);
  // As many stored values as settings means that the clicks wrote no other preference.
  EXPECT_THAT(SnapshotPreferences(), testing::SizeIs(settings.size()));
  EXPECT_EQ(SendMessageW(window->lstFontName(), LB_GETCOUNT, 0, 0), 0);
}

TEST_F(Commands, ExitFromMenuOrToolbarUnloadsOnce) {
  CloseWhileUnloading();
  for (const wchar_t* key : {L"MENU:FILE:EXIT", L"TOOLBAR:EXIT"}) {
    // Without this the position saved in the first round would still be there and satisfy the
    // check in the second.
    PreferencesSandbox::Clear();
    SetRawText(pref::SaveSize, L"1");
    desktop.endProcessCalls = 0;
    LoadWindow();
    Click(key);
    EXPECT_EQ(desktop.endProcessCalls, 1);
    EXPECT_TRUE(ReadPreference(pref::MainLeft).has_value());
    EXPECT_FALSE(IsWindow(window->hwnd()));
    // Drops the unloaded window before the next key gets a fresh one.
    window.reset();
  }
}

TEST_F(Commands, EachHelpCommandOpensItsOwnTargetFromMenuAndToolbar) {
  LoadWindow();
  // The licence is expected in the folder of the running executable, which here is the test
  // program.
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  const std::wstring licence = std::filesystem::path(program).parent_path().wstring() + L"\\License.rtf";
  const std::wstring homePage = L"http://www.dorvalinek.example";
  const std::wstring mail = L"mailto:fv@dorvalinek.example?subject=Dorvalinek Font Viewer 2.4";
  const std::pair<const wchar_t*, std::wstring> cases[] = {
      {L"MENU:HELP:LICENSE", licence}, {L"TOOLBAR:LICENSE", licence}, {L"MENU:HELP:HOMEPAGE", homePage},
      {L"TOOLBAR:HOMEPAGE", homePage}, {L"MENU:HELP:SENDMAIL", mail}, {L"TOOLBAR:SENDMAIL", mail},
  };
  for (const auto& [key, target] : cases) {
    SCOPED_TRACE(testing::Message() << key);
    // Cleared for each key, so the single call found afterwards belongs to this click.
    desktop.shellCalls.clear();
    Click(key);
    ASSERT_THAT(desktop.shellCalls, testing::SizeIs(1));
    EXPECT_EQ(desktop.shellCalls.front().file, target);
    EXPECT_EQ(desktop.shellCalls.front().owner, window->hwnd());
  }
}

TEST_F(Commands, LoadCommandsReadTheFontsWithoutAnOwner) {
  LoadWindow();
  for (const wchar_t* key : {L"MENU:FILE:LOADFONTS", L"TOOLBAR:LOAD"}) {
    // Empties the list each time, so that entries found below were read by this very command.
    SendMessageW(window->lstFontName(), LB_RESETCONTENT, 0, 0);
    Click(key);
    EXPECT_GT(SendMessageW(window->lstFontName(), LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(GetWindow(window->fontList().progressWindow().hwnd(), GW_OWNER), nullptr);
  }
}

TEST_F(Commands, TitlesSeparatorsAndButtonsWithoutARowDoNothing) {
  LoadWindow();
  const auto before = SnapshotPreferences();
  for (const wchar_t* key : {L"MENU:FILE", L"MENU:SERVICE:SETTINGS", L"MENU:FILE:SEP1", L"TOOLBAR:SEP3"}) Click(key);
  // A button of the exit item's key that was not made from the command table.
  const Button stray(1, L"MENU:FILE:EXIT", 1, L"Выход", ButtonStyle::Normal, L"", {});
  // Click takes a key, so a button made by hand has to be passed to the handler directly. Nothing
  // may come of it although its key is that of the exit item: the key alone does not select the
  // action.
  HandleButtonClick(stray, *window);
  EXPECT_EQ(SnapshotPreferences(), before);
  EXPECT_EQ(desktop.endProcessCalls, 0);
  EXPECT_TRUE(desktop.shellCalls.empty());
  EXPECT_TRUE(IsWindow(window->hwnd()));
}

}  // namespace
