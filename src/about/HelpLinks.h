#pragma once
#include <windows.h>

// The Help menu's three hand-overs to the shell. Each is one "open" with the main window as owner and
// the program folder as working folder; the shell's answer is not looked at and nothing is shown.
void OpenLicenseDocument(HWND mainWindow);
void OpenHomePage(HWND mainWindow);
void ComposeMailToAuthor(HWND mainWindow);
