#pragma once
class Button;
class frmMain;

// The click of any menu item or toolbar button: what its row in the command table says it does.
void HandleButtonClick(const Button& button, frmMain& window);
