#pragma once
#include <windows.h>

#include <vector>

#include "commands/MenuIcons.h"
#include "commands/core/CommandModel.h"
#include "win/Handles.h"

// A bar as a native popup menu, which screen readers can read: each item's command id is its
// button's position in the button list; check items carry check marks and option items round
// marks; the shortcut follows a tab, so the system right-aligns it; a button with a drop-down
// becomes a cascading submenu. Items with an icon show its bitmap from `icons`, which must outlive
// the menu.
UniqueMenu BuildPopupMenu(const Bar& bar, const MenuIcons& icons);

// The popup menus this thread shows at the moment.
std::vector<HMENU> OpenPopupMenus();
