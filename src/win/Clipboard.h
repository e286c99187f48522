#pragma once
#include <windows.h>

#include <string>

// Puts `text` on the clipboard as CF_UNICODETEXT, in place of what was there; false when the clipboard
// could not be had (another program holds it open).
bool CopyTextToClipboard(HWND owner, const std::wstring& text);
