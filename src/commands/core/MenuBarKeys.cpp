/*
 * Tells which key messages move the keyboard into the menu bar, remembering between them only
 * whether Alt went down alone, and where an arrow key leads in a drop-down.
 */
#include "commands/core/MenuBarKeys.h"

#include <utility>

#include "commands/core/CommandModel.h"

bool MenuBarKeys::OnKey(const KeyEvent& event) {
  const bool clean = event.windowActive && (event.modifiers & kCtrlKey) == 0;
  if (event.key != kKeyAlt) {
    altAlone_ = false;
    return event.key == kKeyF10 && event.down && !event.repeat && event.windowActive && event.modifiers == 0;
  }
  if (event.down) {
    // A repeat can keep the flag but not set it, so an Alt spoiled by another key stays spoiled
    // while held.
    altAlone_ = (event.repeat ? altAlone_ : true) && clean;
    return false;
  }
  return std::exchange(altAlone_, false) && clean;
}

DropDownArrow ArrowInDropDown(bool right, bool inSubmenu, bool highlightOpensSubmenu) {
  if (right) return highlightOpensSubmenu ? DropDownArrow::ToMenu : DropDownArrow::NextTitle;
  return inSubmenu ? DropDownArrow::ToMenu : DropDownArrow::PreviousTitle;
}
