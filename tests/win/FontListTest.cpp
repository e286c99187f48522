#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include "app/MainControls.h"
#include "app/frmMain.h"
#include "fonts/FontList.h"
#include "support/FedFontSource.h"
#include "support/MainWindowFixture.h"
#include "support/RunningProgram.h"
#include "support/TestFonts.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/DisplayFrame.h"
#include "win/Geometry.h"

namespace {

class FontListTest : public ::testing::Test {
 protected:
  FontListTest() {
    fonts.SetSelectionHandler([this] {
      selections.push_back(Selected());
      progressVisibleAtSelection = IsWindowVisible(fonts.progressWindow().hwnd()) != FALSE;
    });
  }

  std::vector<std::wstring> Entries() const { return ListBoxEntries(list); }
  int Selected() const { return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)); }
  static std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  ProgressBar& bar() { return fonts.progressWindow().progressBar(); }

  PreferencesSandbox sandbox;
  TestHost host{700, 400};
  // The main window's list, at its own place.
  HWND PlacedList() {
    listBox.Create(host.hwnd(), kFontListControl);
    MoveWindow(listBox.hwnd(), 10, 10, 200, 250, TRUE);
    return listBox.hwnd();
  }
  ListBox listBox;
  HWND list = PlacedList();
  FedFontSource source;
  FontList fonts{listBox, host.hwnd(), source};
  std::vector<int> selections;
  bool progressVisibleAtSelection = false;
};

TEST_F(FontListTest, ReadFillsSortedListSelectsFirstAndHidesProgress) {
  for (const int count : {300, 1}) {
    SCOPED_TRACE(count);
    source.names = SyntheticFontNames(count);
    selections.clear();
    bool readyBeforeNames = false;
    source.onRead = [&] {
      // Shown, owned, calculation off, list emptied and the bar at 0 before the names are taken.
      readyBeforeNames = IsWindowVisible(fonts.progressWindow().hwnd()) &&
                         GetWindow(fonts.progressWindow().hwnd(), GW_OWNER) == host.hwnd() &&
                         !bar().CalculatePercentage() && bar().TotalValue() == 0 && bar().Value() == 0 &&
                         bar().Caption() == L" 0%" && Entries().empty();
    };
    fonts.LoadFontList(host.hwnd());
    EXPECT_TRUE(readyBeforeNames);
    EXPECT_EQ(bar().Value(), 100.0f) << "exactly 100 after the last name";
    EXPECT_EQ(bar().Caption(), L" 100%");
    EXPECT_EQ(Entries(), Sorted(source.names));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(selections, std::vector<int>{0}) << "the selection handling ran once, for the first entry";
    EXPECT_TRUE(progressVisibleAtSelection) << "selected before the window is hidden";
    EXPECT_FALSE(IsWindowVisible(fonts.progressWindow().hwnd()));
    EXPECT_FALSE(fonts.reading());
  }
}

// Runs `onName` each time the list is about to take a name.
LRESULT CALLBACK BeforeEachName(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR onName) {
  if (message == LB_ADDSTRING) (*reinterpret_cast<std::function<void()>*>(onName))();
  return DefSubclassProc(list, message, wParam, lParam);
}

TEST_F(FontListTest, EachNameStepsTheBarToItsShareOfTheRead) {
  source.names = {L"Gamma", L"Alpha", L"Beta"};
  std::vector<float> values;
  std::function<void()> onName = [&] { values.push_back(bar().Value()); };
  SetWindowSubclass(list, &BeforeEachName, 1, reinterpret_cast<DWORD_PTR>(&onName));
  fonts.LoadFontList(nullptr);
  RemoveWindowSubclass(list, &BeforeEachName, 1);
  values.push_back(bar().Value());
  EXPECT_EQ(values, (std::vector<float>{0.0f, 100.0f / 3, 200.0f / 3, 100.0f}));
}

TEST_F(FontListTest, FirstEntryIsTheAlphabeticallyFirstNotTheFirstGiven) {
  source.names = {L"Verdana", L"Courier New", L"Arial"};
  fonts.LoadFontList(nullptr);
  EXPECT_EQ(ListBoxEntry(list, Selected()), L"Arial");
}

TEST_F(FontListTest, SecondReadEmptiesAndRefillsWhateverWasSelected) {
  source.names = SyntheticFontNames(300);
  fonts.LoadFontList(nullptr);
  SendMessageW(list, LB_SETCURSEL, 120, 0);
  const HWND firstWindow = fonts.progressWindow().hwnd();

  source.names = {L"Zeta", L"Alpha", L"Mu"};
  selections.clear();
  fonts.LoadFontList(nullptr);
  EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"Alpha", L"Mu", L"Zeta"}));
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(selections, std::vector<int>{0});
  EXPECT_EQ(fonts.progressWindow().hwnd(), firstWindow) << "the same progress window";
}

TEST_F(FontListTest, NoFontsLeavesTheListEmptyThePreviewAloneAndHidesProgress) {
  source.names = SyntheticFontNames(20);
  fonts.LoadFontList(nullptr);
  selections.clear();

  source.names.clear();
  fonts.LoadFontList(nullptr);
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Selected(), LB_ERR);
  EXPECT_TRUE(selections.empty()) << "nothing to show";
  EXPECT_FALSE(IsWindowVisible(fonts.progressWindow().hwnd()));
  EXPECT_EQ(bar().Caption(), L" 0%");
}

TEST_F(FontListTest, ReadAskedForDuringAReadDoesNothing) {
  source.names = SyntheticFontNames(300);
  bool nestedWhileReading = false;
  host.onApp = [&] {
    nestedWhileReading = fonts.reading() && !Entries().empty();
    fonts.LoadFontList(nullptr);
  };
  // Handled among the messages that the read lets run while it adds names.
  source.onRead = [&] { host.Post(); };
  const ReadPauses pause(list, {100});
  fonts.LoadFontList(host.hwnd());
  ASSERT_EQ(host.appMessages, 1);
  EXPECT_TRUE(nestedWhileReading);
  EXPECT_EQ(source.reads, 1);
  EXPECT_EQ(Entries(), Sorted(source.names)) << "no duplicates";
  EXPECT_EQ(selections, std::vector<int>{0});

  host.onApp = nullptr;
  source.onRead = nullptr;
  fonts.LoadFontList(nullptr);
  EXPECT_EQ(source.reads, 2) << "a later read runs";
}

// A read of many names takes several frames: the strip is drawn at its start, at most once a frame, and at
// its end, however many names there are.
TEST_F(FontListTest, ALongReadDrawsTheBarAtMostOnceAFrameNotOnceAName) {
  source.names = SyntheticFontNames(5000);
  fonts.LoadFontList(host.hwnd());  // the window's creation and first pictures are not counted
  const ReadPauses pauses(list, {1000, 2000, 3000, 4000});
  const int before = bar().drawings();
  const auto start = std::chrono::steady_clock::now();
  fonts.LoadFontList(host.hwnd());
  const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double frame = DisplayFrameMilliseconds(fonts.progressWindow().hwnd());
  const int drawn = bar().drawings() - before;
  EXPECT_LE(drawn, 2 + static_cast<int>(elapsed / frame))
      << "the first picture, one a frame, the last; " << elapsed << " ms in frames of " << frame << " ms";
  EXPECT_GE(drawn, 3) << "the bar moves on during the read";
  EXPECT_EQ(Entries(), Sorted(source.names));
}

// Calls the function at `onShowWindow` with whether the window is about to be shown or hidden.
LRESULT CALLBACK OnShowWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR onShowWindow) {
  if (message == WM_SHOWWINDOW) (*reinterpret_cast<std::function<void(bool)>*>(onShowWindow))(wParam != FALSE);
  return DefSubclassProc(window, message, wParam, lParam);
}

// The window appears with the read's first picture, not with where the last read ended, and is hidden
// with its last, not with a step short of it.
TEST_F(FontListTest, TheProgressWindowAppearsAtZeroAndIsHiddenAtTheWholeRead) {
  source.names = SyntheticFontNames(1000);
  fonts.LoadFontList(host.hwnd());  // creates the window, and leaves the bar at 100 %
  const HWND window = fonts.progressWindow().hwnd(), strip = bar().picStatus();
  std::optional<ClientImage> toAppear, shownAtHiding;
  std::function<void(bool)> onShowWindow = [&](bool showing) {
    if (showing)
      toAppear = CaptureClient(strip);  // what its first paint will show
    else
      shownAtHiding = ShownClient(strip);
  };
  SetWindowSubclass(window, &OnShowWindow, 1, reinterpret_cast<DWORD_PTR>(&onShowWindow));
  {
    // A frame passes at 98 %, and the bar is drawn there; the last names take less than a frame.
    const ReadPauses pause(list, {980});
    fonts.LoadFontList(host.hwnd());
  }
  RemoveWindowSubclass(window, &OnShowWindow, 1);
  ASSERT_TRUE(toAppear.has_value() && shownAtHiding.has_value());
  ASSERT_EQ(bar().Caption(), L" 100%");
  bar().SetValue(0);
  const ClientImage start = CaptureClient(strip);
  bar().SetValue(100);
  const ClientImage end = CaptureClient(strip);
  ASSERT_FALSE(start.pixels == end.pixels);
  EXPECT_TRUE(toAppear->pixels == start.pixels) << "the window appeared at 0 %";
  EXPECT_TRUE(shownAtHiding->pixels == end.pixels) << "the strip showed 100 % as it was hidden";
}

// The names go in with the list's drawing off. A pass that draws through WM_PRINTCLIENT would not see
// drawing left off: the screen does.
TEST_F(FontListTest, AfterAReadASelectionShowsItsRowHighlightedOnTheScreen) {
  source.names = SyntheticFontNames(300);
  fonts.LoadFontList(nullptr);
  const int row = 3;
  SendMessageW(list, LB_SETCURSEL, row, 0);
  UpdateWindow(list);
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
  const ClientImage shown = ShownClient(list).cropped(item);
  EXPECT_GT(shown.count(GetSysColor(COLOR_HIGHLIGHT)), shown.pixels.size() / 2)
      << ::testing::PrintToString(ToRect(item));
}

// scripts/test.sh gives Wine a fixed set of faces, among them CJK faces that Wine also lists as vertical
// "@" aliases: exactly that set comes back, each face once.
TEST(SystemFontSourceTest, ListsEachTestFaceOnceWithoutVerticalAliases) {
  const std::vector<std::wstring> names = SystemFontSource().ReadFontNames();
  EXPECT_EQ(TestFacesMissingFrom(names), std::vector<std::wstring>{});
  EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), names.size());
  for (const auto& name : names) {
    ASSERT_FALSE(name.empty());
    EXPECT_NE(name.front(), L'@') << testing::PrintToString(name);
  }
  EXPECT_EQ(names.size(), TestFaceNames().size()) << "faces beyond the test set: the machine's own fonts reach Wine";
}

using MainWindowRead = MainWindowTest;

// The user goes on working in the main window while the progress window shows: it takes neither the
// activation nor the keyboard.
TEST_F(MainWindowRead, TheMainWindowKeepsActivationAndFocusWhileTheProgressWindowShows) {
  FedFontSource fonts;
  fonts.names = SyntheticFontNames(3000);
  LoadWindow(&fonts);
  SetForegroundWindow(window->hwnd());
  SetFocus(window->lstFontName());
  ASSERT_EQ(GetActiveWindow(), window->hwnd());
  struct Moment {
    const char* when;
    HWND active, focus;
    bool progressShown;
  };
  std::vector<Moment> moments;
  const auto note = [&](const char* when) {
    moments.push_back(
        {when, GetActiveWindow(), GetFocus(), IsWindowVisible(window->fontList().progressWindow().hwnd()) != FALSE});
  };
  fonts.onRead = [&] { note("as the read starts"); };
  std::function<void()> halfWay = [&] {
    if (SendMessageW(window->lstFontName(), LB_GETCOUNT, 0, 0) == 1500) note("half-way");
  };
  SetWindowSubclass(window->lstFontName(), &BeforeEachName, 1, reinterpret_cast<DWORD_PTR>(&halfWay));
  Click(L"TOOLBAR:LOAD");
  RemoveWindowSubclass(window->lstFontName(), &BeforeEachName, 1);
  note("after the read");
  ASSERT_EQ(moments.size(), 3u);
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.when);
    EXPECT_EQ(moment.active, window->hwnd());
    EXPECT_EQ(moment.focus, window->lstFontName());
  }
  EXPECT_TRUE(moments[0].progressShown && moments[1].progressShown);
  EXPECT_FALSE(moments[2].progressShown);
}

// The main window owns the read of the installed fonts and runs the selection handling for list clicks.
TEST(MainWindowFontList, ReadsInstalledFontsIntoItsListAndPassesSelectionsOn) {
  PreferencesSandbox sandbox;
  frmMain main;
  main.Create();
  int handled = 0;
  main.fontList().SetSelectionHandler([&] { ++handled; });

  main.fontList().LoadFontList(nullptr);
  const int count = static_cast<int>(SendMessageW(main.lstFontName(), LB_GETCOUNT, 0, 0));
  EXPECT_EQ(static_cast<size_t>(count), SystemFontSource().ReadFontNames().size());
  EXPECT_EQ(SendMessageW(main.lstFontName(), LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(handled, 1);
  const POINT progress = WindowCentre(main.fontList().progressWindow().hwnd());
  EXPECT_NEAR(progress.x, WindowCentre(main.hwnd()).x, 1) << "no owner: centred over the main window";
  EXPECT_NEAR(progress.y, WindowCentre(main.hwnd()).y, 1);

  SelectAsClick(main.lstFontName(), 0);
  EXPECT_EQ(handled, 2);
}

}  // namespace
