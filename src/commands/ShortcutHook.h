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
// inside the hook (that runs no message loop; MenuBarKeys decides which Alt is alone). The top-level
// window holding the bars tells the watch of its activation and asks it about the keyboard menu.
void WatchShortcutsFor(CommandBarControl& control);
void StopWatchingShortcutsFor(CommandBarControl& control);

// The window holding the bars gained or lost activation (WM_ACTIVATE): an Alt that went down before is
// no lone Alt when it comes up, even if no key message of the time between reached this thread.
void ForgetHeldAlt();
// Whether that window's system command (WM_SYSCOMMAND) is the system's own keyboard menu, which Alt or
// F10 alone would start, while the window holds the menu bar: then it does not start, and the menu bar
// alone decides when Alt or F10 enter it (the system would take an Alt pressed elsewhere for a lone one).
bool MenuBarTakesKeyboardMenu(HWND window, UINT command, LPARAM detail);

// Tests see each key press that matched a button, inside the hook before its click is posted (and may
// fail it there on purpose).
using ShortcutObserver = std::function<void(const Button& matched)>;
void SetShortcutObserverForTesting(ShortcutObserver observer);

// Whether that top-level window takes shortcuts now: the foreground window, enabled and not minimised.
bool TakesShortcuts(HWND window);
