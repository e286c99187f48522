#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/core/CommandModel.h"
#include "commands/core/VirtualKeys.h"

struct ShortcutMatch {
  Button* button;
  size_t shownBar;  // which of the shown bars holds the button or the drop-down it was found in
};

// Walks the buttons in definition order; for each one shown on one of `shownBars` it compares the
// button's own shortcut, then searches its drop-down item by item and into their drop-downs. The
// first button whose key code and modifier bits both equal the pressed ones wins.
std::optional<ShortcutMatch> MatchShortcut(const ButtonList& buttons, const std::vector<const Bar*>& shownBars,
                                           Shortcut pressed);

// The text shown beside a drop-down item: "Ctrl+", "Shift+", "Alt+" as set, then the key's name.
std::wstring ShortcutText(int modifiers, std::wstring_view keyName);
