#pragma once
#include <windows.h>

#include <functional>

class Button;
class CommandBarControl;

// A keyboard hook on this thread watches for the shortcuts of the command bars, in every message loop
// the program runs. A key press counts only while the window holding the bars is the foreground
// window, enabled and not minimised; the first matching button gets ButtonClick and the key press goes
// no further. The click is posted, so the command runs from the message loop after the hook has
// returned, in the order the keys came. F10 and a lone Alt move the keyboard into the menu bar at once,
// inside the hook (that runs no message loop; MenuBarKeys decides which Alt is alone); the top-level
// window holding the bars is watched for its activation for that.
void WatchShortcutsFor(CommandBarControl& control);
void StopWatchingShortcutsFor(CommandBarControl& control);

// Tests see each key press that matched a button, inside the hook before its click is posted (and may
// fail it there on purpose).
using ShortcutObserver = std::function<void(const Button& matched)>;
void SetShortcutObserverForTesting(ShortcutObserver observer);

// Whether that top-level window takes shortcuts now: the foreground window, enabled and not minimised.
bool TakesShortcuts(HWND window);
