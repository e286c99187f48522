#pragma once
#include <string>

#include "commands/core/CommandModel.h"

// "Ctrl+L", "Alt+F4": the modifiers, then the key's name as the keyboard layout gives it, each word
// with a capital first letter and the rest in lower case. Empty for no shortcut.
std::wstring ShortcutDisplayText(Shortcut shortcut);
