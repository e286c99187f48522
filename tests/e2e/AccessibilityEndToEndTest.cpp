/*
 * Drives the running program from outside through its accessibility object, as a screen reader
 * would. The test finds the menu bar by its role, reads its six titles, walks them with the
 * keyboard while recording the events sent, and then opens a drop-down by its default action.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/WindowClasses.h"
#include "support/AccessibleClient.h"
#include "support/CommandBarTestSupport.h"
#include "support/RunningProgram.h"
#include "support/TestSupport.h"

namespace {

// The states that come and go with the pointer and the keyboard; a title at rest has none of them.
constexpr long kTitleStates = STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_PRESSED;

// As a screen reader finds it: the main window's child whose object says it is a menu bar.
HWND FindMenuBar(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    AccessibleView view(child);
    if (view && view.Role() == ROLE_SYSTEM_MENUBAR) return child;
  }
  return nullptr;
}

// Drops the focus events of the bar itself and keeps the rest in order, so the comparison below
// holds whether or not the bar reports focus on itself as well as on a title.
std::vector<WinEvent> WithoutFocusOnTheWhole(std::vector<WinEvent> events) {
  events.erase(
      std::remove_if(events.begin(), events.end(),
                     [](const WinEvent& e) { return e.event == EVENT_OBJECT_FOCUS && e.child == CHILDID_SELF; }),
      events.end());
  return events;
}

TEST(AccessibilityEndToEnd, AnotherProgramReadsTheMenuBarsTitlesFollowsTheKeyboardAndOpensADropDown) {
  PreferencesSandbox sandbox;
  // Declared before the accessible views, so it is destroyed after them and COM outlives the
  // objects they hold.
  ComApartment apartment;
  RunningProgram program;
  const HWND window = program.WaitForWindow(window_class::kMain);
  ASSERT_NE(window, nullptr);
  const HWND menuBar = FindMenuBar(window);
  ASSERT_NE(menuBar, nullptr);

  AccessibleView bar(menuBar);
  // Child ids start at 1, as 0 is CHILDID_SELF, the bar itself; hence titles[child - 1] below.
  ASSERT_EQ(bar.Children(), (std::vector<long>{1, 2, 3, 4, 5, 6}));
  const std::wstring titles[] = {L"Файл", L"Вид", L"Текст просмотра", L"Размер шрифта", L"Сервис", L"Справка"};
  RECT barPlace;
  GetWindowRect(menuBar, &barPlace);
  LONG previousRight = barPlace.left;
  for (long child = 1; child <= 6; ++child) {
    SCOPED_TRACE(child);
    EXPECT_EQ(bar.Name(child), titles[child - 1]);
    EXPECT_EQ(bar.Role(child), ROLE_SYSTEM_MENUITEM);
    // The mask makes one comparison check two things: the title has a popup, and it is not hot,
    // focused or pressed.
    EXPECT_EQ(bar.State(child) & (STATE_SYSTEM_HASPOPUP | kTitleStates), STATE_SYSTEM_HASPOPUP);
    EXPECT_EQ(bar.DefaultAction(child), L"Открыть");
    const RECT place = bar.Location(child);
    EXPECT_GE(place.left, previousRight) << "left to right, without overlapping";
    EXPECT_EQ(place.top, barPlace.top);
    EXPECT_EQ(place.bottom, barPlace.bottom);
    EXPECT_EQ(bar.HitTest({(place.left + place.right) / 2, (place.top + place.bottom) / 2}), child);
    previousRight = place.right;
  }
  EXPECT_LE(previousRight, barPlace.right);

  WinEventRecorder recorder({EVENT_SYSTEM_MENUSTART, EVENT_SYSTEM_MENUEND, EVENT_OBJECT_FOCUS}, program.processId());
  SetForegroundWindow(window);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window; }, 5000));
  PressKeys({VK_F10});
  // Each key waits for the state the one before it brings, so the keys cannot overtake the
  // program.
  ASSERT_TRUE(PumpUntil([&] { return bar.State(1) & STATE_SYSTEM_FOCUSED; }, 5000));
  PressKeys({VK_RIGHT});
  ASSERT_TRUE(PumpUntil([&] { return bar.State(2) & STATE_SYSTEM_FOCUSED; }, 5000));
  EXPECT_EQ(bar.Focus(), 2);
  EXPECT_EQ(bar.State(1) & kTitleStates, 0);
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(PumpUntil([&] { return !(bar.State(2) & STATE_SYSTEM_FOCUSED); }, 5000));
  // Not asserted: four events are compared below, and a fifth may be the bar's own focus. If fewer
  // come, this only costs the two seconds.
  PumpUntil([&] { return recorder.events.size() >= 5; }, 2000);
  EXPECT_EQ(WithoutFocusOnTheWhole(recorder.TakeFor(menuBar)),
            (std::vector<WinEvent>{{EVENT_SYSTEM_MENUSTART, menuBar, OBJID_CLIENT, CHILDID_SELF},
                                   {EVENT_OBJECT_FOCUS, menuBar, OBJID_CLIENT, 1},
                                   {EVENT_OBJECT_FOCUS, menuBar, OBJID_CLIENT, 2},
                                   {EVENT_SYSTEM_MENUEND, menuBar, OBJID_CLIENT, CHILDID_SELF}}));

  EXPECT_EQ(bar.DoDefaultAction(6), S_OK);
  EXPECT_NE(program.WaitForWindow(L"#32768"), nullptr) << "the Help drop-down opened";
  // The hot state is left out, since it depends on where the mouse pointer happens to be.
  EXPECT_EQ(bar.State(6) & kTitleStates & ~STATE_SYSTEM_HOTTRACKED, STATE_SYSTEM_PRESSED);
  // Closed as the program's owner window would close it.
  PostMessageW(menuBar, WM_CANCELMODE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !(bar.State(6) & STATE_SYSTEM_PRESSED); }, 5000));
}

}  // namespace
