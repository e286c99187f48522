#pragma once
#include <windows.h>

// A multi-line edit box asks the dialog manager for every key, Tab included, so the keyboard could
// never leave it. After this call Tab and Shift+Tab move the focus on from the box as from any other
// control; the box keeps the arrows, paging and selection keys.
void LetTabMoveOn(HWND edit);
