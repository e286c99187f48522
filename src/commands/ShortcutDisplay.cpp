#include "commands/ShortcutDisplay.h"

#include <windows.h>

#include "commands/core/Shortcuts.h"

namespace {
std::wstring KeyNameFromLayout(int virtualKey) {
  const UINT scanCode = MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC);
  wchar_t name[64] = {};
  const int length = GetKeyNameTextW(static_cast<LONG>(scanCode << 16), name, static_cast<int>(std::size(name)));
  return std::wstring(name, length > 0 ? length : 0);
}

// Layouts name keys in capitals ("NUM LOCK"); menus show "Num Lock". The system's case mapping
// also covers the names of non-English layouts.
std::wstring CapitaliseWords(std::wstring text) {
  if (text.empty()) return text;
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == 0 || text[i - 1] == L' ') CharUpperBuffW(&text[i], 1);
  }
  return text;
}
}  // namespace

std::wstring ShortcutDisplayText(Shortcut shortcut) {
  if (shortcut.key == 0) return {};
  return ShortcutText(shortcut.modifiers, CapitaliseWords(KeyNameFromLayout(shortcut.key)));
}
