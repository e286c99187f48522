/*
 * Checks how the keyboard reaches and moves along a menu bar. The first test plays sequences of
 * key messages and activation changes into a MenuBarKeys, which keeps state from one message to
 * the next, and notes the steps at which OnKey says to enter the bar. The second checks
 * ArrowInDropDown, which decides from its three arguments where Left or Right leads in an open
 * drop-down.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/core/CommandModel.h"
#include "commands/core/MenuBarKeys.h"
#include "support/Printers.h"

namespace {

constexpr int kKeyX = 'X';

// One step of a case: a key message, or the window's activation changing (no event).
using Step = std::optional<KeyEvent>;

// Down and Up differ in the second value. Repeat is a press with the third value set too, as the
// system sends while a key is held.
KeyEvent Down(int key, int modifiers = 0) { return {key, true, false, modifiers, true}; }
KeyEvent Up(int key, int modifiers = 0) { return {key, false, false, modifiers, true}; }
KeyEvent Repeat(int key) { return {key, true, true, 0, true}; }
// Takes the event by value, so a case can wrap what Down or Up returns and change only its
// activation.
KeyEvent Elsewhere(KeyEvent event) {
  event.windowActive = false;
  return event;
}
const Step kActivationChange = std::nullopt;

TEST(MenuBarKeys, OnlyALoneAltOrF10EntersTheMenuBar) {
  struct Case {
    const char* label;
    std::vector<Step> steps;
    // Steps count from 0, so a lone Alt gives {1}, its release, and F10 gives {0}, its press. An
    // empty list means the sequence must not enter the bar.
    std::vector<int> entering;  // the steps whose key message enters the menu bar
  };
  // Alt can be judged only at its release, so whatever spoils it has to be remembered until then.
  // In the AltGr case Ctrl is already up when Alt is released, and that last message carries no
  // modifiers; only the earlier steps tell it from a lone Alt. Shift leaves Alt alone but stops
  // F10, and a repeat neither spoils a held Alt nor enters again for a held F10.
  const Case cases[] = {
      {"a lone Alt, on its release", {Down(kKeyAlt), Up(kKeyAlt)}, {1}},
      {"Alt by the system's number, VK_MENU", {Down(18), Up(18)}, {1}},
      {"held Alt that repeats", {Down(kKeyAlt), Repeat(kKeyAlt), Repeat(kKeyAlt), Up(kKeyAlt)}, {3}},
      {"Alt with a key in between", {Down(kKeyAlt), Down(kKeyX), Up(kKeyX), Up(kKeyAlt)}, {}},
      {"Alt with a key released in between", {Down(kKeyX), Down(kKeyAlt), Up(kKeyX), Up(kKeyAlt)}, {}},
      {"Ctrl+Alt", {Down(kKeyControl), Down(kKeyAlt, kCtrlKey), Up(kKeyAlt, kCtrlKey), Up(kKeyControl)}, {}},
      {"Alt, then Ctrl", {Down(kKeyAlt), Down(kKeyControl), Up(kKeyControl), Up(kKeyAlt)}, {}},
      {"AltGr: right Alt with Ctrl",
       {Down(kKeyControl), Down(kKeyAlt, kCtrlKey), Up(kKeyControl, kAltKey), Up(kKeyAlt)},
       {}},
      {"Ctrl held from another window", {Down(kKeyAlt, kCtrlKey), Up(kKeyAlt, kCtrlKey)}, {}},
      {"Shift held from another window spoils nothing", {Down(kKeyAlt, kShiftKey), Up(kKeyAlt, kShiftKey)}, {1}},
      {"pressed while another window was active", {Elsewhere(Down(kKeyAlt)), Up(kKeyAlt)}, {}},
      {"released while another window was active", {Down(kKeyAlt), Elsewhere(Up(kKeyAlt))}, {}},
      {"away and back while Alt was down", {Down(kKeyAlt), kActivationChange, kActivationChange, Up(kKeyAlt)}, {}},
      {"away and back, then Alt repeats",
       {Down(kKeyAlt), kActivationChange, kActivationChange, Repeat(kKeyAlt), Up(kKeyAlt)},
       {}},
      {"a release with no press seen", {Up(kKeyAlt)}, {}},
      {"a second release after a lone Alt", {Down(kKeyAlt), Up(kKeyAlt), Up(kKeyAlt)}, {1}},
      {"a spoilt Alt, then a lone one",
       {Down(kKeyAlt), Down(kKeyX), Up(kKeyX), Up(kKeyAlt), Down(kKeyAlt), Up(kKeyAlt)},
       {5}},
      {"two lone Alts", {Down(kKeyAlt), Up(kKeyAlt), Down(kKeyAlt), Up(kKeyAlt)}, {1, 3}},
      {"F10 alone, on its press", {Down(kKeyF10), Up(kKeyF10)}, {0}},
      {"F10 by the system's number, VK_F10", {Down(121), Up(121)}, {0}},
      {"F9 and F11 beside it", {Down(120), Up(120), Down(122), Up(122)}, {}},
      {"F10 held", {Down(kKeyF10), Repeat(kKeyF10), Up(kKeyF10)}, {0}},
      {"Shift+F10", {Down(kKeyF10, kShiftKey)}, {}},
      {"Ctrl+F10", {Down(kKeyF10, kCtrlKey)}, {}},
      {"F10 while another window was active", {Elsewhere(Down(kKeyF10))}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh object for each case, so an Alt left down by one sequence cannot affect the next.
    MenuBarKeys keys;
    std::vector<int> entering;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      if (!c.steps[i]) {
        // After Forget the release of an Alt pressed earlier must not enter the bar, nor may a
        // repeat of that Alt count as a new press.
        keys.Forget();
      } else if (keys.OnKey(*c.steps[i])) {
        entering.push_back(static_cast<int>(i));
      }
    }
    EXPECT_EQ(entering, c.entering);
  }
}

TEST(MenuBarKeys, LeftAndRightInAnOpenDropDownMoveAsOnANativeMenuBar) {
  struct Case {
    const char* label;
    bool right, inSubmenu, opensSubmenu;
    DropDownArrow expected;
  };
  // In these rows Left depends on being in a submenu and Right on the item having one. ToMenu
  // covers both closing and opening a submenu; the other answers move to a neighbouring title.
  const Case cases[] = {
      {"Left in the drop-down", false, false, false, DropDownArrow::PreviousTitle},
      {"Left on an item with a submenu, open or closed", false, false, true, DropDownArrow::PreviousTitle},
      {"Left in a submenu closes it", false, true, false, DropDownArrow::ToMenu},
      {"Right on a command", true, false, false, DropDownArrow::NextTitle},
      {"Right on a command in a submenu", true, true, false, DropDownArrow::NextTitle},
      {"Right on an item with a submenu opens it", true, false, true, DropDownArrow::ToMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ArrowInDropDown(c.right, c.inSubmenu, c.opensSubmenu), c.expected);
  }
}

}  // namespace
