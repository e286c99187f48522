#pragma once
#include <windows.h>

#include "commands/core/CommandModel.h"
#include "win/Handles.h"

// A bar as a native popup menu, which screen readers can read: each item's command id is its
// button's position in the button list; check items carry check marks and option items round
// marks; the shortcut follows a tab, so the system right-aligns it; a button with a drop-down
// becomes a cascading submenu. With `withIcons`, items with an icon ask their owner to draw it
// (WM_MEASUREITEM / WM_DRAWITEM).
UniqueMenu BuildPopupMenu(const Bar& bar, bool withIcons);
