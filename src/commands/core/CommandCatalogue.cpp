/*
 * Turns the command table into buttons, hangs them on bars, and finds table rows by action, text
 * set or setting. DefineCommandButtons must run before AssembleCommandBars, which builds the bars
 * from the keys of the buttons already in the list.
 */
#include "commands/core/CommandCatalogue.h"

#include "commands/core/CommandKey.h"
#include <stdexcept>
#include <string_view>

const CommandRow& FirstRowOf(CommandAction action) {
  for (const CommandRow& row : kCommandTable)
    if (row.action == action) return row;
  throw std::logic_error("no command row runs the action");
}

const CommandRow& RowOf(const TextSet& set) {
  for (const CommandRow& row : kCommandTable)
    if (row.textSet == &set) return row;
  throw std::logic_error("no command row adds the text set");
}

const CommandRow& RowOf(const Preference& setting) {
  // Rows without a setting are skipped first, since a string view cannot be made from null; the
  // comparison is by text, not by address.
  for (const CommandRow& row : kCommandTable)
    if (row.setting && std::wstring_view(row.setting) == setting.name) return row;
  throw std::logic_error("no command row writes the setting");
}

void DefineCommandButtons(ButtonList& buttons) {
  for (const CommandRow& row : kCommandTable) {
    Button& button = buttons.Add(row.key, row.icon, row.caption, row.style, row.toolTip, row.shortcut);
    button.SetCommand(row);
    if (row.captionOnBar) button.SetShowCaptionInToolbar(true);
  }
}

void AttachChildButtons(CommandLists& lists, const std::wstring& parentKey, Button* parent) {
  const size_t childSegments = SplitCommandKey(parentKey).size() + 1;
  const std::wstring prefix = parentKey + L":";
  Bar* bar = nullptr;
  for (int position = 1; position <= lists.buttons.Count(); ++position) {
    Button& button = lists.buttons.Item(position);
    if (button.Key().compare(0, prefix.size(), prefix) != 0) continue;
    // For parent MENU, MENU:FILE has two segments and is taken; MENU:FILE:OPEN has three and waits
    // for the nested call with parent MENU:FILE.
    if (SplitCommandKey(button.Key()).size() != childSegments) continue;
    if (!bar) {
      bar = &lists.bars.Add(parentKey, parentKey);
      if (parent) parent->SetDropDown(bar);
    }
    bar->Append(button);
    AttachChildButtons(lists, button.Key(), &button);
  }
}

void AssembleCommandBars(CommandLists& lists) {
  AttachChildButtons(lists, kMenuBarKey, nullptr);
  AttachChildButtons(lists, kToolbarBarKey, nullptr);
}
