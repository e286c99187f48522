/*
 * Finds the button a pressed shortcut belongs to, and builds the text that names a shortcut. The
 * search tries a button before its drop-down and goes depth first, so an item's own drop-down is
 * searched before the next item.
 */
#include "commands/core/Shortcuts.h"

namespace {
// Key code 0 matches nothing, not even a button whose own key is 0.
bool Matches(const Button& button, Shortcut pressed) { return pressed.key != 0 && button.GetShortcut() == pressed; }

Button* SearchDropDown(const Bar* dropDown, Shortcut pressed) {
  // An item without a drop-down ends the recursion here.
  if (!dropDown) return nullptr;
  for (Button* item : dropDown->Buttons()) {
    if (Matches(*item, pressed)) return item;
    if (Button* found = SearchDropDown(item->DropDown(), pressed)) return found;
  }
  return nullptr;
}
}  // namespace

std::optional<ShortcutMatch> MatchShortcut(const ButtonList& buttons, const std::vector<const Bar*>& shownBars,
                                           Shortcut pressed) {
  for (int position = 1; position <= buttons.Count(); ++position) {
    Button& button = buttons.Item(position);
    // A button on several shown bars is reported with the first of them.
    for (size_t bar = 0; bar < shownBars.size(); ++bar) {
      if (!shownBars[bar]->Contains(button)) continue;
      if (Matches(button, pressed)) return ShortcutMatch{&button, bar};
      if (Button* found = SearchDropDown(button.DropDown(), pressed)) return ShortcutMatch{found, bar};
    }
  }
  return std::nullopt;
}

std::wstring ShortcutText(int modifiers, std::wstring_view keyName) {
  std::wstring text;
  if (modifiers & kCtrlKey) text += L"Ctrl+";
  if (modifiers & kShiftKey) text += L"Shift+";
  if (modifiers & kAltKey) text += L"Alt+";
  // Ctrl and Alt with "F4" give "Ctrl+Alt+F4".
  return text.append(keyName);
}
