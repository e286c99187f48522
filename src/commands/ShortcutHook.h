#pragma once

class CommandBarControl;

// A keyboard hook on this thread watches for the shortcuts of the command bars, in every message loop
// the program runs. A key press counts only while the window holding the bars is the foreground
// window, enabled and not minimised; the first matching button gets ButtonClick and the key press goes
// no further. F10 and a lone Alt move the keyboard into the menu bar (MenuBarKeys decides which Alt is
// alone); the top-level window holding the bars is watched for its activation for that.
void WatchShortcutsFor(CommandBarControl& control);
void StopWatchingShortcutsFor(CommandBarControl& control);
