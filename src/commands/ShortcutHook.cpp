/*
 * Routes the thread's key messages to the command bars of the foreground window. The hook
 * procedure hands them to OnKey, which first updates the lone-Alt tracking, then looks for a
 * matching shortcut and posts the click to the control that shows it. One shared Watch holds the
 * registered controls, the hook, that tracking and the test observer. The hook is set with the
 * first control and removed with the last.
 */
#include "commands/ShortcutHook.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "commands/CommandBarControl.h"
#include "commands/core/MenuBarKeys.h"
#include "commands/core/Shortcuts.h"
#include "win/Failure.h"

namespace {
struct Watch {
  // Not owned: a control must be taken out with StopWatchingShortcutsFor before it is destroyed,
  // as later key messages dereference these pointers.
  std::vector<CommandBarControl*> controls;
  HHOOK hook = nullptr;
  MenuBarKeys menuBarKeys;
  ShortcutObserver observer;
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

int PressedModifiers() {
  const auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return (down(VK_SHIFT) ? kShiftKey : 0) | (down(VK_CONTROL) ? kCtrlKey : 0) | (down(VK_MENU) ? kAltKey : 0);
}

// The bars of the foreground window, when it may take commands.
std::vector<CommandBarControl*> ControlsOfForegroundWindow() {
  std::vector<CommandBarControl*> found;
  const HWND foreground = GetForegroundWindow();
  if (!TakesShortcuts(foreground)) return found;
  for (CommandBarControl* control : TheWatch().controls) {
    // A control without a toolbar is left out because OnKey puts each Toolbar() into the list it
    // searches.
    if (control->hwnd() && control->Toolbar() && GetAncestor(control->hwnd(), GA_ROOT) == foreground)
      found.push_back(control);
  }
  return found;
}

bool OnKey(WPARAM key, LPARAM flags) {
  const std::vector<CommandBarControl*> controls = ControlsOfForegroundWindow();
  // An open drop-down has the keyboard to itself.
  const bool tracking = std::any_of(controls.begin(), controls.end(), [](auto* c) { return c->IsTrackingDropDown(); });
  KeyEvent event;
  event.key = static_cast<int>(key);
  // Bit 31 is set on a release, bit 30 when the key was already down before the message.
  event.down = (flags & 0x80000000) == 0;
  event.repeat = (flags & 0x40000000) != 0;
  event.modifiers = PressedModifiers();
  event.windowActive = !controls.empty() && !tracking;
  // Every key message counts, those for other windows too: they spoil a lone Alt.
  const bool menuBarKey = TheWatch().menuBarKeys.OnKey(event);
  if (!event.windowActive) return false;
  if (menuBarKey) {
    const auto menuBar = std::find_if(controls.begin(), controls.end(), [](auto* c) { return c->MainMenu(); });
    if (menuBar == controls.end()) return false;
    (*menuBar)->ToggleKeyboardMode();
    return true;
  }
  if (!event.down) return false;
  std::vector<const Bar*> shown;
  for (const CommandBarControl* control : controls) shown.push_back(control->Toolbar());
  // The bars in shown stand at the same indexes as their controls, so shownBar also picks the
  // control to click. Ctrl+O arrives as key 'O' with modifiers 2.
  const auto match = MatchShortcut(controls.front()->Buttons(), shown, {event.key, event.modifiers});
  if (!match) return false;
  if (TheWatch().observer) TheWatch().observer(*match->button);
  controls[match->shownBar]->ClickButtonLater(*match->button);
  return true;
}

bool HoldsMenuBar(HWND window) {
  const std::vector<CommandBarControl*>& controls = TheWatch().controls;
  return std::any_of(controls.begin(), controls.end(),
                     [&](auto* c) { return c->MainMenu() && GetAncestor(c->hwnd(), GA_ROOT) == window; });
}

LRESULT CALLBACK KeyboardProcedure(int code, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  // Other codes, such as HC_NOREMOVE for a message only peeked at, are passed on, so one key press
  // is not acted on twice.
  if (code == HC_ACTION) RunReportingFailures([&] { handled = OnKey(wParam, lParam); });
  return handled ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

void SetShortcutObserverForTesting(ShortcutObserver observer) { TheWatch().observer = std::move(observer); }

void ForgetHeldAlt() { TheWatch().menuBarKeys.Forget(); }

bool MenuBarTakesKeyboardMenu(HWND window, UINT command, LPARAM detail) {
  // A detail of 0 means that Alt or F10 alone raised the command; Alt with a letter carries the
  // character and stays with the system.
  return command == SC_KEYMENU && detail == 0 && HoldsMenuBar(window);
}

bool TakesShortcuts(HWND window) {
  return window && window == GetForegroundWindow() && IsWindowEnabled(window) && !IsIconic(window);
}

void WatchShortcutsFor(CommandBarControl& control) {
  Watch& watch = TheWatch();
  if (!watch.hook) watch.hook = SetWindowsHookExW(WH_KEYBOARD, &KeyboardProcedure, nullptr, GetCurrentThreadId());
  watch.controls.push_back(&control);
}

void StopWatchingShortcutsFor(CommandBarControl& control) {
  Watch& watch = TheWatch();
  watch.controls.erase(std::remove(watch.controls.begin(), watch.controls.end(), &control), watch.controls.end());
  if (watch.controls.empty() && watch.hook) {
    UnhookWindowsHookEx(watch.hook);
    watch.hook = nullptr;
  }
}
