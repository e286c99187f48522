#pragma once
#include <windows.h>

class frmMain;
class ListBox;

// The font list's context menu, "Сведения о шрифте…" and "Копировать название", for the chosen face: a
// right click first chooses the entry under the mouse; the keyboard's (-1, -1) opens it at the chosen
// entry. With no face chosen both items are greyed and do nothing.
void ShowFontListMenu(frmMain& window, ListBox& list, POINT screen);
