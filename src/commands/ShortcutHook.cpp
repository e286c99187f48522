#include "commands/ShortcutHook.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "commands/CommandBarControl.h"
#include "commands/core/MenuBarKeys.h"
#include "commands/core/Shortcuts.h"
#include "win/Window.h"

namespace {
struct Watch {
  std::vector<CommandBarControl*> controls;
  HHOOK hook = nullptr;
  MenuBarKeys menuBarKeys;
  ShortcutObserver observer;
};

constexpr UINT_PTR kTopLevelWatch = 0x4D42;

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

// On the top-level windows that hold command bars. An Alt that went down before the window lost or
// gained activation is no lone Alt when it comes up, even if no key message of the time between reached
// this thread. And the menu bar alone decides when Alt or F10 enter it: the system's own keyboard menu
// (which would take an Alt pressed in another window for a lone one) does not start.
LRESULT CALLBACK WatchTopLevelWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_ACTIVATE) TheWatch().menuBarKeys.Forget();
  const bool keyboardMenu = message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU && lParam == 0;
  if (keyboardMenu && HoldsMenuBar(window)) return 0;
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK KeyboardProcedure(int code, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  if (code == HC_ACTION) RunReportingFailures([&] { handled = OnKey(wParam, lParam); });
  return handled ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

void SetShortcutObserverForTesting(ShortcutObserver observer) { TheWatch().observer = std::move(observer); }

bool TakesShortcuts(HWND window) {
  return window && window == GetForegroundWindow() && IsWindowEnabled(window) && !IsIconic(window);
}

void WatchShortcutsFor(CommandBarControl& control) {
  Watch& watch = TheWatch();
  if (!watch.hook) watch.hook = SetWindowsHookExW(WH_KEYBOARD, &KeyboardProcedure, nullptr, GetCurrentThreadId());
  watch.controls.push_back(&control);
  // Once per window: a second subclass with the same procedure and id only replaces the first.
  SetWindowSubclass(GetAncestor(control.hwnd(), GA_ROOT), &WatchTopLevelWindow, kTopLevelWatch, 0);
}

void StopWatchingShortcutsFor(CommandBarControl& control) {
  Watch& watch = TheWatch();
  watch.controls.erase(std::remove(watch.controls.begin(), watch.controls.end(), &control), watch.controls.end());
  const HWND root = GetAncestor(control.hwnd(), GA_ROOT);
  const bool rootStillWatched = std::any_of(watch.controls.begin(), watch.controls.end(),
                                            [&](auto* c) { return GetAncestor(c->hwnd(), GA_ROOT) == root; });
  if (root && !rootStillWatched) RemoveWindowSubclass(root, &WatchTopLevelWindow, kTopLevelWatch);
  if (watch.controls.empty() && watch.hook) {
    UnhookWindowsHookEx(watch.hook);
    watch.hook = nullptr;
  }
}
