#pragma once
#include <string>

class frmMain;

// The click of any menu item or toolbar button, by the button's key: what its row in the command table
// says it does. A key that matches no command does nothing.
void HandleButtonClick(const std::wstring& key, frmMain& window);
