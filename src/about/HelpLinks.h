#pragma once
#include <windows.h>

#include <string>

// The Help menu's three hand-overs to the shell. Each is one "open" with the main window as owner and
// the program folder as working folder; the shell's answer is not looked at and nothing is shown.
void OpenLicenseDocument(HWND mainWindow);
void OpenHomePage(HWND mainWindow);
void ComposeMailToAuthor(HWND mainWindow);
// A web address a font gave, handed over as the home page is, with `owner` as owner.
void OpenWebAddress(HWND owner, const std::wstring& address);
