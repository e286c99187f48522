/*
 * Reads the menu bar, the progress bar and the progress window as a screen reader would, through
 * their accessible objects, and checks the answers and the events they raise. The menu tests drive
 * a host window with real key and mouse input and then pump messages until the bar has reacted. An
 * open drop-down holds the thread in its own loop, so what must happen meanwhile is given to
 * TimedSteps beforehand. A view keeps the result code of its latest call in `last`, which has to
 * be read before the next call.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "progress/frmProgress.h"
#include "support/AccessibleClient.h"
#include "support/CommandBarTestSupport.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"
#include "support/TestWindows.h"
#include "win/Dpi.h"
#include "win/Geometry.h"

namespace {

// In bar order. Accessible child ids count from 1, so child 1 is element 0 here.
const std::vector<std::wstring> kTitles{L"Файл", L"Вид", L"Текст просмотра", L"Размер шрифта", L"Сервис", L"Справка"};

// Bits that stay set on a title, such as the one for having a popup, are masked away so that a
// whole row of titles can be compared with plain numbers.
constexpr long kTitleStates = STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_PRESSED;

class MenuBarAccessibility : public CommandBarHostTest {
 protected:
  // The title states that change, one per title.
  std::vector<long> TitleStates(AccessibleView& bar) {
    std::vector<long> states;
    for (long child = 1; child <= 6; ++child) states.push_back(bar.State(child) & kTitleStates);
    return states;
  }
  // Gives up after two seconds and returns false, so callers assert on it before they press
  // further keys.
  bool WaitForMenuBarKeyboard() {
    return PumpUntil([&] { return GetFocus() == host.menuBar.hwnd(); }, 2000);
  }

  // The views are locals of the test bodies, so they release their objects before this member ends
  // the COM apartment.
  ComApartment apartment;
};

TEST_F(MenuBarAccessibility, ReadsAsAMenuBarOfSixTitlesWithTheirPlacesAndActions) {
  AccessibleView bar(host.menuBar.hwnd());
  ASSERT_TRUE(bar) << std::hex << bar.last;
  EXPECT_EQ(bar.Role(), ROLE_SYSTEM_MENUBAR);
  ASSERT_EQ(bar.Children(), (std::vector<long>{1, 2, 3, 4, 5, 6}));
  for (long child = 1; child <= 6; ++child) {
    SCOPED_TRACE(child);
    EXPECT_EQ(bar.Name(child), kTitles[static_cast<size_t>(child - 1)]);
    EXPECT_EQ(bar.Role(child), ROLE_SYSTEM_MENUITEM);
    EXPECT_TRUE(bar.State(child) & STATE_SYSTEM_HASPOPUP);
    EXPECT_EQ(bar.DefaultAction(child), L"Открыть");
    EXPECT_EQ(bar.Value(child), L"");
    // `last` still belongs to the Value call just above; another call in between would replace it.
    EXPECT_EQ(bar.last, S_FALSE) << "a title has no value, and the bar answers so itself";
    RECT title = host.menuBar.TitleRects()[static_cast<size_t>(child - 1)];
    // TitleRects gives places in the bar's client coordinates, while accessible locations are in
    // screen coordinates.
    MapWindowPoints(host.menuBar.hwnd(), HWND_DESKTOP, reinterpret_cast<POINT*>(&title), 2);
    EXPECT_TRUE(EqualRect(&title, &static_cast<const RECT&>(bar.Location(child))));
    EXPECT_EQ(bar.HitTest(TitleCentre(static_cast<int>(child - 1))), child);
    EXPECT_EQ(bar.ChildObject(child), S_FALSE) << "a title is a simple element the bar answers for";
    EXPECT_EQ(bar.Select(SELFLAG_TAKEFOCUS, child), DISP_E_MEMBERNOTFOUND);
  }
  EXPECT_EQ(bar.ChildObject(CHILDID_SELF), E_INVALIDARG) << "the bar is no child of its own";
  RECT client;
  GetClientRect(host.menuBar.hwnd(), &client);
  // The strip is the last 4 pixels of the bar's width, so it tests the bar itself only while the
  // titles do not reach that far.
  EXPECT_EQ(bar.HitTest(ScreenCentre(host.menuBar.hwnd(), {client.right - 4, 0, client.right, client.bottom})),
            CHILDID_SELF)
      << "the bar beyond its last title";
  EXPECT_EQ(bar.HitTest({0, 0}), -1) << "outside the bar";
}

TEST_F(MenuBarAccessibility, NavigatesAlongTheTitles) {
  AccessibleView bar(host.menuBar.hwnd());
  ASSERT_TRUE(bar);
  struct Case {
    long direction, start, end;
  };
  // The titles do not wrap round: past either end the answer is 0 with S_FALSE, which is not an
  // error. An id beyond the titles, such as 7 below, is one.
  const Case cases[] = {
      {NAVDIR_FIRSTCHILD, CHILDID_SELF, 1},
      {NAVDIR_LASTCHILD, CHILDID_SELF, 6},
      {NAVDIR_NEXT, 1, 2},
      {NAVDIR_NEXT, 5, 6},
      {NAVDIR_NEXT, 6, 0},
      {NAVDIR_PREVIOUS, 2, 1},
      {NAVDIR_PREVIOUS, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " from " << c.start);
    EXPECT_EQ(bar.Navigate(c.direction, c.start), c.end);
    EXPECT_EQ(bar.last, c.end ? S_OK : S_FALSE);
  }
  EXPECT_EQ(bar.Name(7), L"");
  EXPECT_EQ(bar.last, E_INVALIDARG);
}

TEST_F(MenuBarAccessibility, TitlesAreHotUnderTheMouseFocusedFromTheKeyboardAndPressedWhileOpen) {
  AccessibleView bar(host.menuBar.hwnd());
  ASSERT_TRUE(bar);
  EXPECT_EQ(TitleStates(bar), (std::vector<long>{0, 0, 0, 0, 0, 0}));

  // TitleCentre counts from 0, so this is the title that clients know as child 2.
  MoveMouseTo(TitleCentre(1));
  ASSERT_TRUE(PumpUntil([&] { return bar.State(2) & STATE_SYSTEM_HOTTRACKED; }, 2000));
  EXPECT_EQ(TitleStates(bar), (std::vector<long>{0, STATE_SYSTEM_HOTTRACKED, 0, 0, 0, 0}));
  // The pointer leaves the bar before the keyboard part, so that no hot title mixes with the
  // focused one.
  MoveMouseTo({5, 5});
  ASSERT_TRUE(PumpUntil([&] { return !(bar.State(2) & STATE_SYSTEM_HOTTRACKED); }, 2000));

  // F10 puts the keyboard on the first title, and two steps right bring it to child 3.
  PressKeys({VK_F10});
  ASSERT_TRUE(WaitForMenuBarKeyboard());
  PressKeys({VK_RIGHT});
  PressKeys({VK_RIGHT});
  PumpMessagesFor(100);
  EXPECT_EQ(TitleStates(bar), (std::vector<long>{0, 0, STATE_SYSTEM_FOCUSED, 0, 0, 0}));
  EXPECT_EQ(bar.Focus(), 3);

  std::vector<long> whileOpen;
  long expandedWhileOpen = 0;
  bool looked = false;
  // The steps run one after another while the drop-down is open: read the states, close it with
  // Escape, then report the end. Their results go into locals because the test body cannot look
  // until the drop-down's loop has finished.
  const TimedSteps steps(host.hwnd(), {[&] {
                                         whileOpen = TitleStates(bar);
                                         expandedWhileOpen = bar.State(3) & STATE_SYSTEM_EXPANDED;
                                       },
                                       [&] { PressKeys({VK_ESCAPE}); }, [&] { looked = true; }});
  PressKeys({VK_DOWN});
  ASSERT_TRUE(PumpUntil([&] { return looked; }, 4000));
  EXPECT_EQ(whileOpen, (std::vector<long>{0, 0, STATE_SYSTEM_PRESSED, 0, 0, 0})) << "the keyboard is in the drop-down";
  EXPECT_TRUE(expandedWhileOpen);
  EXPECT_EQ(TitleStates(bar), (std::vector<long>{0, 0, STATE_SYSTEM_FOCUSED, 0, 0, 0})) << "Escape: back on the title";
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.edit; }, 2000));
  EXPECT_EQ(TitleStates(bar), (std::vector<long>{0, 0, 0, 0, 0, 0}));

  PressKeys({VK_F10});
  ASSERT_TRUE(WaitForMenuBarKeyboard());
  // Unlike Escape, this takes the focus away without telling the bar to leave its keyboard mode,
  // and the mark must still go.
  SetFocus(host.edit);
  PumpMessagesFor(50);
  EXPECT_EQ(TitleStates(bar), (std::vector<long>{0, 0, 0, 0, 0, 0})) << "the focus taken away, no title keeps a mark";
  // The drop-down was opened and left again, but no command was chosen.
  EXPECT_TRUE(host.clicks.empty());
}

TEST_F(MenuBarAccessibility, TheDefaultActionOpensTheTitlesDropDownWithoutWaitingForIt) {
  AccessibleView bar(host.menuBar.hwnd());
  ASSERT_TRUE(bar);
  // The first title, one between and the last, each by the start of its drop-down's first item.
  for (const auto& [child, firstItem] : {std::pair{1L, L"Открыть"}, {4L, L"10"}, {6L, L"Лицензионное"}}) {
    SCOPED_TRACE(child);
    std::vector<std::wstring> seen;
    bool looked = false;
    const TimedSteps steps(host.hwnd(),
                           {[&] { seen = OpenMenuTexts(); }, [&] { PressKeys({VK_ESCAPE}); }, [&] { looked = true; }});
    EXPECT_EQ(bar.DoDefaultAction(child), S_OK);
    EXPECT_FALSE(host.menuBar.IsTrackingDropDown()) << "the call came back before the drop-down opened";
    // `looked` alone is not enough: the bar must also have finished with its drop-down before the
    // next title is asked to open one.
    ASSERT_TRUE(PumpUntil([&] { return looked && !host.menuBar.IsTrackingDropDown(); }, 4000));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().substr(0, std::wstring(firstItem).size()), firstItem);
  }
  // Asked for while another title's drop-down is open, the title's own takes its place.
  std::vector<std::wstring> switched;
  bool done = false;
  // The first step runs while the drop-down of title 4 is open and asks for title 1. The texts
  // read in the second step must therefore be those of the new drop-down.
  const TimedSteps steps(host.hwnd(), {[&] { bar.DoDefaultAction(1); }, [&] { switched = OpenMenuTexts(); },
                                       [&] { PressKeys({VK_ESCAPE}); }, [&] { done = true; }});
  EXPECT_EQ(bar.DoDefaultAction(4), S_OK);
  ASSERT_TRUE(PumpUntil([&] { return done && !host.menuBar.IsTrackingDropDown(); }, 4000));
  ASSERT_FALSE(switched.empty());
  EXPECT_EQ(switched.front().substr(0, 7), L"Открыть") << "the File title's drop-down";
  EXPECT_TRUE(host.clicks.empty());
}

// The recorder has to exist before the first key. F10 starts the menu on title 1, End goes to
// title 6 and Escape ends it, and the events must come in just that order with nothing between
// them.
TEST_F(MenuBarAccessibility, RaisesMenuStartFocusAndMenuEndAsTheKeyboardMovesThroughIt) {
  WinEventRecorder recorder({EVENT_SYSTEM_MENUSTART, EVENT_SYSTEM_MENUEND, EVENT_OBJECT_FOCUS});
  const HWND bar = host.menuBar.hwnd();
  PressKeys({VK_F10});
  ASSERT_TRUE(WaitForMenuBarKeyboard());
  PressKeys({VK_END});
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == host.edit; }, 2000));
  // Events still on their way get time to arrive, so a surplus one after the menu's end would be
  // caught as well.
  PumpMessagesFor(100);
  // The system's own focus event for the bar as a whole may come too; the titles' are the bar's.
  std::vector<WinEvent> seen = recorder.TakeFor(bar);
  seen.erase(std::remove_if(seen.begin(), seen.end(),
                            [](const WinEvent& e) { return e.event == EVENT_OBJECT_FOCUS && e.child == CHILDID_SELF; }),
             seen.end());
  EXPECT_EQ(seen, (std::vector<WinEvent>{{EVENT_SYSTEM_MENUSTART, bar, OBJID_CLIENT, CHILDID_SELF},
                                         {EVENT_OBJECT_FOCUS, bar, OBJID_CLIENT, 1},
                                         {EVENT_OBJECT_FOCUS, bar, OBJID_CLIENT, 6},
                                         {EVENT_SYSTEM_MENUEND, bar, OBJID_CLIENT, CHILDID_SELF}}));
}

TEST(AccessibleObject, AClientStillHoldingItWhenTheWindowIsGoneGetsNoAnswer) {
  ComApartment apartment;
  // Held by pointer so that the window can be destroyed while the client's view lives on. Each
  // kind of call must then fail with CO_E_OBJNOTCONNECTED instead of reaching the destroyed bar.
  auto host = std::make_unique<CommandBarHost>();
  AccessibleView bar(host->menuBar.hwnd());
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar.Name(1), L"Файл");
  host.reset();
  EXPECT_EQ(bar.Name(1), L"");
  EXPECT_EQ(bar.last, CO_E_OBJNOTCONNECTED);
  bar.ChildCount();
  EXPECT_EQ(bar.last, CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(bar.DoDefaultAction(1), CO_E_OBJNOTCONNECTED);
  bar.Location(1);
  EXPECT_EQ(bar.last, CO_E_OBJNOTCONNECTED);
}

TEST(ProgressBarAccessibility, ReadsAsAProgressBarWorthItsRoundedPercentageAndAnnouncesChanges) {
  ComApartment apartment;
  TestHost host;
  ProgressBar bar;
  bar.Create(host.hwnd(), DpiForWindow(host.hwnd()));
  MoveTo(bar.hwnd(), {10, 10, 275, 35});
  AccessibleView view(bar.hwnd());
  ASSERT_TRUE(view) << std::hex << view.last;
  EXPECT_EQ(view.Role(), ROLE_SYSTEM_PROGRESSBAR);
  EXPECT_EQ(view.Value(), L"0%");
  EXPECT_EQ(view.ChildCount(), 0) << "the drawing strip is no part of its own";
  AccessibleView strip(bar.picStatus());
  EXPECT_EQ(strip.Role(), ROLE_SYSTEM_PROGRESSBAR) << "a client looking at the strip finds the bar";

  struct Step {
    float value;
    const wchar_t* shown;
    bool announced;
  };
  // An event is due only when the rounded percentage changes: 57.5 shows as 58, and 57.9 gives 58
  // again, so it stays silent. Values outside 0 to 100 are not clamped, and -10.2 rounds to the
  // -10 already shown.
  const Step steps[] = {
      {57.5f, L"58%", true}, {57.9f, L"58%", false},   {150, L"150%", true},
      {-10, L"-10%", true},  {-10.2f, L"-10%", false},
  };
  WinEventRecorder recorder({EVENT_OBJECT_VALUECHANGE});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.value);
    bar.SetValue(step.value);
    PumpMessagesFor(50);
    EXPECT_EQ(view.Value(), step.shown);
    // Stays empty for a silent step, so an event raised without a change of the shown text fails
    // the comparison.
    std::vector<WinEvent> expected;
    if (step.announced) expected.push_back({EVENT_OBJECT_VALUECHANGE, bar.hwnd(), OBJID_CLIENT, CHILDID_SELF});
    EXPECT_EQ(recorder.TakeFor(bar.hwnd()), expected);
  }
  // From here the value is taken as a share of the total: 50 of 200 is 25%.
  bar.SetCalculatePercentage(true);
  bar.SetTotalValue(200);
  bar.SetValue(50);
  EXPECT_EQ(view.Value(), L"25%");
}

TEST(ProgressWindowAccessibility, TheWindowGoesByItsWaitMessageAndKeepsItsEmptyCaption) {
  PreferencesSandbox sandbox;
  ComApartment apartment;
  frmProgress window;
  window.Show(nullptr, nullptr);
  AccessibleView view(window.hwnd());
  ASSERT_TRUE(view);
  EXPECT_EQ(view.Name(), L"Чтение информации об установленных в системе шрифтах. Пожалуйста подождите...");
  // The accessible name comes from the wait message, not from window text, which must stay empty.
  EXPECT_EQ(GetWindowTextLengthW(window.hwnd()), 0);
  EXPECT_EQ(view.ChildCount(), 1) << "its one child window, the frame, as the system counts it";
  window.Hide();
}

// Screen readers name a list or edit box without a text of its own by the label just before it.
TEST_F(MainWindowTest, TheListAndTheViewerEachFollowTheirCaption) {
  frmMain& main = LoadWindow();
  // GW_HWNDPREV gives the sibling just above in the stacking order, which among child controls is
  // also the dialog order. Putting another control between a label and its box would change the
  // name read out.
  EXPECT_EQ(GetWindow(main.lstFontName(), GW_HWNDPREV), main.Label6());
  EXPECT_EQ(GetWindow(main.txtViewer(), GW_HWNDPREV), main.Label1());
  // The search wraps round at the end, so the two checks together say that the list and the viewer
  // are the only tab stops in the panel.
  EXPECT_EQ(GetNextDlgTabItem(main.picMain(), main.lstFontName(), FALSE), main.txtViewer());
  EXPECT_EQ(GetNextDlgTabItem(main.picMain(), main.txtViewer(), FALSE), main.lstFontName());
}

}  // namespace
