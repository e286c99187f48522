/*
 * Drives a real main window with made-up or test font names and checks how its font list is
 * narrowed by typed text, by the Cyrillic view, or by both, and which face ends up chosen. A test
 * fills the font source, stores preferences, creates the window so that the start-up read picks
 * both up, then acts through messages, keys and menu clicks. Results are read back from the list
 * box, the heading, the preview and the stored preferences. The font source and the preferences
 * are shared with the window, so they have to be set before the window is created or a new read is
 * started. Tests that loop over cases destroy the window and clear the preferences between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include "app/core/MainLayout.h"
#include "app/frmMain.h"
#include "fonts/GlyphCoverage.h"
#include "prefs/core/PreferenceNames.h"
#include "prefs/modRegistry.h"
#include "support/AccessibleClient.h"
#include "support/CommandBarTestSupport.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/RunningProgram.h"
#include "support/TestFonts.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/DisplayFrame.h"
#include "win/Geometry.h"
#include "win/MessageLoop.h"

namespace ml = main_layout;

namespace {

// A main window whose start-up read takes the test's names.
class FontListFilters : public MainWindowTest {
 protected:
  // The names and the start-up preference go in first, because the read happens while LoadWindow
  // runs. The window is handed the address of `fonts`, so a test can change the names later and
  // the next read takes them.
  frmMain& LoadWith(std::vector<std::wstring> names) {
    fonts.names = std::move(names);
    SetRawText(pref::LoadFontsAtProgramStartup, L"1");
    return LoadWindow(&fonts);
  }
  HWND list() const { return window->lstFontName(); }
  HWND line() const { return window->findLine(); }
  std::vector<std::wstring> Shown() const { return ListBoxEntries(list()); }
  // LB_GETCURSEL gives LB_ERR, which is -1, when no row is selected. That becomes an empty string,
  // so comparing with L"" means "nothing is chosen".
  std::wstring Chosen() const {
    const int index = static_cast<int>(SendMessageW(list(), LB_GETCURSEL, 0, 0));
    return index < 0 ? L"" : ListBoxEntry(list(), index);
  }
  std::wstring Heading() const { return WindowText(window->Label6()); }
  // What the user types: the characters the keyboard sends the line.
  void Type(const std::wstring& text) const {
    // Sent rather than posted: the line has handled each character before the next one goes, and
    // the list can be checked straight after. A backspace travels the same way, as "\b", and the
    // characters arrive even while the line is hidden.
    for (const wchar_t c : text) SendMessageW(line(), WM_CHAR, c, 1);
  }
  // A key as the keyboard queues it, through the program's own message handling (the dialog manager's
  // first).
  void Press(WPARAM key) const {
    // Posted, unlike the characters in Type, because Escape, Enter and the arrows have to pass
    // through the message loop, which a sent message skips.
    PostKey(line(), key);
    PumpPendingMessages();
  }
  // A click on a name of the list, as the list box tells it.
  void ChooseAsTheUser(const std::wstring& name) const {
    // A start of -1 searches the whole list from the top. A missing name gives LB_ERR, which the
    // assertion below catches before it is used as a row.
    const LRESULT index =
        SendMessageW(list(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    ASSERT_GE(index, 0);
    // LB_SETCURSEL does not notify the parent, so the LBN_SELCHANGE that a real click causes is
    // sent by hand. Without it the program would not learn of the choice, and neither the preview
    // nor the stored font would follow.
    SendMessageW(list(), LB_SETCURSEL, index, 0);
    SendMessageW(window->picMain(), WM_COMMAND, MAKEWPARAM(frmMain::kFontListId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list()));
  }
  // The whole row has to lie inside the client area; a row cut off at the top or the bottom counts
  // as out of view.
  bool InView(int index) const {
    RECT item{}, client{};
    SendMessageW(list(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    GetClientRect(list(), &client);
    return item.top >= 0 && item.bottom <= client.bottom;
  }
  Rect Placed(HWND control) const { return ToRect(RectInParent(control)); }
  // The layout is kept in twips, so it is converted at the window's own DPI before it is compared
  // with the pixels from Placed.
  Rect Designed(const TwipsRect& place) const { return TwipsToPixels(place, window->dpi()); }
  // The closed line is empty, for the next opening, and leaves the layout exactly as designed.
  void ExpectClosed() const {
    EXPECT_FALSE(IsWindowVisible(line()));
    EXPECT_EQ(WindowText(line()), L"");
    EXPECT_EQ(Placed(list()), Designed(ml::kFontList));
    EXPECT_EQ(GetFocus(), list());
  }

  // Kept as a member because the window goes on reading from it after LoadWith returns.
  FedFontSource fonts;
};

// Chosen so that one search text matches several names, in Latin and Cyrillic, in mixed case and
// with a "Ё". The typing test spells out the total of 7 in its expected heading, so a name added
// here changes that text too.
const std::vector<std::wstring> kNames{L"Cantarell",   L"DejaVu Sans", L"DejaVu Sans Mono", L"DejaVu Serif",
                                       L"Ёлочка Sans", L"ШРИФТ Тест",  L"Liberation Mono"};

// The names of `all` that are in `wanted`, in the list's order.
std::vector<std::wstring> InOrder(const std::vector<std::wstring>& all, const std::set<std::wstring>& wanted) {
  std::vector<std::wstring> kept;
  // The order comes from what the list itself showed, so a test does not have to know how the list
  // box sorts Latin against Cyrillic.
  std::copy_if(all.begin(), all.end(), std::back_inserter(kept),
               [&](const std::wstring& n) { return wanted.count(n); });
  return kept;
}

using FindLine = FontListFilters;

TEST_F(FindLine, CtrlFAndTheMenuItemOpenANamedLineOverTheList) {
  LoadWith(kNames);
  // The accessible name is read through COM, so the apartment has to last until the end of the
  // loop.
  const ComApartment apartment;
  // Each opener opens the line, and the loop closes it again.
  const std::pair<const char*, std::function<void()>> openers[] = {
      {"Ctrl+F",
       [] {
         PressKeys({VK_CONTROL, 'F'});
       }},
      {"the menu item", [this] { Click(L"MENU:FILE:FIND"); }},
  };
  // PressKeys is given no window, so the program has to be in front for Ctrl+F to reach it.
  SetForegroundWindow(window->hwnd());
  for (const auto& [what, open] : openers) {
    SCOPED_TRACE(what);
    ExpectClosed();
    open();
    // The key press comes in through the message queue, so the line may not be open yet when the
    // opener returns.
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(line()) != FALSE; }));
    EXPECT_EQ(GetFocus(), line());
    EXPECT_EQ(Placed(line()), Designed(ml::kFindLine));
    // The open line takes its room from the list, which has a second designed place for that time.
    EXPECT_EQ(Placed(list()), Designed(ml::kFontListUnderFindLine));
    EXPECT_EQ(AccessibleView(line()).Name(), L"Найти шрифт");
    Press(VK_ESCAPE);
    ExpectClosed();
    EXPECT_EQ(Shown().size(), kNames.size());
  }
}

TEST_F(FindLine, TypingShowsTheNamesThatHoldTheTextAnywhere) {
  LoadWith(kNames);
  const std::vector<std::wstring> all = Shown();
  struct Case {
    const wchar_t* typed;
    std::set<std::wstring> shown;
  };
  const Case table[] = {
      {L"sans", {L"DejaVu Sans", L"DejaVu Sans Mono", L"Ёлочка Sans"}},  // Latin case ignored
      {L"шрифт т", {L"ШРИФТ Тест"}},                                     // Cyrillic case ignored
      {L"ел", {L"Ёлочка Sans"}},                                         // "е" finds "ё"
      {L"ЁЛ", {L"Ёлочка Sans"}},
      {L"Vu S", {L"DejaVu Sans", L"DejaVu Sans Mono", L"DejaVu Serif"}},  // a part in the middle
      {L"mono", {L"DejaVu Sans Mono", L"Liberation Mono"}},               // at the end
      {L"Zapf", {}},
  };
  window->OpenFindLine();
  for (const Case& c : table) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
    window->OpenFindLine();  // selects the text, which the typing replaces
    Type(c.typed);
    EXPECT_EQ(Shown(), InOrder(all, c.shown));
    // The count is that of the names shown, so "sans" gives "3 из 7". "Zapf" matches nothing and
    // gives "0 из 7", with the line still open so that the user can correct the text.
    EXPECT_EQ(Heading(), L"Список шрифтов: " + std::to_wstring(c.shown.size()) + L" из 7");
    EXPECT_TRUE(IsWindowVisible(line()));
  }
}

TEST_F(FindLine, TheHeadingCountsTheShownNamesOutOfAll) {
  // 2019 synthetic names and the 12 below make 2031, enough for the heading to need a thousands
  // separator, which is a no-break space.
  std::vector<std::wstring> names = SyntheticFontNames(2019);
  for (int i = 0; i < 12; ++i) names.push_back(L"Zielschrift " + std::to_wstring(i));
  LoadWith(names);
  EXPECT_EQ(Heading(), L"Список шрифтов:");
  window->OpenFindLine();
  Type(L"zielschrift");
  EXPECT_EQ(Heading(), L"Список шрифтов: 12 из 2\u00A0031");
  // The text is written without a filter, and the heading follows it at once.
  SendMessageW(line(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"zielschrift 1"));
  // "zielschrift 1" is found in the names ending in 1, 10 and 11, hence 3.
  EXPECT_EQ(Heading(), L"Список шрифтов: 3 из 2\u00A0031");
  Press(VK_ESCAPE);
  EXPECT_EQ(Heading(), L"Список шрифтов:");
  // Emptied while a read takes its names, the line leaves that read unfiltered: its heading is the plain one.
  window->OpenFindLine();
  Type(L"zielschrift");
  ASSERT_EQ(Heading(), L"Список шрифтов: 12 из 2\u00A0031");
  // onRead runs inside LoadFontList, so the line is emptied after the read has begun with a filter
  // in force.
  fonts.onRead = [&] { SetWindowTextW(line(), L""); };
  window->fontList().LoadFontList(nullptr);
  EXPECT_FALSE(IsWindowVisible(line()));
  EXPECT_EQ(Heading(), L"Список шрифтов:");
}

TEST_F(FindLine, TheChosenFaceStaysWhileItMatchesAndIsInViewWhenTheLineCloses) {
  std::vector<std::wstring> names = SyntheticFontNames(300);
  names.push_back(L"ZZ DejaVu Serif");  // the list's last name, far out of view of the first
  names.push_back(L"ZZ DejaVu Sans");
  LoadWith(names);
  ChooseAsTheUser(L"ZZ DejaVu Serif");
  // Scrolling back to the top puts the chosen row out of view, so the last check of this test can
  // fail if closing the line does not scroll to it.
  SendMessageW(list(), LB_SETTOPINDEX, 0, 0);
  ASSERT_FALSE(InView(static_cast<int>(SendMessageW(list(), LB_GETCURSEL, 0, 0))));
  window->OpenFindLine();
  Type(L"dejavu");
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"ZZ DejaVu Sans", L"ZZ DejaVu Serif"}));
  EXPECT_EQ(Chosen(), L"ZZ DejaVu Serif");
  // The text is now "dejavu sa", which still matches "ZZ DejaVu Sans" but no longer the chosen "ZZ
  // DejaVu Serif". The list loses its selection while the preview keeps the face.
  Type(L" sa");
  EXPECT_EQ(Chosen(), L"") << "hidden by the find text";
  EXPECT_EQ(window->preview().fontName(), L"ZZ DejaVu Serif") << "and still shown";
  Press(VK_ESCAPE);
  ExpectClosed();
  EXPECT_EQ(Shown().size(), names.size());
  EXPECT_EQ(Chosen(), L"ZZ DejaVu Serif");
  EXPECT_TRUE(InView(static_cast<int>(SendMessageW(list(), LB_GETCURSEL, 0, 0)))) << "scrolled into view";
}

TEST_F(FindLine, DownAndUpMoveThroughTheShownNamesAndEnterGoesToTheList) {
  LoadWith(kNames);
  window->OpenFindLine();
  Type(L"dejavu");
  ASSERT_EQ(Shown(), (std::vector<std::wstring>{L"DejaVu Sans", L"DejaVu Sans Mono", L"DejaVu Serif"}));
  ASSERT_EQ(Chosen(), L"") << "the first face, Cantarell, is hidden";
  // The caret between "dej" and "avu": the line's own Up and Down would move it as Left and Right do.
  for (int i = 0; i < 3; ++i) Press(VK_LEFT);
  struct Step {
    WPARAM key;
    const wchar_t* chosen;
  };
  const Step steps[] = {
      {VK_DOWN, L"DejaVu Sans"},    {VK_DOWN, L"DejaVu Sans Mono"}, {VK_DOWN, L"DejaVu Serif"},
      {VK_DOWN, L"DejaVu Serif"},                                                             // the last stays
      {VK_UP, L"DejaVu Sans Mono"}, {VK_UP, L"DejaVu Sans"},        {VK_UP, L"DejaVu Sans"},  // the first stays
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(step.chosen)));
    Press(step.key);
    EXPECT_EQ(Chosen(), step.chosen);
    EXPECT_EQ(window->preview().fontName(), step.chosen);
    EXPECT_EQ(ReadPreference(pref::LastFont), Setting(step.chosen)) << "the user's own choice";
    EXPECT_EQ(GetFocus(), line());
    EXPECT_EQ(WindowText(line()), L"dejavu");
    EXPECT_EQ(SendMessageW(line(), EM_GETSEL, 0, 0), MAKELRESULT(3, 3)) << "the keys are the list's";
  }
  Press(VK_RETURN);
  EXPECT_EQ(GetFocus(), list());
  EXPECT_TRUE(IsWindowVisible(line())) << "Enter leaves the line open";
  EXPECT_EQ(Shown().size(), 3u);
  // With nothing chosen, Up takes the last name shown.
  SetWindowTextW(line(), L"mono");
  ASSERT_EQ(Chosen(), L"") << "DejaVu Sans is hidden";
  Press(VK_UP);
  EXPECT_EQ(Chosen(), L"Liberation Mono");
}

TEST_F(FindLine, TypingInTheListItselfJumpsToTheFirstLetter) {
  LoadWith(kNames);
  SetFocus(list());
  // The list box's own search by first letter does the work here: one name begins with "l". The
  // jump counts as the user's choice and is stored, while the find line stays closed and no name
  // is filtered out.
  PostMessageW(list(), WM_CHAR, L'l', 1);
  PumpPendingMessages();
  EXPECT_EQ(Chosen(), L"Liberation Mono");
  EXPECT_EQ(ReadPreference(pref::LastFont), Setting(L"Liberation Mono"));
  EXPECT_FALSE(IsWindowVisible(line()));
  EXPECT_EQ(Shown().size(), kNames.size());
}

TEST_F(FindLine, EmptyingTheLineClosesIt) {
  LoadWith(kNames);
  window->OpenFindLine();
  Type(L"se");
  ASSERT_LT(Shown().size(), kNames.size());
  // The backspace is sent as a character, leaving "s". Closing depends on the text becoming empty,
  // not on the key.
  Type(L"\b");
  EXPECT_TRUE(IsWindowVisible(line())) << "one letter is left";
  Type(L"\b");
  ExpectClosed();
  EXPECT_EQ(Shown().size(), kNames.size());
  EXPECT_EQ(Heading(), L"Список шрифтов:");
}

// Once the window has painted, what a key changed is on the screen as the whole working area drawn afresh
// shows it, nothing stale: the list's frame and scroll bar as the names need them, the line's place when it
// closes or opens. The area still clips its children after each.
TEST_F(FindLine, WhatAKeyChangesIsOnTheScreenOnceTheWindowHasPainted) {
  LoadWith(SyntheticFontNames(300));
  window->OpenFindLine();
  Type(L"face a");
  PumpPendingMessages();
  const HWND area = window->picMain();
  // The rows build on one another and on the "face a" typed above, so their order matters: "face
  // aba", back to "face a", then "f", then nothing, then "f" again. The last one is typed into the
  // hidden line, which opens it.
  const struct {
    const wchar_t* typed;
    const char* what;
    bool scrollBar;
  } keys[] = {
      {L"ba", "one name left", false},  {L"\b\b", "every name back", true}, {L"\b\b\b\b\b", "one letter left", true},
      {L"\b", "the line closed", true}, {L"f", "the line opened", true},
  };
  for (const auto& key : keys) {
    SCOPED_TRACE(key.what);
    Type(key.typed);
    PumpPendingMessages();
    // Confirms that the step had its effect on the scroll bar before the pictures are compared;
    // otherwise two equal pictures could simply mean that nothing changed.
    ASSERT_EQ((GetWindowLongPtrW(list(), GWL_STYLE) & WS_VSCROLL) != 0, key.scrollBar);
    // Taken before the forced redraw, which would paint over anything stale. RDW_UPDATENOW makes
    // that redraw finish before the second picture is taken.
    const ClientImage shown = ShownClient(area);
    RedrawWindow(area, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(shown.pixels == ShownClient(area).pixels);
    EXPECT_NE(GetWindowLongPtrW(area, GWL_STYLE) & WS_CLIPCHILDREN, 0);
  }
}

TEST_F(FindLine, ARereadAppliesTheTextToTheNewListAndStoresNothingOfIt) {
  LoadWith(kNames);
  window->OpenFindLine();
  Type(L"mono");
  // Taken after the typing and before the read, so a difference at the end can only come from the
  // read.
  const std::vector<RawValue> stored = SnapshotPreferences();
  // The eighth name, and the third that holds "mono", which gives the heading "3 из 8".
  fonts.names.push_back(L"Noto Sans Mono");
  Click(L"MENU:FILE:LOADFONTS");
  EXPECT_EQ(WindowText(line()), L"mono");
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"DejaVu Sans Mono", L"Liberation Mono", L"Noto Sans Mono"}));
  EXPECT_EQ(Heading(), L"Список шрифтов: 3 из 8");
  EXPECT_EQ(SnapshotPreferences(), stored);
}

// The test faces, for this process alone.
class CyrillicView : public FontListFilters {
 protected:
  void SetUp() override { ASSERT_TRUE(AddPrivateTestFaces()); }
  void TearDown() override {
    // The window goes first, so that nothing in it still uses the test faces when they are
    // removed.
    window.reset();
    RemovePrivateTestFaces();
  }
  // Counts the faces asked, and those asked while the progress window showed.
  void CountAsks() {
    // The replacement notes the face and then passes the question on to MissingCharacters, so the
    // view still filters by real answers. It belongs to the current window: call this after
    // LoadWith, and again for a new window.
    window->fontList().cyrillicCoverage().SetQuestionForTesting(
        [this](const std::wstring& face, std::wstring_view letters) {
          asked.push_back(face);
          if (IsWindowVisible(window->fontList().progressWindow().hwnd())) ++askedWithProgress;
          return MissingCharacters(face, letters);
        });
  }

  const std::vector<std::wstring> kFaces{L"FV Test Cyrillic Full", L"FV Test Cyrillic No Yo", L"FV Test Latin Only"};
  std::vector<std::wstring> asked;
  size_t askedWithProgress = 0;
};

TEST_F(CyrillicView, OnlyTheFacesThatDrawEveryRussianLetterAreListed) {
  LoadWith(kFaces);
  Click(L"MENU:VIEW:CYRILLIC");
  EXPECT_TRUE(Checked(L"MENU:VIEW:CYRILLIC"));
  EXPECT_EQ(ReadPreference(pref::CyrillicOnly), Setting(L"1"));
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"FV Test Cyrillic Full"});
  EXPECT_EQ(Heading(), L"Список шрифтов: 1 из 3");
  window->OpenFindLine();
  // "yo" matches "FV Test Cyrillic No Yo" alone, and the view already hides that face, so the two
  // filters together leave nothing.
  Type(L"yo");
  EXPECT_TRUE(Shown().empty()) << "the find line filters within the view";
  Press(VK_ESCAPE);
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"FV Test Cyrillic Full"});
  Click(L"MENU:VIEW:CYRILLIC");
  // Switching the view off stores "0" rather than removing the value.
  EXPECT_EQ(ReadPreference(pref::CyrillicOnly), Setting(L"0"));
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_EQ(Heading(), L"Список шрифтов:");
}

TEST_F(CyrillicView, EachFaceIsAskedOnceARunAndOnlyWhileTheViewIsOn) {
  LoadWith(kFaces);
  CountAsks();
  Click(L"MENU:FILE:LOADFONTS");
  window->OpenFindLine();
  Type(L"cyr");
  Press(VK_ESCAPE);
  EXPECT_TRUE(asked.empty()) << "a read or a find with the view off asks nothing";
  Click(L"MENU:VIEW:CYRILLIC");
  // Compared as sets because the order of asking is not part of the rule; the size check that
  // follows rules out a face asked twice.
  EXPECT_EQ(std::set<std::wstring>(asked.begin(), asked.end()), std::set<std::wstring>(kFaces.begin(), kFaces.end()));
  EXPECT_EQ(asked.size(), 3u);
  window->OpenFindLine();
  Type(L"test");
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"FV Test Cyrillic Full"});
  Press(VK_ESCAPE);
  Click(L"MENU:VIEW:CYRILLIC");
  Click(L"MENU:VIEW:CYRILLIC");
  Click(L"MENU:FILE:LOADFONTS");
  EXPECT_EQ(asked.size(), 3u) << "no face is asked again";
  fonts.names.push_back(L"FV Test No Such Face");
  Click(L"MENU:FILE:LOADFONTS");
  // The first three entries are compared with themselves, so what is checked is that exactly one
  // more face was asked, and which one. It is not installed, so the view leaves it out, yet it
  // counts in the total of 4.
  EXPECT_EQ(asked, (std::vector<std::wstring>{asked[0], asked[1], asked[2], L"FV Test No Such Face"}))
      << "the read asks its new face";
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"FV Test Cyrillic Full"});
  EXPECT_EQ(Heading(), L"Список шрифтов: 1 из 4");
}

TEST_F(CyrillicView, ManyFacesNotYetAskedAreAskedWithTheProgressWindow) {
  // The two sides of the limit: 100 faces are asked without the progress window, 101 with it. The
  // synthetic names are one short of the count because a real test face is added to them.
  for (const int count : {100, 101}) {
    SCOPED_TRACE(count);
    std::vector<std::wstring> names = SyntheticFontNames(count - 1);
    names.push_back(L"FV Test Cyrillic Full");
    LoadWith(names);
    asked.clear();
    askedWithProgress = 0;
    CountAsks();
    frmProgress& progress = window->fontList().progressWindow();
    const int drawingsBefore = progress.progressBar().drawings();
    const auto start = std::chrono::steady_clock::now();
    Click(L"MENU:VIEW:CYRILLIC");
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The time measured sets the allowance: 50 ms with frames of 10 ms would permit 2 + 5 = 7
    // drawings, however many faces are asked.
    EXPECT_LE(progress.progressBar().drawings() - drawingsBefore,
              2 + static_cast<int>(elapsed / DisplayFrameMilliseconds(progress.hwnd())))
        << "the bar is drawn at its start, at most once a frame and at its end";
    EXPECT_EQ(asked.size(), static_cast<size_t>(count));
    EXPECT_EQ(askedWithProgress, count > 100 ? asked.size() : 0u) << "every face under the window, or none";
    EXPECT_FALSE(IsWindowVisible(window->fontList().progressWindow().hwnd()));
    EXPECT_EQ(Shown(), std::vector<std::wstring>{L"FV Test Cyrillic Full"});
    window.reset();
    // The click stored the view as on. Left in place, it would make the next window filter during
    // its start-up read, before CountAsks is set, and the next click would switch the view off.
    PreferencesSandbox::Clear();
  }
}

// The bar's value each time the list is about to take a name.
LRESULT CALLBACK BarAtEachName(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR steps) {
  // Runs before the name is handed on, so the bar is seen as it stood before this name was added.
  // `steps` is the address of the caller's function object, which has to live until the subclass
  // is removed.
  if (message == LB_ADDSTRING) (*reinterpret_cast<std::function<void()>*>(steps))();
  return DefSubclassProc(list, message, wParam, lParam);
}

TEST_F(CyrillicView, AReadAsksEachNewFaceAsItGoesInAndRunsTheBarOnce) {
  LoadWith(kFaces);
  // Gets the three test faces asked now, so that the later read of 153 names has just the 150
  // synthetic ones left to ask about.
  Click(L"MENU:VIEW:CYRILLIC");
  std::vector<std::wstring> names = SyntheticFontNames(150);
  names.insert(names.end(), kFaces.begin(), kFaces.end());
  fonts.names = names;
  asked.clear();
  std::vector<float> values;
  std::vector<int> listedAtAsk;
  const ProgressBar& bar = window->fontList().progressWindow().progressBar();
  // Both callbacks add to the same `values`, so the sorted check below covers adding and asking as
  // they alternate. Equal neighbours pass; a drop, such as a second run from 0 for the asking,
  // fails.
  std::function<void()> onName = [&] { values.push_back(bar.Value()); };
  window->fontList().cyrillicCoverage().SetQuestionForTesting([&](const std::wstring& face, std::wstring_view letters) {
    asked.push_back(face);
    values.push_back(bar.Value());
    listedAtAsk.push_back(static_cast<int>(SendMessageW(list(), LB_GETCOUNT, 0, 0)));
    return MissingCharacters(face, letters);
  });
  // The function and the id 1 identify the subclass, so the removal below has to name the same
  // pair. It comes before `onName` goes out of scope.
  SetWindowSubclass(list(), &BarAtEachName, 1, reinterpret_cast<DWORD_PTR>(&onName));
  Click(L"MENU:FILE:LOADFONTS");
  RemoveWindowSubclass(list(), &BarAtEachName, 1);
  EXPECT_EQ(asked.size(), 150u) << "only the new faces are asked";
  ASSERT_FALSE(listedAtAsk.empty());
  EXPECT_LT(listedAtAsk.front(), static_cast<int>(names.size())) << "asked while the names go in";
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "the bar never goes back to 0";
  EXPECT_EQ(Shown(), std::vector<std::wstring>{L"FV Test Cyrillic Full"});
}

TEST_F(CyrillicView, TheStoredMarkIsRestoredByTheTextRule) {
  struct Case {
    std::optional<std::wstring> stored;
    bool on;
  };
  // The stored text has to be exactly "1". "01" has the same numeric value and still leaves the
  // view off, as do an empty and a missing value.
  const Case table[] = {{L"1", true}, {L"0", false}, {L"", false}, {L"01", false}, {std::nullopt, false}};
  for (const Case& c : table) {
    SCOPED_TRACE(testing::PrintToString(c.stored.value_or(L"(missing)")));
    PreferencesSandbox::Clear();
    // Stored before LoadWith, because the window takes the mark up at start-up. A missing value is
    // tested by writing nothing after the clear.
    if (c.stored) SetRawText(pref::CyrillicOnly, *c.stored);
    LoadWith(kFaces);
    EXPECT_EQ(Checked(L"MENU:VIEW:CYRILLIC"), c.on);
    EXPECT_EQ(Shown().size(), c.on ? 1u : 3u) << "the start-up read applies the view";
    window.reset();
  }
}

using LastFontChoice = FontListFilters;

TEST_F(LastFontChoice, TheStoredFaceIsChosenAfterAReadWhereTheListHoldsIt) {
  // Windows face names hold at most 31 UTF-16 units plus the terminating null. These two are 31
  // and 32 units long, one on each side of that limit.
  const std::wstring longest = std::wstring(30, L'Q') + L"x", tooLong = std::wstring(31, L'Q') + L"x";
  // The 32-unit name is in the list as well, so falling back to "Cantarell" in its case is due to
  // its length and not to its absence. "Cantarell" sorts first and is what a read chooses when the
  // stored face cannot be used.
  const std::vector<std::wstring> names{L"Cantarell", L"DejaVu Serif", L"Шрифт Тест", longest, tooLong};
  struct Case {
    const char* what;
    std::optional<std::wstring> stored;
    const std::wstring chosen;
  };
  const Case table[] = {
      {"none stored", std::nullopt, L"Cantarell"},
      {"empty", L"", L"Cantarell"},
      {"a face of the list", L"DejaVu Serif", L"DejaVu Serif"},
      {"in other Latin case", L"DEJAVU serif", L"DejaVu Serif"},
      {"in other Cyrillic case", L"шрифт ТЕСТ", L"Шрифт Тест"},
      {"31 units", longest, longest},
      {"32 units", tooLong, L"Cantarell"},
      {"a face the list lacks", L"Tahoma", L"Cantarell"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    PreferencesSandbox::Clear();
    if (c.stored) SetRawText(pref::LastFont, *c.stored);
    LoadWith(names);
    EXPECT_EQ(Chosen(), c.chosen);
    EXPECT_EQ(window->preview().fontName(), c.chosen);
    // Compared with the stored text as it was, so the fallback must not overwrite it, a match in
    // another case must not rewrite it in the list's spelling, and a missing value must stay
    // missing.
    EXPECT_EQ(ReadPreference(pref::LastFont), c.stored) << "the read's own choice is not stored";
    window.reset();
  }
}

TEST_F(LastFontChoice, TheUsersChoiceIsStoredAndChosenByTheNextRead) {
  LoadWith(kNames);
  ChooseAsTheUser(L"DejaVu Serif");
  EXPECT_EQ(ReadPreference(pref::LastFont), Setting(L"DejaVu Serif"));
  ChooseAsTheUser(L"Liberation Mono");
  EXPECT_EQ(ReadPreference(pref::LastFont), Setting(L"Liberation Mono"));
  fonts.names.push_back(L"Arimo");  // the new first name
  Click(L"MENU:FILE:LOADFONTS");
  // "Arimo" now sorts ahead of "Cantarell", and the rows have moved down by one. The choice
  // therefore has to be found again by name; keeping the row number or taking the first row would
  // give another face.
  EXPECT_EQ(Chosen(), L"Liberation Mono");
  EXPECT_EQ(window->preview().fontName(), L"Liberation Mono");
}

}  // namespace
