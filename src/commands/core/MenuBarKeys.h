#pragma once

#include "commands/core/VirtualKeys.h"

// One key message as the menu bar's keyboard watch sees it.
struct KeyEvent {
  int key = 0;               // virtual-key code
  bool down = true;          // pressed, or released
  bool repeat = false;       // auto-repeat of a key already down
  int modifiers = 0;         // kShiftKey, kCtrlKey, kAltKey bits of the keys held at that moment
  bool windowActive = true;  // the window with the menu bar is active and takes keys
};

// Decides which key presses move the keyboard into the menu bar, as on a native menu bar: F10 alone,
// or an Alt pressed and released with no other key in between. Ctrl held at either end (Ctrl+Alt,
// AltGr) spoils the Alt, and so does a press or release while the window was not active.
class MenuBarKeys {
 public:
  // True for the key message that enters (or leaves) the menu bar.
  bool OnKey(const KeyEvent& event);
  // The window gained or lost activation: an Alt that is down no longer counts.
  void Forget() { altAlone_ = false; }

 private:
  bool altAlone_ = false;
};

// Where Left or Right goes while a drop-down is open, as on a native menu bar.
enum class DropDownArrow {
  ToMenu,         // the menu's own move: Left closes the submenu, Right opens the highlighted item's
  PreviousTitle,  // the previous title's drop-down opens in its place
  NextTitle,      // the next title's drop-down opens in its place
};
// Left in the drop-down itself moves to the previous title, and in a submenu closes it; Right opens the
// submenu of the highlighted item, and from any other item, or with none highlighted, moves to the next
// title.
DropDownArrow ArrowInDropDown(bool right, bool inSubmenu, bool highlightOpensSubmenu);
