#include "commands/ShortcutHook.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "commands/CommandBarControl.h"
#include "commands/core/Shortcuts.h"
#include "win/Window.h"

namespace {
struct Watch {
  std::vector<CommandBarControl*> controls;
  HHOOK hook = nullptr;
  bool altAlone = false;  // Alt went down and nothing else since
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
  if (!foreground || !IsWindowEnabled(foreground) || IsIconic(foreground)) return found;
  for (CommandBarControl* control : TheWatch().controls) {
    if (control->hwnd() && control->Toolbar() && GetAncestor(control->hwnd(), GA_ROOT) == foreground)
      found.push_back(control);
  }
  return found;
}

// A lone Alt, released, or F10 alone.
bool IsMenuBarKey(WPARAM key, bool down, bool repeat) {
  Watch& watch = TheWatch();
  if (key == VK_MENU) {
    if (down && !repeat) watch.altAlone = true;
    return !down && std::exchange(watch.altAlone, false);
  }
  if (down) watch.altAlone = false;
  return key == VK_F10 && down && PressedModifiers() == 0;
}

bool OnKey(WPARAM key, LPARAM flags) {
  const bool down = (flags & 0x80000000) == 0;
  const bool repeat = (flags & 0x40000000) != 0;
  const std::vector<CommandBarControl*> controls = ControlsOfForegroundWindow();
  if (controls.empty()) return false;
  // An open drop-down has the keyboard to itself.
  for (const CommandBarControl* control : controls) {
    if (control->IsTrackingDropDown()) return false;
  }
  if (IsMenuBarKey(key, down, repeat)) {
    const auto menuBar = std::find_if(controls.begin(), controls.end(), [](auto* c) { return c->MainMenu(); });
    if (menuBar == controls.end()) return false;
    (*menuBar)->ToggleKeyboardMode();
    return true;
  }
  if (!down) return false;
  std::vector<const Bar*> shown;
  for (const CommandBarControl* control : controls) shown.push_back(control->Toolbar());
  const auto match =
      MatchShortcut(controls.front()->Buttons(), shown, {static_cast<int>(key), PressedModifiers()});
  if (!match) return false;
  controls[match->shownBar]->ClickButton(*match->button);
  return true;
}

LRESULT CALLBACK KeyboardProcedure(int code, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  if (code == HC_ACTION) RunReportingFailures([&] { handled = OnKey(wParam, lParam); });
  return handled ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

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
